#include "builtins/linalg/HandleArgument.h"

#include "core/CompactText.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/SyntaxReader.h"

HandleArgument::Reading HandleArgument::fromText(const QString& text)
{
    // A solver or integrator called on every pass of a loop with the same
    // handle reads its text once.
    thread_local QString lastText;
    thread_local Reading last;
    if (!text.isEmpty() && text == lastText)
        return last;
    last = read(text);
    lastText = text;
    return last;
}

HandleArgument::Reading HandleArgument::read(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    const SyntaxReading reading = SyntaxReader::readExpression(t);
    if (reading.ok()) {
        const SyntaxTree& tree = reading.tree;
        const int root = tree.root();
        // "@sin" and "sin" name a function; "@(x) body" is a handle.
        switch (tree.node(root).kind) {
        case SyntaxKind::NamedHandle:
        case SyntaxKind::Name:
            return {Name, tree.text(root).toString().toLower(), {}};
        case SyntaxKind::AnonymousHandle:
            return {Handle, t, {}};
        default:
            return {Handle, QStringLiteral("@(x) ") + t, {}};
        }
    }
    // A handle that does not read goes on as typed, to be refused with its text.
    return {Handle, t.startsWith(u'@') ? t : QStringLiteral("@(x) ") + t, {}};
}

HandleArgument::Reading HandleArgument::of(const EvaluationResult& value)
{
    if (!functionHandleText(value.value).isEmpty()) {
        Reading reading = fromText(functionHandleCode(value.value));
        if (value.value.metaType() == QMetaType::fromType<FunctionHandleValue>())
            reading.kept = static_cast<const FunctionHandleValue*>(value.value.constData())->captured;
        return reading;
    }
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

FunctionHandle HandleArgument::callable(NVRExpressionEvaluator* ev, const Reading& reading)
{
    return FunctionHandle(ev, asHandle(reading), reading.kept);
}
