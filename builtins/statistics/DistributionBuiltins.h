#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Order statistics, counts, dependence and scaling: quantile, prctile,
// hist, histcounts, corrcoef, cov, normalize and rescale.
class DistributionBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // quantile(X, p[, dim]): per column (first non-singleton dimension),
    // NaN left out, the language's interpolation between (i - 0.5) / n.
    static Result evaluateQuantile(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePrctile(NVRExpressionEvaluator& ev, const Args& args);
    // [counts, centres] = hist(y[, n]).
    static Result evaluateHist(NVRExpressionEvaluator& ev, const Args& args);
    // [counts, edges] = histcounts(X[, nbins | edges]).
    static Result evaluateHistcounts(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCorrcoef(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCov(NVRExpressionEvaluator& ev, const Args& args);
    // normalize(A[, dim][, method]): z-score by default.
    static Result evaluateNormalize(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRescale(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
