/*
 * Recognises a line by regular expressions and cuts it into text pieces: output names, an
 * expression, arguments or matrix rows. parse() trims the line, lets classify() choose the kind
 * and hands it to the matching parse method, which matches again and fills the ParseResult.
 * toCommandLine() works the other way, from a valid result to a blank-separated command. The
 * patterns cannot count brackets, so callClosesAtEnd() and the split helpers do that. No state is
 * kept between calls; a failure comes back as an invalid result with a message.
 */
#include "language/MatlabSyntaxParser.h"
#include "base/LogCategories.h"

#include "core/EvaluatorScan.h"
#include "core/QuoteTracker.h"

#include <QDebug>
#include <QLoggingCategory>
#include <QCoreApplication>

namespace {

const QStringList& plotFunctions()
{
    // Built on the first call and shared after that. Entries must be lower case, because
    // isPlotFunction() lowers the name before it looks here.
    static const QStringList names = {
        QStringLiteral("plot"), QStringLiteral("scatter"), QStringLiteral("bar"),
        QStringLiteral("hist"), QStringLiteral("histogram"), QStringLiteral("figure"),
        QStringLiteral("subplot"), QStringLiteral("clf"), QStringLiteral("cla"),
        QStringLiteral("close"), QStringLiteral("xlabel"), QStringLiteral("ylabel"),
        QStringLiteral("zlabel"), QStringLiteral("title"), QStringLiteral("legend"),
        QStringLiteral("grid"), QStringLiteral("hold"), QStringLiteral("axis"),
        QStringLiteral("xlim"), QStringLiteral("ylim"), QStringLiteral("zlim"),
        QStringLiteral("contour"), QStringLiteral("mesh"), QStringLiteral("surf"),
        QStringLiteral("imagesc"), QStringLiteral("imshow"), QStringLiteral("plot3"),
        QStringLiteral("scatter3"), QStringLiteral("stem3"), QStringLiteral("boxplot"),
        QStringLiteral("errorbar"), QStringLiteral("quiver"), QStringLiteral("streamline")};
    return names;
}

bool isOpening(QChar c)
{
    return c == QLatin1Char('(') || c == QLatin1Char('[') || c == QLatin1Char('{');
}

bool isClosing(QChar c)
{
    return c == QLatin1Char(')') || c == QLatin1Char(']') || c == QLatin1Char('}');
}

// True when the first "(" of a call text is closed by its last character, so
// "f(a) + g(b)" is not taken for one call of f.
bool callClosesAtEnd(const QString& text)
{
    // Starts at the first "(" and counts all bracket kinds in one depth, skipping quoted
    // characters. In "f(a) + g(b)" the depth is back at 0 after "a", and the remaining "+ g(b)"
    // makes the answer false; in "f(g(a))" it goes 1, 2, 1, 0 and nothing remains, so the answer
    // is true.
    const int open = text.indexOf(QLatin1Char('('));
    if (open < 0)
        return false;
    QuoteTracker quotes;
    int depth = 0;
    for (int i = open; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Every character from the bracket on must pass through the tracker, or it would lose its
        // place in a text; this is also what keeps the ")" in "f(')')" from closing the call.
        if (quotes.feed(c))
            continue;
        if (isOpening(c))
            ++depth;
        else if (isClosing(c) && --depth == 0)
            return text.mid(i + 1).trimmed().isEmpty();
    }
    // The bracket was never closed.
    return false;
}

} // namespace

// The lookahead after "=" keeps the comparison "a == b" from reading as an assignment to "a". The
// multiple form wants commas between its names, so "[a, b] = f(x)" matches and "[a b] = f(x)" does
// not. The call pattern takes everything up to the last ")", which is why its matches are also put
// to callClosesAtEnd().
MatlabSyntaxParser::MatlabSyntaxParser()
    : m_assignment(QStringLiteral("^\\s*([a-zA-Z_][a-zA-Z0-9_]*)\\s*=(?!=)\\s*(.+)\\s*$"))
    , m_multiAssignment(QStringLiteral(
          "^\\s*\\[\\s*([a-zA-Z_][a-zA-Z0-9_]*(?:\\s*,\\s*[a-zA-Z_][a-zA-Z0-9_]*)*)\\s*\\]\\s*=\\s*(.+)\\s*$"))
    , m_functionCall(QStringLiteral("^\\s*([a-zA-Z_][a-zA-Z0-9_]*)\\s*\\(\\s*(.*)\\s*\\)\\s*$"))
    , m_commandSyntax(QStringLiteral("^\\s*([a-zA-Z_][a-zA-Z0-9_]*)\\s+(.+)\\s*$"))
    , m_matrixLiteral(QStringLiteral("^\\s*\\[\\s*(.+)\\s*\\]\\s*$"))
{
}

bool MatlabSyntaxParser::isPlotFunction(const QString& name)
{
    return plotFunctions().contains(name.toLower());
}

