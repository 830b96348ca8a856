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
    addRule(QStringLiteral("%[^\\n]*"), m_commentFormat);
    addRule(QStringLiteral("'[^']*'"), m_stringFormat);
    addRule(QStringLiteral("\\b[0-9]+\\.?[0-9]*([eE][+-]?[0-9]+)?\\b"), m_numberFormat);
    for (const QString& op : operators)
        addRule(op, m_operatorFormat);
}

MatlabSyntaxHighlighter::~MatlabSyntaxHighlighter() = default;

void MatlabSyntaxHighlighter::highlightBlock(const QString& text)
{
    applyRules(text);
}
