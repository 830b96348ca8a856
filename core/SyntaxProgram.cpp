/*
 * Turns a statement text, or one node of a reading already made, into a table, indexed by tree
 * node, of what running it needs. The constructors pick the statement, take() settles command
 * words, statementRuns() sorts out the target, and prepare() walks the expression below, filling
 * m_nodes and m_constants. Two kinds of failure are kept apart: refusing the statement leaves
 * m_statement at -1 with a reason in m_refusal, while marking a node refused lets the statement
 * stand. m_nodes must have its full size before prepare() is called, because the walk indexes it
 * directly and holds references into it.
 */
#include "core/SyntaxProgram.h"

#include "core/SyntaxLiteral.h"
#include "core/NvrValue.h"
#include "core/SyntaxReader.h"
#include "core/SyntaxTypedText.h"

namespace {

// A literal's value, read once: numbers and texts keep their own type
// (true and false count as numbers), a matrix of numbers is a matrix.
EvaluationResult constantResult(const QVariant& v, bool matrix)
{
    EvaluationResult out;
    out.status = Success;
    out.value = v;
    out.nvrValue = NvrValue::fromQVariant(v);
    // The caller says when the value is a matrix. A bool keeps its bool value but is typed as a
    // double.
    if (matrix)
        out.valueType = MatrixType;
    else
        out.valueType = v.metaType().id() == QMetaType::Bool ? DoubleType : valueTypeOf(v);
    return out;
}

}  // namespace

SyntaxProgram::SyntaxProgram(const QString& text)
{
    // Read as the window types it: a pasted prompt dropped, a number and
    // its imaginary unit typed apart joined.
    const QString t = SyntaxTypedText::asRead(text);
    // When asRead changed nothing but the outer blanks the text is read as given, so positions in
    // the tree still match what the caller passed.
    const QString read = t == text.trimmed() ? text : t;
    auto reading = std::make_shared<SyntaxReading>(SyntaxReader::readScript(read));
    if (!reading->ok()) {
        // Blank text is reported as empty, not as a syntax error. m_tree keeps its default empty
        // tree on this path.
        m_refusal = SyntaxTypedText::isBlank(t) ? SyntaxRefusal::of(SyntaxRefusal::Kind::Empty)
                                : SyntaxRefusal::ofFailedReading(read, *reading);
        return;
    }
    // An aliasing pointer: it points at the tree but shares ownership of the whole reading, so the
    // tree lives as long as anyone holds it.
    m_tree = std::shared_ptr<const SyntaxTree>(reading, &reading->tree);
    const int root = m_tree->root();
    // A text of separators alone, such as a lone semicolon, reads without error but gives a list
    // with no statement.
    if (root < 0 || m_tree->node(root).kind != SyntaxKind::StatementList || m_tree->node(root).count == 0) {
        refuseStatement(SyntaxRefusal::Kind::Empty);
        return;
    }
    const int statement = m_tree->node(root).first;
    // Several statements, or a block, run as a list from this reading.
    if (m_tree->node(root).count > 1 || isBlock(m_tree->node(statement).kind)) {
        // m_nodes stays empty for a list, so word(), typed() and the other lookups by node must
        // not be called on it.
        m_list = true;
        return;
    }
    take(statement);
}

SyntaxProgram::SyntaxProgram(std::shared_ptr<const SyntaxTree> tree, int node) : m_tree(std::move(tree))
{
    // A block or an index outside the tree leaves the object without a statement, and no refusal
    // reason is set.
    if (!m_tree || node < 0 || node >= m_tree->size() || isBlock(m_tree->node(node).kind))
        return;
    switch (m_tree->node(node).kind) {
    case SyntaxKind::ExpressionStatement:
    case SyntaxKind::Assignment:
    case SyntaxKind::MultiAssignment:
    case SyntaxKind::CommandSyntax:
        take(node);
        return;
    default:
        break;
    }
    // A block's head: the expression alone.
    m_nodes.resize(size_t(m_tree->size()));
    // prepare() does not record the typed text for some kinds, a binary operator among them, so
    // the head's own text is set here.
    m_nodes[size_t(node)].typed = typedText(node);
    if (!prepare(node, 0)) {
        refuseStatement(SyntaxRefusal::Kind::TooDeep);
        return;
    }
    // A head has no ExpressionStatement around it to unwrap, so statement and value are the same
    // node.
    m_statement = node;
    m_value = node;
}

