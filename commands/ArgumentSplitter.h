#pragma once
#include <QString>
#include <QStringList>

class SyntaxTree;

// A command statement's argument texts, as the syntax reader reads the line:
// the words of command syntax ("name a b") or the arguments of a call
// ("name(a, b)"), each as typed with a quoted text's quotes taken off. A
// matrix literal with blanks stays one argument.
class ArgumentSplitter
{
public:
    // Marker that begins the single argument reporting a syntax error: text
    // after the call's ")" or a line the reader refuses.
    static const QString& syntaxErrorMarker();

    // Argument texts of `line` for the command `commandName`.
    static QStringList split(const QString& line, const QString& commandName);

    // The statement with the command word removed, trimmed, one trailing ";"
    // removed.
    static QString argumentText(const QString& line, const QString& commandName);

private:
    static qsizetype commandWordLength(const QString& trimmed, const QString& commandName);
    static bool wordsOf(const SyntaxTree& tree, const QString& line, QStringList* out);
    static QStringList callWords(const SyntaxTree& tree, int expression, const QString& line);
    static QStringList marked(const QString& message);
};
