#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Norms, condition numbers and vector products: norm, normest, cond,
// condest, condeig, cross and dot.
class NormBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // norm(x[, p]): 2 by default; 1, Inf, -Inf and any p for vectors;
    // 1, 2, Inf and 'fro' for matrices.
    static Result evaluateNorm(NVRExpressionEvaluator& ev, const Args& args);
    // Power-iteration estimate of the 2-norm to a relative tolerance.
    static Result evaluateNormest(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCond(NVRExpressionEvaluator& ev, const Args& args);
    // 1-norm condition number of a square matrix.
    static Result evaluateCondest(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCondeig(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCross(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDot(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
