#include "commands/CommandGuard.h"

#include "commands/ConsoleAccess.h"

#include <exception>
#include <new>

QString CommandGuard::errorLine(const QString& commandName, const QString& message)
{
    return QStringLiteral("Error in %1: %2").arg(commandName, message);
}

bool CommandGuard::run(const QString& commandName, ConsoleOutput* console,
                       const std::function<bool()>& body)
{
    QString message;
    try {
        return body();
    } catch (const std::bad_alloc&) {
        message = QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Unknown error");
    }
    // Reporting happens outside the handlers so a second allocation failure
    // cannot escape from inside one.
    try {
        ConsoleAccess::appendError(console, errorLine(commandName, message));
    } catch (...) {
    }
    return false;
}
