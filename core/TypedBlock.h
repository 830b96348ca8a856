#pragma once
#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>

class SyntaxTree;

// One typed line (or script text) cut into statements and blocks. Every
// statement, at top level or inside a block, later runs as if typed alone.
struct TypedStatement {
    TypedStatement() = default;
    TypedStatement(QString typed, bool ended, int at, int opens)
        : text(std::move(typed)), suppressed(ended), line(at), nesting(opens)
    {
    }

    QString text;           // without its separator, comments removed
    bool suppressed = false; // ended in ';'
    int line = 1;           // 1-based line of the text where it starts
    int nesting = 0;        // +1 opens a block, -1 closes one (split only)
    // The statement's node in the reader's tree it was cut from, when kept:
    // it runs from there without being read again.
    std::shared_ptr<const SyntaxTree> tree;
    int node = -1;
};

struct TypedBlock {
    // Break, Continue and Return are the loop and script words alone.
    enum class Kind { Statement, If, While, For, Switch, Try, Break, Continue, Return };
    Kind kind = Kind::Statement;
    // Kind::Statement; of a block, its opening statement (`suppressed`: the
    // block's 'end' was followed by ';')
    TypedStatement statement;
    QString source;             // the block as typed, for the history
    // If: one condition per branch (an else branch has none, hasElse).
    // While: the condition. For: the range. Switch: the subject, then one
    // value text per case (otherwise has none, hasElse).
    QStringList heads;
    QList<int> headNodes;       // each head's node in `tree`, when kept
    QString variable;           // For: the loop variable; Try: the catch name
    QList<QList<TypedBlock>> bodies;
    bool hasElse = false;
    // The block's (or statement's) node in the reader's tree it was cut
    // from; none for a block its runner made up.
    std::shared_ptr<const SyntaxTree> tree;
    int node = -1;
};

// The statements and blocks of a text as the syntax reader (core/SyntaxReader)
// reads it: each text is cut from its node's source range, each line is its
// node's. A text the reader refuses has its syntax error instead.
class TypedBlockParser
{
public:
    // The statements in order, a block's words (`for k = 1:3`, `else`,
    // `case 2`, `end`) each a statement of its own. Where the reader
    // refuses the text, the whole lines before the error's line are cut and
    // the rest is one statement, left for the block reader to refuse.
    static QList<TypedStatement> split(const QString& text);
    // The statements grouped into blocks; false (with *error, naming line
    // and column) on a syntax error.
    static bool parse(const QString& text, QList<TypedBlock>* blocks, QString* error);
    // The same for a reading already made of the whole text.
    static QList<TypedBlock> blocksOf(const std::shared_ptr<const SyntaxTree>& tree);
    // Whether the text stops only for a block not yet closed: a block typed
    // over several lines of the window is still waiting for its 'end'.
    static bool awaitsEnd(const QString& text);

private:
    class Cut;
};
