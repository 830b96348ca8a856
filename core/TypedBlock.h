#pragma once
#include <QList>
#include <QString>
#include <QStringList>

// One typed line (or script text) cut into statements and blocks. Every
// statement, at top level or inside a block, later runs as if typed alone.
struct TypedStatement {
    QString text;           // without its separator, comments removed
    bool suppressed = false; // ended in ';'
    int line = 1;           // 1-based line of the text where it starts
};

struct TypedBlock {
    // Break, Continue and Return are the loop and script words alone.
    enum class Kind { Statement, If, While, For, Switch, Try, Break, Continue, Return };
    Kind kind = Kind::Statement;
    TypedStatement statement;   // Kind::Statement; of a block, its opening statement
    QString source;             // the block as typed, for the history
    // If: one condition per branch (an else branch has none, hasElse).
    // While: the condition. For: the range. Switch: the subject, then one
    // value text per case (otherwise has none, hasElse).
    QStringList heads;
    QString variable;           // For: the loop variable; Try: the catch name
    QList<QList<TypedBlock>> bodies;
    bool hasElse = false;
};

class TypedBlockParser
{
public:
    // Statements at ',', ';' and line breaks outside quotes and brackets
    // (inside brackets a line break ends a row); '%' outside quotes starts a
    // comment, lines between "%{" and "%}" are comments, '...' continues on
    // the next line.
    static QList<TypedStatement> split(const QString& text);
    // The statements grouped into blocks; false (with *error) when a block
    // is not closed or a closing word has no block.
    static bool parse(const QString& text, QList<TypedBlock>* blocks, QString* error);
    // Whether the text opens more blocks than it closes: a block typed over
    // several lines of the window is still waiting for its 'end'.
    static bool awaitsEnd(const QString& text);
    // Whether a statement opens a block, or closes one with its end word.
    static bool opensBlock(const QString& statement);
    static bool closesBlock(const QString& statement);

private:
    struct Cursor;
    static QList<TypedStatement> splitText(const QString& text);
    static bool parseList(Cursor& c, QList<TypedBlock>* out, const QStringList& stops, QString* error);
    static bool parseBlock(Cursor& c, TypedBlock* block, QString* error);
};
