#include "ui/editor/MatlabSyntaxHighlighter.h"

MatlabSyntaxHighlighter::MatlabSyntaxHighlighter(QTextDocument* document)
    : RuleSyntaxHighlighter(document)
{
    static const QStringList keywords{
        "function", "end", "if", "else", "elseif", "for", "while", "switch", "case", "otherwise",
        "break", "continue", "return", "try", "catch", "global", "persistent", "classdef",
        "properties", "methods", "events"};
    static const QStringList builtins{
        "disp", "fprintf", "plot", "figure", "hold", "zeros", "ones", "eye", "rand", "randn",
        "size", "length", "sum", "mean", "std", "max", "min", "sort", "inv", "det", "sin", "cos",
        "tan", "exp", "log", "sqrt"};
    static const QStringList operators{
        "\\+", "-", "\\*", "/", "\\^", "\\.\\*", "\\./", "\\.\\^", "==", "~=", "<", ">", "<=",
        ">=", "&&", "\\|\\|", "~"};
    m_keywordFormat = makeFormat(QColor(0, 0, 255), true);
    m_builtinFormat = makeFormat(QColor(128, 0, 128));
    m_commentFormat = makeFormat(QColor(0, 128, 0), false, true);
    m_stringFormat = makeFormat(QColor(163, 21, 21));
    m_numberFormat = makeFormat(QColor(0, 128, 128));
    m_operatorFormat = makeFormat(QColor(128, 128, 0));

    addWordRules(keywords, m_keywordFormat);
    addWordRules(builtins, m_builtinFormat);
    addRule(QStringLiteral("\\b[0-9]+\\.?[0-9]*([eE][+-]?[0-9]+)?\\b"), m_numberFormat);
    for (const QString& op : operators)
        addRule(op, m_operatorFormat);
}

MatlabSyntaxHighlighter::~MatlabSyntaxHighlighter() = default;

namespace {

struct Span {
    int start;
    int length;
};

// Quoted strings and the comment of one line, read from the left: a quote
// after a value is a transpose, '' and "" inside a string are the quote
// itself, and the comment starts at the first % outside quotes.
struct LineParts {
    QList<Span> strings;
    int commentStart = -1;
};

bool endsValue(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(')') || c == QLatin1Char(']')
           || c == QLatin1Char('}') || c == QLatin1Char('\'') || c == QLatin1Char('.');
}

LineParts partsOf(const QString& text)
{
    LineParts parts;
    const int n = static_cast<int>(text.size());
    bool afterValue = false;
    int i = 0;
    while (i < n) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%')) {
            parts.commentStart = i;
            break;
        }
        if (c == QLatin1Char('"') || (c == QLatin1Char('\'') && !afterValue)) {
            int j = i + 1;
            while (j < n && !(text.at(j) == c && (j + 1 >= n || text.at(j + 1) != c)))
                j += text.at(j) == c ? 2 : 1;
            parts.strings.append({i, qMin(j, n - 1) - i + 1});
            i = j + 1;
            afterValue = true;
            continue;
        }
        afterValue = endsValue(c);
        ++i;
    }
    return parts;
}

} // namespace

void MatlabSyntaxHighlighter::highlightBlock(const QString& text)
{
    // Word, number and operator rules first; strings and the comment paint
    // over them, so nothing inside quotes or after % keeps a keyword colour.
    applyRules(text);
    const LineParts parts = partsOf(text);
    for (const Span& span : parts.strings)
        setFormat(span.start, span.length, m_stringFormat);
    if (parts.commentStart >= 0)
        setFormat(parts.commentStart, static_cast<int>(text.size()) - parts.commentStart, m_commentFormat);
}
