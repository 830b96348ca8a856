// Loop bodies of plain scalar arithmetic (and calls of scalar element-wise
// built-ins) run compiled: the statements are
// parsed once, the names are bound to the workspace once per loop, and the
// passes work on local values that go back to the workspace at the end.
#include "core/CompiledLoopRunner.h"

#include "core/CallArguments.h"
#include "core/CompiledBodyCache.h"
#include "core/CompiledHandleBody.h"
#include "core/EvaluatorResults.h"
#include "core/FunctionHandle.h"
#include "core/LoopBinding.h"
#include "core/LoopCompiler.h"
#include "core/LoopStepRunner.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NvrValue.h"
#include "core/VectorRegisters.h"
#include "core/WorkspaceStore.h"


#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

namespace {

// A named scalar the body writes but need not have written by the loop's
// end (a branch not taken) starts as this signalling NaN: no arithmetic
// makes its bits, and a value still holding them goes nowhere, as the
// general way leaves the name as it was.
constexpr std::uint64_t kUnwrittenBits = 0x7FF4'0000'5EED'0001ULL;

double unwritten()
{
    double v = 0.0;
    std::memcpy(&v, &kUnwrittenBits, sizeof v);
    return v;
}

bool isUnwritten(double v)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    return bits == kUnwrittenBits;
}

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

std::atomic<bool> g_enabled{true};
thread_local QString t_refusal;
thread_local long long t_passes = 0;

// The condition of a compiled while loop lives in a slot of the program
// under a name no statement can write (it is never stored).
const QString& heldName()
{
    static const QString held = QStringLiteral("nvr_while_held_");
    return held;
}

// Whether a general statement's noted values hold a write of the name
// whose written slot is `written` (-1: one the statements note no writes of).
bool writtenAt(const std::vector<int>& noting, const double* noted, int written)
{
    if (written < 0)
        return true;
    const auto at = std::find(noting.begin(), noting.end(), written);
    return at != noting.end() && !isUnwritten(noted[at - noting.begin()]);
}

// A quoted name as the general way reads the literal: its text, typed.
EvaluationResult textResult(const QString& text)
{
    const QVariant v(text);
    EvaluationResult out;
    out.status = Success;
    out.value = v;
    out.nvrValue = NvrValue::fromQVariant(v);
    out.valueType = valueTypeOf(v);
    return out;
}

}  // namespace

void CompiledLoopRunner::setEnabled(bool enabled)
{
    g_enabled.store(enabled);
}

bool CompiledLoopRunner::isEnabled()
{
    return g_enabled.load(std::memory_order_relaxed);
}

QString CompiledLoopRunner::lastRefusal()
{
    return t_refusal;
}

long long CompiledLoopRunner::compiledPassCount()
{
    return t_passes;
}

CompiledLoopRunner::CompiledLoopRunner(NVRExpressionEvaluator& evaluator) : m_ev(evaluator) {}

// A program depends on the body's text alone, so the compiled bodies are
// kept across runners: each typed line runs its loops in a runner of its
// own, and compiling again was most of a short loop's cost.
std::shared_ptr<const CompiledLoopRunner::Compiled> CompiledLoopRunner::compiledBody(const Body& body,
                                                                                     const QString& condition)
{
    thread_local CompiledBodyCache<Compiled> cache;
    return cache.of(condition + QLatin1Char('\n') + body.key, [&] {
        auto made = std::make_shared<Compiled>();
        made->program = LoopCompiler::compile(body.blocks, condition, heldName(), &made->refused,
                                              condition.isEmpty() ? nullptr : body.tree.get(), body.condition);
        return std::shared_ptr<const Compiled>(std::move(made));
    });
}

// A body given as text is read into its blocks; its key starts with a line
// break, which no block's text does.
CompiledLoopRunner::Body CompiledLoopRunner::bodyOf(const QString& text)
{
    Body body;
    body.key = QLatin1Char('\n') + text;
    QString error;
    if (!TypedBlockParser::parse(text, &body.blocks, &error))
        body.blocks.clear();
    return body;
}