// Break, Continue and Return count as blocks too, so even a lone break goes to the block route
// instead of being taken as a statement.
bool SyntaxProgram::isBlock(SyntaxKind kind)
{
    switch (kind) {
    case SyntaxKind::If:
    case SyntaxKind::For:
    case SyntaxKind::While:
    case SyntaxKind::Switch:
    case SyntaxKind::Try:
    case SyntaxKind::Break:
    case SyntaxKind::Continue:
    case SyntaxKind::Return:
        return true;
    default:
        return false;
    }
}

void SyntaxProgram::take(int statement)
{
    // One slot for each tree node, sized once. prepareIndex() keeps a reference to its slot while
    // it recurses, and a resize during the walk would leave that reference dangling.
    m_nodes.resize(size_t(m_tree->size()));
    // Words the window would read as a command (`s . a = 1`) are an
    // assignment here, as every text the evaluator is given.
    const SyntaxNode& first = m_tree->node(statement);
    if (first.kind == SyntaxKind::CommandSyntax && first.alternative >= 0
        && (m_tree->node(first.alternative).kind == SyntaxKind::Assignment
            || m_tree->node(first.alternative).kind == SyntaxKind::MultiAssignment))
        statement = first.alternative;
    else if (first.kind == SyntaxKind::CommandSyntax && first.alternative >= 0)
        // Words given to the evaluator are the expression they also read as
        // (`e -1` with e a variable); command syntax is the window's to run.
        statement = first.alternative;
    // Only command syntax with no second reading is left here, such as hold on; for x -1 the
    // alternative was taken above.
    if (m_tree->node(statement).kind == SyntaxKind::CommandSyntax) {
        refuseStatement(SyntaxRefusal::Kind::Unparsable, typedText(statement));
        return;
    }
    if (!statementRuns(statement))
        return;
    // Set only after everything is prepared, since runs() tests it and a refused statement must
    // keep -1.
    m_statement = statement;
    // An assignment leaves m_value at -1.
    if (m_tree->node(statement).kind == SyntaxKind::ExpressionStatement)
        m_value = m_tree->node(statement).first;
}

bool SyntaxProgram::statementRuns(int statement)
{
    const SyntaxNode& s = m_tree->node(statement);
    if (s.kind == SyntaxKind::ExpressionStatement) {
        if (prepare(s.first, 0))
            return true;
        refuseStatement(SyntaxRefusal::Kind::TooDeep);
        return false;
    }
    if (s.kind == SyntaxKind::MultiAssignment)
        return prepareOutputs(statement);
    if (s.kind != SyntaxKind::Assignment || s.count != 2) {
        refuseStatement(SyntaxRefusal::Kind::Unparsable, typedText(statement));
        return false;
    }
    // The target comes first and the value second, in the order SyntaxReader::assignment() appends
    // them.
    const int target = s.first;
    const int value = m_tree->node(target).next;
    m_nodes[size_t(value)].typed = typedText(value);
    // x(1)(2) = v and s.(n) = v end here, refused with the target's text.
    if (!prepareTarget(target)) {
        refuseStatement(SyntaxRefusal::Kind::InvalidName, typedText(target));
        return false;
    }
    // With x = v and x(k) = v a value nested too deep refuses the whole statement. With the other
    // targets only the value node is marked, and it fails when it is reached.
    if (m_target == Target::Name || m_target == Target::Index) {
        if (prepare(value, 0))
            return true;
        refuseStatement(SyntaxRefusal::Kind::TooDeep);
        return false;
    }
    m_treeOnly = true;
    prepareOrRefuse(value, 0);
    return true;
}

