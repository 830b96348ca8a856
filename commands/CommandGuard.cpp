/*
 * Runs a command body and turns an exception into one reported message and a false result. Without
 * an exception the body's own result passes through and nothing is reported.
 */
#include "commands/CommandGuard.h"

#include "core/ExceptionText.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>
#include <exception>
#include <new>

// Both texts go into one arg call, so a "%2" inside the command name is not filled in as a
// placeholder.
QString CommandGuard::errorLine(const QString& commandName, const QString& message)
{
    return QCoreApplication::translate("CommandGuard", "Error in %1: %2").arg(commandName, message);
}

bool CommandGuard::run(const Wording& wording, const std::function<bool()>& body)
{
    // The texts are worded after the handlers: wording allocates, and a
    // second allocation failure must not escape from inside one.
    const char* fixed = nullptr;
    bool interrupted = false;
    QString message;
    try {
        return body();
    } catch (const InterruptPoll::Stopped&) {
        interrupted = true;
    } catch (const std::bad_alloc&) {
        // std::bad_alloc derives from std::exception, so its handler must stay ahead of that one.
        fixed = QT_TRANSLATE_NOOP("CommandGuard", "Out of memory");
    } catch (const std::exception& e) {
        message = ExceptionText::of(e);
    } catch (...) {
        fixed = QT_TRANSLATE_NOOP("CommandGuard", "Unknown error");
    }
    try {
        // An interrupt keeps its own message and skips wording.failure, which frames the other
        // failures.
        if (interrupted) {
            message = NVRExpressionEvaluator::interruptedMessage();
        } else {
            if (fixed)
                message = QCoreApplication::translate("CommandGuard", fixed);
            message = wording.failure(message);
        }
        // An exception from the wording or the report ends here, and the caller still gets false.
        wording.report(message);
    } catch (...) {
    }
    return false;
}
