#pragma once
#include <QString>
#include <QStringList>

// The argument texts of a command statement, quotes kept: "name(a, b)"
// splits at top-level commas (blanks inside a handle never split it),
// "name a b" at blanks outside quotes and brackets.
class CallArguments
{
public:
    struct Split {
        QStringList args;
        bool callForm = false;   // written as name(...)
    };

    static Split split(const QString& line, const QString& commandName);
    static QStringList splitCommas(const QString& text);
    static QStringList splitBlanks(const QString& text);
    // 'text' or "text" without its quotes (doubled quotes undone); false when
    // the text is not one quoted literal.
    static bool unquote(const QString& text, QString* inner);
};
