#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Reductions along a dimension that give one value per slice: sum, prod,
// mean, median, mode, std, var, all and any. The default dimension is the
// first one whose size is not 1, so a row vector reduces along the row.
class ReductionBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateSum(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateProd(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMean(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMedian(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMode(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateStd(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateVar(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateAll(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateAny(NVRExpressionEvaluator& ev, const Args& args);

    // Kernels on a matrix, also used by the benchmarks.
    static NVRMatrixDouble sumAlong(const NVRMatrixDouble& m, int dim, bool omitNaN = false);
    static NVRMatrixDouble meanAlong(const NVRMatrixDouble& m, int dim, bool omitNaN = false);
    static NVRMatrixDouble stdAlong(const NVRMatrixDouble& m, int dim, int normalisation = 0);

    static void registerAll();
};
