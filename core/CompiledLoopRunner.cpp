// Loop bodies of plain scalar arithmetic (and calls of scalar element-wise
// built-ins) run compiled: the statements are
// parsed once, the names are bound to the workspace once per loop, and the
// passes work on local values that go back to the workspace at the end.
#include "core/CompiledLoopRunner.h"

#include "core/CompiledBodyCache.h"
#include "core/LoopBinding.h"
#include "core/LoopCompiler.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/StatementSplitter.h"
#include "core/VectorRegisters.h"
#include "core/WorkspaceStore.h"


#include <cmath>
#include <utility>

namespace {

bool isRealScalar(const WorkspaceVariable& v)
{
    return v.type == DoubleType && v.value.isDouble();
}

// Whether logical writes leave the workspace's `name` logical: it is a
// logical array (the value a loop started from until its elements are
// stored back), or the empty [] that takes the class of what is written
// into it, as the general assignment gives it.
bool heldLogical(const WorkspaceStore* store, const QString& name)
{
    const auto it = store->variables().constFind(name);
    if (it == store->variables().constEnd() || !it.value().value.isMatrix())
        return false;
    const NVRMatrixDouble m = it.value().value.toMatrix();
    return m.isLogical() || (m.rows() == 0 && m.cols() == 0);
}

}  // namespace

CompiledLoopRunner::CompiledLoopRunner(NVRExpressionEvaluator& evaluator) : m_ev(evaluator) {}

// A program depends on the body's text alone, so the compiled bodies are
// kept across runners: each typed line runs its loops in a runner of its
// own, and compiling again was most of a short loop's cost.
std::shared_ptr<const LoopProgram> CompiledLoopRunner::compiledBody(const QString& body)
{
    thread_local CompiledBodyCache<LoopProgram> cache;
    return cache.of(body, [&] {
        QList<bool> suppress;
        return LoopCompiler::compile(StatementSplitter::splitStatements(body, suppress));
    });
}

bool CompiledLoopRunner::bindLoopNames(const LoopProgram& program, const QString& variable,
                                           LoopProgram::State* state)
{
    const auto& vars = m_ev.workspace()->variables();
    // A variable of a called name (the loop's own too) is indexed or called
    // by the general way, never the built-in.
    for (const QString& name : program.calledNames()) {
        if (name == variable || vars.contains(name))
            return false;
    }
    // The general way stores the loop variable before each pass; the
    // compiled passes only at the end.
    if (program.queriedNames().contains(variable))
        return false;
    // A handle reads its names from the store, which holds the loop
    // variable of compiled passes only at the end.
    if (program.hasSolves()
        && (program.handleNames().contains(variable) || !program.bindHandles(*state, m_ev.workspace())))
        return false;
    state->store = m_ev.workspace();
    state->values.assign(program.valueNames().size(), EvaluationResult());
    state->scalars.assign(program.scalarNames().size(), 0.0);
    for (size_t k = 0; k < program.scalarNames().size(); ++k) {
        const LoopProgram::Name& n = program.scalarNames()[k];
        if (n.name == variable || !n.readBeforeWritten)
            continue;
        auto it = vars.constFind(n.name);
        if (it != vars.constEnd()) {
            if (!isRealScalar(it.value()))
                return false;
            state->scalars[k] = it.value().value.toDouble(0.0);
            continue;
        }
        if (n.assigned || !LoopBinding::constantValue(n.name, &state->scalars[k]))
            return false;
    }
    state->matrices.clear();
    for (const LoopProgram::Name& n : program.matrixNames()) {
        auto it = vars.constFind(n.name);
        // A real scalar indexed by the body is its 1 x 1 matrix (stored back
        // as a scalar while it stays one).
        if (n.name != variable && it != vars.constEnd() && isRealScalar(it.value())) {
            state->matrices.emplace_back(1, 1, it.value().value.toDouble(0.0));
            continue;
        }
        // An empty value may only grow (a read of it leaves the pass to the
        // general way).
        if (n.name == variable || it == vars.constEnd()
            || !(LoopBinding::isRealMatrix(it.value()) || LoopBinding::isEmptyMatrix(it.value())))
            return false;
        // A logical array stays one for logical values and becomes a
        // double for numbers; a body writing both runs the general way,
        // which follows the order of the writes.
        if (n.assigned && n.logical && n.numeric && it.value().value.toMatrix().isLogical())
            return false;
        state->matrices.push_back(it.value().value.toMatrix());
    }
    LoopProgram::bindMatrices(*state);
    return true;
}

