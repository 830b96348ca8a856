/*
 * Supplies the Python patterns and leaves the matching to the base class. The constructor
 * registers the rules, and their order decides which colour wins where matches overlap. No block
 * state is set, so the colours of a line depend on that line alone.
 */
#include "ui/editor/PythonSyntaxHighlighter.h"

// The list is built on the first call and lives until the program ends, so the returned reference
// stays valid without a highlighter.
const QStringList& PythonSyntaxHighlighter::keywords()
{
    static const QStringList words{
        "and", "as", "assert", "break", "class", "continue", "def", "del", "elif", "else", "except",
        "exec", "finally", "for", "from", "global", "if", "import", "in", "is", "lambda", "not",
        "or", "pass", "print", "raise", "return", "try", "while", "with", "yield"};
    return words;
}

PythonSyntaxHighlighter::PythonSyntaxHighlighter(QTextDocument* document)
    : RuleSyntaxHighlighter(document)
{
    static const QStringList builtins{
        "abs", "all", "any", "bin", "bool", "chr", "dict", "dir", "divmod", "enumerate", "eval",
        "filter", "float", "int", "len", "list", "max", "min", "open", "range", "str", "sum",
        "tuple", "type", "zip"};
    m_keywordFormat = makeFormat(QColor(0, 0, 255), true);
    m_builtinFormat = makeFormat(QColor(128, 0, 128));
    m_classFormat = makeFormat(QColor(0, 128, 0), true);
    m_functionFormat = makeFormat(QColor(0, 0, 139));
    m_stringFormat = makeFormat(QColor(0, 128, 0));
    m_numberFormat = makeFormat(QColor(255, 140, 0));
    m_commentFormat = makeFormat(QColor(128, 128, 128), false, true);

    addWordRules(keywords(), m_keywordFormat);
    addWordRules(builtins, m_builtinFormat);
    addRule(QStringLiteral("\\bclass\\s+([A-Za-z_][A-Za-z0-9_]*)"), m_classFormat);
    addRule(QStringLiteral("\\bdef\\s+([A-Za-z_][A-Za-z0-9_]*)"), m_functionFormat);
    addRule(QStringLiteral("\".*\""), m_stringFormat);
    addRule(QStringLiteral("'.*'"), m_stringFormat);
    // The word boundaries keep the 1 in "x1" unpainted, while "3.14" is one match.
    addRule(QStringLiteral("\\b\\d+(\\.\\d+)?\\b"), m_numberFormat);
    // Stays last to cover the earlier colours: in "x = 1  # if 2" everything from column 7 takes
    // the comment format.
    addRule(QStringLiteral("#[^\\n]*"), m_commentFormat);
}

PythonSyntaxHighlighter::~PythonSyntaxHighlighter() = default;

void PythonSyntaxHighlighter::highlightBlock(const QString& text)
{
    applyRules(text);
}
