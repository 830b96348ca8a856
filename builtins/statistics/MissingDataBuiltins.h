#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Missing values (NaN): ismissing, rmmissing and fillmissing.
class MissingDataBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateIsmissing(NVRExpressionEvaluator& ev, const Args& args);
    // rmmissing(A[, dim]): a vector loses its NaN elements, a matrix the
    // rows (dim 1) or columns (dim 2) holding one.
    static Result evaluateRmmissing(NVRExpressionEvaluator& ev, const Args& args);
    // fillmissing(A[, method][, value][, dim]): 'linear' (extrapolating at
    // the ends), 'previous', 'next', 'nearest' or 'constant' v.
    static Result evaluateFillmissing(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
