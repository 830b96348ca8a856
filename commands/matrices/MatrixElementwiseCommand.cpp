/*
 * Reads two operands written as a call, an infix expression or plain words, and computes on them
 * with the evaluator's own operators. operandTexts settles which form was typed and yields two
 * texts, parseMatrix turns each into a matrix, requirePairing checks the sizes and evaluatePair
 * applies the operator. printResult then stores the answer before printing it. The helpers that
 * read and compute report by throwing, while operandTexts prints its own refusal and returns
 * false.
 */
#include "commands/matrices/MatrixElementwiseCommand.h"

#include "commands/ArgumentSplitter.h"
#include "commands/ConsoleAccess.h"
#include "commands/matrices/BuiltinCall.h"
#include "core/SyntaxReader.h"

#include <QCoreApplication>
#include <stdexcept>

namespace {

// Whether node n applies the operator `op`; one written with blanks around
// it (" / ") needs them typed.
bool appliesOperator(const SyntaxTree& t, int n, const QString& op)
{
    // The tree's text for the operator has no blanks, so op is trimmed for the comparison and its
    // blanks are checked in the source instead. With op " / ", "A / B" matches and "A/B" does not;
    // with ".*" both spacings match. The bounds tests keep the look at the neighbours inside the
    // text.
    const SyntaxNode& node = t.node(n);
    if (node.kind != SyntaxKind::Binary || t.text(n) != QStringView(op).trimmed())
        return false;
    const QString& s = t.source();
    const int after = node.textAt + node.textLength;
    const bool blankBefore = node.textAt > 0 && s.at(node.textAt - 1).isSpace();
    const bool blankAfter = after < s.size() && s.at(after).isSpace();
    return (!op.startsWith(QLatin1Char(' ')) || blankBefore) && (!op.endsWith(QLatin1Char(' ')) || blankAfter);
}

// The operands of `A op B` (`A op B op C` gives three) as the reader reads
// the text; empty when it is no such chain.
QStringList chainOperands(const QString& text, const QString& op)
{
    const SyntaxReading r = SyntaxReader::readExpression(text);
    if (!r.ok())
        return {};
    const SyntaxTree& t = r.tree;
    QStringList operands;
    int n = t.root();
    // A chain leans to the left, so the walk goes down the first operands and prepends each last
    // one. For `a .* b .* c` it collects c, then b, and stops at a.
    for (; appliesOperator(t, n, op); n = t.node(n).first)
        operands.prepend(t.typed(t.node(n).last).toString());
    // The leftmost operand is added only if an operator matched; otherwise the list stays empty to
    // say that this is no chain.
    if (!operands.isEmpty())
        operands.prepend(t.typed(n).toString());
    return operands;
}

} // namespace

MatrixElementwiseCommand::MatrixElementwiseCommand(const QString& name, const QString& description)
    : MatrixFamilyCommand(name, description)
{
}

MatrixElementwiseCommand::~MatrixElementwiseCommand() = default;

NVRMatrixDouble MatrixElementwiseCommand::parseMatrix(const QString& text, ConsoleOutput* console) const
{
    // Whatever the reader's reason was, the message is replaced by one that quotes the typed text.
    try {
        return readMatrix(text, console);
    } catch (const std::exception&) {
        throw std::invalid_argument(QCoreApplication::translate("MatrixElementwiseCommand", "Cannot parse matrix input: %1").arg(text).toStdString());
    }
}

bool MatrixElementwiseCommand::operandTexts(const QString& line, const QString& op,
                                            ConsoleOutput* console, QStringList* out) const
{
    const ArgumentSplitter::Reading r = ArgumentSplitter::read(line, commandName());
    // The chain is tried only on a single piece, and it is preferred to the two-word form below. A
    // call or a refused line goes through the family's splitter instead.
    const QStringList chain = r.pieces.size() == 1 ? chainOperands(r.pieces.first(), op) : QStringList();
    if (r.callForm || !r.refusal.isEmpty()) {
        *out = arguments(line);
    } else if (!chain.isEmpty()) {
        *out = chain; // `power [1 2] .^ 2`
    } else if (r.words.size() == 2) {
        *out = r.words; // command syntax: `power 2 10`
    } else {
        printError(QCoreApplication::translate("MatrixElementwiseCommand", "Invalid command format. Use: %1(A, B) or A %2 B")
                       .arg(commandName(), op.trimmed()),
                   console);
        return false;
    }
    // This also catches a longer chain: `a .* b .* c` gives three operands and is refused here.
    if (out->size() != 2) {
        printError(QCoreApplication::translate("MatrixElementwiseCommand", "%1 requires exactly 2 arguments").arg(commandName()), console);
        return false;
    }
    return true;
}

void MatrixElementwiseCommand::requirePairing(const NVRMatrixDouble& a, const NVRMatrixDouble& b,
                                              const QString& message)
{
    // A 1 x 3 with a 1 x 1 passes and so do two 2 x 2; a 1 x 3 with a 3 x 1 throws, as nothing is
    // expanded along one dimension.
    const bool single = (a.rows() == 1 && a.cols() == 1) || (b.rows() == 1 && b.cols() == 1);
    if (!single && (a.rows() != b.rows() || a.cols() != b.cols()))
        throw std::invalid_argument(message.toStdString());
}

NVRMatrixDouble MatrixElementwiseCommand::evaluatePair(const QString& op, const NVRMatrixDouble& a,
                                                       const NVRMatrixDouble& b)
{
    const EvaluationResult r = BuiltinCall::operation(op, QVariant::fromValue(a), QVariant::fromValue(b));
    NVRMatrixDouble m;
    if (!BuiltinCall::numericValue(r, &m))
        throw std::runtime_error(r.errorMessage.toStdString());
    return m;
}

void MatrixElementwiseCommand::printResult(const NVRMatrixDouble& m, ConsoleOutput* console) const
{
    // emitMatrix stores nothing and prints nothing when output is suppressed, so "ans" has to be
    // stored separately.
    storeAns(console, QVariant::fromValue(m), MatrixType);
    emitMatrix(m, console);
}

void MatrixElementwiseCommand::printError(const QString& text, ConsoleOutput* console)
{
    ConsoleAccess::appendError(console, text);
}
