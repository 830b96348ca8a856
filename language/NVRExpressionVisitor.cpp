#include "language/NVRExpressionVisitor.h"

#include "language/LanguageLog.h"

#include "core/EvaluationResult.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <QCoreApplication>
#include <QThread>

#include <cmath>
#include <limits>

using namespace VisitorValues;

namespace {

antlrcpp::Any wrap(const QVariant& value)
{
    return antlrcpp::Any(value);
}

} // namespace

NVRExpressionVisitor::NVRExpressionVisitor(WorkspaceStore* workspace)
    : m_workspace(workspace)
{
    m_sinceEvents.start();
}

NVRExpressionVisitor::~NVRExpressionVisitor() = default;

// --- Visit operations: each lowers its context once and evaluates it. ---

antlrcpp::Any NVRExpressionVisitor::visitProgram(MatlabExprParser::ProgramContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitStatementList(MatlabExprParser::StatementListContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitStatement(MatlabExprParser::StatementContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitAssignment(MatlabExprParser::AssignmentContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitForStatement(MatlabExprParser::ForStatementContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitWhileStatement(MatlabExprParser::WhileStatementContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitIfStatement(MatlabExprParser::IfStatementContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitElseifClause(MatlabExprParser::ElseifClauseContext* ctx)
{
    if (!isTrue(eval(lowered(ctx->expression()))))
        return antlrcpp::Any();
    return wrap(eval(lowered(ctx->statementList())));
}

antlrcpp::Any NVRExpressionVisitor::visitElseClause(MatlabExprParser::ElseClauseContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitExpression(MatlabExprParser::ExpressionContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitLogicalOrExpr(MatlabExprParser::LogicalOrExprContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitLogicalAndExpr(MatlabExprParser::LogicalAndExprContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitRelationalExpr(MatlabExprParser::RelationalExprContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitAdditiveExpr(MatlabExprParser::AdditiveExprContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitMultiplicativeExpr(
    MatlabExprParser::MultiplicativeExprContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitUnaryExpr(MatlabExprParser::UnaryExprContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitPowerExpr(MatlabExprParser::PowerExprContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitPostfixExpr(MatlabExprParser::PostfixExprContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

antlrcpp::Any NVRExpressionVisitor::visitPostfixOp(MatlabExprParser::PostfixOpContext* ctx)
{
    // The argument list itself, evaluated in order.
    const EvalNode::Step step = lowerStep(ctx);
    QVariantList values;
    for (const auto& arg : step.args)
        values << eval(*arg);
    return antlrcpp::Any(values);
}

antlrcpp::Any NVRExpressionVisitor::visitPrimaryExpr(MatlabExprParser::PrimaryExprContext* ctx)
{
    return wrap(eval(lowered(ctx)));
}

// --- Evaluation of the lowered tree. ---

void NVRExpressionVisitor::setError(const QString& text)
{
    m_errorText = text;
    qCDebug(lcLanguage) << "[NVRExpressionVisitor] error:" << text;
}

bool NVRExpressionVisitor::checkInterrupt()
{
    if (m_stopped)
        return true;
    // Keep the window responsive (and Ctrl+C deliverable) in long runs.
    if ((++m_interruptTick & 1023u) == 0 && m_sinceEvents.elapsed() >= 100) {
        m_sinceEvents.restart();
        QCoreApplication* app = QCoreApplication::instance();
        if (app && QThread::currentThread() == app->thread())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        m_stopped = true;
        m_errorText = NVRExpressionEvaluator::interruptedMessage();
        return true;
    }
    return false;
}

QVariant NVRExpressionVisitor::eval(const EvalNode& node)
{
    switch (node.kind) {
    case EvalNode::Kind::Constant:
        return node.constant;
    case EvalNode::Kind::Name:
        return evalName(node);
    case EvalNode::Kind::Colon:
        return QStringLiteral(":");
    case EvalNode::Kind::MatrixLiteral:
        return evalMatrixLiteral(node);
    case EvalNode::Kind::Unary: {
        const QVariant operand = eval(*node.children.front());
        return unary(node.op, operand);
    }
    case EvalNode::Kind::Chain:
        return evalChain(node);
    case EvalNode::Kind::Range:
        return evalRange(node);
    case EvalNode::Kind::Postfix:
        return evalPostfix(node);
    case EvalNode::Kind::StatementList:
        return evalStatementList(node);
    case EvalNode::Kind::Assign:
        return evalAssign(node);
    case EvalNode::Kind::BadAssign:
        setError(QStringLiteral("No variable name in assignment"));
        return QVariant();
    case EvalNode::Kind::For:
        return evalFor(node);
    case EvalNode::Kind::While:
        return evalWhile(node);
    case EvalNode::Kind::If:
        return evalIf(node);
    }
    return QVariant();
}

QVariant NVRExpressionVisitor::evalStatementList(const EvalNode& node)
{
    QVariant value;
    for (const auto& statement : node.children) {
        if (checkInterrupt())
            return QVariant();
        value = eval(*statement);
    }
    return value;
}

QVariant NVRExpressionVisitor::evalAssign(const EvalNode& node)
{
    QVariant value = eval(*node.children.front());
    qCDebug(lcLanguage) << "[visitAssignment]" << node.name << "=" << value;
    m_slotValues[node.slot] = value;
    m_slotStates[node.slot] = SlotState::Local;
    return value;
}

bool NVRExpressionVisitor::runForBody(const EvalNode& node, const QVariant& element)
{
    m_slotValues[node.slot] = element;
    m_slotStates[node.slot] = SlotState::Local;
    eval(*node.children[1]);
    return !checkInterrupt();
}

QVariant NVRExpressionVisitor::evalFor(const EvalNode& node)
{
    const EvalNode& rangeNode = *node.children[0];
    const QString invalidRange = QStringLiteral("Invalid range expression in for loop");

    if (rangeNode.kind == EvalNode::Kind::Range) {
        // Walk the range without building it.
        double start = 0, step = 1, end = 0;
        if (!rangeBounds(rangeNode, start, step, end)) {
            setError(invalidRange);
            return QVariant();
        }
        const double count = rangeCount(start, step, end);
        if (count > kMaxLoopIterations) {
            setError(QStringLiteral("Range too large: %1 iterations exceed the limit of %2")
                         .arg(count, 0, 'g', 6)
                         .arg(kMaxLoopIterations, 0, 'g', 6));
            return QVariant();
        }
        const auto n = static_cast<long long>(count);
        for (long long k = 0; k < n; ++k) {
            if (!runForBody(node, rangeElement(start, step, end, k, n)))
                break;
        }
        return QVariant();
    }

    const QVariant value = eval(rangeNode);
    qCDebug(lcLanguage) << "[visitForStatement] Range value type:" << value.typeName();
    if (const NVRMatrixDouble* m = matrixOf(value)) {
        // One pass per column; a row vector gives its elements.
        const NVRMatrixDouble columns = *m;
        for (int j = 0; j < columns.cols(); ++j) {
            const QVariant element = columns.rows() == 1
                ? QVariant(columns(0, j))
                : QVariant::fromValue(NVRMatrixDouble(Eigen::MatrixXd(columns.eigen().col(j))));
            if (!runForBody(node, element))
                break;
        }
        return QVariant();
    }
    double n = 0;
    if (value.isValid() && !isComplex(value) && !isText(value) && realScalar(value, n)) {
        // A single number counts 1, 2, ... up to it.
        if (std::isinf(n) || n > kMaxLoopIterations) {
            setError(invalidRange);
            return QVariant();
        }
        for (double counter = 1.0; n >= counter; counter += 1.0) {
            if (!runForBody(node, counter))
                break;
        }
        return QVariant();
    }
    setError(invalidRange);
    return QVariant();
}

QVariant NVRExpressionVisitor::evalWhile(const EvalNode& node)
{
    int iterations = 0;
    while (!checkInterrupt()) {
        if (!isTrue(eval(*node.children[0])))
            break;
        if (iterations == kMaxWhileIterations) {
            setError(QStringLiteral("while loop stopped: reached the maximum of %1 iterations")
                         .arg(kMaxWhileIterations));
            break;
        }
        eval(*node.children[1]);
        ++iterations;
    }
    return QVariant();
}

QVariant NVRExpressionVisitor::evalIf(const EvalNode& node)
{
    const size_t pairs = (node.children.size() - (node.hasElse ? 1 : 0)) / 2;
    for (size_t k = 0; k < pairs; ++k) {
        if (isTrue(eval(*node.children[2 * k])))
            return eval(*node.children[2 * k + 1]);
    }
    if (node.hasElse)
        return eval(*node.children.back());
    return QVariant();
}

QVariant NVRExpressionVisitor::evalChain(const EvalNode& node)
{
    QVariant running = eval(*node.children.front());
    for (size_t i = 1; i < node.children.size(); ++i) {
        const QVariant right = eval(*node.children[i]);
        running = binary(node.ops[i - 1], running, right);
    }
    return running;
}

bool NVRExpressionVisitor::lookupName(const EvalNode& node, QVariant& out)
{
    if (m_slotStates[node.slot] != SlotState::Unset) {
        out = m_slotValues[node.slot];
        return true;
    }
    if (m_workspace && m_workspace->hasVariable(node.name)) {
        // The workspace does not change while a program runs, so one read
        // serves every later use.
        out = workspaceValue(node.name);
        m_slotValues[node.slot] = out;
        m_slotStates[node.slot] = SlotState::FromWorkspace;
        return true;
    }
    if (node.name.size() == 1 && (node.name == QLatin1String("i") || node.name == QLatin1String("j")
                                  || node.name == QLatin1String("I") || node.name == QLatin1String("J"))) {
        out = QVariant::fromValue(NVRComplex{0.0, 1.0});
        return true;
    }
    return false;
}

QVariant NVRExpressionVisitor::workspaceValue(const QString& name) const
{
    const WorkspaceVariable record = m_workspace->getVariable(name);
    switch (record.value.kind()) {
    case NvrValue::Double:
        return record.value.toDouble();
    case NvrValue::Logical:
        return record.value.toBool();
    case NvrValue::Matrix:
        return QVariant::fromValue(record.value.toMatrix());
    case NvrValue::Complex:
        return QVariant::fromValue(record.value.toComplex());
    case NvrValue::Null:
        break;
    }
    return record.data;
}

QVariant NVRExpressionVisitor::evalName(const EvalNode& node)
{
    QVariant value;
    if (lookupName(node, value))
        return value;
    setError(QStringLiteral("Undefined function or variable '%1'").arg(node.name));
    return QVariant();
}

QVariantList NVRExpressionVisitor::evalArguments(const EvalNode::Step& step)
{
    QVariantList values;
    values.reserve(static_cast<int>(step.args.size()));
    for (const auto& arg : step.args)
        values << eval(*arg);
    return values;
}

QVariant NVRExpressionVisitor::evalPostfix(const EvalNode& node)
{
    const EvalNode& primary = *node.children.front();
    QVariant current;
    size_t first = 0;
    if (primary.kind == EvalNode::Kind::Name && !lookupName(primary, current)) {
        // A name that is no variable followed by an argument list is a call.
        current = callFunction(primary.name, evalArguments(node.steps.front()));
        first = 1;
    } else if (primary.kind != EvalNode::Kind::Name) {
        current = eval(primary);
    }
    for (size_t i = first; i < node.steps.size(); ++i) {
        const QVariantList args = evalArguments(node.steps[i]);
        current = applyStep(current, node.steps[i], args);
    }
    return current;
}

QVariant NVRExpressionVisitor::applyStep(const QVariant& value, const EvalNode::Step& step,
                                         const QVariantList& args)
{
    if (!value.isValid())
        return QVariant();
    for (const QVariant& arg : args) {
        if (!arg.isValid())
            return QVariant();
    }
    if (isText(value) && value.toString() != QLatin1String(":"))
        return callFunction(value.toString(), args);
    switch (step.kind) {
    case EvalNode::Step::Kind::Transpose:
        return transposeValue(value);
    case EvalNode::Step::Kind::Paren:
        return indexValue(value, args);
    case EvalNode::Step::Kind::Brace:
        setError(QStringLiteral("Brace indexing is not supported for variables of this type."));
        return QVariant();
    case EvalNode::Step::Kind::Field:
        setError(QStringLiteral("Dot indexing is not supported for variables of this type."));
        return QVariant();
    }
    return QVariant();
}

QVariant NVRExpressionVisitor::evalMatrixLiteral(const EvalNode& node)
{
    std::vector<Eigen::MatrixXd> rowBlocks;
    size_t index = 0;
    for (int length : node.rowLengths) {
        std::vector<Eigen::MatrixXd> parts;
        for (int k = 0; k < length; ++k) {
            const QVariant v = eval(*node.children[index++]);
            double x = 0;
            if (!v.isValid())
                return QVariant();
            if (const NVRMatrixDouble* m = matrixOf(v)) {
                if (!m->isEmpty())
                    parts.push_back(m->eigen());
            } else if (!isText(v) && !isComplex(v) && realScalar(v, x)) {
                parts.push_back(Eigen::MatrixXd::Constant(1, 1, x));
            } else {
                setError(isComplex(v)
                             ? QStringLiteral("Complex values cannot be stored in a matrix")
                             : QStringLiteral("Matrix elements must be numeric: %1").arg(textForm(v)));
                return QVariant();
            }
        }
        if (parts.empty())
            continue;
        const Eigen::Index height = parts.front().rows();
        Eigen::Index width = 0;
        for (const auto& part : parts) {
            if (part.rows() != height) {
                setError(QStringLiteral("Dimensions of arrays being concatenated are not consistent."));
                return QVariant();
            }
            width += part.cols();
        }
        Eigen::MatrixXd row(height, width);
        Eigen::Index column = 0;
        for (const auto& part : parts) {
            row.middleCols(column, part.cols()) = part;
            column += part.cols();
        }
        rowBlocks.push_back(std::move(row));
    }
    if (rowBlocks.empty())
        return QVariant::fromValue(NVRMatrixDouble());
    const Eigen::Index width = rowBlocks.front().cols();
    Eigen::Index height = 0;
    for (const auto& block : rowBlocks) {
        if (block.cols() != width) {
            setError(QStringLiteral("Dimensions of arrays being concatenated are not consistent."));
            return QVariant();
        }
        height += block.rows();
    }
    NVRMatrixDouble::ensureAllocatable(height, width);
    Eigen::MatrixXd result(height, width);
    Eigen::Index rowStart = 0;
    for (const auto& block : rowBlocks) {
        result.middleRows(rowStart, block.rows()) = block;
        rowStart += block.rows();
    }
    return fromMatrix(NVRMatrixDouble(std::move(result)));
}

// --- Ranges. ---

double NVRExpressionVisitor::rangeCount(double start, double step, double end)
{
    const double q = (end - start) / step;
    if (std::isnan(q))
        return 0;
    // Tolerance so that 0:0.1:0.3 keeps its last element.
    const double tol = 3.0 * std::numeric_limits<double>::epsilon()
        * std::max(std::abs(start), std::abs(end)) / std::abs(step);
    if (q + tol < 0)
        return 0;
    return std::floor(q + tol) + 1.0;
}

double NVRExpressionVisitor::rangeElement(double start, double step, double end, long long k,
                                          long long count)
{
    double v = start + static_cast<double>(k) * step;
    if (k == count - 1 && ((step > 0 && v > end) || (step < 0 && v < end)))
        v = end;
    return v;
}

bool NVRExpressionVisitor::rangeBounds(const EvalNode& node, double& start, double& step, double& end)
{
    const bool threeParts = node.children.size() == 3;
    QVariant values[3];
    for (size_t i = 0; i < node.children.size(); ++i)
        values[i] = eval(*node.children[i]);
    double parts[3] = {0, 1, 0};
    for (size_t i = 0; i < node.children.size(); ++i) {
        if (!values[i].isValid())
            return false;
        if (isComplex(values[i]) || !realScalar(values[i], parts[i])) {
            if (!isText(values[i]) || !asNumber(values[i], parts[i])) {
                setError(QStringLiteral("Range bounds must be real scalars: %1")
                             .arg(textForm(values[i])));
                return false;
            }
        }
    }
    start = parts[0];
    step = threeParts ? parts[1] : 1.0;
    end = threeParts ? parts[2] : parts[1];
    qCDebug(lcLanguage) << "[visitExpression] Range: start=" << start << ", step=" << step
                        << ", end=" << end;
    if (step == 0 || std::isnan(step)) {
        setError(QStringLiteral("Step in range expression cannot be zero"));
        return false;
    }
    return true;
}

QVariant NVRExpressionVisitor::evalRange(const EvalNode& node)
{
    double start = 0, step = 1, end = 0;
    if (!rangeBounds(node, start, step, end))
        return QVariant();
    const double count = rangeCount(start, step, end);
    if (count > kMaxRangeElements) {
        setError(QStringLiteral("Range too large: %1 elements exceed the limit of %2")
                     .arg(count, 0, 'g', 6)
                     .arg(kMaxRangeElements, 0, 'g', 6));
        return QVariant();
    }
    const auto n = static_cast<long long>(count);
    NVRMatrixDouble row(1, static_cast<int>(n));
    for (long long k = 0; k < n; ++k)
        row(0, static_cast<int>(k)) = rangeElement(start, step, end, k, n);
    return QVariant::fromValue(std::move(row));
}

// --- Conditions, type codes and the write-back. ---

bool NVRExpressionVisitor::isTrue(const QVariant& value)
{
    if (isBool(value))
        return value.toBool();
    if (isDouble(value))
        return value.toDouble() != 0.0;
    if (const NVRMatrixDouble* m = matrixOf(value)) {
        if (m->isEmpty())
            return false;
        return (m->eigen().array() != 0.0).all();
    }
    if (isComplex(value) || !value.isValid())
        return false;
    bool ok = false;
    const double x = value.toDouble(&ok);
    return ok && x != 0.0;
}

int NVRExpressionVisitor::typeCodeOf(const QVariant& value)
{
    if (!value.isValid())
        return DoubleType;
    return valueTypeOf(value);
}

QMap<QString, QVariant> NVRExpressionVisitor::localVariables() const
{
    QMap<QString, QVariant> locals;
    for (size_t i = 0; i < m_slotNames.size(); ++i) {
        if (m_slotStates[i] == SlotState::Local)
            locals.insert(m_slotNames[i], m_slotValues[i]);
    }
    return locals;
}

void NVRExpressionVisitor::syncToWorkspace(const QVariant& value)
{
    if (!m_workspace)
        return;
    WorkspaceStore::QuietScope quiet(m_workspace);
    if (value.isValid() && !value.isNull())
        updateWorkspaceVariable(m_workspace, QStringLiteral("ans"), typeCodeOf(value), value, QString());
    const QMap<QString, QVariant> locals = localVariables();
    for (auto it = locals.cbegin(); it != locals.cend(); ++it) {
        if (it.value().isValid())
            updateWorkspaceVariable(m_workspace, it.key(), typeCodeOf(it.value()), it.value(), QString());
    }
}
