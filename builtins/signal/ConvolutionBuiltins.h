#pragma once

#include "core/EvaluationResult.h"

#include <QString>

#include <vector>

class CallArguments;
class NVRExpressionEvaluator;

// One-dimensional signal operations: conv, convmtx, convmtx2, corrmtx,
// filter and findpeaks.
class ConvolutionBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // conv(u, v[, 'full'|'same'|'valid']); the result follows u's orientation.
    static Result evaluateConv(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateConvmtx(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateConvmtx2(NVRExpressionEvaluator& ev, const Args& args);
    // [X, R] = corrmtx(x, m): lagged copies over sqrt(n), R = X' * X.
    static Result evaluateCorrmtx(NVRExpressionEvaluator& ev, const Args& args);
    // [y, zf] = filter(b, a, x[, zi][, dim]): normalised by a(1), direct
    // form II transposed, along the first non-singleton dimension of x.
    static Result evaluateFilter(NVRExpressionEvaluator& ev, const Args& args);
    // [pks, locs] = findpeaks(data[, 'MinPeakHeight', h][, 'MinPeakDistance', d][, 'NPeaks', n]).
    static Result evaluateFindpeaks(NVRExpressionEvaluator& ev, const Args& args);

    // Direct sum; throws InterruptPoll::Stopped when the user presses Ctrl+C.
    static std::vector<double> convolve(const std::vector<double>& u, const std::vector<double>& v);
    // The same into c, which holds nu + nv - 1 elements.
    static void convolve(const double* u, long long nu, const double* v, long long nv, double* c);

    static void registerAll();
};
