#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Running statistics along a dimension (cumsum, cumprod, cummax, cummin)
// and the sorts (sort, sortrows). The default dimension is the first whose
// size is not 1.
class CumulativeBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateCumsum(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCumprod(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCummax(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCummin(NVRExpressionEvaluator& ev, const Args& args);
    // sort(A[, dim][, 'ascend'|'descend']): stable; NaN counts as the
    // largest value (last ascending, first descending).
    static Result evaluateSort(NVRExpressionEvaluator& ev, const Args& args);
    // sortrows(A[, columns]): a negative column sorts it descending.
    static Result evaluateSortrows(NVRExpressionEvaluator& ev, const Args& args);

    // Kernels, also used by the benchmarks.
    static NVRMatrixDouble cumsumAlong(const NVRMatrixDouble& m, int dim);
    static NVRMatrixDouble sortAlong(const NVRMatrixDouble& m, int dim, bool descending,
                                     NVRMatrixDouble* indices);

    static void registerAll();
};
