/*
 * Declares a highlighter that extends the shared rule list with its own per-line pass for strings
 * and comments.
 */
#pragma once
#include "ui/editor/RuleSyntaxHighlighter.h"

// Colours MATLAB text: keywords, common built-ins, % comments, quoted
// strings, numbers and operators.
class MatlabSyntaxHighlighter : public RuleSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit MatlabSyntaxHighlighter(QTextDocument* document);
    ~MatlabSyntaxHighlighter() override;

    const QTextCharFormat& commentFormat() const { return m_commentFormat; }
    const QTextCharFormat& stringFormat() const { return m_stringFormat; }

protected:
    void highlightBlock(const QString& text) override;

private:
    // Rules hold copies of their formats, so changing a member later does not recolour them; the
    // comment and string formats are read at each highlight.
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_builtinFormat;
    QTextCharFormat m_commentFormat;
    QTextCharFormat m_stringFormat;
    QTextCharFormat m_numberFormat;
    QTextCharFormat m_operatorFormat;
};
