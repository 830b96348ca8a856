#pragma once

#include <QString>
#include <QStringView>

#include <vector>

// Where a node was typed: its first character (offset from the start of the
// text, 1-based line and column) and its length, so a message can quote it.
struct SourceRange {
    int offset = 0;
    int length = 0;
    int line = 1;
    int column = 1;
};

enum class SyntaxKind : unsigned char {
    // Statements and their parts.
    StatementList,
    ExpressionStatement,  // one child: the expression
    Assignment,           // target (a name, or an index/field chain on one), value
    MultiAssignment,      // targets (or Tilde) ..., value last
    CommandSyntax,        // text: the name; Word children; alternative: the expression reading
    Word,                 // text: one word of a command, quotes kept
    If,                   // IfBranch ..., ElseBranch
    IfBranch,             // condition, body
    ElseBranch,           // body
    For,                  // variable (Name), range, body; text: for or parfor
    While,                // condition, body
    Switch,               // subject, Case ..., Otherwise
    Case,                 // value, body
    Otherwise,            // body
    Try,                  // body, Catch
    Catch,                // text: the catch variable (may be empty); body
    Break,
    Continue,
    Return,
    // Expressions.
    Number,
    Text,                 // text: the literal with its quotes
    Name,
    Colon,                // a lone ':' as an index
    End,                  // 'end' inside an index
    Tilde,                // '~' standing for an output not kept
    Group,                // one child, typed in parentheses
    Binary,               // text: the operator; left, right
    Unary,                // text: the operator; operand
    Postfix,              // text: ' or .'; operand
    Range,                // first, (step,) last
    Index,                // callee, arguments ...
    Field,                // text: the field name; object
    DynamicField,         // object, name expression
    Matrix,               // Row ...
    Row,                  // elements ...
    AnonymousHandle,      // text: the head `@(x, y)`; parameters (Name or Tilde) ..., body last
    NamedHandle,          // text: the function's name
    CellList,             // values in braces: Row ...
};

struct SyntaxNode {
    SyntaxKind kind = SyntaxKind::StatementList;
    bool suppressed = false;    // a statement ended in ';'
    bool doubleQuoted = false;  // a Text typed in double quotes
    int textAt = 0;             // the node's own text (name, operator, literal, word)
    int textLength = 0;
    SourceRange range;          // the whole node as typed
    int first = -1;             // first child, then each child's next sibling
    int last = -1;
    int next = -1;
    int count = 0;              // children
    int alternative = -1;       // CommandSyntax: the same text read as an expression, when it is one
};

// The tree one reading of a text makes. Nodes live in one array and point at
// their children by index, so reading a statement allocates little; texts are
// ranges of the source the tree keeps.
class SyntaxTree {
public:
    SyntaxTree() = default;
    explicit SyntaxTree(const QString& source);

    const QString& source() const { return m_source; }
    int root() const { return m_root; }
    void setRoot(int node) { m_root = node; }
    int size() const { return static_cast<int>(m_nodes.size()); }
    const SyntaxNode& node(int index) const { return m_nodes[static_cast<size_t>(index)]; }
    SyntaxNode& node(int index) { return m_nodes[static_cast<size_t>(index)]; }

    // The node's own text, and the text typed for the whole node.
    QStringView text(int index) const;
    QStringView typed(int index) const;
    // The characters a Text node stands for: quotes dropped, doubled ones single.
    QString textValue(int index) const;
    // The k-th child (-1 past the last).
    int child(int index, int k) const;
    std::vector<int> children(int index) const;

    int add(SyntaxKind kind, const SourceRange& range);
    void setText(int index, int at, int length);
    void append(int parent, int child);
    // Widens the node's range to end where `through` ends.
    void extend(int index, const SourceRange& through);

    // The node printed with every operation in parentheses: the reading made
    // visible (`-2^2` is `(-(2^2))`). Statements one a line, blocks spelled out.
    QString print(int index) const;
    static const char* kindName(SyntaxKind kind);

private:
    void printInto(int index, QString& out) const;
    void printStatement(int index, QString& out) const;
    void printBlock(int index, QString& out) const;
    void printList(int first, QString& out, const char* separator) const;

    QString m_source;
    std::vector<SyntaxNode> m_nodes;
    int m_root = -1;
};
