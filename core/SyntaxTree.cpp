/*
 * Holds the parse tree as one array of nodes and prints it back as text. A node comes from add
 * unattached and joins its parent through append; links are array indexes with -1 for none, and
 * node texts are ranges of the stored source. Printing starts at print and passes through up to
 * three switches, in printInto, printStatement and printBlock, which call back into printInto for
 * the children.
 */
#include "core/SyntaxTree.h"

SyntaxTree::SyntaxTree(const QString& source) : m_source(source)
{
    // About one node every three characters of a typical statement.
    m_nodes.reserve(static_cast<size_t>(source.size() / 3 + 8));
}

// The view points into the tree's own source string, so it must not outlive the tree.
QStringView SyntaxTree::text(int index) const
{
    const SyntaxNode& n = node(index);
    return QStringView(m_source).mid(n.textAt, n.textLength);
}

QStringView SyntaxTree::typed(int index) const
{
    const SyntaxNode& n = node(index);
    return QStringView(m_source).mid(n.range.offset, n.range.length);
}

// Strips one quote at each end, then halves doubled quotes of the node's own kind: 'it''s' becomes
// it's, while "it''s" keeps both. A text under two characters cannot hold both quotes and gives an
// empty string.
QString SyntaxTree::textValue(int index) const
{
    const QStringView t = text(index);
    if (t.size() < 2)
        return QString();
    const QString quote = node(index).doubleQuoted ? QStringLiteral("\"") : QStringLiteral("'");
    QString value = t.mid(1, t.size() - 2).toString();
    return value.replace(quote + quote, quote);
}

int SyntaxTree::child(int index, int k) const
{
    int c = node(index).first;
    while (c >= 0 && k-- > 0)
        c = node(c).next;
    return c;
}

std::vector<int> SyntaxTree::children(int index) const
{
    std::vector<int> out;
    out.reserve(static_cast<size_t>(node(index).count));
    for (int c = node(index).first; c >= 0; c = node(c).next)
        out.push_back(c);
    return out;
}

// The node's own text starts as its whole range, so setText is needed only where the two differ.
// The push may move the array and leave references taken from node() dangling, so keep indexes
// across calls.
int SyntaxTree::add(SyntaxKind kind, const SourceRange& range)
{
    SyntaxNode n;
    n.kind = kind;
    n.range = range;
    n.textAt = range.offset;
    n.textLength = range.length;
    m_nodes.push_back(n);
    return size() - 1;
}

void SyntaxTree::setText(int index, int at, int length)
{
    node(index).textAt = at;
    node(index).textLength = length;
}

// A node has a single next link, so it can stand in one child list only. It must arrive with next
// still -1, or the parent's list would run on into its old siblings.
void SyntaxTree::append(int parent, int child)
{
    SyntaxNode& p = node(parent);
    if (p.last >= 0)
        node(p.last).next = child;
    else
        p.first = child;
    p.last = child;
    ++p.count;
}

void SyntaxTree::extend(int index, const SourceRange& through)
{
    SourceRange& r = node(index).range;
    // The range only grows: at offset 4 with length 3, a through at offset 9 with length 2 gives 9
    // + 2 - 4 = 7. The start, line and column stay.
    r.length = std::max(r.length, through.offset + through.length - r.offset);
}

QString SyntaxTree::print(int index) const
{
    QString out;
    if (index >= 0)
        printInto(index, out);
    return out;
}

void SyntaxTree::printList(int first, QString& out, const char* separator) const
{
    for (int c = first; c >= 0; c = node(c).next) {
        printInto(c, out);
        if (node(c).next >= 0)
            out += QLatin1String(separator);
    }
}