std::shared_ptr<const LoopProgram> CompiledLoopRunner::programFor(const Body& body, const QString& condition)
{
    if (!isEnabled()) {
        t_refusal = QStringLiteral("(compiled loops are off)");
        return nullptr;
    }
    const std::shared_ptr<const Compiled> compiled = compiledBody(body, condition);
    t_refusal = compiled->refused;
    return compiled->program;
}

// A variable holding an anonymous function whose body compiles is called
// inline; its names are read once for the loop, so the body may assign
// none of them.
bool CompiledLoopRunner::bindCallable(const LoopProgram::Name& name, const WorkspaceVariable& value,
                                      LoopProgram::State* state)
{
    // The code runs, the values the handle took written in; values it keeps
    // beside the code are bound by the general way's call alone.
    const QString text = functionHandleCode(value.data);
    if (text.isEmpty() || name.assigned
        || (value.data.metaType() == QMetaType::fromType<FunctionHandleValue>()
            && !static_cast<const FunctionHandleValue*>(value.data.constData())->captured.isEmpty()))
        return false;
    const ParsedFunctionHandle parsed = parseFunctionHandle(text);
    const std::shared_ptr<const CompiledHandleBody> body = CompiledHandleBody::of(parsed.parameters, parsed.body);
    LoopProgram::State bound;
    if (!body || !body->bind(m_ev.workspace(), &bound))
        return false;
    const size_t slot = state->matrices.size();
    state->callables.resize(slot + 1);
    state->callableStates.resize(slot + 1);
    state->callables[slot] = body;
    state->callableStates[slot] = std::move(bound);
    state->matrices.emplace_back();
    return true;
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
    for (const LoopProgram::Raise& r : program.raises()) {
        if (r.variable == variable)
            return false;
    }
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
        // A field is bound whether read or only written: its struct must hold it.
        if (LoopProgram::isFieldName(n.name)) {
            if (LoopProgram::variableOf(n.name) == variable
                || !LoopBinding::fieldValue(m_ev.workspace(), n.name, &state->scalars[k]))
                return false;
            continue;
        }
        if (n.name == variable) {
            // The general way gives the variable each pass: a body clearing it runs so.
            if (program.clearedNames().contains(variable))
                return false;
            continue;
        }
        // The count of raises starts at none.
        if (n.hidden && n.readBeforeWritten) {
            state->scalars[k] = 0.0;
            continue;
        }
        if (!n.readBeforeWritten) {
            state->scalars[k] = unwritten();
            continue;
        }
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
    if (!bindFixedCalls(program, variable, state))
        return false;
    state->matrices.clear();
    for (const LoopProgram::Name& n : program.matrixNames()) {
        if (LoopProgram::isFieldName(n.name)) {
            state->matrices.emplace_back();
            if (LoopProgram::variableOf(n.name) == variable
                || !LoopBinding::fieldMatrix(m_ev.workspace(), n, &state->matrices.back()))
                return false;
            continue;
        }
        auto it = vars.constFind(n.name);
        if (n.name != variable && it != vars.constEnd() && !functionHandleText(it.value().data).isEmpty()) {
            if (!bindCallable(n, it.value(), state))
                return false;
            continue;
        }
        // A matrix the body writes before any pass has made it starts empty,
        // as the general assignment makes it.
        if (n.name != variable && it == vars.constEnd() && n.assigned) {
            state->matrices.emplace_back();
            continue;
        }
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
        // A logical array stays one, numbers written into it stored as
        // their truths: a body writing numbers into one runs the general
        // way, which converts them.
        // (A copy of another name's value may be a number too.)
        const bool mayWriteNumbers = n.numeric || !n.copiesOf.empty() || !n.elementsOf.empty();
        if (n.assigned && mayWriteNumbers && it.value().value.toMatrix().isLogical())
            return false;
        state->matrices.push_back(it.value().value.toMatrix());
    }
    if (!state->callables.empty()) {
        state->callables.resize(state->matrices.size());
        state->callableStates.resize(state->matrices.size());
        // The functions read their names when called: the body must not change them.
        for (const auto& callable : state->callables) {
            for (const QString& name : callable ? callable->workspaceNames() : QStringList()) {
                if (name == variable || program.scalarSlot(name) >= 0 || program.matrixSlot(name) >= 0)
                    return false;
            }
        }
    }
    LoopProgram::bindMatrices(*state);
    const bool loops = variable != heldName();
    return LoopBinding::bindClasses(program, loops ? variable : QString(), loops ? QString() : variable, state);
}

