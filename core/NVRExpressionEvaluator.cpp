/*
 * Evaluates expression text or an already parsed node and carries the results into the workspace.
 * The syntax evaluator does the actual walk; guardedStep bounds the nesting and turns standard
 * exceptions and a user's stop into error results, so callers read a status instead of catching.
 * nameValue settles what a bare name means, while assignValue and assignOutputs check a finished
 * result before they store it. The interrupt flag is shared by the whole process, but nesting is
 * counted per thread.
 */
#include "core/NVRExpressionEvaluator.h"
#include "base/LogCategories.h"

#include "core/InterruptPoll.h"

#include "core/CallArguments.h"
#include "core/EvaluatorBlockRoute.h"
#include "core/SyntaxEvaluator.h"
#include "core/TypedBlock.h"
#include "core/ExceptionText.h"
#include "core/FunctionHandle.h"
#include "core/HandleCapture.h"
#include "core/IndexingEngine.h"
#include "core/SyntaxLiteral.h"
#include "core/NvrValue.h"
#include "core/TextOperators.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QLoggingCategory>

#include <atomic>

using Result = NVRExpressionEvaluator::Result;

namespace {

// A request stays set until clearInterrupt(), so each check made before that reports it again. The
// depth beside it is thread_local: evaluations on two threads do not use up one common limit.
std::atomic<bool> g_interrupt{false};
thread_local int t_depth = 0;

// Keeps the nesting depth of evaluate(). The interrupt flag belongs to the
// running evaluation: only its owner (the session that started it) clears it.
class DepthGuard {
public:
    DepthGuard() { ++t_depth; }
    ~DepthGuard() { --t_depth; }
};

Result successWith(const QVariant& v, ValueType type)
{
    Result r;
    r.status = Success;
    r.setValue(v);
    r.valueType = type;
    return r;
}

// A double matrix is typed here, whatever its size; other values are left to valueTypeOf.
ValueType typeOfFieldValue(const QVariant& v)
{
    if (v.metaType().id() == nvrMatrixDoubleTypeId())
        return MatrixType;
    return valueTypeOf(v);
}

}  // namespace

// m_syntax is built from *m_indexing, so the class has to declare m_indexing first: members are
// constructed in declaration order, not in the order of this list. The workspace may be null.
NVRExpressionEvaluator::NVRExpressionEvaluator(WorkspaceStore* workspace)
    : m_workspace(workspace),
      m_indexing(std::make_unique<IndexingEngine>(*this)),
      m_statements(std::make_unique<EvaluatorBlockRoute>(*this)),
      m_syntax(std::make_unique<SyntaxEvaluator>(*this, *m_indexing))
{
}

// Defined here because unique_ptr needs the complete helper classes to delete them.
NVRExpressionEvaluator::~NVRExpressionEvaluator() = default;

void NVRExpressionEvaluator::setWorkspace(WorkspaceStore* workspace)
{
    m_workspace = workspace;
}

QString NVRExpressionEvaluator::tr(const char* text)
{
    return QCoreApplication::translate("NVRExpressionEvaluator", text);
}

Result NVRExpressionEvaluator::makeResult(ResultStatus status, const QString& message)
{
    // The leading :: picks the free function; without it this method would call itself without
    // end.
    return ::makeResult(status, message);
}

void NVRExpressionEvaluator::requestInterrupt() { g_interrupt.store(true); }
void NVRExpressionEvaluator::clearInterrupt() { g_interrupt.store(false); }
bool NVRExpressionEvaluator::isInterruptRequested() { return g_interrupt.load(); }

QString NVRExpressionEvaluator::interruptedMessage()
{
    return tr("Execution interrupted by user");
}

QString NVRExpressionEvaluator::nestingMessage()
{
    return tr("Expression is nested too deeply (limit %1 levels)").arg(kMaxNestingDepth);
}

bool NVRExpressionEvaluator::checkInterrupt(Result* result)
{
    // Comes before the flag is read, so a request made during this call is noticed at once rather
    // than at the next check.
    InterruptPoll::letEventsRun();
    // Relaxed order is enough: only the flag's own value matters, no other data is handed over
    // with it. *result is written only when the answer is true.
    if (!g_interrupt.load(std::memory_order_relaxed))
        return false;
    *result = makeResult(GeneralError, interruptedMessage());
    return true;
}

