#pragma once

#include "core/EvaluationResult.h"
#include "core/SyntaxRefusal.h"
#include "core/SyntaxTree.h"

#include <QString>

#include <memory>
#include <vector>

// One statement text read once for the tree route: the reader's tree, the
// statement it runs, and what each node needs at run time (a name, an
// operator, its typed text, a literal's value), made when the text is first
// seen. A text the route does not run (command syntax, a chain of indexes
// without a field, a cell list) has no statement; a list or a block keeps
// its reading for the block route.
class SyntaxProgram {
public:
    explicit SyntaxProgram(const QString& text);
    // One statement of a reading already made (a list's, a block's), or
    // an expression of it (a block's head), run as a statement of it alone.
    SyntaxProgram(std::shared_ptr<const SyntaxTree> tree, int node);

    // What an assignment writes to.
    enum class Target {
        None,        // an expression statement
        Name,        // x = v
        Index,       // x(k) = v
        Fields,      // s.a.b = v
        FieldIndex,  // s.a(k) = v
        BadChain,    // s(2).f = v, s.a(1).b = v: refused before anything runs
        Outputs,     // [a, ~, b] = v
        BadOutputs   // [s.a, x(2)] = v: refused before anything runs
    };

    bool runs() const { return m_statement >= 0; }
    // Why a text that is no list does not run (Kind::None when it runs).
    const SyntaxRefusal& refusal() const { return m_refusal; }
    // The text read is several statements or a block: it runs as a list
    // from this reading (sharedTree).
    bool isList() const { return m_list; }
    const SyntaxTree& tree() const { return *m_tree; }
    const std::shared_ptr<const SyntaxTree>& sharedTree() const { return m_tree; }
    int statement() const { return m_statement; }
    // Of a statement without a target, the expression it shows.
    int value() const { return m_value; }
    Target target() const { return m_target; }
    // Whether the statement holds what only this route runs (several
    // outputs, a path of fields assigned, a chain of fields and indexes).
    bool treeOnly() const { return m_treeOnly; }

    // A name's name, an operator, a field's name; for an index of a name,
    // the callee's name.
    const QString& word(int node) const { return m_nodes[size_t(node)].word; }
    // The node as typed, blanks around it dropped.
    const QString& typed(int node) const { return m_nodes[size_t(node)].typed; }
    // For an index of a name: the text between its parentheses.
    const QString& inner(int node) const { return m_nodes[size_t(node)].inner; }
    // A number, a quoted text or a matrix of numbers, read once.
    const EvaluationResult* constant(int node) const
    {
        const int k = m_nodes[size_t(node)].constant;
        return k < 0 ? nullptr : &m_constants[size_t(k)];
    }
    // Whether the node is what the language here does not read as a value
    // (a dynamic field, a lone colon, indexes on a group or on an index, a
    // list in braces): it fails with its text when it is reached.
    bool refused(int node) const { return m_nodes[size_t(node)].refused; }
    // Whether the node is a chain of fields and indexes on a name holding
    // both (s.f(2), x(2).f), read step by step.
    bool chain(int node) const { return m_nodes[size_t(node)].chain; }

    // Deeper nesting is refused: the walk recurses over it.
    static constexpr int kMaxDepth = 120;

private:
    struct Node {
        QString word;
        QString typed;
        QString inner;
        int constant = -1;
        bool refused = false;
        bool chain = false;
    };

    static bool isBlock(SyntaxKind kind);
    void take(int statement);
    bool statementRuns(int statement);
    bool prepare(int node, int depth);
    bool prepareOperands(int node, int depth);
    bool prepareIndex(int node, int depth);
    bool prepareIndexTarget(int target);
    bool prepareField(int node, int depth = 0);
    bool prepareChain(int node, int depth);
    bool prepareTarget(int target);
    bool prepareOutputs(int statement);
    // A value or an index part that cannot be walked fails when reached.
    void prepareOrRefuse(int node, int depth);
    bool refuse(int node);
    void refuseStatement(SyntaxRefusal::Kind kind, const QString& text = QString());
    // Counts the field and index steps down to a name: false when the
    // chain stands on anything else.
    bool chainShape(int node, int* fields, int* indexes) const;
    bool prepareMatrix(int node, int depth);
    bool readConstant(int node);
    QString typedText(int node) const;

    std::shared_ptr<const SyntaxTree> m_tree = std::make_shared<const SyntaxTree>();
    int m_statement = -1;
    int m_value = -1;
    bool m_list = false;
    Target m_target = Target::None;
    bool m_treeOnly = false;
    std::vector<Node> m_nodes;
    std::vector<EvaluationResult> m_constants;
    SyntaxRefusal m_refusal;
};
