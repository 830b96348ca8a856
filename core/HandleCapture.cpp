#include "core/HandleCapture.h"

#include "core/CompactText.h"
#include "core/FunctionHandle.h"
#include "core/LineLexer.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <QSet>

#include <cmath>

namespace {

// Past this many elements a matrix is kept as a value, not written out.
constexpr int kLiteralElements = 64;
constexpr int kLiteralCharacters = 256;

QString numberLiteral(double x)
{
    if (std::isnan(x))
        return QStringLiteral("NaN");
    if (std::isinf(x))
        return x > 0 ? QStringLiteral("Inf") : QStringLiteral("-Inf");
    if (x == 0.0 && std::signbit(x))
        return QStringLiteral("-0");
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
        if (m.isEmpty() || m.isLogical() || m.shape().size() > 2 || m.rows() * m.cols() > kLiteralElements)
            return QString();
        return matrixLiteral(m);
    }
    if (CompactText::isText(v)) {
        QString s = v.toString();
        if (s.size() > kLiteralCharacters || s.contains(QLatin1Char('\n')) || s.isEmpty())
            return QString();
        s.replace(QLatin1Char('\''), QStringLiteral("''"));
        return QLatin1Char('\'') + s + QLatin1Char('\'');
    }
    return QString();
}

// The parameters of the handles written inside a body: they are no names
// of the workspace.
QSet<QString> nestedParameters(const QList<LineLexer::Token>& tokens)
{
    QSet<QString> out;
    for (int k = 0; k + 1 < tokens.size(); ++k) {
        if (!tokens[k].is(LineLexer::Kind::Operator, "@") || !tokens[k + 1].is(LineLexer::Kind::Open, "("))
            continue;
        for (int j = k + 2; j < tokens.size() && tokens[j].kind != LineLexer::Kind::Close; ++j)
            if (tokens[j].kind == LineLexer::Kind::Name)
                out.insert(tokens[j].text);
    }
    return out;
}

// The token that follows k, blanks skipped; null at the end.
const LineLexer::Token* nextSolid(const QList<LineLexer::Token>& tokens, int k)
{
    for (int j = k + 1; j < tokens.size(); ++j)
        if (tokens[j].kind != LineLexer::Kind::Blank)
            return &tokens[j];
    return nullptr;
}

// A name the body reads as a variable: not a field after a dot, not a
// function named by @.
bool readsAsVariable(const QList<LineLexer::Token>& tokens, int k)
{
    if (k == 0)
        return true;
    const LineLexer::Token& before = tokens[k - 1];
    return !before.is(LineLexer::Kind::Operator, ".") && !before.is(LineLexer::Kind::Operator, "@");
}

} // namespace

QVariant HandleCapture::make(const QString& text, const WorkspaceStore* workspace)
{
    const ParsedFunctionHandle parsed = parseFunctionHandle(text);
    const QString trimmed = text.trimmed();
    if (!workspace || !trimmed.startsWith(QLatin1String("@(")))
        return makeFunctionHandleValue(trimmed);
    const int bodyStart = trimmed.size() - parsed.body.size();
    const QList<LineLexer::Token> tokens = LineLexer::tokens(parsed.body);
    const QSet<QString> inner = nestedParameters(tokens);
    const auto& variables = workspace->variables();
    QList<WorkspaceVariable> kept;
    QList<WorkspaceVariable> inlined;
    QSet<QString> seen;
    QString code = trimmed.left(bodyStart);
    int copied = 0;
    for (int k = 0; k < tokens.size(); ++k) {
        const LineLexer::Token& t = tokens[k];
        if (t.kind != LineLexer::Kind::Name || parsed.parameters.contains(t.text) || inner.contains(t.text)
            || !readsAsVariable(tokens, k))
            continue;
        const auto it = variables.constFind(t.text);
        if (it == variables.constEnd())
            continue;
        const LineLexer::Token* after = nextSolid(tokens, k);
        const bool indexed = after && after->kind == LineLexer::Kind::Open && after->text != QLatin1String("[");
        const QString literal = indexed ? QString() : literalOf(it.value());
        if (literal.isEmpty()) {
            if (!seen.contains(t.text)) {
                seen.insert(t.text);
                WorkspaceVariable v = it.value();
                v.name = t.text;
                kept << v;
            }
            continue;
        }
        if (!seen.contains(t.text)) {
            seen.insert(t.text);
            WorkspaceVariable v = it.value();
            v.name = t.text;
            inlined << v;
        }
        code += parsed.body.mid(copied, t.pos - copied) + QLatin1Char('(') + literal + QLatin1Char(')');
        copied = t.pos + t.length;
    }
    code += parsed.body.mid(copied);
    return makeFunctionHandleValue(trimmed, code, kept, inlined);
}
