#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// integral(fun, a, b[, 'AbsTol', t][, 'RelTol', t]): adaptive 15-point
// Gauss-Kronrod quadrature of the function handle's own values; infinite
// limits are mapped onto finite ones.
class IntegralBuiltins {
public:
    using Result = EvaluationResult;
    using Args = QList<QString>;

    static Result evaluateIntegral(NVRExpressionEvaluator& ev, const Args& args);

    // The handle text of an argument: a handle literal, a variable holding
    // one, or a function name ('sin', sin).
    static QString handleText(NVRExpressionEvaluator& ev, const QString& text);

    static void registerAll();
};