void SyntaxTree::printInto(int index, QString& out) const
{
    const SyntaxNode& n = node(index);
    switch (n.kind) {
    case SyntaxKind::Number:
    case SyntaxKind::Text:
    case SyntaxKind::Name:
    case SyntaxKind::Word:
        out += text(index);
        return;
    case SyntaxKind::Colon: out += QLatin1Char(':'); return;
    case SyntaxKind::End: out += QLatin1String("end"); return;
    case SyntaxKind::Tilde: out += QLatin1Char('~'); return;
    // Typed parentheses are dropped, since an operation inside prints its own: (a + b) stays (a +
    // b), but (a) becomes a.
    case SyntaxKind::Group: printInto(n.first, out); return;
    case SyntaxKind::Binary:
        out += QLatin1Char('(');
        printInto(n.first, out);
        out += QLatin1Char(' ') + text(index).toString() + QLatin1Char(' ');
        printInto(n.last, out);
        out += QLatin1Char(')');
        return;
    case SyntaxKind::Unary:
        out += QLatin1Char('(') + text(index).toString();
        printInto(n.first, out);
        out += QLatin1Char(')');
        return;
    case SyntaxKind::Postfix:
        out += QLatin1Char('(');
        printInto(n.first, out);
        out += text(index).toString() + QLatin1Char(')');
        return;
    case SyntaxKind::Range:
        out += QLatin1Char('(');
        printList(n.first, out, ":");
        out += QLatin1Char(')');
        return;
    case SyntaxKind::Index:
        printInto(n.first, out);
        out += QLatin1Char('(');
        // The first child is the callee, so the arguments start at its next sibling; with none the
        // list is empty and the call prints as f().
        printList(node(n.first).next, out, ", ");
        out += QLatin1Char(')');
        return;
    case SyntaxKind::Field:
        printInto(n.first, out);
        out += QLatin1Char('.') + text(index).toString();
        return;
    case SyntaxKind::DynamicField:
        printInto(n.first, out);
        out += QLatin1String(".(");
        printInto(n.last, out);
        out += QLatin1Char(')');
        return;
    case SyntaxKind::Matrix:
        out += QLatin1Char('[');
        printList(n.first, out, "; ");
        out += QLatin1Char(']');
        return;
    case SyntaxKind::Row: printList(n.first, out, ", "); return;
    case SyntaxKind::CellList:
        out += QLatin1Char('{');
        printList(n.first, out, "; ");
        out += QLatin1Char('}');
        return;
    case SyntaxKind::AnonymousHandle:
        out += QLatin1String("@(");
        // The body is the last child, so the loop stops there and no comma is put before it.
        // Without parameters first equals last, and the head prints as @().
        for (int c = n.first; c != n.last; c = node(c).next) {
            printInto(c, out);
            if (node(c).next != n.last)
                out += QLatin1String(", ");
        }
        out += QLatin1String(") ");
        printInto(n.last, out);
        return;
    case SyntaxKind::NamedHandle: out += QLatin1Char('@') + text(index).toString(); return;
    default: printStatement(index, out); return;
    }
}

void SyntaxTree::printStatement(int index, QString& out) const
{
    const SyntaxNode& n = node(index);
    switch (n.kind) {
    case SyntaxKind::StatementList:
        for (int c = n.first; c >= 0; c = node(c).next) {
            printInto(c, out);
            // A semicolon is kept even after the last statement, because it records that the
            // display is suppressed; a comma only separates two statements.
            if (node(c).suppressed)
                out += QLatin1Char(';');
            else if (node(c).next >= 0)
                out += QLatin1Char(',');
            if (node(c).next >= 0)
                out += QLatin1Char(' ');
        }
        return;
    case SyntaxKind::ExpressionStatement: printInto(n.first, out); return;
    case SyntaxKind::Assignment:
        printInto(n.first, out);
        out += QLatin1String(" = ");
        printInto(n.last, out);
        return;
    case SyntaxKind::MultiAssignment:
        out += QLatin1Char('[');
        for (int c = n.first; c != n.last; c = node(c).next) {
            printInto(c, out);
            if (node(c).next != n.last)
                out += QLatin1String(", ");
        }
        out += QLatin1String("] = ");
        printInto(n.last, out);
        return;
    case SyntaxKind::CommandSyntax:
        out += text(index);
        // Angle brackets show where each word starts and ends: hold on prints as hold <on>.
        for (int c = n.first; c >= 0; c = node(c).next)
            out += QLatin1String(" <") + text(c).toString() + QLatin1Char('>');
        return;
    case SyntaxKind::Break: out += QLatin1String("break"); return;
    case SyntaxKind::Continue: out += QLatin1String("continue"); return;
    case SyntaxKind::Return: out += QLatin1String("return"); return;
    default: printBlock(index, out); return;
    }
}

