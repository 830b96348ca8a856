#pragma once
#include <QString>
#include <functional>

// Keeps exceptions inside a command: whatever the body throws (a matrix
// size error, a failed allocation, Ctrl+C) becomes the command's failure
// message and a false result. This is the commands layer's one catch.
class CommandGuard
{
public:
    // "Error in <name>: <message>", both placed in one pass.
    static QString errorLine(const QString& commandName, const QString& message);

    // Ctrl+C is reported as the interruption alone; any other exception's
    // text is worded by `failure` first.
    struct Wording {
        std::function<QString(const QString& detail)> failure;
        std::function<void(const QString& message)> report;
    };

    static bool run(const Wording& wording, const std::function<bool()>& body);
};
