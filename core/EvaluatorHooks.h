#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>

class CallArguments;
class NVRExpressionEvaluator;

// The text evaluator's ways up to higher layers. Each layer installs its
// hook once at start-up (and in the test mains); an uninstalled hook leaves
// the evaluator working without that layer.
class EvaluatorHooks {
public:
    // Answers a call the built-ins reported as unsupported (status 2), on
    // the call's values.
    using PythonFallback = std::function<EvaluationResult(
        NVRExpressionEvaluator* evaluator, const QString& name, const CallArguments& args)>;
    // Whether a word names a registered command.
    using CommandNameCheck = std::function<bool(const QString& name)>;
    // Answers a call of a command that computes a function with several
    // outputs ([b, a] = butter(...)); status 2 for names it does not serve.
    using CommandFunction = std::function<EvaluationResult(
        NVRExpressionEvaluator* evaluator, const QString& name, const QList<QString>& args)>;

    static void setPythonFallback(PythonFallback fallback);
    static void setCommandNameCheck(CommandNameCheck check);
    static void setCommandFunction(CommandFunction function);

    static bool hasPythonFallback();
    // Status 2 "Unknown function" when no fallback was installed.
    static EvaluationResult callPythonFallback(NVRExpressionEvaluator* evaluator, const QString& name,
                                               const CallArguments& args);
    static bool isCommandName(const QString& name);
    // Status 2 when no command function was installed or it does not serve name.
    static EvaluationResult callCommandFunction(NVRExpressionEvaluator* evaluator, const QString& name,
                                                const QList<QString>& args);
};
