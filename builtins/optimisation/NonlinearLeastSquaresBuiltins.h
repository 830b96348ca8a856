#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// fsolve (a zero of a vector function), lsqnonlin (least squares of a
// residual function) and lsqcurvefit (a model fitted to data), all by the
// Levenberg-Marquardt method on forward-difference Jacobians.
class NonlinearLeastSquaresBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateFsolve(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLsqnonlin(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLsqcurvefit(NVRExpressionEvaluator& ev, const Args& args);
    static void registerAll();
};
