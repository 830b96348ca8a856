#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Statistics over centred moving windows (movmad, movmax, movmedian,
// movmin, movprod, movstd, movvar) and the smoothers smoothdata and smooth.
// A window of odd length k reaches (k - 1) / 2 both ways, an even one k / 2
// back and k / 2 - 1 ahead; at the ends it shrinks.
class MovingWindowBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // (A, k[, dim][, 'omitnan'|'includenan']); k is a length or [back ahead].
    static Result evaluateMovmad(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMovmax(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMovmedian(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMovmin(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMovprod(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMovstd(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMovvar(NVRExpressionEvaluator& ev, const Args& args);
    // smoothdata(A[, 'movmean'|'movmedian'][, window]): NaN left out.
    static Result evaluateSmoothdata(NVRExpressionEvaluator& ev, const Args& args);
    // smooth(y[, span][, 'moving']): odd span, symmetric windows shrinking
    // at the ends; a column.
    static Result evaluateSmooth(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
