#pragma once
#include <QString>
#include <QStringList>

// The argument texts of a command statement as the syntax reader reads it,
// quotes kept: the arguments of "name(a, b)" (blanks inside one never split
// it), the words of "name a b". A line the reader refuses, or text after the
// call's ")", gives ArgumentSplitter's syntax-error marker.
class CallArguments
{
public:
    struct Split {
        QStringList args;
        bool callForm = false;   // written as name(...)
    };

    static Split split(const QString& line, const QString& commandName);
    // 'text' or "text" without its quotes (doubled quotes undone); false when
    // the text is not one quoted literal.
    static bool unquote(const QString& text, QString* inner);
};