bool MatlabSyntaxParser::isValidIdentifier(const QString& text)
{
    return EvaluatorScan::isIdentifier(text);
}

QStringList MatlabSyntaxParser::splitArguments(const QString& text)
{
    // Blank text means no arguments, not one empty argument.
    if (text.trimmed().isEmpty())
        return {};
    // A trailing empty piece ("plot(a,)") is dropped, inner ones are kept.
    return EvaluatorScan::splitTopLevel(text, QLatin1Char(','), true);
}

// Collects characters in current and flushes them at each separator at depth 0. "1, f(2, 3) x"
// gives "1", "f(2, 3)" and "x", since the comma and blank inside the brackets are met at depth 1.
QStringList MatlabSyntaxParser::splitMatrixRow(const QString& row)
{
    QStringList elements;
    QString current;
    QuoteTracker quotes;
    int depth = 0;
    auto flush = [&]() {
        // Separators often come in runs: in "1, 2" the comma flushes "1" and the blank then
        // flushes nothing. Dropping empty pieces keeps that from adding an element.
        const QString piece = current.trimmed();
        if (!piece.isEmpty())
            elements << piece;
        current.clear();
    };
    for (QChar c : row) {
        if (!quotes.feed(c)) {
            if (isOpening(c))
                ++depth;
            else if (isClosing(c))
                --depth;
            else if (depth == 0 && (c.isSpace() || c == QLatin1Char(','))) {
                flush();
                continue;
            }
        }
        current += c;
    }
    flush();
    return elements;
}

// The first pattern that fits decides, so the order matters. "[a, b] = [1 2]" also starts and ends
// like a matrix literal and must be tried as a multiple assignment before that.
ParseResult::Kind MatlabSyntaxParser::classify(const QString& line) const
{
    if (m_multiAssignment.match(line).hasMatch())
        return ParseResult::MultiAssignment;
    if (m_assignment.match(line).hasMatch())
        return ParseResult::Assignment;
    if (m_matrixLiteral.match(line).hasMatch())
        return ParseResult::MatrixLiteral;
    // Only plotting calls become FunctionCall: "plot(x, y)" does, while "sin(x)" stays an
    // Expression and is passed on whole.
    const QRegularExpressionMatch call = m_functionCall.match(line);
    if (call.hasMatch() && callClosesAtEnd(line))
        return isPlotFunction(call.captured(1).trimmed()) ? ParseResult::FunctionCall
                                                          : ParseResult::Expression;
    // The final quote is a transpose only after a plain name or a bracketed literal, as in "A'" or
    // "[1 2]'". The text 'abc' leaves "'abc" as operand, which is neither, and so stays an
    // Expression. The size test keeps a lone quote out.
    if (line.size() > 1 && line.endsWith(QLatin1Char('\''))) {
        const QString operand = line.left(line.size() - 1).trimmed();
        if (EvaluatorScan::isIdentifier(operand) || m_matrixLiteral.match(operand).hasMatch())
            return ParseResult::Transpose;
    }
    if (EvaluatorScan::isIdentifier(line))
        return ParseResult::Identifier;
    return ParseResult::Expression;
}

ParseResult MatlabSyntaxParser::parse(const QString& input) const
{
    const QString line = input.trimmed();
    if (line.isEmpty())
        return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "空表达式"));

    const ParseResult::Kind kind = classify(line);
    qCDebug(lcLanguage) << "[MatlabSyntaxParser] input:" << line << ", kind:" << kind;

    switch (kind) {
    case ParseResult::Assignment:
        return parseAssignment(line);
    case ParseResult::MultiAssignment:
        return parseMultiAssignment(line);
    case ParseResult::FunctionCall:
        return parseFunctionCall(line);
    // The kind alone does not make the result valid: rows of unequal length are still refused in
    // parseMatrixLiteral().
    case ParseResult::MatrixLiteral: {
        ParseResult r = parseMatrixLiteral(line);
        qCDebug(lcLanguage) << "[MatlabSyntaxParser] matrix literal valid:" << r.valid;
        return r;
    }
    case ParseResult::Expression: {
        ParseResult r;
        r.kind = ParseResult::Expression;
        r.text = line;
        r.expression = line;
        r.valid = true;
        return r;
    }
    case ParseResult::Transpose: {
        ParseResult r;
        r.kind = ParseResult::Transpose;
        r.text = line;
        // The operator takes the place of a function name, so toCommandLine() can treat it like a
        // call: "A'" becomes "' A".
        r.functionName = QStringLiteral("'");
        r.arguments << line.left(line.size() - 1).trimmed();
        r.valid = true;
        return r;
    }
    default:
        return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "未知的表达式类型: ") + line);
    }
}

ParseResult MatlabSyntaxParser::parseAssignment(const QString& line) const
{
    const QRegularExpressionMatch m = m_assignment.match(line);
    if (!m.hasMatch())
        return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "无效的赋值语法: ") + line);
    const QString name = m.captured(1).trimmed();
    if (!isValidIdentifier(name))
        return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "无效的变量名: ") + name);
    ParseResult r;
    r.kind = ParseResult::Assignment;
    r.text = line;
    r.outputs << name;
    // The right side is kept as text and is not checked here.
    r.expression = m.captured(2).trimmed();
    r.valid = true;
    return r;
}

