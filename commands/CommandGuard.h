#pragma once
#include <QString>
#include <functional>

class ConsoleOutput;

// Keeps exceptions inside a command: whatever the body throws (a matrix
// size error, a failed allocation) becomes the command's error line and a
// false result.
class CommandGuard
{
public:
    // "Error in <name>: <message>", both placed in one pass.
    static QString errorLine(const QString& commandName, const QString& message);

    static bool run(const QString& commandName, ConsoleOutput* console,
                    const std::function<bool()>& body);
};
