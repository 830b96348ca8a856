/*
 * Sets up the C++ colour rules once in the constructor, then colours each block in two passes. The
 * first applies the single-line patterns in the order they were added; the second paints block
 * comments over the result. The block state carries an open comment from one block to the next, so
 * a change in one line can recolour the lines after it.
 */
#include "ui/editor/CppSyntaxHighlighter.h"

CppSyntaxHighlighter::CppSyntaxHighlighter(QTextDocument* document)
    : RuleSyntaxHighlighter(document)
{
    static const QStringList keywords{
        "auto", "bool", "break", "case", "catch", "char", "class", "const", "constexpr",
        "continue", "default", "delete", "do", "double", "else", "enum", "explicit", "extern",
        "false", "final", "float", "for", "friend", "goto", "if", "inline", "int", "long",
        "mutable", "namespace", "new", "noexcept", "nullptr", "operator", "override", "private",
        "protected", "public", "return", "short", "signed", "sizeof", "static", "struct",
        "switch", "template", "this", "throw", "true", "try", "typedef", "typename", "union",
        "unsigned", "using", "virtual", "void", "volatile", "while"};
    m_keywordFormat = makeFormat(QColor(0, 0, 255), true);
    m_qtClassFormat = makeFormat(QColor(0, 128, 0), true);
    m_functionFormat = makeFormat(QColor(0, 0, 139));
    m_stringFormat = makeFormat(QColor(0, 128, 0));
    m_numberFormat = makeFormat(QColor(255, 140, 0));
    m_preprocessorFormat = makeFormat(QColor(128, 0, 128));
    m_lineCommentFormat = makeFormat(QColor(128, 128, 128), false, true);
    m_blockCommentFormat = m_lineCommentFormat;

    addWordRules(keywords, m_keywordFormat);
    addRule(QStringLiteral("\\bQ[A-Za-z]+\\b"), m_qtClassFormat);
    // The lookahead keeps blanks and the parenthesis out of the match: in "foo (x)" only the three
    // letters of foo are painted.
    addRule(QStringLiteral("\\b[A-Za-z0-9_]+(?=\\s*\\()"), m_functionFormat);
    addRule(QStringLiteral("\".*\""), m_stringFormat);
    addRule(QStringLiteral("\\b\\d+(\\.\\d+)?[fFlL]?\\b"), m_numberFormat);
    addRule(QStringLiteral("^\\s*#.*"), m_preprocessorFormat);
    // Added last so that words and numbers inside a line comment take the comment colour.
    addRule(QStringLiteral("//[^\\n]*"), m_lineCommentFormat);
}

CppSyntaxHighlighter::~CppSyntaxHighlighter() = default;

void CppSyntaxHighlighter::highlightBlock(const QString& text)
{
    applyRules(text);
    highlightBlockComments(text);
}

void CppSyntaxHighlighter::highlightBlockComments(const QString& text)
{
    static const QRegularExpression start(QStringLiteral("/\\*"));
    static const QRegularExpression end(QStringLiteral("\\*/"));
    // Set before the early return, so a block that no longer ends inside a comment loses its old
    // 1.
    setCurrentBlockState(0);
    qsizetype startIndex = 0;
    // After an open comment the scan starts at column 0 without looking for an opening. The first
    // block sees -1, which counts as not open.
    if (previousBlockState() != 1) {
        startIndex = text.indexOf(start);
        if (startIndex < 0)
            return;
    }
    while (startIndex >= 0) {
        // The search starts at the opening itself, so "/*/" closes at once.
        const QRegularExpressionMatch match = end.match(text, startIndex);
        qsizetype length = 0;
        if (!match.hasMatch()) {
            setCurrentBlockState(1);
            length = text.length() - startIndex;
        } else {
            length = match.capturedStart() - startIndex + match.capturedLength();
        }
        setFormat(static_cast<int>(startIndex), static_cast<int>(length), m_blockCommentFormat);
        startIndex = text.indexOf(start, startIndex + length);
    }
}
