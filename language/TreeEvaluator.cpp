/*
 * Computes the value of a lowered syntax tree by walking it. eval dispatches on the node kind, and
 * the handlers call it again for their children, while operators, function calls, indexing,
 * variables and the run's status belong to the parts shared through m_parts. A failure is recorded
 * in the status and passed up as the invalid QVariant. Since a loop also ends without a value,
 * control flow has to ask the status for an error text and cannot judge by the value alone.
 * Interrupts are polled between statements and between loop passes.
 */
#include "language/TreeEvaluator.h"

#include "core/NVRComplexMatrix.h"

#include "language/EvalStatus.h"
#include "language/FunctionCallEvaluator.h"
#include "language/LanguageLog.h"
#include "language/OperatorEvaluator.h"
#include "language/ValueIndexer.h"
#include "language/VariableSlots.h"
#include "language/VisitorValues.h"

#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ScalarTruth.h"
#include "core/SizeMismatch.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

using namespace VisitorValues;

void TreeEvaluator::fail(const QString& text)
{
    m_parts.status.fail(text);
}

QVariant TreeEvaluator::eval(const EvalNode& node)
{
    switch (node.kind) {
    case EvalNode::Kind::Constant:
        return node.constant;
    case EvalNode::Kind::Name:
        return evalName(node);
    case EvalNode::Kind::Colon:
        // A bare colon travels as text, so applyStep has to tell it apart from a text that names a
        // function.
        return QStringLiteral(":");
    case EvalNode::Kind::MatrixLiteral:
        return evalMatrixLiteral(node);
    case EvalNode::Kind::Unary: {
        const QVariant operand = eval(*node.children.front());
        return m_parts.operators.unary(node.op, operand);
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
        // The error arises when the node is reached, so a bad assignment in a branch that is not
        // taken goes unreported.
        fail(QCoreApplication::translate("TreeEvaluator", "No variable name in assignment"));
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

// The list has the value of its last statement, so a list that ends in a loop has none. An
// interrupt drops the value reached so far.
QVariant TreeEvaluator::evalStatementList(const EvalNode& node)
{
    QVariant value;
    for (const auto& statement : node.children) {
        if (m_parts.status.checkInterrupt())
            return QVariant();
        value = eval(*statement);
    }
    return value;
}

QVariant TreeEvaluator::evalAssign(const EvalNode& node)
{
    QVariant value = eval(*node.children.front());
    qCDebug(lcLanguage) << "[visitAssignment]" << node.name << "=" << value;
    // The variable is addressed by its slot; the name serves the log line. Returning the value as
    // well lets a closing assignment give the whole list its value.
    m_parts.variables.assign(node.slot, value);
    return value;
}

// Runs one pass and tells whether the loop may go on. The variable is set anew before the body, so
// assigning to it inside the body does not change the number of passes, and nothing resets it
// after the loop.
bool TreeEvaluator::runForBody(const EvalNode& node, const QVariant& element)
{
    m_parts.variables.assign(node.slot, element);
    eval(*node.children[1]);
    return m_parts.status.errorText().isEmpty() && !m_parts.status.checkInterrupt();
}

QVariant TreeEvaluator::evalFor(const EvalNode& node)
{
    const EvalNode& rangeNode = *node.children[0];
    // A range written in the loop header is not built as a matrix, so kMaxLoopIterations bounds it
    // and not kMaxRangeElements. Any other expression is evaluated once, before the first pass.
    if (rangeNode.kind == EvalNode::Kind::Range)
        return forOverRange(node);
    const QVariant value = eval(rangeNode);
    qCDebug(lcLanguage) << "[visitForStatement] Range value type:" << value.typeName();
    return forOverValue(node, value);
}

// Walks the range without building it.
QVariant TreeEvaluator::forOverRange(const EvalNode& node)
{
    double start = 0, step = 1, end = 0;
    if (!rangeBounds(*node.children[0], start, step, end)) {
        fail(QCoreApplication::translate("TreeEvaluator", "Invalid range expression in for loop"));
        return QVariant();
    }
    const double count = rangeCount(start, step, end);
    // The count is compared while it is still a double, because converting one that does not fit
    // into long long would be undefined behaviour.
    if (count > kMaxLoopIterations) {
        fail(QCoreApplication::translate("TreeEvaluator", "Range too large: %1 iterations exceed the limit of %2")
                 .arg(count, 0, 'g', 6)
                 .arg(kMaxLoopIterations, 0, 'g', 6));
        return QVariant();
    }
    const auto n = static_cast<long long>(count);
    // Elements are computed from the index k and not by adding the step to the previous one, so
    // rounding does not pile up. 1:0.5:2 has a count of 3 and gives 1, 1.5 and 2; a count of 0
    // runs no pass and is no error.
    for (long long k = 0; k < n; ++k) {
        if (!runForBody(node, rangeElement(start, step, end, k, n)))
            break;
    }
    return QVariant();
}

// One pass per column of a matrix (a row vector gives its elements); a
// single number is one column: one pass.
QVariant TreeEvaluator::forOverValue(const EvalNode& node, const QVariant& value)
{
    const QString invalidRange = QCoreApplication::translate("TreeEvaluator", "Invalid range expression in for loop");
    if (const NVRMatrixDouble* m = matrixOf(value)) {
        // The loop works on its own copy, so the body may assign to the variable the matrix came
        // from without changing the passes still to come.
        const NVRMatrixDouble columns = *m;
        for (int j = 0; j < columns.cols(); ++j) {
            // [1 2; 3 4] gives the columns [1; 3] and [2; 4], while the single row [5 6] gives the
            // plain numbers 5 and 6.
            const QVariant element = columns.rows() == 1
                ? QVariant(columns(0, j))
                : QVariant::fromValue(NVRMatrixDouble(Eigen::MatrixXd(columns.eigen().col(j))));
            if (!runForBody(node, element))
                break;
        }
        return QVariant();
    }
    double n = 0;
    // Complex values and text are turned away by name, whatever realScalar would make of them.
    if (value.isValid() && !isComplex(value) && !isText(value) && realScalar(value, n)) {
        runForBody(node, n);
        return QVariant();
    }
    fail(invalidRange);
    return QVariant();
}

QVariant TreeEvaluator::evalWhile(const EvalNode& node)
{
    // No pass limit: the condition or the user ends the loop.
    while (!m_parts.status.checkInterrupt()) {
        // A condition that fails to evaluate also reads as false, so an error leaves through the
        // same break.
        if (!conditionHolds(*node.children[0]))
            break;
        eval(*node.children[1]);
        // The condition may well hold after a failed body, so without this test the loop could go
        // on forever after an error.
        if (!m_parts.status.errorText().isEmpty())
            break;
    }
    return QVariant();
}

QVariant TreeEvaluator::evalIf(const EvalNode& node)
{
    // Conditions and bodies alternate, with the else body last. An if with one elseif and an else
    // has five children: (5 - 1) / 2 = 2 pairs, conditions at 0 and 2, bodies at 1 and 3, else at
    // 4.
    const size_t pairs = (node.children.size() - (node.hasElse ? 1 : 0)) / 2;
    for (size_t k = 0; k < pairs; ++k) {
        if (conditionHolds(*node.children[2 * k]))
            return eval(*node.children[2 * k + 1]);
        // A failed condition reads as false; without this test the next elseif or the else would
        // run after an error.
        if (!m_parts.status.errorText().isEmpty())
            return QVariant();
    }
    if (node.hasElse)
        return eval(*node.children.back());
    return QVariant();
}

// Works from left to right, where ops[i - 1] stands between children i - 1 and i. For 10 - 4 - 3
// the running value goes 10, 6, 3.
QVariant TreeEvaluator::evalChain(const EvalNode& node)
{
    QVariant running = eval(*node.children.front());
    for (size_t i = 1; i < node.children.size(); ++i) {
        const EvalOp op = node.ops[i - 1];
        // These two receive the right side as an unevaluated node, because it may not have to run
        // at all.
        if (op == EvalOp::And || op == EvalOp::Or) {
            running = shortCircuit(op, running, *node.children[i]);
            continue;
        }
        const QVariant right = eval(*node.children[i]);
        running = m_parts.operators.binary(node.ops[i - 1], running, right);
    }
    return running;
}

QVariant TreeEvaluator::shortCircuit(EvalOp op, const QVariant& left, const EvalNode& right)
{
    // An operand that failed has reported its error already.
    if (!left.isValid())
        return QVariant();
    bool truth = false;
    QString error;
    if (!ScalarTruth::ofOperand(left, &truth, &error)) {
        fail(error);
        return QVariant();
    }
    // The left side settles the result when it is true for | or false for &. In 0 & f(x) both
    // sides of this test are false, so false is returned and f is not called.
    if (truth == (op == EvalOp::Or))
        return truth;
    const QVariant value = eval(right);
    if (!value.isValid())
        return QVariant();
    if (!ScalarTruth::ofOperand(value, &truth, &error)) {
        fail(error);
        return QVariant();
    }
    // The left side left the result open, so it is the truth of the right side, returned as a bool
    // and not as the operand's value.
    return truth;
}

// False means either that the condition does not hold or that it failed, so callers look at the
// status to tell the two apart.
bool TreeEvaluator::conditionHolds(const EvalNode& node)
{
    const QVariant value = eval(node);
    // NaN is reported before isTrue is asked, so a condition holding NaN is an error and does not
    // silently choose a branch.
    if (ScalarTruth::holdsNaN(value)) {
        fail(ScalarTruth::nanMessage());
        return false;
    }
    return isTrue(value);
}

// Reports no error itself, because evalPostfix takes an unknown name for a function while evalName
// takes it for a mistake.
bool TreeEvaluator::lookupName(const EvalNode& node, QVariant& out)
{
    return m_parts.variables.lookup(node.slot, node.name, out);
}

QVariant TreeEvaluator::evalName(const EvalNode& node)
{
    QVariant value;
    if (lookupName(node, value))
        return value;
    fail(NVRExpressionEvaluator::undefinedMessage(node.name));
    return QVariant();
}

// Evaluates from left to right and does not stop at a failure. A failed argument stays in the list
// as an invalid value, which applyStep looks for.
QVariantList TreeEvaluator::evalArguments(const EvalNode::Step& step)
{
    QVariantList values;
    values.reserve(static_cast<int>(step.args.size()));
    for (const auto& arg : step.args)
        values << eval(*arg);
    return values;
}

// Applies the steps in order, each to the result of the one before: A(2,:)' indexes first and then
// transposes. The lookup comes first, so a variable hides a function of the same name.
QVariant TreeEvaluator::evalPostfix(const EvalNode& node)
{
    const EvalNode& primary = *node.children.front();
    QVariant current;
    size_t first = 0;
    // A successful lookup leaves the variable's value in `current`, and neither branch runs. An
    // unknown name is called with its first step, which therefore must exist and is skipped by the
    // loop below.
    if (primary.kind == EvalNode::Kind::Name && !lookupName(primary, current)) {
        // A name that is no variable followed by an argument list is a call:
        // of this path's own functions, else of the built-in table.
        const EvalNode::Step& step = node.steps.front();
        // callBuiltin receives the arguments as texts along with the variables, so they are not
        // evaluated here. That needs one text per argument; when the counts differ, the evaluated
        // values are passed to call instead.
        if (step.kind == EvalNode::Step::Kind::Paren && !FunctionCallEvaluator::knows(primary.name)
            && static_cast<int>(step.args.size()) == step.argTexts.size())
            current = m_parts.functions.callBuiltin(primary.name, step.argTexts, m_parts.variables);
        else
            current = m_parts.functions.call(primary.name, evalArguments(step));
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

QVariant TreeEvaluator::applyStep(const QVariant& value, const EvalNode::Step& step,
                                         const QVariantList& args)
{
    if (!value.isValid())
        return QVariant();
    // An argument that failed has reported its error, and going on would work with a missing
    // value.
    for (const QVariant& arg : args) {
        if (!arg.isValid())
            return QVariant();
    }
    // A text is taken as a function name: if f holds the text sin, f(0) calls sin. The exception
    // is the colon that eval produces for a bare ":".
    if (isText(value) && value.toString() != QLatin1String(":"))
        return m_parts.functions.call(value.toString(), args);
    // This test has to stand before the switch, where parentheses mean indexing. Like callBuiltin,
    // callHandle gets the argument texts and the variables.
    if (step.kind == EvalNode::Step::Kind::Paren && !functionHandleText(value).isEmpty())
        return m_parts.functions.callHandle(value, step.argTexts, m_parts.variables);
    switch (step.kind) {
    case EvalNode::Step::Kind::Transpose:
        return m_parts.indexer.transpose(value);
    case EvalNode::Step::Kind::PlainTranspose:
        return m_parts.indexer.transpose(value, false);
    case EvalNode::Step::Kind::Paren:
        return m_parts.indexer.index(value, args);
    case EvalNode::Step::Kind::Brace:
        fail(QCoreApplication::translate("TreeEvaluator", "Brace indexing is not supported for variables of this type."));
        return QVariant();
    case EvalNode::Step::Kind::Field:
        fail(QCoreApplication::translate("TreeEvaluator", "Dot indexing is not supported for variables of this type."));
        return QVariant();
    }
    return QVariant();
}

// Evaluates all elements before joining them, because a single complex one makes the whole matrix
// complex: [1 2i] is assembled as a complex matrix, [1 2] as a real one. Elements may be matrices
// themselves.
QVariant TreeEvaluator::evalMatrixLiteral(const EvalNode& node)
{
    std::vector<QVariant> elements;
    elements.reserve(node.children.size());
    bool anyComplex = false;
    for (const auto& child : node.children) {
        const QVariant v = eval(*child);
        double x = 0;
        if (!v.isValid())
            return QVariant();
        // Text is refused before realScalar is asked, so a text that reads as a number is no
        // element either.
        if (!matrixOf(v) && !isComplex(v) && !isComplexMatrix(v) && (isText(v) || !realScalar(v, x))) {
            fail(QCoreApplication::translate("TreeEvaluator", "Matrix elements must be numeric: %1").arg(textForm(v)));
            return QVariant();
        }
        anyComplex = anyComplex || isComplex(v) || isComplexMatrix(v);
        elements.push_back(v);
    }
    if (anyComplex) {
        Eigen::MatrixXcd result;
        if (!assemble(node, elements, &result))
            return QVariant();
        return complexValue(result, true);
    }
    Eigen::MatrixXd result;
    if (!assemble(node, elements, &result))
        return QVariant();
    return fromMatrix(NVRMatrixDouble(std::move(result)));
}

// Joins the parts of a row side by side, then stacks the rows. The elements form one flat list
// that rowLengths cuts into rows, so the lengths must not add up to more than the list holds. [1
// 2; 3 4] comes as four elements with the lengths 2 and 2.
template <class Matrix>
bool TreeEvaluator::assemble(const EvalNode& node, const std::vector<QVariant>& elements, Matrix* out)
{
    std::vector<Matrix> rowBlocks;
    size_t index = 0;
    for (int length : node.rowLengths) {
        std::vector<Matrix> parts;
        for (int k = 0; k < length; ++k) {
            NVRComplexMatrix c;
            // The index moves on before the test for emptiness, so a skipped element still uses up
            // its place in the list.
            toComplexMatrix(elements[index++], &c);
            // Empty parts drop out before heights are compared, so [[] 1 2] equals [1 2]. A row
            // left without parts vanishes in the same way.
            if (c.isEmpty())
                continue;
            // The real form is used when no element is complex, so taking the real part alone
            // loses nothing.
            if constexpr (std::is_same_v<Matrix, Eigen::MatrixXd>)
                parts.push_back(std::as_const(c.real()).eigen());
            else
                parts.push_back(c.toEigen());
        }
        if (parts.empty())
            continue;
        const Eigen::Index height = parts.front().rows();
        Eigen::Index width = 0;
        for (const auto& part : parts) {
            // The width so far describes the block already joined, so the message can set it
            // against the part that does not fit: in [1 [2; 3]] that is 1x1 against 2x1.
            if (part.rows() != height) {
                fail(SizeMismatch::concatenation(false, int(height), int(width), int(part.rows()), int(part.cols())));
                return false;
            }
            width += part.cols();
        }
        Matrix row(height, width);
        Eigen::Index column = 0;
        for (const auto& part : parts) {
            row.middleCols(column, part.cols()) = part;
            column += part.cols();
        }
        rowBlocks.push_back(std::move(row));
    }
    if (rowBlocks.empty()) {
        out->resize(0, 0);
        return true;
    }
    const Eigen::Index width = rowBlocks.front().cols();
    Eigen::Index height = 0;
    for (const auto& block : rowBlocks) {
        // The first row that is not empty fixes the width, so [1 2; 3] fails with 1x2 against 1x1.
        if (block.cols() != width) {
            fail(SizeMismatch::concatenation(true, int(height), int(width), int(block.rows()), int(block.cols())));
            return false;
        }
        height += block.rows();
    }
    NVRMatrixDouble::ensureAllocatable(height, width);
    out->resize(height, width);
    Eigen::Index rowStart = 0;
    for (const auto& block : rowBlocks) {
        out->middleRows(rowStart, block.rows()) = block;
        rowStart += block.rows();
    }
    return true;
}

// --- Ranges. ---

double TreeEvaluator::rangeCount(double start, double step, double end)
{
    // Loops and range matrices both take their count from here, so a range has the same number of
    // elements in either use.
    return ColonRange::count(start, step, end);
}

double TreeEvaluator::rangeElement(double start, double step, double end, long long k, long long count)
{
    return ColonRange::element(start, step, end, k, count);
}

// Evaluates all parts before checking them. False means that a bound failed or was refused, and
// the three outputs are to be used after true only.
bool TreeEvaluator::rangeBounds(const EvalNode& node, double& start, double& step, double& end)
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
            // A text bound gets a second chance through asNumber; a complex bound does not.
            if (!isText(values[i]) || !asNumber(values[i], parts[i])) {
                fail(QCoreApplication::translate("TreeEvaluator", "Range bounds must be real scalars: %1")
                             .arg(textForm(values[i])));
                return false;
            }
        }
    }
    // The second part is the end in start:end but the step in start:step:end. 1:5 gives start 1,
    // step 1, end 5, and 0:2:10 gives start 0, step 2, end 10.
    start = parts[0];
    step = threeParts ? parts[1] : 1.0;
    end = threeParts ? parts[2] : parts[1];
    qCDebug(lcLanguage) << "[visitExpression] Range: start=" << start << ", step=" << step
                        << ", end=" << end;
    // NaN compares unequal to 0 and needs a test of its own. Negative steps pass, as in 5:-1:1.
    if (step == 0 || std::isnan(step)) {
        fail(QCoreApplication::translate("TreeEvaluator", "Step in range expression cannot be zero"));
        return false;
    }
    return true;
}

QVariant TreeEvaluator::evalRange(const EvalNode& node)
{
    double start = 0, step = 1, end = 0;
    if (!rangeBounds(node, start, step, end))
        return QVariant();
    const double count = rangeCount(start, step, end);
    // The limit is tested on the double, before the cast to long long and before memory is taken.
    if (count > kMaxRangeElements) {
        fail(QCoreApplication::translate("TreeEvaluator", "Range too large: %1 elements exceed the limit of %2")
                     .arg(count, 0, 'g', 6)
                     .arg(kMaxRangeElements, 0, 'g', 6));
        return QVariant();
    }
    const auto n = static_cast<long long>(count);
    NVRMatrixDouble::ensureAllocatable(1, n);
    Eigen::MatrixXd row(1, static_cast<Eigen::Index>(n));
    // With a single row the elements lie next to each other in memory, so they can be written
    // straight through data(). A count of 0 leaves a 1x0 matrix.
    ColonRange::fill(start, step, end, row.data(), n);
    return QVariant::fromValue(NVRMatrixDouble(std::move(row)));
}

