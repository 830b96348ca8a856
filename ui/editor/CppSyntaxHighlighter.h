#pragma once
#include "ui/editor/RuleSyntaxHighlighter.h"

// Colours C++ text: keywords, Qt class names, calls, strings, numbers,
// preprocessor lines, // comments and /* */ comments across lines (the block
// state is 1 while a block ends inside such a comment).
class CppSyntaxHighlighter : public RuleSyntaxHighlighter
{
    Q_OBJECT
public:
    explicit CppSyntaxHighlighter(QTextDocument* document);
    ~CppSyntaxHighlighter() override;

protected:
    void highlightBlock(const QString& text) override;

private:
    void highlightBlockComments(const QString& text);

    QTextCharFormat m_keywordFormat;
    QTextCharFormat m_qtClassFormat;
    QTextCharFormat m_functionFormat;
    QTextCharFormat m_stringFormat;
    QTextCharFormat m_numberFormat;
    QTextCharFormat m_preprocessorFormat;
    QTextCharFormat m_lineCommentFormat;
    QTextCharFormat m_blockCommentFormat;
};
