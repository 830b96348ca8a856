/*
 * Picks out, by walking a syntax tree, the texts that can be run twice and compared, and compares
 * the values they give. The names a text declares are gathered first and then handed to the check,
 * which accepts a name only if it is declared or in the built-in table. Both walks recurse from
 * the root through first child and next sibling, a negative index ending the list.
 */
#include "SteadyStatements.h"

#include "core/BuiltinTable.h"
#include "core/CompactText.h"
#include "core/VariantValues.h"

#include <cmath>

namespace steadytest {

namespace {

const QSet<QString>& unsteadyNames()
{
    static const QSet<QString> names = {
        QStringLiteral("rand"),  QStringLiteral("randn"),    QStringLiteral("randi"),   QStringLiteral("randperm"),
        QStringLiteral("sprand"), QStringLiteral("sprandn"), QStringLiteral("tic"),     QStringLiteral("toc"),
        QStringLiteral("clock"), QStringLiteral("now"),      QStringLiteral("date"),    QStringLiteral("datetime"),
        QStringLiteral("cputime"), QStringLiteral("timeit"), QStringLiteral("pause"),   QStringLiteral("input"),
        QStringLiteral("datestr"), QStringLiteral("who"),    QStringLiteral("whos"),
    };
    return names;
}

// The set is flat: it keeps neither scope nor order, so a handle's parameter counts as declared
// throughout the text.
void collectDeclared(const SyntaxTree& tree, int node, QSet<QString>* declared)
{
    const SyntaxNode& n = tree.node(node);
    if (n.kind == SyntaxKind::Assignment || n.kind == SyntaxKind::MultiAssignment) {
        for (int c = n.first; c >= 0; c = tree.node(c).next) {
            // Steps down to the variable that owns the target: s.a(2).b = 1 passes the field, the
            // index and the inner field, and declares s alone.
            int target = c;
            while (tree.node(target).kind == SyntaxKind::Index || tree.node(target).kind == SyntaxKind::Field)
                target = tree.node(target).first;
            if (tree.node(target).kind == SyntaxKind::Name)
                declared->insert(tree.text(target).toString());
            // In a single assignment the first child is the target and what follows is the value;
            // going on would declare y in x = y.
            if (n.kind == SyntaxKind::Assignment)
                break;
        }
    }
    if (n.kind == SyntaxKind::For && n.first >= 0)
        declared->insert(tree.text(n.first).toString());
    // The catch node carries its variable in its own text; zero length means it has none.
    if (n.kind == SyntaxKind::Catch && n.textLength > 0)
        declared->insert(tree.text(node).toString());
    if (n.kind == SyntaxKind::AnonymousHandle) {
        // The last child is the body and those before it are parameters, so @(t) t.^2 declares t.
        for (int c = n.first; c >= 0 && c != n.last; c = tree.node(c).next)
            declared->insert(tree.text(c).toString());
    }
    for (int c = n.first; c >= 0; c = tree.node(c).next)
        collectDeclared(tree, c, declared);
}

bool steady(const SyntaxTree& tree, int node, const QSet<QString>& declared)
{
    const SyntaxNode& n = tree.node(node);
    if (n.kind == SyntaxKind::CommandSyntax || n.kind == SyntaxKind::CellList || n.kind == SyntaxKind::NamedHandle)
        return false;
    if (n.kind == SyntaxKind::Name) {
        const QString name = tree.text(node).toString();
        // The unsteady list wins over declarations: a text that assigns to now is still refused. A
        // name neither declared nor in the table would need a value from elsewhere, so it is
        // refused too.
        if (unsteadyNames().contains(name) || (!isTableName(name) && !declared.contains(name)))
            return false;
    }
    for (int c = n.first; c >= 0; c = tree.node(c).next)
        if (!steady(tree, c, declared))
            return false;
    return true;
}

}  // namespace

QSet<QString> declaredNames(const SyntaxTree& tree)
{
    QSet<QString> declared;
    collectDeclared(tree, tree.root(), &declared);
    return declared;
}

// Pass the set from declaredNames for the same tree; with an empty set, a text that reads its own
// variables is refused.
bool runsAlone(const SyntaxTree& tree, const QSet<QString>& declared)
{
    return steady(tree, tree.root(), declared);
}

bool isTableName(const QString& name)
{
    return BuiltinTable::instance().find(name) || BuiltinTable::instance().findFallback(name);
}

bool sameValue(const QVariant& a, const QVariant& b)
{
    // A text is the same text in either of its forms.
    if (CompactText::isText(a) || CompactText::isText(b))
        return CompactText::isText(a) && CompactText::isText(b) && a.toString() == b.toString();
    NVRMatrixDouble ma;
    NVRMatrixDouble mb;
    // Numbers are compared element by element with no tolerance, as both runs are expected to
    // compute the same thing.
    if (VariantValues::toMatrix(a, &ma) && VariantValues::toMatrix(b, &mb)) {
        if (ma.rows() != mb.rows() || ma.cols() != mb.cols())
            return false;
        for (int i = 0; i < ma.rows(); ++i)
            for (int j = 0; j < ma.cols(); ++j) {
                const double x = ma(i, j);
                const double y = mb(i, j);
                // NaN is unequal to itself, so a pair of NaNs has to be accepted explicitly.
                if (!(x == y || (std::isnan(x) && std::isnan(y))))
                    return false;
            }
        // Equal elements are not enough: the same numbers held in two types count as different.
        return a.userType() == b.userType();
    }
    // Values that are neither text nor numeric are judged by type and printed form.
    return a.userType() == b.userType() && a.toString() == b.toString();
}

}  // namespace steadytest