void CompiledLoopRunner::storeLoopNames(const LoopProgram& program, LoopProgram::State* state, const QString& skip)
{
    LoopProgram::settleSizes(*state);
    for (size_t k = 0; k < program.scalarNames().size(); ++k) {
        const LoopProgram::Name& n = program.scalarNames()[k];
        if (!n.assigned || n.name == skip)
            continue;
        if (n.logical)
            m_ev.workspace()->addVariable(n.name, BoolType, NvrValue(state->scalars[k] != 0.0), QString());
        else
            m_ev.workspace()->addVariable(n.name, DoubleType, NvrValue(state->scalars[k]), QString());
    }
    // As an assignment stores the value of a call.
    for (size_t k = 0; k < program.valueNames().size(); ++k) {
        EvaluationResult& r = state->values[k];
        const QString& name = program.valueNames()[k].name;
        if (r.status != Success || name == skip)
            continue;
        if (!r.nvrValue.isNull())
            m_ev.workspace()->addVariable(name, r.valueType, std::move(r.nvrValue), QString());
        else
            m_ev.workspace()->setVariable(name, r.valueType, r.value, QString());
    }
    for (size_t k = 0; k < program.matrixNames().size(); ++k) {
        if (!state->matrixChanged[k])
            continue;
        const LoopProgram::Name& n = program.matrixNames()[k];
        NVRMatrixDouble& m = state->matrices[k];
        const bool logical = n.logical && !n.numeric && heldLogical(m_ev.workspace(), n.name);
        // A value grown from empty to one element is a scalar, as the
        // general assignment stores it.
        if (!logical && m.rows() == 1 && m.cols() == 1) {
            m_ev.workspace()->addVariable(n.name, DoubleType, NvrValue(std::as_const(m)(0, 0)), QString());
        } else {
            m.setLogical(logical);
            m_ev.workspace()->addVariable(n.name, MatrixType, NvrValue(std::move(m)), QString());
        }
    }
}

int CompiledLoopRunner::runCompiledPasses(const QString& variable, const QString& body,
                                              const NVRMatrixDouble& values, int count, EvaluationResult* stop)
{
    const std::shared_ptr<const LoopProgram> program = compiledBody(body);
    LoopProgram::State state;
    if (!program || !m_ev.workspace() || !bindLoopNames(*program, variable, &state))
        return 0;
    const int loopSlot = program->scalarSlot(variable);
    int p = 0;
    bool interrupted = false;
    for (; p < count; ++p) {
        // The flag is cheap; the clock behind the event turns is read less often.
        const bool due = (p & 1023) == 0;
        if ((due || NVRExpressionEvaluator::isInterruptRequested()) && m_ev.checkInterrupt(stop)) {
            interrupted = true;
            break;
        }
        // The passes are scalar arithmetic: what ran before them, or in the
        // event turn, may have left the vector registers' upper halves in use.
        if (due)
            VectorRegisters::clearUpperHalves();
        if (loopSlot >= 0)
            state.scalars[static_cast<size_t>(loopSlot)] = values(0, p);
        if (!program->runPass(state))
            break;
    }
    if (p > 0) {
        const bool bodySetsVariable = loopSlot >= 0 && program->scalarNames()[static_cast<size_t>(loopSlot)].assigned;
        if (!bodySetsVariable)
            m_ev.workspace()->addVariable(variable, DoubleType, NvrValue(values(0, p - 1)), QString());
        storeLoopNames(*program, &state);
    }
    return interrupted ? -1 : p;
}

CompiledLoopRunner::WhileEnd CompiledLoopRunner::runWhilePasses(const QString& condition, const QString& body,
                                                                EvaluationResult* stop)
{
    // The condition's value lives in a slot of the program under a name no
    // statement can write (it is never stored).
    static const QString held = QStringLiteral("nvr_while_held_");
    const std::shared_ptr<const LoopProgram> program =
        compiledBody(body + QStringLiteral("\n%1 = (%2);").arg(held, condition));
    LoopProgram::State state;
    if (!program || !m_ev.workspace() || m_ev.workspace()->hasVariable(held) || !bindLoopNames(*program, held, &state))
        return WhileEnd::NotCompiled;
    const int slot = program->scalarSlot(held);
    if (slot < 0)
        return WhileEnd::NotCompiled;
    WhileEnd end = WhileEnd::Handed;
    for (long long p = 0;; ++p) {
        const bool due = (p & 1023) == 0;
        if ((due || NVRExpressionEvaluator::isInterruptRequested()) && m_ev.checkInterrupt(stop)) {
            end = WhileEnd::Interrupted;
            break;
        }
        if (due)
            VectorRegisters::clearUpperHalves();
        if (!program->runPass(state)) {
            if (p == 0)
                return WhileEnd::NotCompiled;
            break;
        }
        const double truth = state.scalars[static_cast<size_t>(slot)];
        if (std::isnan(truth))
            break;
        if (truth == 0.0) {
            end = WhileEnd::ConditionFailed;
            break;
        }
    }
    storeLoopNames(*program, &state, held);
    return end;
}
