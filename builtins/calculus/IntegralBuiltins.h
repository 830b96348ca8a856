#pragma once

#include "core/CallArguments.h"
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
    using Args = CallArguments;

    static Result evaluateIntegral(NVRExpressionEvaluator& ev, const Args& args);

    // The handle text of an argument's value: a handle, or a text holding a
    // handle or a function name ('sin'); empty for any other value.
    static QString handleText(const Result& value);

    static void registerAll();
};