Result NVRExpressionEvaluator::guardedStep(Result (*step)(void*), void* held)
{
    // Tested before the guard counts this level, so a refused step never runs and leaves the depth
    // unchanged.
    if (t_depth >= kMaxNestingDepth)
        return makeResult(GeneralError, nestingMessage());
    // Its destructor takes the level back on a normal return and on an exception alike; a missed
    // decrement would shrink the limit for the rest of the thread's life.
    DepthGuard guard;
    try {
        return step(held);
    } catch (const InterruptPoll::Stopped&) {
        // Gives the same status and message as checkInterrupt, so a stop looks alike whether it
        // was polled or thrown.
        return makeResult(GeneralError, interruptedMessage());
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception and must be caught ahead of it to get its own
        // message.
        return makeResult(ComputationError, tr("Out of memory"));
    } catch (const std::exception& e) {
        return makeResult(ComputationError, ExceptionText::of(e));
    }
}

Result NVRExpressionEvaluator::evaluate(const QString& text)
{
    // A text that already has a running value is answered without parsing and without taking a
    // nesting level.
    if (const Result* value = CallArguments::runningValue(text))
        return *value;
    return guarded([&] { return m_syntax->run(text); });
}

Result NVRExpressionEvaluator::evaluateStatement(const TypedStatement& statement)
{
    return evaluateNode(statement.tree, statement.node, statement.text);
}

Result NVRExpressionEvaluator::evaluateNode(const std::shared_ptr<const SyntaxTree>& tree, int node,
                                            const QString& text)
{
    // Without a usable node the text is parsed instead; with one, the text is not looked at.
    if (!tree || node < 0)
        return evaluate(text);
    return guarded([&] { return m_syntax->runNode(tree, node); });
}

Result NVRExpressionEvaluator::assignValue(const QString& name, Result r, const QString& rightText)
{
    // A failed right side is handed back unchanged and nothing is stored, so the variable keeps
    // its earlier value.
    if (r.status != Success)
        return r;
    // A printing built-in (disp, fprintf) gives nothing to store.
    if (!r.value.isValid() && r.nvrValue.isNull())
        return makeResult(GeneralError, tr("Too many output arguments: %1 gives no value").arg(rightText.trimmed()));
    return stored(name, std::move(r));
}

// A value stored under `name`, answered as the assignment's Result: made
// in place and returned once.
Result NVRExpressionEvaluator::stored(const QString& name, Result&& r)
{
    Result out(std::move(r.value), std::move(r.nvrValue), r.valueType);
    out.variableName = name;
    out.errorMessage = std::move(r.errorMessage);  // a success keeps its warning
    // Without a workspace the result is still returned, only not kept. A result that has an
    // NvrValue is stored with both forms, any other with its QVariant alone.
    if (m_workspace) {
        if (!out.nvrValue.isNull())
            m_workspace->addVariable(name, out.valueType, out.nvrValue, QString(), out.value);
        else
            m_workspace->setVariable(name, out.valueType, out.value, QString());
    }
    return out;
}

Result NVRExpressionEvaluator::assignOutputs(const QStringList& names, const Result& r)
{
    if (r.status != Success)
        return r;
    const int n = names.size();
    const int k = r.values.size();
    // Both count checks come before the loop, so a call with too few outputs changes no variable.
    // For three names and two values, a result not marked multi-output fails here and a marked one
    // at the next check. Surplus values are ignored.
    if (!r.isMultiOutput && (k == 0 || k < n))
        return makeResult(ArgumentError,
                          tr("Function does not support multiple outputs. Expected %1 outputs.").arg(n));
    if (k < n)
        return makeResult(ArgumentError,
                          tr("Function returned %1 outputs, but %2 were requested").arg(k).arg(n));
    Result out;
    out.status = Success;
    out.isMultiOutput = true;
    out.errorMessage = r.errorMessage;
    for (int i = 0; i < n; ++i) {
        // A skipped output adds to none of the lists, so they stay in step: [~, b] leaves one
        // name, b, and one value, the second.
        if (names.at(i) == QLatin1String("~"))
            continue; // a discarded output
        // valueTypes may be shorter than values; a missing type is worked out from the value
        // itself.
        const ValueType type = i < r.valueTypes.size() ? r.valueTypes.at(i) : typeOfFieldValue(r.values.at(i));
        out.outputNames << names.at(i);
        updateWorkspaceVariable(m_workspace, names.at(i), type, r.values.at(i), QString());
        out.values << r.values.at(i);
        out.valueTypes << type;
        out.nvrValues << NvrValue::fromQVariant(r.values.at(i));
    }
    return out;
}

