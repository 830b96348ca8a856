#include "commands/CommandGuard.h"

#include "commands/ConsoleAccess.h"
#include "core/ExceptionText.h"

#include <QCoreApplication>
#include <exception>
#include <new>

QString CommandGuard::errorLine(const QString& commandName, const QString& message)
{
    return QCoreApplication::translate("CommandGuard", "Error in %1: %2").arg(commandName, message);
}

bool CommandGuard::run(const QString& commandName, ConsoleOutput* console,
                       const std::function<bool()>& body)
{
    // The texts are worded after the handlers: wording allocates, and a
    // second allocation failure must not escape from inside one.
    const char* fixed = nullptr;
    QString message;
    try {
        return body();
    } catch (const std::bad_alloc&) {
        fixed = QT_TRANSLATE_NOOP("CommandGuard", "Out of memory");
    } catch (const std::exception& e) {
        message = ExceptionText::of(e);
    } catch (...) {
        fixed = QT_TRANSLATE_NOOP("CommandGuard", "Unknown error");
    }
    try {
        if (fixed)
            message = QCoreApplication::translate("CommandGuard", fixed);
        ConsoleAccess::appendError(console, errorLine(commandName, message));
    } catch (...) {
    }
    return false;
}
