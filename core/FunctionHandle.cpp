/*
 * Parses the text of a function handle and runs its body on given arguments. Numeric calls go
 * through runBody and calls with general values through callWithValues. Either can use the
 * compiled body for real scalars; otherwise the parameters are bound in the evaluator's own
 * workspace, the body text is evaluated there, and a ParameterScope undoes the changes. Kept
 * values have to be bound before the parameters. A handle such as @sin, when called with general
 * values, is passed on by name and binds nothing.
 */
#include "core/FunctionHandle.h"

#include "core/CallArguments.h"

#include "core/CompiledHandleBody.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/SyntaxReader.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// The arguments as numbers when every one is a real double scalar.
bool realScalars(const QList<EvaluationResult>& values, std::vector<double>* out)
{
    for (const EvaluationResult& v : values) {
        // The variant itself must hold a double, so a result without one there takes the evaluated
        // path. On false, out may already hold the leading scalars and must not be used.
        if (v.valueType != DoubleType || v.value.metaType().id() != QMetaType::Double)
            return false;
        out->push_back(v.value.toDouble());
    }
    return true;
}

// A parameter written as ~ takes its argument and binds no name.
bool isIgnored(const QString& parameter)
{
    return parameter == QLatin1String("~");
}

}  // namespace

QVariant makeFunctionHandleValue(const QString& text)
{
    return makeFunctionHandleValue(text, text, {});
}

QVariant makeFunctionHandleValue(const QString& text, const QString& code, const QList<WorkspaceVariable>& captured,
                                 const QList<WorkspaceVariable>& inlined)
{
    // The static initialiser registers the converter once, when the first handle value is made, so
    // that converting such a QVariant to a string gives the handle's text.
    static const bool registered = QMetaType::registerConverter<FunctionHandleValue, QString>(
        &FunctionHandleValue::toString);
    Q_UNUSED(registered);
    return QVariant::fromValue(FunctionHandleValue{text.trimmed(), code.trimmed(), captured, inlined});
}

QString functionHandleText(const QVariant& value)
{
    // The exact type is compared, so a plain string that looks like a handle is not taken for one.
    if (value.metaType() != QMetaType::fromType<FunctionHandleValue>())
        return QString();
    return value.value<FunctionHandleValue>().text;
}

QString functionHandleCode(const QVariant& value)
{
    if (value.metaType() != QMetaType::fromType<FunctionHandleValue>())
        return QString();
    // The cast reads the handle in place, without copying its variable lists, and is valid only
    // after the type test above.
    const FunctionHandleValue& h = *static_cast<const FunctionHandleValue*>(value.constData());
    return h.code.isEmpty() ? h.text : h.code;
}

// Tells three forms apart: @(x,y) x+y has the parameters x and y and the body x+y, @sin has the
// body sin, and a bare x^2 is its own body.
ParsedFunctionHandle parseFunctionHandle(const QString& input)
{
    ParsedFunctionHandle p;
    p.text = input.trimmed();
    SyntaxReader::HandleHead head;
    if (SyntaxReader::readHandleHead(p.text, &head)) {
        p.anonymous = true;
        p.declared = head.declared;
        p.parameters = head.parameters;
        p.body = p.text.mid(head.bodyStart).trimmed();
    } else if (p.text.startsWith(u'@')) {
        p.body = p.text.mid(1).trimmed();
    } else {
        p.body = p.text;
    }
    if (p.parameters.isEmpty())
        p.parameters << QStringLiteral("x");
    return p;
}

ParameterScope::ParameterScope(WorkspaceStore* workspace) : m_workspace(workspace)
{
    // Without a workspace neither scope is made, and the bind functions then change nothing.
    if (m_workspace) {
        m_quiet.emplace(m_workspace);
        m_undo.emplace(m_workspace);
    }
}

ParameterScope::~ParameterScope()
{
    // The undo scope ends while the quiet scope still holds, so nothing it does to the store
    // raises a notification.
    m_undo.reset();
    m_quiet.reset();
}

bool ParameterScope::bindScalar(const QString& name, double x)
{
    if (!m_workspace)
        return false;
    updateWorkspaceVariable(m_workspace, name, DoubleType, QVariant(x), QString());
    return true;
}

bool ParameterScope::bindVector(const QString& name, const QList<double>& values)
{
    NVRMatrixDouble m(static_cast<int>(values.size()), 1);
    // A single column lies contiguously in memory, so the values can be copied straight into it.
    std::copy(values.cbegin(), values.cend(), m.eigen().data());
    return bindMatrix(name, m);
}

bool ParameterScope::bindMatrix(const QString& name, const NVRMatrixDouble& values)
{
    if (!m_workspace)
        return false;
    updateWorkspaceVariable(m_workspace, name, MatrixType, QVariant::fromValue(values), QString());
    return true;
}

