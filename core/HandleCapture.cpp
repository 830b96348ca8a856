/*
 * Builds a function handle value that takes the workspace variables its body reads at the moment
 * it is made. The text is parsed, freeNames lists the names that are not parameters, and make goes
 * through them from left to right, splicing literals into the code. A name that first occurs
 * indexed, or whose value has no literal form, goes into the kept list; otherwise it goes into the
 * inlined list. The handle's printed text stays as typed.
 */
#include "core/HandleCapture.h"

#include "core/CompactText.h"
#include "core/FunctionHandle.h"
#include "core/SyntaxReader.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <QSet>

#include <algorithm>

#include <cmath>

namespace {

// Past this many elements a matrix is kept as a value, not written out.
constexpr int kLiteralElements = 64;
// The length is compared before quotes are doubled, so the literal itself can be longer.
constexpr int kLiteralCharacters = 256;

QString numberLiteral(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (x == 0.0 && std::signbit(x))
        return QStringLiteral("-0");
    // 17 significant digits are enough to read any double back exactly; 0.1 becomes
    // 0.10000000000000001.
    return QString::number(x, 'g', 17);
}

QString matrixLiteral(const NVRMatrixDouble& m)
{
    QString out(QLatin1Char('['));
    for (int i = 0; i < m.rows(); ++i) {
        if (i > 0)
            out += QLatin1Char(';');
        for (int j = 0; j < m.cols(); ++j) {
            if (j > 0)
                out += QLatin1Char(' ');
            out += numberLiteral(m(i, j));
        }
    }
    return out + QLatin1Char(']');
}

// Prefers the QVariant form and converts value only when data is not valid.
QVariant valueOf(const WorkspaceVariable& v)
{
    if (v.value.isNull())
        return v.data;
    return v.data.isValid() ? v.data : v.value.toQVariant();
}

// The literal that reads back as exactly this value; empty when none does.
QString literalOf(const WorkspaceVariable& variable)
{
    const QVariant v = valueOf(variable);
    const int id = v.metaType().id();
    if (id == QMetaType::Double)
        return numberLiteral(v.toDouble());
    if (id == QMetaType::Bool)
        return v.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    if (id == nvrMatrixDoubleTypeId()) {
        const NVRMatrixDouble& m = *static_cast<const NVRMatrixDouble*>(v.constData());
        // Empty, logical and higher-dimensional matrices are left out, since plain brackets would
        // not carry their shape or type. An 8-by-8 matrix has 64 elements and is still written; an
        // 8-by-9 one is not.
        if (m.isEmpty() || m.isLogical() || m.shape().size() > 2 || m.rows() * m.cols() > kLiteralElements)
            return QString();
        return matrixLiteral(m);
    }
    if (CompactText::isText(v)) {
        QString s = v.toString();
        if (s.size() > kLiteralCharacters || s.contains(QLatin1Char('\n')) || s.isEmpty())
            return QString();
        // A quote inside the text is doubled so that it does not end the literal: it's becomes
        // 'it''s'.
        s.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    return QString();
}

// A name the body reads from the workspace: where it stands in the handle's
// text, and whether it is indexed or called there (x(2)), which keeps its
// value whole.
struct FreeName {
    int pos = 0;
    int length = 0;
    QString name;
    bool indexed = false;
};

// The names of the body under `node` that no enclosing handle binds: a
// field's name, a function named by @ and a parameter are none.
void freeNames(const SyntaxTree& t, int node, bool indexed, QSet<QString> bound, QList<FreeName>* out)
{
    const SyntaxNode& n = t.node(node);
    if (n.kind == SyntaxKind::Name) {
        const QString name = t.text(node).toString();
        if (!bound.contains(name))
            out->append({n.range.offset, n.range.length, name, indexed});
        return;
    }
    if (n.kind == SyntaxKind::AnonymousHandle) {
        // The last child is the body and those before it are parameters. bound is passed by value,
        // so names added here hold for this handle's body and not for its siblings.
        for (int p = n.first; p >= 0 && p != n.last; p = t.node(p).next)
            bound.insert(t.text(p).toString());
        if (n.last >= 0)
            freeNames(t, n.last, false, bound, out);
        return;
    }
    // Only the first child of an Index node is the thing indexed: in x(k), x is marked as indexed
    // and k is not.
    for (int c = n.first; c >= 0; c = t.node(c).next)
        freeNames(t, c, n.kind == SyntaxKind::Index && c == n.first, bound, out);
}

} // namespace

QVariant HandleCapture::make(const QString& text, const WorkspaceStore* workspace)
{
    const QString trimmed = text.trimmed();
    // A handle such as @sin has no body to capture from, so its text also serves as its code.
    if (!workspace || !trimmed.startsWith(QLatin1String("@(")))
        return makeFunctionHandleValue(trimmed);
    const SyntaxReading reading = SyntaxReader::readExpression(trimmed);
    const int handle = reading.tree.root();
    if (!reading.ok() || handle < 0 || reading.tree.node(handle).kind != SyntaxKind::AnonymousHandle)
        return makeFunctionHandleValue(trimmed);
    QList<FreeName> names;
    freeNames(reading.tree, handle, false, {}, &names);
    // The splice below copies the text forward from the last replaced name, so the names must come
    // in order of position.
    std::sort(names.begin(), names.end(), [](const FreeName& a, const FreeName& b) { return a.pos < b.pos; });
    const auto& variables = workspace->variables();
    QList<WorkspaceVariable> kept;
    QList<WorkspaceVariable> inlined;
    QSet<QString> seen;
    QString code;
    int copied = 0;
    for (const FreeName& n : names) {
        const auto it = variables.constFind(n.name);
        // A name that is no variable, such as a function's, stays in the code and is looked up
        // when the handle is called.
        if (it == variables.constEnd())
            continue;
        const QString literal = n.indexed ? QString() : literalOf(it.value());
        if (!seen.contains(n.name)) {
            seen.insert(n.name);
            WorkspaceVariable v = it.value();
            // The copy must carry its name, because bindKept binds each kept value under it.
            v.name = n.name;
            (literal.isEmpty() ? kept : inlined) << v;
        }
        if (literal.isEmpty())
            continue;
        // The parentheses keep the value whole beside operators: with a = -2, @(x) a^2*x becomes
        // @(x) (-2)^2*x.
        code += trimmed.mid(copied, n.pos - copied) + QLatin1Char('(') + literal + QLatin1Char(')');
        copied = n.pos + n.length;
    }
    // Adds the text after the last replaced name; with no replacement this is the whole text.
    code += trimmed.mid(copied);
    return makeFunctionHandleValue(trimmed, code, kept, inlined);
}
