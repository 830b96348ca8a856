#pragma once
#include "ui/editor/RuleSyntaxHighlighter.h"

// Colours Python text: keywords, builtins, class and def names, strings,
// numbers and # comments.
class PythonSyntaxHighlighter : public RuleSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit PythonSyntaxHighlighter(QTextDocument* document);
    ~PythonSyntaxHighlighter() override;

    static const QStringList& keywords();

protected:
    void highlightBlock(const QString& text) override;

private:
    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_builtinFormat;
    QTextCharFormat m_classFormat;
    QTextCharFormat m_functionFormat;
    QTextCharFormat m_stringFormat;
    QTextCharFormat m_numberFormat;
    QTextCharFormat m_commentFormat;
};