bool ParameterScope::bindValue(const QString& name, const EvaluationResult& value)
{
    if (!m_workspace)
        return false;
    // A result may carry its value as nvrValue or as a QVariant. The first is preferred when
    // present, and each has its own way into the store.
    if (!value.nvrValue.isNull())
        m_workspace->addVariable(name, value.valueType, value.nvrValue, QString());
    else
        m_workspace->setVariable(name, value.valueType, value.value, QString());
    return true;
}

void ParameterScope::bindKept(const QList<WorkspaceVariable>& kept)
{
    if (!m_workspace)
        return;
    for (const WorkspaceVariable& v : kept) {
        if (!v.value.isNull())
            m_workspace->addVariable(v.name, v.type, v.value, QString());
        else
            m_workspace->setVariable(v.name, v.type, v.data, QString());
    }
}

void ParameterScope::restore()
{
    // Every variable the call changed is put back, including those the body
    // assigned and "ans".
    if (m_undo)
        m_undo->undo();
}

FunctionHandle::FunctionHandle(NVRExpressionEvaluator* evaluator, const QString& text) : m_evaluator(evaluator)
{
    // An integrator or solver called on every pass of a loop with the same
    // handle reads and compiles it once.
    thread_local QString lastText;
    thread_local ParsedFunctionHandle lastParsed;
    thread_local std::shared_ptr<const CompiledHandleBody> lastCompiled;
    // Empty text is parsed again each time, because lastText also starts out empty and would
    // otherwise match a parse that was never made.
    if (text.isEmpty() || text != lastText) {
        lastParsed = parseFunctionHandle(text);
        // Only an @(...) body is compiled; for the other forms the pointer is null and runCompiled
        // declines.
        lastCompiled = lastParsed.anonymous ? CompiledHandleBody::of(lastParsed.parameters, lastParsed.body) : nullptr;
        lastText = text;
    }
    m_parsed = lastParsed;
    m_compiled = lastCompiled;
}

FunctionHandle FunctionHandle::ofArgument(NVRExpressionEvaluator* evaluator, const QVariant& value, const QString& text)
{
    // The type test has to come before the cast. A handle that keeps no values beside its code
    // needs no extra binding, so the given text is enough for it.
    if (value.metaType() == QMetaType::fromType<FunctionHandleValue>()
        && !static_cast<const FunctionHandleValue*>(value.constData())->captured.isEmpty())
        return FunctionHandle(evaluator, value);
    return FunctionHandle(evaluator, text);
}

bool FunctionHandle::runCompiled(const double* args, int count, EvaluationResult* r) const
{
    double value = 0.0;
    // Returns false without touching r when there is no compiled body, no evaluator or the run
    // declines, so the caller can go on to evaluate the text.
    if (!m_compiled || !m_evaluator || !m_compiled->run(workspaceOf(), args, count, &value))
        return false;
    *r = doubleResult(value);
    return true;
}

FunctionHandle::FunctionHandle(NVRExpressionEvaluator* evaluator, const QVariant& handle)
    : FunctionHandle(evaluator, functionHandleCode(handle),
                     handle.metaType() == QMetaType::fromType<FunctionHandleValue>()
                         ? static_cast<const FunctionHandleValue*>(handle.constData())->captured
                         : QList<WorkspaceVariable>())
{
}

FunctionHandle::FunctionHandle(NVRExpressionEvaluator* evaluator, const QString& text,
                               const QList<WorkspaceVariable>& kept)
    : FunctionHandle(evaluator, text)
{
    // The compiled body is shared with the per-thread cache. Resetting the pointer drops this
    // handle's reference only, so a later handle with the same text and no kept values can still
    // use it.
    m_captured = kept;
    // A compiled body reads names from the workspace, not the kept values.
    if (!m_captured.isEmpty())
        m_compiled.reset();
}

// The kept values go in first, so a parameter of the same name wins.
void FunctionHandle::bindCaptured(ParameterScope& scope) const
{
    scope.bindKept(m_captured);
}

WorkspaceStore* FunctionHandle::workspaceOf() const
{
    return m_evaluator ? m_evaluator->workspace() : nullptr;
}

// Equal counts bind one to one. A single parameter given any other number of arguments takes them
// as one column, so @(y) with 1, 2, 3 binds y to a 3-by-1 matrix, while @(x,y) with three
// arguments is an error.
bool FunctionHandle::bindParameters(const QList<double>& args, ParameterScope& scope, QString* error) const
{
    auto fail = [error](const QString& message) {
        if (error)
            *error = message;
        return false;
    };
    if (!m_evaluator)
        return fail(QCoreApplication::translate("FunctionHandle", "表达式求值器不可用"));
    if (!m_evaluator->workspace() || !scope.workspace())
        return fail(QCoreApplication::translate("FunctionHandle", "工作空间不可用"));
    const QStringList& params = m_parsed.parameters;
    // This test comes first so that one argument for one parameter is bound as a scalar, not as a
    // 1-by-1 matrix.
    if (params.size() == args.size()) {
        for (int i = 0; i < params.size(); ++i) {
            if (!isIgnored(params.at(i)))
                scope.bindScalar(params.at(i), args.at(i));
        }
        return true;
    }
    if (params.size() == 1) {
        if (!isIgnored(params.at(0)))
            scope.bindVector(params.at(0), args);
        return true;
    }
    return fail(QCoreApplication::translate("FunctionHandle", "函数变量数量与提供的值不匹配: %1").arg(m_parsed.text));
}

