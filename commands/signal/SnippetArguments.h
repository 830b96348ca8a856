#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

class ConsoleOutput;
class WorkspaceStore;

// Turns a command's argument texts into values before anything reaches
// Python: numbers, matrices, variables and expressions are evaluated
// natively against the console's workspace (leaving no trace in it); quoted
// text is a string; a bare word that names no variable stays a word (the
// option words of command syntax, such as low or symmetric). The values
// then travel as data.
class SnippetArguments
{
public:
    // The argument texts of a statement as the syntax reader reads it,
    // quotes kept (a quoted text is a string, never an expression): the
    // arguments of name(a, b), which may hold blanks (x + 1), or the words of
    // name a b. Text after the closing parenthesis, or a line the reader
    // refuses, gives the splitter's syntax-error marker.
    static QStringList split(const QString& line, const QString& name);

    // False with a message naming the argument that cannot be evaluated.
    static bool evaluate(const QStringList& texts, ConsoleOutput* console, QVariantList* values,
                         QString* error);
    static bool evaluate(const QStringList& texts, WorkspaceStore* workspace, QVariantList* values,
                         QString* error);
    static bool isWord(const QString& text);
};
