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

    // A command statement as the reader reads it.
    struct Reading {
        QStringList words;     // quotes kept: the words, or the call's arguments
        QStringList pieces;    // command syntax cut at commas only (`quad x + 1, 0, 1`)
        bool callForm = false; // name(...)
        QString trailing;      // typed after the call's ")", trimmed
        QString refusal;       // the reader's syntax error, worded
    };
    static Reading read(const QString& line, const QString& commandName);

    // While the session runs a statement of a reading as a command, a line
    // that is the statement's text takes its words from the statement's
    // node instead of being read again.
    class StatementScope
    {
    public:
        StatementScope(const SyntaxTree& tree, int node, const QString& text);
        ~StatementScope();
        StatementScope(const StatementScope&) = delete;
        StatementScope& operator=(const StatementScope&) = delete;

    private:
        friend class ArgumentSplitter;
        const SyntaxTree& m_tree;
        int m_node;
        const QString& m_text;
        const StatementScope* m_outer;
    };

    // Argument texts of `line` for the command `commandName`, quotes taken
    // off; a refused line gives the syntax-error marker.
    static QStringList split(const QString& line, const QString& commandName);

    // The one argument carrying the marker and the message.
    static QStringList marked(const QString& message);

    // The statement with the command word removed, trimmed, one trailing ";"
    // removed.
    static QString argumentText(const QString& line, const QString& commandName);

private:
    static qsizetype commandWordLength(const QString& trimmed, const QString& commandName);
    static bool wordsOf(const SyntaxTree& tree, const QString& line, Reading* out);
    // The words of statement `statement`; the statements after it give more
    // when `siblings`. A call's trailing text ends at `end` of the source.
    static bool statementWords(const SyntaxTree& tree, int statement, bool siblings, int end, Reading* out);
    // A call's arguments; its trailing text is `text` from the call's end to `end`.
    static void callWords(const SyntaxTree& tree, int expression, const QString& text, int end, Reading* out);
};