// The calls answered from a variable's shape or class, asked of the
// built-in with the variable's value as the general way asks it; a call
// that fails, warns or answers another class leaves the loop to the
// general way, which meets it where the body reaches it.
bool CompiledLoopRunner::bindFixedCalls(const LoopProgram& program, const QString& variable,
                                        LoopProgram::State* state)
{
    const std::vector<LoopProgram::FixedCall>& calls = program.fixedCalls();
    state->fixedValues.assign(calls.size(), EvaluationResult());
    for (size_t k = 0; k < calls.size(); ++k) {
        const LoopProgram::FixedCall& c = calls[k];
        CallArguments arguments;
        if (!c.argument.isEmpty()) {
            bool found = false;
            EvaluationResult value = m_ev.variableResult(c.argument, &found);
            if (!found || c.argument == variable)
                return false;
            arguments.append(std::move(value), c.argument);
        }
        for (size_t j = 0; j < c.numbers.size(); ++j) {
            const qsizetype at = static_cast<qsizetype>(j);
            arguments.append(c.quoted[j] ? textResult(c.names.at(at)) : doubleResult(c.numbers[j]),
                             c.numberTexts.at(at));
        }
        EvaluationResult r = m_ev.callNamed(c.function, arguments);
        if (r.status != Success || !r.errorMessage.isEmpty())
            return false;
        if (c.slot < 0) {
            state->fixedValues[k] = std::move(r);
            continue;
        }
        const int type = r.value.typeId();
        if (c.logical ? r.valueType != BoolType || type != QMetaType::Bool
                      : r.valueType != DoubleType || type != QMetaType::Double)
            return false;
        state->scalars[static_cast<size_t>(c.slot)] = c.logical ? (r.value.toBool() ? 1.0 : 0.0) : r.value.toDouble();
    }
    return true;
}

void CompiledLoopRunner::storeScalar(const LoopProgram::Name& n, double value, bool logical)
{
    if (isUnwritten(value))
        return;
    if (LoopProgram::isCleared(value)) {
        m_ev.workspace()->removeVariable(n.name);
        return;
    }
    if (LoopProgram::isFieldName(n.name))
        LoopBinding::storeField(m_ev.workspace(), n.name, value);
    else if (logical)
        m_ev.workspace()->addVariable(n.name, BoolType, NvrValue(value != 0.0), QString());
    else
        m_ev.workspace()->addVariable(n.name, DoubleType, NvrValue(value), QString());
}

void CompiledLoopRunner::bindGenerals(const LoopProgram& program, const Body& body, LoopProgram::State* state,
                                      const QString& variable, const double* value)
{
    if (program.generals().empty() || !body.general)
        return;
    const int loopSlot = variable.isEmpty() ? -1 : program.scalarSlot(variable);
    state->runGeneral = [this, &program, &body, variable, value, loopSlot, state](int k, const double* noted) {
        const LoopProgram::General& g = program.generals()[static_cast<size_t>(k)];
        if (!variable.isEmpty() && loopSlot < 0)
            m_ev.workspace()->addVariable(variable, DoubleType, NvrValue(*value), QString());
        for (size_t j = 0; j < g.scalars.size(); ++j) {
            const size_t slot = static_cast<size_t>(g.scalars[j]);
            const LoopProgram::Name& n = program.scalarNames()[slot];
            // A name not yet written keeps the value and class it had.
            if (n.hidden || !writtenAt(g.scalars, noted, n.written))
                continue;
            storeScalar(n, noted[j], state->logicalScalars[slot]);
        }
        return body.general(g.statement);
    };
}