void SyntaxProgram::refuseStatement(SyntaxRefusal::Kind kind, const QString& text)
{
    m_refusal = SyntaxRefusal::of(kind, text);
}

void SyntaxProgram::prepareOrRefuse(int node, int depth)
{
    // Recorded before prepare(), which may stop at once for depth and leave the failing node
    // without its text.
    m_nodes[size_t(node)].typed = typedText(node);
    if (!prepare(node, depth))
        m_nodes[size_t(node)].refused = true;
}

bool SyntaxProgram::refuse(int node)
{
    // The result is true because the node has been dealt with; false would tell the callers of
    // prepare() that the nesting is too deep.
    m_nodes[size_t(node)].typed = typedText(node);
    m_nodes[size_t(node)].refused = true;
    return true;
}

bool SyntaxProgram::prepareTarget(int target)
{
    const SyntaxNode& t = m_tree->node(target);
    if (t.kind == SyntaxKind::Name) {
        m_target = Target::Name;
        m_nodes[size_t(target)].word = m_tree->text(target).toString();
        return true;
    }
    int fields = 0;
    int indexes = 0;
    // s.a(k) counts one field and one index, x(k) one index alone, and s.a.b two fields alone.
    if (!chainShape(target, &fields, &indexes))
        return false;
    m_nodes[size_t(target)].typed = typedText(target);
    if (fields == 0) {
        // x(k) = v on a name; x(1)(2) = v by its text.
        m_target = Target::Index;
        return indexes == 1 && prepareIndexTarget(target);
    }
    if (indexes == 0) {
        m_target = Target::Fields;
        return prepareField(target);
    }
    // Only a single index at the very end fits: s.a(1).b has its index in the middle and s.a(1)(2)
    // has two.
    if (t.kind != SyntaxKind::Index || indexes != 1) {
        m_target = Target::BadChain;
        return true;
    }
    // s.a(k) = v: the field path, then the parts of the one index.
    m_target = Target::FieldIndex;
    // t is the index, so t.first is the path s.a and the siblings after it are the parts of the
    // index.
    prepareField(t.first);
    for (int c = m_tree->node(t.first).next; c >= 0; c = m_tree->node(c).next)
        prepareOrRefuse(c, 1);
    return true;
}

bool SyntaxProgram::prepareOutputs(int statement)
{
    // [a, ~, b] = v; fields and indexes among the outputs go by the text.
    m_treeOnly = true;
    const std::vector<int> parts = m_tree->children(statement);
    // The last child is the value, so the loop stops one short: [a, ~, b] = v has four children
    // and three are looked at.
    for (size_t k = 0; k + 1 < parts.size(); ++k) {
        const SyntaxKind kind = m_tree->node(parts[k]).kind;
        if (kind != SyntaxKind::Name && kind != SyntaxKind::Tilde) {
            m_target = Target::BadOutputs;
            return true;
        }
        m_nodes[size_t(parts[k])].word =
            kind == SyntaxKind::Name ? m_tree->text(parts[k]).toString() : QStringLiteral("~");
    }
    m_target = Target::Outputs;
    prepareOrRefuse(parts.back(), 0);
    return true;
}

bool SyntaxProgram::chainShape(int node, int* fields, int* indexes) const
{
    *fields = 0;
    *indexes = 0;
    for (int at = node;;) {
        const SyntaxNode& n = m_tree->node(at);
        if (n.kind == SyntaxKind::Field) {
            ++*fields;
        } else if (n.kind == SyntaxKind::Index) {
            // An index closed by anything but a round bracket, such as x{1}, is no step of a
            // chain.
            if (!m_tree->typed(at).trimmed().endsWith(u')'))
                return false;
            ++*indexes;
        } else {
            // The counts are complete only when this is true. A bare name gives true with both at
            // zero.
            return n.kind == SyntaxKind::Name;
        }
        at = n.first;
    }
}

QString SyntaxProgram::typedText(int node) const
{
    return m_tree->typed(node).trimmed().toString();
}