Result NVRExpressionEvaluator::callNotHeld(const QString& name, const QList<QString>& args)
{
    Result r = callWithPythonFallback(name, args);
    // Only an unknown name is reported as undefined. A known function that answers Unsupported
    // keeps its own result and message.
    if (r.status == Unsupported && !isKnownFunction(name))
        return makeResult(Unsupported, undefinedMessage(name));
    return r;
}

QString NVRExpressionEvaluator::undefinedMessage(const QString& name)
{
    return tr("Undefined function or variable '%1'").arg(name);
}

QString NVRExpressionEvaluator::outputsSyntaxMessage()
{
    return tr("Invalid multi-output assignment syntax. Use: [var1,var2,...] = func(...)");
}

QString NVRExpressionEvaluator::emptyMessage()
{
    return tr("Empty expression");
}

QString NVRExpressionEvaluator::unparsableMessage(const QString& text)
{
    return tr("Cannot parse expression: %1").arg(text);
}

QString NVRExpressionEvaluator::invalidNameMessage(const QString& name)
{
    return tr("Invalid variable name: %1\nVariable names must start with a letter or underscore, followed by "
              "letters, numbers, or underscores.")
        .arg(name);
}

QString NVRExpressionEvaluator::badCharacterMessage(const QString& character)
{
    return tr("Invalid character '%1': names are ASCII letters, digits and underscores").arg(character);
}

// A name some table answers: the built-ins or the Python side.
bool NVRExpressionEvaluator::isKnownFunction(const QString& name) const
{
    if (BuiltinTable::instance().find(name))
        return true;
    return isPythonFunction(name);
}

Result NVRExpressionEvaluator::variableResult(const QString& name, bool* found) const
{
    *found = false;
    // Callers have to read *found: the empty Result returned here does not by itself say that the
    // name is missing.
    if (!m_workspace)
        return Result();
    const WorkspaceVariable* variable = m_workspace->findVariable(name);
    if (!variable)
        return Result();
    *found = true;
    return resultOf(*variable);
}

Result NVRExpressionEvaluator::resultOf(const WorkspaceVariable& v)
{
    // The stored QVariant is preferred, and one is made from the NvrValue only when there is none.
    // A variable without an NvrValue takes the path below, on its data alone.
    if (!v.value.isNull())
        return Result(v.data.isValid() ? v.data : v.value.toQVariant(), v.value, v.type);
    Result r;
    r.status = Success;
    r.valueType = v.type;
    r.setValue(v.data);
    return r;
}

Result NVRExpressionEvaluator::nameValue(const QString& name)
{
    // Variables come first and hide the names tried below: after i = 3, the name i gives 3 and no
    // longer the imaginary unit.
    if (m_workspace) {
        // Made in place: a variable read pass after pass is not moved on.
        if (const WorkspaceVariable* variable = m_workspace->findVariable(name))
            return resultOf(*variable);
    }
    // Outside an index, end gets no special meaning and falls through to the later lookups.
    if (name == QLatin1String("end") && m_indexing->insideIndex())
        return successWith(m_indexing->endValue(), DoubleType);
    if (name == QLatin1String("i") || name == QLatin1String("j"))
        return successWith(QVariant::fromValue(NVRComplex{0.0, 1.0}), ComplexType);
    const QVariant literal = SyntaxLiteral::constantNamed(name);
    if (literal.isValid())
        return successWith(literal, DoubleType);
    // A bare built-in name is a call without arguments. A name that has no set entry here ends as
    // undefined.
    const BuiltinTable::Entry* entry = BuiltinTable::instance().find(name);
    if (entry && entry->isSet())
        return callWithPythonFallback(name, {});
    return makeResult(GeneralError, undefinedMessage(name));
}

