/*
 * Stores pattern and format pairs and runs them over one block of text at a time. Subclasses add
 * their rules first and call applyRules from highlightBlock, because setFormat acts on the block
 * being highlighted.
 */
#include "ui/editor/RuleSyntaxHighlighter.h"

#include <QFont>

RuleSyntaxHighlighter::RuleSyntaxHighlighter(QTextDocument* document)
    : QSyntaxHighlighter(document)
{
}

RuleSyntaxHighlighter::~RuleSyntaxHighlighter() = default;

QTextCharFormat RuleSyntaxHighlighter::makeFormat(const QColor& colour, bool bold, bool italic)
{
    QTextCharFormat format;
    format.setForeground(QBrush(colour));
    if (bold)
        format.setFontWeight(QFont::Bold);
    if (italic)
        format.setFontItalic(true);
    return format;
}

void RuleSyntaxHighlighter::addRule(const QString& pattern, const QTextCharFormat& format)
{
    m_rules.append(HighlightingRule{QRegularExpression(pattern), format});
}

// Each word goes into the pattern unescaped, so it must hold no regex special characters. "if"
// becomes \bif\b, which does not match inside "elif".
void RuleSyntaxHighlighter::addWordRules(const QStringList& words, const QTextCharFormat& format)
{
    for (const QString& word : words)
        addRule(QStringLiteral("\\b%1\\b").arg(word), format);
}

void RuleSyntaxHighlighter::applyRules(const QString& text)
{
    for (const HighlightingRule& rule : std::as_const(m_rules)) {
        QRegularExpressionMatchIterator it = rule.pattern.globalMatch(text);
        while (it.hasNext()) {
            const QRegularExpressionMatch match = it.next();
            // Paints the whole match, not a capture group.
            setFormat(static_cast<int>(match.capturedStart()),
                      static_cast<int>(match.capturedLength()), rule.format);
        }
    }
}
