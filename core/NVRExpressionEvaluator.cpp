#include "core/NVRExpressionEvaluator.h"

#include "core/EvaluatorHooks.h"
#include "core/EvaluatorPlan.h"
#include "core/EvaluatorScan.h"
#include "core/NvrValue.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRegularExpression>
#include <QThread>

#include <atomic>

Q_LOGGING_CATEGORY(lcEvaluator, "nuvrel.evaluator", QtInfoMsg)

using Result = NVRExpressionEvaluator::Result;

namespace {

std::atomic<bool> g_interrupt{false};
thread_local int t_depth = 0;

// Keeps the nesting depth of evaluate() and clears a stale interrupt when an
// outermost evaluation starts.
class DepthGuard {
public:
    DepthGuard()
    {
        if (t_depth++ == 0)
            g_interrupt.store(false, std::memory_order_relaxed);
    }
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

ValueType typeOfFieldValue(const QVariant& v)
{
    if (v.metaType().id() == nvrMatrixDoubleTypeId())
        return MatrixType;
    return valueTypeOf(v);
}

}  // namespace

NVRExpressionEvaluator::NVRExpressionEvaluator(WorkspaceStore* workspace)
    : m_workspace(workspace), m_grammar(EvaluatorHooks::createGrammarPath())
{
    if (m_grammar)
        m_grammar->setWorkspace(workspace);
}

NVRExpressionEvaluator::~NVRExpressionEvaluator() = default;

void NVRExpressionEvaluator::setWorkspace(WorkspaceStore* workspace)
{
    m_workspace = workspace;
    if (m_grammar)
        m_grammar->setWorkspace(workspace);
}

bool NVRExpressionEvaluator::runGrammar(const QString& text, QVariant& value, QString& error)
{
    if (!m_grammar) {
        error = tr("ANTLR evaluator not initialized");
        return false;
    }
    return m_grammar->evaluate(text, value, error);
}

bool NVRExpressionEvaluator::hasGrammarEvaluator() const
{
    return m_grammar != nullptr;
}

QString NVRExpressionEvaluator::tr(const char* text)
{
    return QCoreApplication::translate("NVRExpressionEvaluator", text);
}

Result NVRExpressionEvaluator::makeResult(ResultStatus status, const QString& message)
{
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
    static QElapsedTimer sinceEvents;
    if (!sinceEvents.isValid())
        sinceEvents.start();
    if (sinceEvents.elapsed() >= 100) {
        sinceEvents.restart();
        QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (!g_interrupt.load(std::memory_order_relaxed))
        return false;
    *result = makeResult(GeneralError, interruptedMessage());
    return true;
}

Result NVRExpressionEvaluator::evaluate(const QString& text)
{
    if (t_depth >= kMaxNestingDepth)
        return makeResult(GeneralError, nestingMessage());
    DepthGuard guard;
    try {
        const PlanPtr plan = planFor(text, m_endValues.empty());
        return runPlan(*plan);
    } catch (const std::bad_alloc&) {
        return makeResult(ComputationError, tr("Out of memory"));
    } catch (const std::exception& e) {
        return makeResult(ComputationError, QString::fromUtf8(e.what()));
    }
}

NVRExpressionEvaluator::PlanPtr NVRExpressionEvaluator::planFor(const QString& text, bool allowBlock)
{
    // Inside an index `end` is a value, not a block keyword; those plans are
    // kept under a marked key.
    const QString key = allowBlock ? text : QChar(1) + text;
    auto it = m_planCache.constFind(key);
    if (it != m_planCache.constEnd())
        return it.value();
    PlanPtr plan = buildPlan(text, allowBlock);
    if (m_planCache.size() >= 4096)
        m_planCache.clear();
    m_planCache.insert(key, plan);
    return plan;
}

NVRExpressionEvaluator::PlanPtr NVRExpressionEvaluator::buildPlan(const QString& raw, bool allowBlock) const
{
    using namespace EvaluatorScan;
    auto plan = std::make_shared<EvaluatorPlan>();
    QString t = preprocessInput(raw);
    plan->text = t;
    if (t.isEmpty()) {
        plan->kind = EvaluatorPlan::Empty;
        return plan;
    }
    static const QStringList blockWords = {QStringLiteral("for"), QStringLiteral("while"),
                                           QStringLiteral("if"), QStringLiteral("elseif"),
                                           QStringLiteral("else"), QStringLiteral("end")};
    if (allowBlock && hasTopLevelWord(t, blockWords)) {
        plan->kind = EvaluatorPlan::Block;
        return plan;
    }
    QList<bool> suppress;
    const QStringList statements = splitStatements(t, suppress);
    if (statements.size() >= 2) {
        plan->kind = EvaluatorPlan::StatementList;
        return plan;
    }
    // A lone statement drops the separator that ends it: "x = 5;" is x = 5.
    if (statements.size() == 1 && statements.first() != t) {
        t = statements.first();
        plan->text = t;
    }
    if (isMultiOutputAssignment(t)) {
        const MultiOutputParts parts = parseMultiOutputAssignment(t);
        plan->kind = parts.names.isEmpty() ? EvaluatorPlan::MultiAssignInvalid
                                           : EvaluatorPlan::MultiAssign;
        plan->parts = parts.names;
        plan->right = parts.rightSide;
        return plan;
    }
    if (isAssignment(t)) {
        const int eq = topLevelAssignPos(t);
        const QString lhs = t.left(eq).trimmed();
        plan->right = t.mid(eq + 1).trimmed();
        const int paren = lhs.indexOf(u'(');
        if (isValidVariableName(lhs)) {
            plan->kind = EvaluatorPlan::Assign;
            plan->name = lhs;
        } else if (paren > 0 && isValidVariableName(lhs.left(paren).trimmed())
                   && matchingClose(lhs, paren) == lhs.size() - 1) {
            plan->kind = EvaluatorPlan::IndexAssign;
            plan->name = lhs.left(paren).trimmed();
            plan->left = lhs.mid(paren + 1, lhs.size() - paren - 2).trimmed();
        } else {
            plan->kind = EvaluatorPlan::InvalidName;
            plan->name = lhs;
        }
        return plan;
    }
    // Expression routes.
    static const QRegularExpression elementary(QStringLiteral("sin|cos|tan|sqrt|abs|exp|log"));
    if (isWrapped(t, u'(')) {
        plan->kind = EvaluatorPlan::Paren;
        plan->left = t.mid(1, t.size() - 2).trimmed();
        return plan;
    }
    const int paren = t.indexOf(u'(');
    if (paren > 0 && isIdentifier(t.left(paren).trimmed()) && matchingClose(t, paren) == t.size() - 1) {
        plan->kind = EvaluatorPlan::NameParen;
        plan->name = t.left(paren).trimmed();
        plan->left = t.mid(paren + 1, t.size() - paren - 2).trimmed();
        plan->parts = splitArguments(plan->left);
        return plan;
    }
    plan->elementaryGrammar = elementary.match(t).hasMatch()
        && (hasCharOutsideQuotes(t, u'*') || hasCharOutsideQuotes(t, u'+')
            || hasCharOutsideQuotes(t, u'-') || hasCharOutsideQuotes(t, u'/'));
    plan->rangeGrammar = hasCharOutsideQuotes(t, u':');
    if (isWrapped(t, u'[')) {
        plan->kind = EvaluatorPlan::MatrixLiteral;
        const QVariant v = parseLiteral(t);
        if (v.isValid()) {
            plan->hasConstant = true;
            plan->constant = v;
            plan->constantType = v.metaType().id() == nvrMatrixDoubleTypeId() ? MatrixType : DoubleType;
        }
        return plan;
    }
    // Prefix signs bind looser than powers: -2 ^ 2 is -(2 ^ 2).
    const QChar lead = t.at(0);
    const bool prefixed = lead == u'-' || lead == u'+' || lead == u'~' || lead == u'!';
    Split split = findBinarySplit(t, OrOr, MulDiv);
    if (!split.found() && !prefixed)
        split = findBinarySplit(t, Power, Power);
    if (split.found() && split.level == Colon) {
        plan->kind = EvaluatorPlan::Range;
        const std::vector<int> colons = topLevelColons(t);
        int start = 0;
        for (int c : colons) {
            plan->parts << t.mid(start, c - start).trimmed();
            start = c + 1;
        }
        plan->parts << t.mid(start).trimmed();
        return plan;
    }
    if (split.found()) {
        plan->kind = EvaluatorPlan::Binary;
        plan->op = split.op;
        plan->left = t.left(split.pos).trimmed();
        plan->right = t.mid(split.pos + split.length).trimmed();
        return plan;
    }
    const QChar first = t.at(0);
    if (first == u'-' || first == u'+' || first == u'~' || first == u'!') {
        const QVariant number = parseLiteral(t);
        if (number.isValid() && number.metaType().id() == QMetaType::Double) {
            plan->kind = EvaluatorPlan::Constant;
            plan->constant = number;
            plan->hasConstant = true;
            return plan;
        }
        plan->kind = EvaluatorPlan::Unary;
        plan->op = QString(first);
        plan->left = t.mid(1).trimmed();
        return plan;
    }
    bool dotForm = false;
    if (endsWithTranspose(t, &dotForm)) {
        plan->kind = EvaluatorPlan::Transpose;
        plan->op = dotForm ? QStringLiteral(".'") : QStringLiteral("'");
        plan->left = t.left(t.size() - plan->op.size()).trimmed();
        if (!plan->left.isEmpty())
            return plan;
    }
    static const QRegularExpression field(QStringLiteral(
        "^\\s*([A-Za-z_][A-Za-z0-9_]*)\\s*\\.\\s*([A-Za-z_][A-Za-z0-9_]*(?:\\s*\\.\\s*[A-Za-z_][A-Za-z0-9_]*)*)\\s*$"));
    const QRegularExpressionMatch fm = field.match(t);
    if (fm.hasMatch()) {
        plan->kind = EvaluatorPlan::Field;
        plan->name = fm.captured(1);
        for (const QString& part : fm.captured(2).split(u'.'))
            plan->parts << part.trimmed();
        return plan;
    }
    if (isIdentifier(t)) {
        plan->kind = EvaluatorPlan::Name;
        plan->name = t;
        return plan;
    }
    const QVariant v = parseLiteral(t);
    if (v.isValid()) {
        plan->kind = EvaluatorPlan::Constant;
        plan->constant = v;
        plan->hasConstant = true;
        plan->constantType = valueTypeOf(v);
        if (v.metaType().id() == QMetaType::Bool)
            plan->constantType = DoubleType;
        return plan;
    }
    plan->kind = EvaluatorPlan::Unparsable;
    return plan;
}

Result NVRExpressionEvaluator::runPlan(const EvaluatorPlan& plan)
{
    qCDebug(lcEvaluator) << "=== 【EVAL】Evaluating expression:" << plan.text;
    switch (plan.kind) {
    case EvaluatorPlan::Empty:
        return makeResult(GeneralError, tr("Empty expression"));
    case EvaluatorPlan::Block:
        return runBlock(plan);
    case EvaluatorPlan::StatementList:
        qCDebug(lcEvaluator) << "  -> Has multiple statements";
        return evaluateMultipleStatements(plan.text);
    default:
        return runSingle(plan);
    }
}

// One statement; empty texts, blocks and lists were routed by runPlan.
Result NVRExpressionEvaluator::runSingle(const EvaluatorPlan& plan)
{
    switch (plan.kind) {
    case EvaluatorPlan::MultiAssign:
        return runMultiAssignment(plan);
    case EvaluatorPlan::MultiAssignInvalid:
        qCDebug(lcEvaluator) << "【EVALUATE】解析多输出赋值失败";
        return makeResult(GeneralError,
                          tr("Invalid multi-output assignment syntax. Use: [var1,var2,...] = func(...)"));
    case EvaluatorPlan::Assign:
        return runAssignment(plan);
    case EvaluatorPlan::IndexAssign:
        return runIndexedAssignment(plan.name, plan.left, plan.right);
    case EvaluatorPlan::InvalidName:
        return makeResult(GeneralError,
                          tr("Invalid variable name: %1\nVariable names must start with a letter or "
                             "underscore, followed by letters, numbers, or underscores.")
                              .arg(plan.name));
    default:
        return runExpression(plan);
    }
}

Result NVRExpressionEvaluator::runBlock(const EvaluatorPlan& plan)
{
    const QString& t = plan.text;
    qCDebug(lcEvaluator) << "  -> Contains control flow keywords, using ANTLR evaluator";
    if (t.startsWith(QLatin1String("for"), Qt::CaseInsensitive)) {
        Result r;
        if (tryEvaluateForLoop(t, r))
            return r;
    }
    QList<bool> suppress;
    if (splitStatements(t, suppress).size() >= 2) {
        qCDebug(lcEvaluator) << "  -> Contains multiple statements with control flow";
        return evaluateMultipleStatements(t);
    }
    if (!hasGrammarEvaluator())
        return makeResult(GeneralError, tr("ANTLR evaluator not available"));
    QVariant value;
    QString error;
    if (!m_grammar->evaluate(t, value, error))
        return makeResult(GeneralError, error);
    return successWith(value, DoubleType);
}

Result NVRExpressionEvaluator::runAssignment(const EvaluatorPlan& plan)
{
    Result r = evaluate(plan.right);
    if (r.status != Success)
        return r;
    qCDebug(lcEvaluator) << "Assignment: " << plan.name << "=" << plan.right;
    Result out;
    out.status = Success;
    out.variableName = plan.name;
    out.errorMessage = r.errorMessage;  // a success keeps its warning
    out.value = std::move(r.value);
    out.nvrValue = std::move(r.nvrValue);
    out.valueType = r.valueType;
    if (m_workspace) {
        if (!out.nvrValue.isNull())
            m_workspace->addVariable(plan.name, out.valueType, out.nvrValue, QString());
        else
            m_workspace->setVariable(plan.name, out.valueType, out.value, QString());
    }
    return out;
}

Result NVRExpressionEvaluator::runMultiAssignment(const EvaluatorPlan& plan)
{
    qCDebug(lcEvaluator) << "【EVALUATE】检测到多输出赋值:" << plan.text;
    Result r = evaluate(plan.right);
    if (r.status != Success)
        return r;
    const int n = plan.parts.size();
    const int k = r.values.size();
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
    out.outputNames = plan.parts;
    for (int i = 0; i < n; ++i) {
        const ValueType type = i < r.valueTypes.size() ? r.valueTypes.at(i) : typeOfFieldValue(r.values.at(i));
        updateWorkspaceVariable(m_workspace, plan.parts.at(i), type, r.values.at(i), QString());
        out.values << r.values.at(i);
        out.valueTypes << type;
        out.nvrValues << NvrValue::fromQVariant(r.values.at(i));
    }
    return out;
}

Result NVRExpressionEvaluator::runExpression(const EvaluatorPlan& plan)
{
    const bool grammarAllowed = m_endValues.empty() && hasGrammarEvaluator();
    if (grammarAllowed && plan.elementaryGrammar && plan.kind != EvaluatorPlan::NameParen) {
        qCDebug(lcEvaluator) << "【EVAL】Using ANTLR for complex math expression:" << plan.text;
        Result r = evaluateWithAntlr(plan.text);
        if (r.status == Success)
            return r;
        static const char* finalTexts[] = {"Parse error", "Syntax error", "unexpected token",
                                           "no viable alternative", "Unsupported operation"};
        for (const char* f : finalTexts) {
            if (r.errorMessage.contains(QLatin1String(f), Qt::CaseInsensitive))
                return r;
        }
    }
    if (grammarAllowed && plan.rangeGrammar && plan.kind != EvaluatorPlan::NameParen
        && plan.kind != EvaluatorPlan::MatrixLiteral) {
        Result r = evaluateWithAntlr(plan.text);
        if (r.status == Success)
            return r;
    }
    switch (plan.kind) {
    case EvaluatorPlan::Paren:
        return evaluate(plan.left);
    case EvaluatorPlan::NameParen:
        return runNameParen(plan);
    case EvaluatorPlan::MatrixLiteral:
        if (plan.hasConstant)
            return successWith(plan.constant, plan.constantType);
        return buildMatrixLiteral(plan.text);
    case EvaluatorPlan::Binary:
        return evaluateBinary(plan.op, plan.left, plan.right);
    case EvaluatorPlan::Range:
        return evaluateRange(plan.parts);
    case EvaluatorPlan::Transpose: {
        Result r = evaluate(plan.left);
        if (r.status != Success)
            return r;
        return transposeResult(r, plan.op == QLatin1String("'"));
    }
    case EvaluatorPlan::Unary:
        if (plan.op == QLatin1String("~") || plan.op == QLatin1String("!"))
            return evaluateUnaryLogical(plan.text);
        return evaluateUnaryMinus(plan.op, plan.left);
    case EvaluatorPlan::Field: {
        bool handled = false;
        Result r = runFieldAccess(plan, &handled);
        if (handled)
            return r;
        break;
    }
    case EvaluatorPlan::Name:
        return runName(plan);
    case EvaluatorPlan::Constant:
        return successWith(plan.constant, plan.constantType);
    default:
        break;
    }
    return makeResult(GeneralError, tr("Cannot parse expression: %1").arg(plan.text));
}

Result NVRExpressionEvaluator::variableResult(const QString& name, bool* found) const
{
    *found = false;
    if (!m_workspace)
        return Result();
    const auto& vars = m_workspace->variables();
    auto it = vars.constFind(name);
    if (it == vars.constEnd())
        return Result();
    *found = true;
    const WorkspaceVariable& v = it.value();
    Result r;
    r.status = Success;
    r.valueType = v.type;
    if (!v.value.isNull()) {
        r.nvrValue = v.value;
        r.value = v.data.isValid() ? v.data : v.value.toQVariant();
    } else {
        r.setValue(v.data);
    }
    return r;
}

Result NVRExpressionEvaluator::runName(const EvaluatorPlan& plan)
{
    const QString& name = plan.name;
    bool found = false;
    Result r = variableResult(name, &found);
    if (found)
        return r;
    if (name == QLatin1String("end") && !m_endValues.empty())
        return successWith(m_endValues.back(), DoubleType);
    const QString lower = name.toLower();
    if (lower == QLatin1String("i") || lower == QLatin1String("j"))
        return successWith(QVariant::fromValue(NVRComplex{0.0, 1.0}), ComplexType);
    const QVariant literal = parseLiteral(name);
    if (literal.isValid())
        return successWith(literal, DoubleType);
    const BuiltinTable::Entry* entry = BuiltinTable::instance().find(lower);
    if (entry && entry->function)
        return callWithPythonFallback(name, {});
    return makeResult(GeneralError, tr("Cannot parse expression: %1").arg(plan.text));
}

Result NVRExpressionEvaluator::runFieldAccess(const EvaluatorPlan& plan, bool* handled)
{
    *handled = false;
    if (!m_workspace || !m_workspace->hasVariable(plan.name))
        return Result();
    const WorkspaceVariable var = m_workspace->getVariable(plan.name);
    if (var.type != StructType)
        return Result();
    *handled = true;
    QVariant v = var.data;
    for (const QString& part : plan.parts) {
        const QVariantMap map = v.toMap();
        if (map.isEmpty() || !map.contains(part))
            return makeResult(MissingField, QStringLiteral("结构体字段不存在: %1.%2")
                                                .arg(plan.name, plan.parts.join(u'.')));
        v = map.value(part);
    }
    return successWith(v, typeOfFieldValue(v));
}
