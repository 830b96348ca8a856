#include "builtins/linalg/HandleArgument.h"

#include "core/CompactText.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"

#include <QRegularExpression>

namespace {

bool isIdentifier(const QString& text)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return identifier.match(text).hasMatch();
}

}  // namespace

HandleArgument::Reading HandleArgument::fromText(const QString& text)
{
    const QString t = text.trimmed();
    Reading r;
    if (t.isEmpty())
        return r;
    if (t.contains(u'@')) {
        const QString handle = t.mid(t.indexOf(u'@'));
        // "@sin" names a function; "@(x) body" is a handle.
        const QString rest = handle.mid(1).trimmed();
        if (isIdentifier(rest))
            return {Name, rest.toLower()};
        return {Handle, handle};
    }
    if (isIdentifier(t))
        return {Name, t.toLower()};
    return {Handle, QStringLiteral("@(x) ") + t};
}

HandleArgument::Reading HandleArgument::of(const EvaluationResult& value)
{
    if (!functionHandleText(value.value).isEmpty())
        return fromText(functionHandleCode(value.value));
    if (CompactText::isText(value.value))
        return fromText(value.value.toString());
    return {};
}

QString HandleArgument::asHandle(const Reading& reading)
{
    if (reading.kind == Name)
        return QStringLiteral("@(x) %1(x)").arg(reading.text);
    return reading.text;
}
