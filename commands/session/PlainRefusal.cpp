/*
 * Tries the refusals in a fixed order and returns the first that fits, so braces outrank an
 * unknown name, and both outrank the caller's message.
 */
#include "commands/session/PlainRefusal.h"

#include "core/NVRExpressionEvaluator.h"

QString PlainRefusal::wording(const QString& line, const LineShape::Reading& shape, const QString& message,
                              bool nameKnown)
{
    if (LineShape::hasBraces(line))
        return tr("Cell arrays are not supported: values in braces { } cannot be made or used.");
    // `doc sin`: command syntax of a name that is nothing here.
    const bool commandWord = shape.kind == LineShape::Kind::Command || shape.kind == LineShape::Kind::Word;
    if (commandWord && !nameKnown && !shape.name.isEmpty())
        return NVRExpressionEvaluator::undefinedMessage(shape.name);
    // An empty message gets a fallback quoting the line, looked up under ConsoleSession's
    // translation context, which tr() here would not search.
    return message.isEmpty() ? QCoreApplication::translate("ConsoleSession", "Syntax error: %1").arg(line) : message;
}
