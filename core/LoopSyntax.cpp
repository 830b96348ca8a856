/*
 * Answers questions about nodes of a parsed syntax tree for a compiler of loops: is this a plain
 * name, a literal number, a row of numbers, a handle written in place, and what does a statement
 * name and assign. Each method is static and keeps no state; a node is an index into the tree, and
 * children are walked from `first` along `next` until a negative index. Since the tree drops
 * blanks and commas, several checks go back to source offsets to see what was typed between nodes.
 * A form that isn't taken gives false, an empty string or -1.
 */
#include "core/LoopSyntax.h"

#include "core/SyntaxLiteral.h"

#include <QVariant>

#include <algorithm>

namespace {

// ASCII letters only: QChar's own letter test would also let accented and non-Latin letters
// through.
bool isNameStart(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c == u'_';
}

bool isNameChar(QChar c)
{
    return isNameStart(c) || (c >= u'0' && c <= u'9');
}

// One past the node's last character: offset 4 with length 3 gives 7.
int endOf(const SyntaxTree& tree, int node)
{
    const SourceRange& r = tree.node(node).range;
    return r.offset + r.length;
}

SyntaxKind kindOf(const SyntaxTree& tree, int node)
{
    return tree.node(node).kind;
}

} // namespace

bool LoopSyntax::isPlainName(QStringView text)
{
    // The emptiness test must come first, as front() needs at least one character.
    return !text.isEmpty() && isNameStart(text.front()) && std::all_of(text.begin(), text.end(), isNameChar);
}

bool LoopSyntax::numberValue(const SyntaxTree& tree, int node, double* value)
{
    if (kindOf(tree, node) != SyntaxKind::Number)
        return false;
    const QVariant v = SyntaxLiteral::valueOf(tree, node);
    if (v.typeId() != QMetaType::Double)
        return false;
    *value = v.toDouble();
    return true;
}

// Works from the outside in: the outermost node of `p.q.r` is the field r, whose first child is
// `p.q`. An empty result at any depth makes the whole chain empty.
QString LoopSyntax::nameOf(const SyntaxTree& tree, int node)
{
    const SyntaxKind kind = kindOf(tree, node);
    if (kind == SyntaxKind::Name)
        return isPlainName(tree.text(node)) ? tree.text(node).toString() : QString();
    if (kind != SyntaxKind::Field)
        return QString();
    const int object = tree.node(node).first;
    const QString base = nameOf(tree, object);
    // The dot touches the name before it and the field after it.
    const QStringView field = tree.text(node);
    // Exactly one character, the dot, may lie between object and field. In `p.q` the object ends
    // at 1 and the field starts at 2, which is 1 + 1; in `p .q` or `p. q` it starts at 3 and the
    // chain is refused.
    if (base.isEmpty() || !isPlainName(field) || tree.node(node).textAt != endOf(tree, object) + 1)
        return QString();
    return base + u'.' + field.toString();
}

QString LoopSyntax::quotedName(const SyntaxTree& tree, int node)
{
    if (kindOf(tree, node) != SyntaxKind::Text || tree.node(node).doubleQuoted)
        return QString();
    const QStringView quoted = tree.text(node);
    const QStringView inside = quoted.size() >= 2 ? quoted.mid(1, quoted.size() - 2) : QStringView();
    return isPlainName(inside) ? inside.toString() : QString();
}

int LoopSyntax::leadingCall(const SyntaxTree& tree, int node)
{
    // The node last stepped down from, so that the end of the walk can tell how the leading name
    // is used.
    int parent = -1;
    for (;;) {
        switch (kindOf(tree, node)) {
        case SyntaxKind::Binary: case SyntaxKind::Postfix: case SyntaxKind::Range: case SyntaxKind::Index:
        case SyntaxKind::Field: case SyntaxKind::DynamicField:
            parent = node;
            node = tree.node(node).first;
            // Goes on with the for loop; the default case leaves only the switch, and the break
            // after it ends the walk.
            continue;
        default:
            break;
        }
        break;
    }
    // Only the node directly above the name counts: `f(1) + 2` goes Binary, Index, f and returns
    // the Index, while `a.b(1)` has a Field above a and gives -1.
    const bool called = parent >= 0 && kindOf(tree, parent) == SyntaxKind::Index && tree.node(parent).first == node;
    return kindOf(tree, node) == SyntaxKind::Name && called ? parent : -1;
}

// Inside a handle written in place the general way's own reading is kept
// for texts, transposes, brackets and other handles.
bool LoopSyntax::plainHandleNode(const SyntaxTree& tree, int node)
{
    switch (kindOf(tree, node)) {
    case SyntaxKind::Text: case SyntaxKind::Postfix: case SyntaxKind::Matrix: case SyntaxKind::Row:
    case SyntaxKind::CellList: case SyntaxKind::AnonymousHandle: case SyntaxKind::NamedHandle:
        return false;
    default:
        break;
    }
    // One refused node at any depth refuses the whole body.
    for (int c = tree.node(node).first; c >= 0; c = tree.node(c).next) {
        if (!plainHandleNode(tree, c))
            return false;
    }
    return true;
}

