#include "PythonFallback.h"

EvaluationResult PythonFallback::call(NVRExpressionEvaluator* evaluator, const QString& name,
                                      const QStringList& args)
{
    Q_UNUSED(evaluator);
    Q_UNUSED(args);
    return makeResult(Unsupported, QStringLiteral("Unknown function: %1").arg(name));
}