void CompiledLoopRunner::storeLoopNames(const LoopProgram& program, LoopProgram::State* state, const QString& skip)
{
    LoopProgram::settleSizes(*state);
    for (size_t k = 0; k < program.scalarNames().size(); ++k) {
        const LoopProgram::Name& n = program.scalarNames()[k];
        if (!n.assigned || n.hidden || n.name == skip)
            continue;
        // The last pass cleared the name, whatever wrote it before.
        if (LoopProgram::isCleared(state->scalars[k])) {
            m_ev.workspace()->removeVariable(n.name);
            continue;
        }
        if (n.written >= 0 && isUnwritten(state->scalars[static_cast<size_t>(n.written)]))
            continue;
        storeScalar(n, state->scalars[k], state->logicalScalars[k]);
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
        if (LoopProgram::isFieldName(n.name)) {
            LoopBinding::storeFieldMatrix(m_ev.workspace(), n.name, std::move(m));
            continue;
        }
        const bool logical = state->logicalMatrices[k] && heldLogical(m_ev.workspace(), n.name);
        // A value grown from empty to one element is a scalar, as the
        // general assignment stores it.
        if (m.rows() == 1 && m.cols() == 1) {
            const double v = std::as_const(m)(0, 0);
            if (logical)
                m_ev.workspace()->addVariable(n.name, BoolType, NvrValue(v != 0.0), QString());
            else
                m_ev.workspace()->addVariable(n.name, DoubleType, NvrValue(v), QString());
        } else {
            m.setLogical(logical);
            m_ev.workspace()->addVariable(n.name, MatrixType, NvrValue(std::move(m)), QString());
        }
    }
}

bool CompiledLoopRunner::runsHere(const LoopProgram& program, const Body& body)
{
    return (program.raises().empty() || body.caught) && (program.clearedNames().isEmpty() || body.clears);
}

void CompiledLoopRunner::raiseAgain(const LoopProgram& program, const Body& body, const LoopProgram::State& state)
{
    std::vector<std::pair<double, size_t>> raised;
    for (size_t k = 0; k < program.raises().size(); ++k) {
        const double stamp = state.scalars[static_cast<size_t>(program.raises()[k].stamp)];
        if (stamp >= 1.0)
            raised.emplace_back(stamp, k);
    }
    std::sort(raised.begin(), raised.end());
    for (const auto& r : raised)
        body.caught(program.raises()[r.second].statement, program.raises()[r.second].variable);
}

// The flag is read every 64 passes, the clock behind the event turn every
// 1024; a long pass polls inside (LoopStepRunner).
bool CompiledLoopRunner::pollDue(long long pass, EvaluationResult* stop)
{
    const bool due = (pass & 1023) == 0;
    if (!due && !NVRExpressionEvaluator::isInterruptRequested())
        return false;
    if (m_ev.checkInterrupt(stop))
        return true;
    // The passes are scalar arithmetic: what ran before them, or in the
    // event turn, may have left the vector registers' upper halves in use.
    if (due)
        VectorRegisters::clearUpperHalves();
    return false;
}

int CompiledLoopRunner::runCompiledPasses(const QString& variable, const QString& body, const NVRMatrixDouble& values,
                                          int count, EvaluationResult* stop)
{
    return runQuietPasses(variable, bodyOf(body), values, count, stop);
}

int CompiledLoopRunner::runQuietPasses(const QString& variable, const Body& body, const NVRMatrixDouble& values,
                                       int count, EvaluationResult* stop)
{
    const std::shared_ptr<const LoopProgram> program = programFor(body, QString());
    if (program && (program->leavesPass() || !program->generals().empty() || !runsHere(*program, Body())))
        return 0;
    PassEnd end;
    return runCompiledPasses(variable, body, values, count, stop, &end);
}

int CompiledLoopRunner::runCompiledPasses(const QString& variable, const Body& body, const NVRMatrixDouble& values,
                                          int count, EvaluationResult* stop, PassEnd* end)
{
    LoopStepRunner::PassValues row;
    row.row = values.eigen().data();
    row.stride = values.rows();
    return runCompiledPasses(variable, body, row, count, stop, end);
}

