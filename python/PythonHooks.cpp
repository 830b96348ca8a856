/*
 * Registers a callback that passes a function name and its arguments to PythonFallback; the
 * evaluator pointer is left unused.
 */
#include "python/PythonHooks.h"

#include "core/CallArguments.h"
#include "core/EvaluatorHooks.h"
#include "python/PythonFallback.h"

void PythonHooks::install()
{
    EvaluatorHooks::setPythonFallback(
        [](NVRExpressionEvaluator*, const QString& name, const CallArguments& args) {
            return PythonFallback::callWithValues(name, args);
        });
}
