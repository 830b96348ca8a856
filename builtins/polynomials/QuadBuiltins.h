#pragma once

#include "core/CallArguments.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// quad(fun, a, b[, tol]): the integral of the actual integrand by adaptive
// Gauss–Kronrod quadrature (7-point Gauss, 15-point Kronrod), bisecting the
// panel with the largest error estimate until the total estimate is within
// tol (absolute, default 1e-6).
class QuadBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateQuad(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
