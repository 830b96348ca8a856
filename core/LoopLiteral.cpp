#include "core/LoopLiteral.h"

#include "core/EvaluatorResults.h"
#include "core/LiteralElements.h"
#include "core/LogicalValues.h"
#include "core/MatrixLiteral.h"

#include <algorithm>

namespace {

using Element = LoopProgram::LiteralElement;
using Class = LoopProgram::ElementClass;

// The registers as the joiner reads them: a double or a logical scalar
// each, as the general way evaluates the element.
class RegisterElements : public LiteralElements {
public:
    RegisterElements(const std::vector<int>& columns, const std::vector<char>& logical, const double* r,
                     const int* registers)
        : m_columns(columns), m_logical(logical), m_r(r), m_registers(registers)
    {
        m_starts.reserve(columns.size());
        int start = 0;
        for (int c : columns) {
            m_starts.push_back(start);
            start += c;
        }
    }
    int rows() const override { return static_cast<int>(m_columns.size()); }
    int columns(int row) const override { return m_columns[static_cast<size_t>(row)]; }
    EvaluationResult value(int row, int column) override
    {
        const size_t k = static_cast<size_t>(m_starts[static_cast<size_t>(row)] + column);
        const double v = m_r[m_registers[k]];
        return m_logical[k] ? LogicalValues::scalar(v != 0.0) : doubleResult(v);
    }
    QString text(int, int) const override { return QString(); }

private:
    const std::vector<int>& m_columns;
    const std::vector<char>& m_logical;
    const double* m_r;
    const int* m_registers;
    std::vector<int> m_starts;
};

} // namespace

bool LoopLiteral::join(const std::vector<int>& columns, const std::vector<Element>& classes, const double* r,
                       const int* registers, const LoopPassState& state, EvaluationResult* out)
{
    std::vector<char> logical(classes.size(), 0);
    for (size_t k = 0; k < classes.size(); ++k) {
        const size_t slot = static_cast<size_t>(classes[k].slot);
        switch (classes[k].kind) {
        case Class::Double:
            break;
        case Class::Logical:
            logical[k] = 1;
            break;
        case Class::Scalar:
            logical[k] = slot < state.logicalScalars.size() && state.logicalScalars[slot];
            break;
        case Class::Matrix:
            // A function held in the variable answers a number the general
            // way may hold otherwise.
            if (slot < state.callables.size() && state.callables[slot])
                return false;
            logical[k] = (slot < state.logicalMatrices.size() && state.logicalMatrices[slot])
                || state.matrices[slot].isLogical();
            break;
        }
    }
    // Numbers alone join as the joiner joins a literal of plain numbers,
    // without a Result for each; into the previous pass's matrix when the
    // value holds it alone (only the last pass's value is ever stored).
    if (std::none_of(logical.begin(), logical.end(), [](char l) { return l != 0; })) {
        const int rows = static_cast<int>(columns.size());
        const int width = columns.front();
        const bool reuse = out->status == Success && out->nvrValue.isMatrix() && !out->value.isValid()
            && out->nvrValue.toMatrix().ownsElements() && out->nvrValue.toMatrix().rows() == rows
            && out->nvrValue.toMatrix().cols() == width;
        if (reuse) {
            Eigen::MatrixXd& m = out->nvrValue.toMatrix().eigen();
            for (int i = 0; i < rows; ++i)
                for (int j = 0; j < width; ++j)
                    m(i, j) = r[registers[i * width + j]];
            return true;
        }
        NVRMatrixDouble m(rows, width, 0.0);
        for (int i = 0; i < rows; ++i)
            for (int j = 0; j < width; ++j)
                m(i, j) = r[registers[i * width + j]];
        m.setLogical(false);
        // The stored value is the typed one (see CompiledLoopRunner), so
        // the variant the joiner also makes is left out.
        EvaluationResult made = matrixResult(std::move(m));
        made.value = QVariant();
        *out = std::move(made);
        return true;
    }
    RegisterElements elements(columns, logical, r, registers);
    *out = MatrixLiteral::joinElements(elements);
    return out->status == Success;
}