bool LoopSyntax::handleInPlace(const SyntaxTree& tree, int node, QStringList* parameters, QString* body)
{
    if (kindOf(tree, node) != SyntaxKind::AnonymousHandle || tree.node(node).count == 0)
        return false;
    // The last child is the body and those before it are the parameters, hence the loop that stops
    // at `last`. `parameters` is already filled when the body is refused, so callers may use it
    // only on true.
    const int last = tree.node(node).last;
    parameters->clear();
    for (int c = tree.node(node).first; c != last; c = tree.node(c).next)
        *parameters << (kindOf(tree, c) == SyntaxKind::Tilde ? QStringLiteral("~") : tree.text(c).toString());
    if (!plainHandleNode(tree, last))
        return false;
    // A handle with no parameters is one of x, as handles are read.
    if (parameters->isEmpty())
        *parameters << QStringLiteral("x");
    *body = tree.typed(last).toString();
    return true;
}

QStringView LoopSyntax::between(const SyntaxTree& tree, int from, int to)
{
    // The text comes back untrimmed, because numberRow tells an empty gap from a blank one. The
    // clamp matters: a negative length would make mid() run on to the end of the source.
    return QStringView(tree.source()).mid(from, std::max(0, to - from));
}

bool LoopSyntax::numberRow(const SyntaxTree& tree, int node, std::vector<double>* values)
{
    const SyntaxNode& matrix = tree.node(node);
    // More than one child means several rows.
    if (matrix.kind != SyntaxKind::Matrix || matrix.count > 1)
        return false;
    values->clear();
    // `open` is just past the opening bracket and `close` is on the closing one.
    const int open = matrix.range.offset + 1;
    const int close = endOf(tree, node) - 1;
    if (matrix.count == 0)
        return between(tree, open, close).trimmed().isEmpty();
    int before = open;
    // The matrix's only child is the row; the elements are that row's children.
    for (int e = tree.node(matrix.first).first; e >= 0; e = tree.node(e).next) {
        const SyntaxNode& element = tree.node(e);
        const bool signedNumber = element.kind == SyntaxKind::Unary;
        const int digits = signedNumber ? element.first : e;
        double value = 0.0;
        if (!numberValue(tree, digits, &value))
            return false;
        if (signedNumber) {
            const QStringView sign = tree.text(e);
            // The sign must end where the digits start, so `- 2` is refused, as is any other unary
            // operator.
            if ((sign != u"-" && sign != u"+") || element.textAt + element.textLength != tree.node(digits).range.offset)
                return false;
            value = sign == u"-" ? -value : value;
        }
        // Numbers stand apart; a sign opens one only first or after a comma.
        const QStringView gap = between(tree, before, element.range.offset);
        const QStringView separator = gap.trimmed();
        const bool first = before == open;
        // `[1 2]` passes with a blank gap and `[1, -2]` with a comma. `[1 -2]` fails: its
        // separator is empty but the number is signed. A gap of no characters fails too, as does
        // anything before the first number.
        if (first ? !separator.isEmpty()
                  : gap.isEmpty() || (separator != u"," && (signedNumber || !separator.isEmpty())))
            return false;
        values->push_back(value);
        before = endOf(tree, e);
    }
    // Only blanks may follow the last number, so `[1,]` is refused, unlike the closing comma
    // caseValues accepts.
    return between(tree, before, close).trimmed().isEmpty();
}

bool LoopSyntax::caseValues(const SyntaxTree& tree, int node, std::vector<int>* values)
{
    values->clear();
    const SyntaxNode& cell = tree.node(node);
    if (cell.kind != SyntaxKind::CellList) {
        // A value without braces is its own single entry, whatever its kind.
        values->push_back(node);
        return true;
    }
    if (cell.count > 1)
        return false;
    const int open = cell.range.offset + 1;
    const int close = endOf(tree, node) - 1;
    if (cell.count == 0)
        return true;
    int before = open;
    for (int e = tree.node(cell.first).first; e >= 0; e = tree.node(e).next) {
        const QStringView separator = between(tree, before, tree.node(e).range.offset).trimmed();
        // Blanks alone don't separate here: `{1 2}` has an empty separator and is refused.
        if (before == open ? !separator.isEmpty() : separator != u",")
            return false;
        values->push_back(e);
        before = endOf(tree, e);
    }
    // A comma may close the list.
    const QStringView rest = between(tree, before, close).trimmed();
    return rest.isEmpty() || rest == u",";
}

