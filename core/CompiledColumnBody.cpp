#include "core/CompiledColumnBody.h"

#include "core/CompiledBodyCache.h"
#include "core/CompiledHandleBody.h"
#include "core/LoopBinding.h"
#include "core/LoopCompiler.h"
#include "core/SyntaxLiteral.h"
#include "core/SyntaxReader.h"
#include "core/WorkspaceStore.h"

#include <algorithm>

namespace {

// The slot element k's value is computed into: no user name can be it.
QString valueName(int k)
{
    return QStringLiteral("nvr_column_value%1_").arg(k + 1);
}

}  // namespace

// The texts the general way evaluates one by one: the elements of a column
// literal, or the whole body when it is no literal.
bool CompiledColumnBody::elementsOf(const QString& body, QStringList* elements)
{
    const SyntaxReading reading = SyntaxReader::readExpression(body);
    const SyntaxTree& tree = reading.tree;
    if (!reading.ok() || tree.root() < 0 || tree.node(tree.root()).kind != SyntaxKind::Matrix) {
        *elements = {body};
        return true;
    }
    // A literal of numbers alone is one constant, read whole.
    NVRMatrixDouble numbers;
    if (tree.node(tree.root()).count == 0 || SyntaxLiteral::numberMatrix(tree, tree.root(), &numbers))
        return false;
    // Each row of the reading holds one element.
    elements->clear();
    for (int row = tree.node(tree.root()).first; row >= 0; row = tree.node(row).next) {
        if (tree.node(row).count != 1)
            return false;
        elements->append(tree.typed(tree.node(row).first).toString());
    }
    return true;
}

std::shared_ptr<const CompiledColumnBody> CompiledColumnBody::of(const QStringList& parameters, const QString& body)
{
    thread_local CompiledBodyCache<CompiledColumnBody> cache;
    const QString key = parameters.join(QLatin1Char(',')) + QLatin1Char('\n') + body;
    return cache.of(key, [&] { return compile(parameters, body); });
}

std::shared_ptr<const CompiledColumnBody> CompiledColumnBody::compile(const QStringList& parameters, const QString& body)
{
    QStringList elements;
    if (!elementsOf(body, &elements))
        return nullptr;
    QStringList statements;
    for (int k = 0; k < elements.size(); ++k) {
        if (parameters.contains(valueName(k)))
            return nullptr;
        statements << QStringLiteral("%1 = (%2)").arg(valueName(k), elements.at(k));
    }
    const std::shared_ptr<const LoopProgram> program = LoopCompiler::compile(statements);
    if (!program || program->hasQueries())
        return nullptr;
    // A parameter of a called name is indexed by the general way.
    for (const QString& called : program->calledNames()) {
        if (parameters.contains(called))
            return nullptr;
    }
    std::shared_ptr<CompiledColumnBody> compiled(new CompiledColumnBody);
    compiled->m_program = program;
    for (int k = 0; k < elements.size(); ++k) {
        // A comparison's value is logical, which the general way keeps.
        const int slot = program->scalarSlot(valueName(k));
        if (slot < 0 || program->scalarNames()[static_cast<size_t>(slot)].logical)
            return nullptr;
        compiled->m_valueSlots.push_back(slot);
    }
    compiled->takeSlots(parameters);
    return compiled;
}

// Where each parameter goes, and which scalars are the workspace's.
void CompiledColumnBody::takeSlots(const QStringList& parameters)
{
    for (const QString& p : parameters) {
        m_scalarParameters.push_back(m_program->scalarSlot(p));
        m_matrixParameters.push_back(m_program->matrixSlot(p));
    }
    const std::vector<LoopProgram::Name>& scalars = m_program->scalarNames();
    for (int k = 0; k < static_cast<int>(scalars.size()); ++k) {
        if (!parameters.contains(scalars[static_cast<size_t>(k)].name)
            && std::find(m_valueSlots.begin(), m_valueSlots.end(), k) == m_valueSlots.end())
            m_readSlots.push_back(k);
    }
}

bool CompiledColumnBody::bindNames(const WorkspaceStore* store, LoopProgram::State* state) const
{
    if (!LoopBinding::bindScalars(store, *m_program, m_readSlots, state))
        return false;
    const auto& vars = store->variables();
    const std::vector<LoopProgram::Name>& matrices = m_program->matrixNames();
    for (int k = 0; k < static_cast<int>(matrices.size()); ++k) {
        // A parameter's elements are the argument's, set at each call.
        if (std::find(m_matrixParameters.begin(), m_matrixParameters.end(), k) != m_matrixParameters.end()) {
            state->matrices.emplace_back();
            continue;
        }
        const auto it = vars.constFind(matrices[static_cast<size_t>(k)].name);
        if (it == vars.constEnd() || !LoopBinding::isRealMatrix(it.value()))
            return false;
        // An element of a logical matrix taken whole is a logical value.
        if (it.value().value.toMatrix().isLogical() && takenWhole(k))
            return false;
        state->matrices.push_back(it.value().value.toMatrix());
    }
    LoopProgram::bindMatrices(*state);
    state->store = store;
    return true;
}

bool CompiledColumnBody::takenWhole(int matrix) const
{
    for (int slot : m_valueSlots) {
        const std::vector<int>& whole = m_program->scalarNames()[static_cast<size_t>(slot)].elementsOf;
        if (std::find(whole.begin(), whole.end(), matrix) != whole.end())
            return true;
    }
    return false;
}

// Each argument as the body reads it: a scalar one 1 x 1, an indexed one
// of two or more elements (a 1 x 1 value is a scalar to the program).
bool CompiledColumnBody::bindArguments(const Argument* args, int count, LoopProgram::State* state) const
{
    for (int k = 0; k < count; ++k) {
        const Argument& a = args[k];
        const int scalar = m_scalarParameters[static_cast<size_t>(k)];
        const int matrix = m_matrixParameters[static_cast<size_t>(k)];
        if (scalar >= 0) {
            if (a.rows != 1 || a.cols != 1)
                return false;
            state->scalars[static_cast<size_t>(scalar)] = *a.data;
        } else if (matrix >= 0) {
            if (a.rows < 1 || a.cols < 1 || a.rows * a.cols < 2)
                return false;
            const size_t m = static_cast<size_t>(matrix);
            state->elements[m] = a.data;
            state->rows[m] = a.rows;
            state->cols[m] = a.cols;
            state->stride[m] = a.rows;
        }
    }
    return true;
}

bool CompiledColumnBody::run(const WorkspaceStore* store, const Argument* args, int count, double* out,
                             Binding* binding) const
{
    if (!store || count != static_cast<int>(m_scalarParameters.size()) || !CompiledHandleBody::isEnabled())
        return false;
    if (binding->body != this || binding->store != store || binding->generation != store->generation()) {
        binding->state = LoopProgram::State();
        binding->usable = bindNames(store, &binding->state);
        binding->body = this;
        binding->store = store;
        binding->generation = store->generation();
    }
    LoopProgram::State& state = binding->state;
    if (!binding->usable || !bindArguments(args, count, &state) || !m_program->runPass(state))
        return false;
    for (size_t k = 0; k < m_valueSlots.size(); ++k)
        out[k] = state.scalars[static_cast<size_t>(m_valueSlots[k])];
    return true;
}