// Binds the arguments, evaluates the body and restores the workspace;
// false (with the body's message) when binding or evaluation fails.
bool FunctionHandle::runBody(const QList<double>& args, EvaluationResult* r, QString* error) const
{
    // Tried before any scope is opened, so a compiled call saves the cost of binding and undoing.
    if (runCompiled(args.constData(), static_cast<int>(args.size()), r))
        return true;
    ParameterScope scope(workspaceOf());
    bindCaptured(scope);
    // This also stops a handle without an evaluator or workspace, so the evaluate call below can
    // rely on both. On this early return the scope's destructor cleans up.
    if (!bindParameters(args, scope, error))
        return false;
    *r = m_evaluator->evaluate(m_parsed.body);
    scope.restore();
    if (r->status == Success)
        return true;
    if (error)
        *error = r->errorMessage;
    return false;
}

bool FunctionHandle::evaluateScalar(const QList<double>& args, double* out, QString* error) const
{
    EvaluationResult r;
    if (!runBody(args, &r, error))
        return false;
    double x = 0.0;
    // The body may succeed and still give something that is no scalar, which is reported against
    // the handle's text.
    if (!r.toDouble(&x)) {
        if (error)
            *error = QCoreApplication::translate("FunctionHandle", "函数返回值无法转换为标量: %1").arg(m_parsed.text);
        return false;
    }
    if (out)
        *out = x;
    return true;
}

bool FunctionHandle::evaluateVector(const QList<double>& args, QList<double>* out, QString* error) const
{
    EvaluationResult r;
    if (!runBody(args, &r, error))
        return false;
    QList<double> values;
    if (!r.toDoubleList(&values)) {
        if (error)
            *error = QCoreApplication::translate("FunctionHandle", "函数返回值无法转换为向量: %1").arg(m_parsed.text);
        return false;
    }
    if (out)
        *out = values;
    return true;
}

EvaluationResult FunctionHandle::call(const QList<QString>& argTexts) const
{
    if (!m_evaluator || !workspaceOf())
        return makeResult(GeneralError, QCoreApplication::translate("FunctionHandle", "工作空间不可用"));
    QList<EvaluationResult> values;
    // The arguments are evaluated before a parameter is bound, so they see the caller's variables.
    // With x = 2 and the handle @(x) x+1, the argument x*3 gives 6 first, and the call then gives
    // 7. The first argument that fails is returned as the answer.
    for (const QString& text : argTexts) {
        EvaluationResult v = m_evaluator->evaluate(text);
        if (v.status != Success)
            return v;
        values << v;
    }
    return callWithValues(values);
}

EvaluationResult FunctionHandle::callWithValues(const QList<EvaluationResult>& values) const
{
    if (!m_evaluator || !workspaceOf())
        return makeResult(GeneralError, QCoreApplication::translate("FunctionHandle", "工作空间不可用"));
    const QString& t = m_parsed.text;
    // "@name" calls the function with the arguments given.
    if (!m_parsed.anonymous && t.startsWith(u'@'))
        return callNamed(m_parsed.body, values);
    QStringList params = m_parsed.parameters;
    if (!m_parsed.declared)
        params.clear();
    if (values.size() > params.size())
        return makeResult(ArgumentError, NVRExpressionEvaluator::tr("Too many input arguments for %1").arg(t));
    if (params == m_parsed.parameters && values.size() == params.size()) {
        std::vector<double> args;
        EvaluationResult compiled;
        if (realScalars(values, &args) && runCompiled(args.data(), static_cast<int>(args.size()), &compiled))
            return compiled;
    }
    ParameterScope scope(workspaceOf());
    bindCaptured(scope);
    for (int i = 0; i < values.size(); ++i) {
        if (!isIgnored(params.at(i)))
            scope.bindValue(params.at(i), values.at(i));
    }
    EvaluationResult r = m_evaluator->evaluate(m_parsed.body);
    scope.restore();
    return r;
}

EvaluationResult FunctionHandle::callNamed(const QString& name, const QList<EvaluationResult>& values) const
{
    CallArguments call;
    if (NVRExpressionEvaluator::answersCall(name))
        for (const EvaluationResult& v : values)
            call.append(v);
    EvaluationResult r = m_evaluator->callNamed(name, call);
    // Only a name the evaluator does not know gets the undefined message; a known function keeps
    // its own Unsupported answer.
    if (r.status == Unsupported && !m_evaluator->isKnownFunction(name))
        return makeResult(Unsupported, NVRExpressionEvaluator::undefinedMessage(name));
    return r;
}