// Appends in source-tree order and keeps duplicates.
void LoopSyntax::namesIn(const SyntaxTree& tree, int node, QStringList* names)
{
    const SyntaxNode& n = tree.node(node);
    switch (n.kind) {
    case SyntaxKind::Name:
        *names << tree.text(node).toString();
        return;
    case SyntaxKind::End:
        *names << QStringLiteral("end");
        return;
    case SyntaxKind::CommandSyntax:
    case SyntaxKind::Word:
        *names << tree.text(node).toString();
        // Unlike a Name, these go on to their children, which may hold further names.
        break;
    case SyntaxKind::Field:
        // A field's name is no name of the workspace.
        namesIn(tree, n.first, names);
        return;
    default:
        break;
    }
    for (int c = n.first; c >= 0; c = tree.node(c).next)
        namesIn(tree, c, names);
}

QString LoopSyntax::baseName(const SyntaxTree& tree, int node)
{
    // `p.q(3)` steps from Index to Field to the name p. When the innermost node is no Name the
    // result is empty, and callers append it to their targets all the same.
    while (kindOf(tree, node) == SyntaxKind::Index || kindOf(tree, node) == SyntaxKind::Field
           || kindOf(tree, node) == SyntaxKind::DynamicField)
        node = tree.node(node).first;
    return kindOf(tree, node) == SyntaxKind::Name ? tree.text(node).toString() : QString();
}

// The names written in a target of `[a, p.q] = ...` outside its own
// parentheses: each variable, and each field named.
void LoopSyntax::listTargets(const SyntaxTree& tree, int node, QStringList* targets)
{
    // Follows only `first`, so for `p.q(i)` it adds p, then q, and never the subscript i.
    switch (kindOf(tree, node)) {
    case SyntaxKind::Name:
        *targets << tree.text(node).toString();
        return;
    case SyntaxKind::Field:
        listTargets(tree, tree.node(node).first, targets);
        *targets << tree.text(node).toString();
        return;
    case SyntaxKind::Index:
    case SyntaxKind::DynamicField:
        listTargets(tree, tree.node(node).first, targets);
        return;
    default:
        return;
    }
}

// Every name a block assigns, at any depth.
void LoopSyntax::assignedIn(const SyntaxTree& tree, int node, QStringList* targets)
{
    const SyntaxNode& n = tree.node(node);
    if (n.kind == SyntaxKind::Assignment) {
        *targets << baseName(tree, n.first);
    } else if (n.kind == SyntaxKind::MultiAssignment) {
        // The last child is the right-hand side, not a target.
        for (int c = n.first; c != n.last; c = tree.node(c).next)
            listTargets(tree, c, targets);
    } else if (n.kind == SyntaxKind::For) {
        *targets << tree.text(n.first).toString();
    }
    // Runs for every kind of node, so assignments nested in loops and branches are found as well.
    for (int c = n.first; c >= 0; c = tree.node(c).next)
        assignedIn(tree, c, targets);
}

LoopSyntax::Shape LoopSyntax::shapeOf(const SyntaxTree& tree, int statement, const QString& text)
{
    Shape shape;
    namesIn(tree, statement, &shape.names);
    const SyntaxNode& s = tree.node(statement);
    switch (s.kind) {
    case SyntaxKind::Assignment:
        shape.targets << baseName(tree, s.first);
        break;
    case SyntaxKind::MultiAssignment:
        for (int c = s.first; c != s.last; c = tree.node(c).next)
            listTargets(tree, c, &shape.targets);
        break;
    case SyntaxKind::CommandSyntax:
        shape.command = true;
        break;
    case SyntaxKind::ExpressionStatement: {
        // A statement starting with a name not called may be a command
        // (`x -1`): so it is taken when a blank is typed in it.
        const int expression = s.first;
        const int lead = leadingCall(tree, expression);
        // Repeats leadingCall's descent, since its -1 doesn't tell a name that isn't called from
        // an expression that starts with no name at all.
        int first = expression;
        while (kindOf(tree, first) == SyntaxKind::Binary || kindOf(tree, first) == SyntaxKind::Postfix
               || kindOf(tree, first) == SyntaxKind::Range || kindOf(tree, first) == SyntaxKind::Index
               || kindOf(tree, first) == SyntaxKind::Field || kindOf(tree, first) == SyntaxKind::DynamicField)
            first = tree.node(first).first;
        const bool alone = kindOf(tree, expression) == SyntaxKind::Name;
        // `x -1` starts with an uncalled name and holds a blank, so it counts as a command; `x-1`
        // has no blank and `f(1) + 2` starts with a call, so neither does. A lone `x` counts
        // without a blank. Trimming keeps blanks around the statement from deciding.
        shape.command = kindOf(tree, first) == SyntaxKind::Name && lead < 0
                        && (alone || text.trimmed().contains(QLatin1Char(' ')));
        break;
    }
    default:
        // A block standing as one statement: all it assigns.
        assignedIn(tree, statement, &shape.targets);
        break;
    }
    return shape;
}
