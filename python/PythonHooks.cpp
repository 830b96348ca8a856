#include "python/PythonHooks.h"

#include "core/EvaluatorHooks.h"
#include "python/PythonFallback.h"

void PythonHooks::install()
{
    EvaluatorHooks::setPythonFallback(
        [](NVRExpressionEvaluator* evaluator, const QString& name, const QList<QString>& args) {
            return PythonFallback::call(evaluator, name, args);
        });
}
