#include "python/PythonHooks.h"

#include "core/CallArguments.h"
#include "core/EvaluatorHooks.h"
#include "python/PythonFallback.h"

void PythonHooks::install()
{
    EvaluatorHooks::setPythonFallback(
        [](NVRExpressionEvaluator* evaluator, const QString& name, const CallArguments& args) {
            return PythonFallback::callWithValues(evaluator, name, args);
        });
}
