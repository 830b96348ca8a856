#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Largest and smallest values: max and min (with their 1-based positions,
// NaN skipped, or element by element of two arrays) and bounds.
class ExtremaBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // max(A), max(A, [], dim), max(A, B).
    static Result evaluateMax(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMin(NVRExpressionEvaluator& ev, const Args& args);
    // [S, L] = bounds(A), bounds(A, dim).
    static Result evaluateBounds(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
