/*
 * Turns JSON text from the debugger script into Qt values and the debugger's own structures.
 * parseMessage() comes first, and its object is then passed to the readers, which build on text()
 * and number(). There is no shared state, and a missing or wrongly typed field never stops the
 * reading.
 */
#include "debug/DebugProtocol.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonParseError>

#include <cmath>
#include <limits>

bool DebugProtocol::parseMessage(const QString& text, QJsonObject* message, QString* error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(text.toUtf8(), &parseError);
    // On failure only the error text is written; the caller's message object keeps its old
    // content.
    if (parseError.error != QJsonParseError::NoError) {
        *error = parseError.errorString();
        return false;
    }
    *message = doc.object();   // an array gives an empty object
    return true;
}

QString DebugProtocol::text(const QJsonObject& data, const char* key)
{
    const QJsonValue v = data.value(QLatin1String(key));
    return v.isString() ? v.toString() : QString();
}

int DebugProtocol::number(const QJsonObject& data, const char* key)
{
    const QJsonValue v = data.value(QLatin1String(key));
    if (!v.isDouble())
        return 0;
    const double d = v.toDouble();
    // The range is tested before the cast, because casting a double that does not fit an int is
    // undefined. So 12.0 gives 12, while 12.5 and 3000000000 both give 0.
    if (!std::isfinite(d) || d != std::floor(d) || d < std::numeric_limits<int>::min()
        || d > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(d);
}

QMap<QString, NVRDebugger::Variable> DebugProtocol::readVariables(const QJsonObject& data)
{
    QMap<QString, NVRDebugger::Variable> variables;
    for (const QJsonValue& entry : data.value(QStringLiteral("vars")).toArray()) {
        const QJsonObject o = entry.toObject();
        NVRDebugger::Variable v;
        v.name = text(o, "name");
        v.value = text(o, "value");
        v.type = text(o, "type");
        v.scope = QStringLiteral("local");
        // Entries without a usable name all share the empty key, so only the last of them remains.
        variables.insert(v.name, v);
    }
    return variables;
}

QList<NVRDebugger::StackFrame> DebugProtocol::readStack(const QJsonObject& data)
{
    QList<NVRDebugger::StackFrame> frames;
    for (const QJsonValue& entry : data.value(QStringLiteral("frames")).toArray()) {
        const QJsonObject o = entry.toObject();
        NVRDebugger::StackFrame f;
        // The size before appending is the position: the first frame gets 0, the second 1.
        f.index = int(frames.size());
        f.function = text(o, "function");
        f.file = text(o, "file");
        f.line = number(o, "line");
        frames.append(f);
    }
    return frames;
}

bool DebugProtocol::containsLineBreak(const QString& text)
{
    for (const QChar c : text) {
        switch (c.unicode()) {
        case 0x0a: case 0x0b: case 0x0c: case 0x0d: case 0x1c: case 0x1d: case 0x1e:
        case 0x85: case 0x2028: case 0x2029:
            return true;
        default:
            break;
        }
    }
    return false;
}