int CompiledLoopRunner::runCompiledPasses(const QString& variable, const Body& body,
                                          const LoopStepRunner::PassValues& values, int count, EvaluationResult* stop,
                                          PassEnd* end)
{
    *end = PassEnd();
    const std::shared_ptr<const LoopProgram> program = programFor(body, QString());
    LoopProgram::State state;
    if (!program || !m_ev.workspace() || !runsHere(*program, body))
        return 0;
    if (!bindLoopNames(*program, variable, &state)) {
        t_refusal = QStringLiteral("(names that do not bind)");
        return 0;
    }
    const int loopSlot = program->scalarSlot(variable);
    double current = 0.0;
    bindGenerals(*program, body, &state, variable, &current);
    program->prepare(state);
    // The row's elements are read in place; the loop's own slot takes each.
    double* const loopValue = loopSlot >= 0 ? state.scalars.data() + loopSlot : &current;
    long long ran = 0;
    const LoopStepRunner::End how = LoopStepRunner(*program).runPasses(
        state, values, count, loopValue, -1,
        [this, stop](long long pass) { return pollDue(pass, stop); }, &ran);
    const int p = static_cast<int>(ran);
    bool interrupted = how == LoopStepRunner::End::Polled;
    if (how == LoopStepRunner::End::Undone || how == LoopStepRunner::End::Stopped) {
        interrupted = state.interrupted && m_ev.checkInterrupt(stop);
        // A pass whose general statement failed is counted: it ends the loop.
        end->failed = state.stopped;
    } else if (how == LoopStepRunner::End::Broke) {
        end->broke = true;
        end->returned = state.returned;
    }
    t_passes += p;
    if (p > 0) {
        const bool bodySetsVariable = loopSlot >= 0 && program->scalarNames()[static_cast<size_t>(loopSlot)].assigned;
        if (!bodySetsVariable)
            m_ev.workspace()->addVariable(variable, DoubleType, NvrValue(values.at(p - 1)), QString());
        storeLoopNames(*program, &state);
        raiseAgain(*program, body, state);
    }
    return interrupted ? -1 : p;
}

CompiledLoopRunner::WhileEnd CompiledLoopRunner::runWhilePasses(const QString& condition, const QString& body,
                                                                EvaluationResult* stop)
{
    return runWhilePasses(condition, bodyOf(body), stop);
}

CompiledLoopRunner::WhileEnd CompiledLoopRunner::runWhilePasses(const QString& condition, const Body& body,
                                                                EvaluationResult* stop)
{
    const QString& held = heldName();
    const std::shared_ptr<const LoopProgram> program = programFor(body, condition);
    LoopProgram::State state;
    if (!program || !m_ev.workspace() || m_ev.workspace()->hasVariable(held) || !runsHere(*program, body))
        return WhileEnd::NotCompiled;
    if (!bindLoopNames(*program, held, &state)) {
        t_refusal = QStringLiteral("(names that do not bind)");
        return WhileEnd::NotCompiled;
    }
    const int slot = program->scalarSlot(held);
    if (slot < 0)
        return WhileEnd::NotCompiled;
    bindGenerals(*program, body, &state, QString(), nullptr);
    long long p = 0;
    const LoopStepRunner::End how = LoopStepRunner(*program).runPasses(
        state, LoopStepRunner::PassValues(), std::numeric_limits<long long>::max(), nullptr, slot,
        [this, stop](long long pass) { return pollDue(pass, stop); }, &p);
    WhileEnd end = WhileEnd::Handed;
    switch (how) {
    case LoopStepRunner::End::Polled:
        end = WhileEnd::Interrupted;
        break;
    case LoopStepRunner::End::Undone:
        if (state.interrupted && m_ev.checkInterrupt(stop))
            end = WhileEnd::Interrupted;
        else if (p == 0)
            return WhileEnd::NotCompiled;
        break;
    case LoopStepRunner::End::Stopped:
        end = WhileEnd::Failed;
        break;
    case LoopStepRunner::End::Broke:
        end = state.returned ? WhileEnd::Returned : WhileEnd::ConditionFailed;
        break;
    case LoopStepRunner::End::Done:
        end = WhileEnd::ConditionFailed;
        break;
    case LoopStepRunner::End::Unclear:
        break;
    }
    t_passes += p;
    storeLoopNames(*program, &state, held);
    raiseAgain(*program, body, state);
    return end;
}