// A block on one line: each part's head, then its body, all joined by commas.
void SyntaxTree::printBlock(int index, QString& out) const
{
    const SyntaxNode& n = node(index);
    auto body = [&](int list) {
        if (node(list).count == 0)
            return;
        out += QLatin1String(", ");
        printInto(list, out);
    };
    switch (n.kind) {
    case SyntaxKind::If:
    case SyntaxKind::Switch:
    case SyntaxKind::Try:
        if (n.kind == SyntaxKind::Switch) {
            out += QLatin1String("switch ");
            printInto(n.first, out);
        } else {
            out += QLatin1String(n.kind == SyntaxKind::If ? "" : "try");
        }
        // The subject of a switch is already printed, so its parts start at the second child. An
        // if has written no head yet: its first branch adds the word and takes no comma, as in if
        // a, b, elseif c, d, else, e, end.
        for (int c = n.kind == SyntaxKind::Switch ? node(n.first).next : n.first; c >= 0; c = node(c).next) {
            if (c != n.first || n.kind != SyntaxKind::If)
                out += QLatin1String(", ");
            if (node(c).kind == SyntaxKind::IfBranch)
                out += QLatin1String(c == n.first ? "if " : "elseif ");
            printInto(c, out);
        }
        out += QLatin1String(", end");
        return;
    case SyntaxKind::IfBranch:
    case SyntaxKind::Case:
        if (n.kind == SyntaxKind::Case)
            out += QLatin1String("case ");
        printInto(n.first, out);
        body(n.last);
        return;
    case SyntaxKind::ElseBranch:
    case SyntaxKind::Otherwise:
        out += QLatin1String(n.kind == SyntaxKind::Otherwise ? "otherwise" : "else");
        body(n.first);
        return;
    case SyntaxKind::Catch:
        out += QLatin1String("catch");
        // Since add presets the text to the whole range, a catch without a variable must have its
        // text length set to 0, or its source would be printed here.
        if (n.textLength > 0)
            out += QLatin1Char(' ') + text(index).toString();
        body(n.first);
        return;
    case SyntaxKind::For:
        out += text(index);
        out += QLatin1Char(' ');
        printInto(n.first, out);
        out += QLatin1String(" = ");
        printInto(node(n.first).next, out);
        body(n.last);
        out += QLatin1String(", end");
        return;
    case SyntaxKind::While:
        out += QLatin1String("while ");
        printInto(n.first, out);
        body(n.last);
        out += QLatin1String(", end");
        return;
    // A kind with no case in any of the three switches ends here and prints nothing.
    default: return;
    }
}

// The kind's numeric value is the index, so the names must follow the order of SyntaxKind exactly;
// a kind added there needs its name at the same place here.
const char* SyntaxTree::kindName(SyntaxKind kind)
{
    static const char* const names[] = {
        "StatementList", "ExpressionStatement", "Assignment", "MultiAssignment", "CommandSyntax", "Word", "If",
        "IfBranch", "ElseBranch", "For", "While", "Switch", "Case", "Otherwise", "Try", "Catch", "Break", "Continue",
        "Return", "Number", "Text", "Name", "Colon", "End", "Tilde", "Group", "Binary", "Unary", "Postfix", "Range",
        "Index", "Field", "DynamicField", "Matrix", "Row", "AnonymousHandle", "NamedHandle", "CellList"};
    return names[static_cast<int>(kind)];
}
