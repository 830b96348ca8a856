/*
 * Holds the callbacks through which the evaluator reaches higher layers, and forwards calls to
 * them. The setters fill one shared record, and a later set replaces the earlier callback. A query
 * or call checks its own slot first, so a layer that was not installed yields false or an
 * Unsupported result. Nothing here locks the record, so the setters must have finished before
 * evaluation starts on another thread.
 */
#include "core/EvaluatorHooks.h"

#include <QCoreApplication>

namespace {

// Installed once at start-up, before any evaluation; read-only afterwards.
struct Hooks {
    EvaluatorHooks::PythonFallback python;
    EvaluatorHooks::CommandNameCheck command;
    EvaluatorHooks::CommandFunction commandFunction;
};

Hooks& hooks()
{
    // Built on the first call, so a setter can run during static initialisation whatever the order
    // of the source files.
    static Hooks h;
    return h;
}

}  // namespace

void EvaluatorHooks::setPythonFallback(PythonFallback fallback) { hooks().python = std::move(fallback); }
void EvaluatorHooks::setCommandNameCheck(CommandNameCheck check) { hooks().command = std::move(check); }
void EvaluatorHooks::setCommandFunction(CommandFunction function) { hooks().commandFunction = std::move(function); }

bool EvaluatorHooks::hasPythonFallback() { return static_cast<bool>(hooks().python); }

EvaluationResult EvaluatorHooks::callPythonFallback(NVRExpressionEvaluator* evaluator, const QString& name,
                                                    const CallArguments& args)
{
    // Calling an empty std::function throws, hence the test before the call.
    if (!hooks().python)
        return makeResult(Unsupported, QCoreApplication::translate("NVRExpressionEvaluator",
                                                                   "Unknown function: %1")
                                           .arg(name.toLower()));
    return hooks().python(evaluator, name, args);
}

bool EvaluatorHooks::isCommandName(const QString& name)
{
    return hooks().command && hooks().command(name);
}

EvaluationResult EvaluatorHooks::callCommandFunction(NVRExpressionEvaluator* evaluator, const QString& name,
                                                     const QList<QString>& args)
{
    if (!hooks().commandFunction)
        return makeResult(Unsupported, QCoreApplication::translate("NVRExpressionEvaluator",
                                                                   "Unknown function: %1")
                                           .arg(name.toLower()));
    return hooks().commandFunction(evaluator, name, args);
}