// False means only that the nesting passed kMaxDepth: depth 120 is still accepted, 121 is not. A
// node that cannot be read as a value is marked refused and the result is still true, so callers
// must test both where it matters.
bool SyntaxProgram::prepare(int node, int depth)
{
    if (depth > kMaxDepth)
        return false;
    Node& out = m_nodes[size_t(node)];
    switch (m_tree->node(node).kind) {
    case SyntaxKind::Number:
    case SyntaxKind::Text:
        return readConstant(node) || refuse(node);
    case SyntaxKind::Name:
        out.word = m_tree->text(node).toString();
        return true;
    case SyntaxKind::End:
    case SyntaxKind::AnonymousHandle:
    case SyntaxKind::NamedHandle:
        out.typed = typedText(node);
        return true;
    case SyntaxKind::Colon:
    case SyntaxKind::DynamicField:
        // In x(:) the colon's own slot is marked, not that of the index around it.
        return refuse(node);
    case SyntaxKind::Group:
        // A bracketed group counts toward the depth although it stores no word of its own.
        return prepare(m_tree->node(node).first, depth + 1);
    case SyntaxKind::Unary:
    case SyntaxKind::Postfix:
    case SyntaxKind::Binary:
    case SyntaxKind::Range:
        return prepareOperands(node, depth);
    case SyntaxKind::Index:
        return prepareIndex(node, depth);
    case SyntaxKind::Field:
        return prepareField(node, depth);
    case SyntaxKind::Matrix:
        return prepareMatrix(node, depth);
    default:
        return refuse(node);
    }
}

bool SyntaxProgram::prepareOperands(int node, int depth)
{
    // A long chain (1+1+...+1) leans left: its left spine is followed in a
    // loop, so only its right operands nest.
    int at = node;
    // For 1+2+3 the outer node stores its + and prepares 3, the inner one stores its + and
    // prepares 2, and the loop ends on 1. Each operand is prepared at depth + 1, however long the
    // chain.
    while (m_tree->node(at).kind == SyntaxKind::Binary) {
        m_nodes[size_t(at)].word = m_tree->text(at).toString();
        if (!prepare(m_tree->node(at).last, depth + 1))
            return false;
        at = m_tree->node(at).first;
    }
    // Only a walked binary chain moves at away from node; a unary, postfix or range node goes on
    // below.
    if (at != node)
        return prepare(at, depth + 1);
    const SyntaxNode& n = m_tree->node(node);
    m_nodes[size_t(node)].word = m_tree->text(node).toString();
    if (n.kind == SyntaxKind::Range) {
        // Two parts are a:b, three are a:s:b.
        if (n.count < 2 || n.count > 3)
            return refuse(node);
        m_nodes[size_t(node)].typed = typedText(node);
        for (int c = n.first; c >= 0; c = m_tree->node(c).next) {
            m_nodes[size_t(c)].typed = typedText(c);
            if (!prepare(c, depth + 1))
                return false;
        }
        return true;
    }
    return prepare(n.first, depth + 1);
}

bool SyntaxProgram::prepareIndex(int node, int depth)
{
    Node& out = m_nodes[size_t(node)];
    out.typed = typedText(node);
    const int callee = m_tree->node(node).first;
    // A callee that is no name is accepted only in a chain with a field, such as s.a(2). x(1)(2)
    // and x{1} are marked refused.
    if (m_tree->node(callee).kind != SyntaxKind::Name || !out.typed.endsWith(u')')) {
        int fields = 0;
        int indexes = 0;
        if (chainShape(node, &fields, &indexes) && fields > 0)
            return prepareChain(node, depth);
        out.refused = true;
        return true;
    }
    out.word = m_tree->text(callee).toString();
    const int open = out.typed.indexOf(u'(', m_tree->typed(callee).size());
    if (open < 0) {
        out.refused = true;
        return true;
    }
    // For x (2, 3) the bracket is at 2 and the size is 8, so mid(3, 4) takes the text 2, 3. For
    // x() the length is 0 and inner is empty.
    out.inner = out.typed.mid(open + 1, out.typed.size() - open - 2).trimmed();
    for (int c = m_tree->node(callee).next; c >= 0; c = m_tree->node(c).next) {
        m_nodes[size_t(c)].typed = typedText(c);
        if (!prepare(c, depth + 1))
            return false;
    }
    return true;
}

