#pragma once
#include <QString>
#include <QStringList>

// Splits a command statement into argument texts. Both "name a b" and
// "name(a, b)" work; quotes and (), [], {} protect what they enclose, so a
// matrix literal with blanks stays one argument.
class ArgumentSplitter
{
public:
    // Marker that begins the single argument reporting text after ")".
    static const QString& syntaxErrorMarker();

    // Argument texts of `line` for the command `commandName`.
    static QStringList split(const QString& line, const QString& commandName);

    // The statement with the command word removed, trimmed, one trailing ";"
    // removed.
    static QString argumentText(const QString& line, const QString& commandName);

private:
    static qsizetype commandWordLength(const QString& trimmed, const QString& commandName);
    static QString textAfterClosingParen(const QString& rest);
    static bool enclosedByOuterParens(const QString& rest);
    static QStringList splitTopLevel(const QString& rest);
    static void finishArgument(QString& current, QStringList& out);
};
