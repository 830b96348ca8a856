#include "core/LoopProgram.h"

#include <cmath>

namespace {

bool truth(double x)
{
    return x != 0.0 || std::isnan(x);
}

std::vector<LoopProgram::Name>& namesOf(bool matrix, std::vector<LoopProgram::Name>& scalars,
                                        std::vector<LoopProgram::Name>& matrices)
{
    return matrix ? matrices : scalars;
}

int find(const std::vector<LoopProgram::Name>& names, const QString& name)
{
    for (size_t k = 0; k < names.size(); ++k) {
        if (names[k].name == name)
            return static_cast<int>(k);
    }
    return -1;
}

}  // namespace

int LoopProgram::addNode(const Node& node)
{
    m_nodes.push_back(node);
    return static_cast<int>(m_nodes.size()) - 1;
}

void LoopProgram::addStatement(const Statement& statement)
{
    m_statements.push_back(statement);
}

int LoopProgram::slotFor(const QString& name, bool matrix)
{
    if (find(namesOf(!matrix, m_scalars, m_matrices), name) >= 0)
        return -1;
    std::vector<Name>& names = namesOf(matrix, m_scalars, m_matrices);
    const int existing = find(names, name);
    if (existing >= 0)
        return existing;
    Name n;
    n.name = name;
    n.matrix = matrix;
    names.push_back(n);
    return static_cast<int>(names.size()) - 1;
}

void LoopProgram::markRead(int slot, bool matrix)
{
    Name& n = namesOf(matrix, m_scalars, m_matrices)[slot];
    if (!n.assigned)
        n.readBeforeWritten = true;
}

void LoopProgram::markAssigned(int slot, bool matrix)
{
    namesOf(matrix, m_scalars, m_matrices)[slot].assigned = true;
}

int LoopProgram::scalarSlot(const QString& name) const
{
    return find(m_scalars, name);
}

bool LoopProgram::runPass(State& state) const
{
    state.undo.clear();
    state.failed = false;
    const Statement* last = m_statements.empty() ? nullptr : &m_statements.back();
    for (const Statement& s : m_statements) {
        const double v = eval(s.expression, state);
        double* target = state.failed ? nullptr
            : s.row < 0 ? &state.scalars[s.target] : elementAddress(s, state);
        if (!target) {
            rollback(state);
            return false;
        }
        // Nothing after the last statement can fail, so its write needs no undo.
        if (&s != last)
            state.undo.emplace_back(target, *target);
        *target = v;
    }
    return true;
}

void LoopProgram::rollback(State& state)
{
    for (auto it = state.undo.rbegin(); it != state.undo.rend(); ++it)
        *it->first = it->second;
    state.undo.clear();
}

// Subscripts must be whole numbers inside the matrix: growth and rounding
// are the general assignment's business.
bool LoopProgram::offset(const NVRMatrixDouble& m, double row, double column, bool linear,
                         long long* out) const
{
    if (linear) {
        if (!(row >= 1.0 && row <= static_cast<double>(m.numel())) || row != std::floor(row))
            return false;
        *out = static_cast<long long>(row) - 1;
        return true;
    }
    if (!(row >= 1.0 && row <= m.rows()) || row != std::floor(row))
        return false;
    if (!(column >= 1.0 && column <= m.cols()) || column != std::floor(column))
        return false;
    *out = (static_cast<long long>(column) - 1) * m.rows() + static_cast<long long>(row) - 1;
    return true;
}

double* LoopProgram::elementAddress(const Statement& s, State& state) const
{
    const double r = eval(s.row, state);
    const double c = s.column >= 0 ? eval(s.column, state) : 0.0;
    NVRMatrixDouble& m = state.matrices[s.target];
    long long k = 0;
    if (state.failed || !offset(m, r, c, s.column < 0, &k))
        return nullptr;
    state.matrixChanged[s.target] = 1;
    return m.eigen().data() + k;
}

double LoopProgram::element(const Node& node, State& state) const
{
    const double r = eval(node.a, state);
    const double c = node.b >= 0 ? eval(node.b, state) : 0.0;
    const NVRMatrixDouble& m = state.matrices[node.slot];
    long long k = 0;
    if (state.failed || !offset(m, r, c, node.b < 0, &k)) {
        state.failed = true;
        return 0.0;
    }
    return m.eigen().data()[k];
}

double LoopProgram::eval(int index, State& state) const
{
    const Node& n = m_nodes[static_cast<size_t>(index)];
    switch (n.op) {
    case Op::Constant:
        return n.value;
    case Op::Scalar:
        return state.scalars[static_cast<size_t>(n.slot)];
    case Op::Element:
        return element(n, state);
    case Op::EndIndex: {
        const NVRMatrixDouble& m = state.matrices[static_cast<size_t>(n.slot)];
        return n.dimension < 0 ? static_cast<double>(m.numel()) : n.dimension == 0 ? m.rows() : m.cols();
    }
    case Op::Negate:
        return -eval(n.a, state);
    case Op::Not:
        return truth(eval(n.a, state)) ? 0.0 : 1.0;
    default:
        break;
    }
    const double x = eval(n.a, state);
    const double y = eval(n.b, state);
    switch (n.op) {
    case Op::Add:
        return x + y;
    case Op::Subtract:
        return x - y;
    case Op::Multiply:
        return x * y;
    case Op::Divide:
        if (y == 0.0)
            state.failed = true;
        return y == 0.0 ? 0.0 : x / y;
    case Op::LeftDivide:
        if (x == 0.0)
            state.failed = true;
        return x == 0.0 ? 0.0 : y / x;
    case Op::Power:
        if (x < 0.0 && std::isfinite(y) && y != std::round(y)) {
            state.failed = true;
            return 0.0;
        }
        return std::pow(x, y);
    case Op::Less:
        return x < y ? 1.0 : 0.0;
    case Op::LessEqual:
        return x <= y ? 1.0 : 0.0;
    case Op::Greater:
        return x > y ? 1.0 : 0.0;
    case Op::GreaterEqual:
        return x >= y ? 1.0 : 0.0;
    case Op::Equal:
        return x == y ? 1.0 : 0.0;
    case Op::NotEqual:
        return x != y ? 1.0 : 0.0;
    case Op::And:
        return truth(x) && truth(y) ? 1.0 : 0.0;
    case Op::Or:
        return truth(x) || truth(y) ? 1.0 : 0.0;
    default:
        state.failed = true;
        return 0.0;
    }
}