bool SyntaxProgram::prepareIndexTarget(int target)
{
    // prepareIndex() also returns true for an index it marked refused, and such an index cannot be
    // written to.
    return prepareIndex(target, 0) && !m_nodes[size_t(target)].refused;
}

bool SyntaxProgram::prepareField(int node, int depth)
{
    // s.a.b on a name; a chain holding indexes too is read step by step.
    Node& out = m_nodes[size_t(node)];
    out.typed = typedText(node);
    int at = node;
    // Going down s.a.b, the slots of b and a get their words here and s gets its own below.
    while (m_tree->node(at).kind == SyntaxKind::Field) {
        m_nodes[size_t(at)].word = m_tree->text(at).toString();
        at = m_tree->node(at).first;
    }
    if (m_tree->node(at).kind == SyntaxKind::Name) {
        m_nodes[size_t(at)].word = m_tree->text(at).toString();
        return true;
    }
    int fields = 0;
    int indexes = 0;
    if (chainShape(node, &fields, &indexes))
        return prepareChain(node, depth);
    out.refused = true;
    return true;
}

bool SyntaxProgram::prepareChain(int node, int depth)
{
    // A plain path s.a.b returns from prepareField() before it gets here, so reading one does not
    // set this flag.
    m_treeOnly = true;
    m_nodes[size_t(node)].chain = true;
    // For s.f(2) the walk prepares 2, stores f, then stores s and ends; for x(2).f it stores f and
    // hands x(2) to prepareIndex(). The callers have checked with chainShape() that a name stands
    // at the bottom, which is what ends the loop.
    for (int at = node;;) {
        const SyntaxNode& n = m_tree->node(at);
        m_nodes[size_t(at)].typed = typedText(at);
        if (n.kind == SyntaxKind::Field) {
            m_nodes[size_t(at)].word = m_tree->text(at).toString();
        } else if (n.kind == SyntaxKind::Index && m_tree->node(n.first).kind == SyntaxKind::Name) {
            // The first step on the name: a variable indexed or a call.
            if (!prepareIndex(at, depth + 1))
                m_nodes[size_t(at)].refused = true;
            return true;
        } else if (n.kind == SyntaxKind::Index) {
            for (int c = m_tree->node(n.first).next; c >= 0; c = m_tree->node(c).next)
                prepareOrRefuse(c, depth + 1);
        } else {
            m_nodes[size_t(at)].word = m_tree->text(at).toString();
            return true;
        }
        at = n.first;
    }
}

bool SyntaxProgram::prepareMatrix(int node, int depth)
{
    m_nodes[size_t(node)].typed = typedText(node);
    for (int row = m_tree->node(node).first; row >= 0; row = m_tree->node(row).next) {
        for (int e = m_tree->node(row).first; e >= 0; e = m_tree->node(e).next) {
            m_nodes[size_t(e)].typed = typedText(e);
            if (!prepare(e, depth + 1))
                return false;
        }
    }
    NVRMatrixDouble numbers;
    // [1 -2; 3 4] becomes one stored matrix, while [1 x] keeps constant at -1 and has only its
    // elements, prepared above.
    if (SyntaxLiteral::numberMatrix(*m_tree, node, &numbers)) {
        // A position is stored, not a pointer, because a later push_back may move the results.
        m_nodes[size_t(node)].constant = int(m_constants.size());
        m_constants.push_back(constantResult(QVariant::fromValue(std::move(numbers)), true));
    }
    return true;
}

bool SyntaxProgram::readConstant(int node)
{
    const QVariant literal = SyntaxLiteral::valueOf(*m_tree, node);
    // Nothing is stored for an invalid value, and prepare() then marks the node refused.
    if (!literal.isValid())
        return false;
    m_nodes[size_t(node)].constant = int(m_constants.size());
    m_constants.push_back(constantResult(literal, false));
    return true;
}
