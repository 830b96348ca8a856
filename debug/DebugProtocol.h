#pragma once
#include "debug/NVRDebugger.h"

#include <QJsonObject>

// Reads the debugger script's messages strictly: a text field must be a JSON
// string, a number field a whole JSON number; anything else reads as empty
// or 0. Also the one check for text that must stay on one command line.
class DebugProtocol
{
public:
    // The message object, or false with the parser's error text.
    static bool parseMessage(const QString& text, QJsonObject* message, QString* error);

    static QString text(const QJsonObject& data, const char* key);
    static int number(const QJsonObject& data, const char* key);

    // Keyed by name (a later entry wins), returned in name order, scope "local".
    static QMap<QString, NVRDebugger::Variable> readVariables(const QJsonObject& data);
    static QList<NVRDebugger::StackFrame> readStack(const QJsonObject& data);

    // Any character that Python or the command channel would take as the
    // end of a line.
    static bool containsLineBreak(const QString& text);
};
