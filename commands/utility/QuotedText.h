#pragma once
#include <QString>

// A text written between matching quotes ('...' or "..."), as disp and
// print take it: the quotes go, a doubled quote inside stands for one.
class QuotedText
{
public:
    static bool isQuoted(const QString& text);
    // The inner text of a quoted text; the text itself otherwise.
    static QString unquote(const QString& text);
};