ParseResult MatlabSyntaxParser::parseMultiAssignment(const QString& line) const
{
    const QRegularExpressionMatch m = m_multiAssignment.match(line);
    if (!m.hasMatch())
        return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "无效的多返回值赋值语法: ") + line);
    ParseResult r;
    r.kind = ParseResult::MultiAssignment;
    r.text = line;
    const QStringList names = m.captured(1).trimmed().split(QLatin1Char(','));
    // One bad name fails the whole line; no partial list of outputs is returned.
    for (const QString& raw : names) {
        const QString name = raw.trimmed();
        if (!isValidIdentifier(name))
            return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "无效的变量名: ") + name);
        r.outputs << name;
    }
    if (r.outputs.isEmpty())
        return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "多返回值赋值至少需要一个变量"));
    r.expression = m.captured(2).trimmed();
    r.valid = true;
    return r;
}

// Accepts any function name, not just plotting ones. toCommandLine() also calls it with the right
// side of an assignment, which classify() has not seen, so the closing bracket has to be checked
// again here.
ParseResult MatlabSyntaxParser::parseFunctionCall(const QString& line) const
{
    const QRegularExpressionMatch m = m_functionCall.match(line);
    if (!m.hasMatch() || !callClosesAtEnd(line))
        return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "无效的函数调用语法: ") + line);
    ParseResult r;
    r.kind = ParseResult::FunctionCall;
    r.text = line;
    r.functionName = m.captured(1).trimmed();
    const QString args = m.captured(2).trimmed();
    if (!args.isEmpty())
        r.arguments = splitArguments(args);
    r.valid = true;
    return r;
}

ParseResult MatlabSyntaxParser::parseMatrixLiteral(const QString& line) const
{
    const QRegularExpressionMatch m = m_matrixLiteral.match(line);
    if (!m.hasMatch())
        return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "无效的矩阵字面量语法: ") + line);
    ParseResult r;
    r.kind = ParseResult::MatrixLiteral;
    r.text = line;
    // Blank rows are skipped, so a trailing ";" as in "[1 2; 3 4;]" still gives two rows.
    for (const QString& raw : EvaluatorScan::splitTopLevel(m.captured(1).trimmed(), QLatin1Char(';'), false)) {
        const QString row = raw.trimmed();
        if (!row.isEmpty())
            r.elementRows << splitMatrixRow(row);
    }
    if (r.elementRows.isEmpty())
        return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "矩阵不能为空"));
    // The first row sets the width: "[1 2; 3]" fails because its second row has 1 element and not
    // 2.
    const int columns = r.elementRows.first().size();
    for (const QStringList& row : r.elementRows) {
        if (row.size() != columns)
            return ParseResult::invalid(QCoreApplication::translate("MatlabSyntaxParser", "矩阵所有行的列数必须相同"));
    }
    r.valid = true;
    return r;
}

// An empty string means that the result has no command form. "x = inv(A)" becomes "inv A --output
// x", and "[q, r] = qr(A)" becomes "qr A --output q,r".
QString MatlabSyntaxParser::toCommandLine(const ParseResult& result) const
{
    if (!result.valid)
        return {};
    switch (result.kind) {
    case ParseResult::Assignment:
    case ParseResult::MultiAssignment: {
        if (!result.expression.contains(QLatin1Char('(')))
            return {};
        // A bracket alone is not enough: "f(a) + g(b)" gets this far but is not a single call.
        const ParseResult call = parseFunctionCall(result.expression);
        if (!call.valid)
            return {};
        QString line = call.functionName;
        for (const QString& arg : call.arguments)
            line += QLatin1Char(' ') + arg;
        line += QStringLiteral(" --output ");
        line += result.kind == ParseResult::Assignment ? result.outputs.value(0)
                                                       : result.outputs.join(QLatin1Char(','));
        return line;
    }
    case ParseResult::FunctionCall:
    case ParseResult::Transpose: {
        QString line = result.functionName;
        for (const QString& arg : result.arguments)
            line += QLatin1Char(' ') + arg;
        return line;
    }
    case ParseResult::MatrixLiteral: {
        QStringList elements;
        // Appends the row's elements one by one, so the rows end up in one flat list and the two
        // counts below carry the shape: "[1 2; 3 4]" gives "matrix 1 2 3 4 --rows 2 --cols 2".
        for (const QStringList& row : result.elementRows)
            elements << row;
        return QStringLiteral("matrix ") + elements.join(QLatin1Char(' '))
            + QStringLiteral(" --rows %1 --cols %2")
                  .arg(result.elementRows.size())
                  .arg(result.elementRows.value(0).size());
    }
    default:
        return {};
    }
}
