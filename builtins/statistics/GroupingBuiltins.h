#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Grouping: findgroups numbers the distinct values in ascending order,
// splitapply aggregates data per group number.
class GroupingBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // [G, ID] = findgroups(x): G in x's shape, ID the sorted distinct values.
    static Result evaluateFindgroups(NVRExpressionEvaluator& ev, const Args& args);
    // splitapply(func, data, G): func @sum, @mean, @min, @max, @prod,
    // @numel (or the name as text); one row per group.
    static Result evaluateSplitapply(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
