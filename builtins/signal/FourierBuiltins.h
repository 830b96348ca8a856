#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// The discrete Fourier transform computed natively in O(n log n) for any
// length: fft and ifft along the first non-singleton dimension (or dim)
// with an optional length, fft2 and ifft2 with optional sizes, the half
// swaps fftshift and ifftshift, and the analytic signal hilbert. Inputs may
// be complex; results are complex matrices. ifft of a conjugate-symmetric
// input is real, as the language defines it.
class FourierBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // fft(x[, n][, dim]), ifft(X[, n][, dim]).
    static Result evaluateFft(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIfft(NVRExpressionEvaluator& ev, const Args& args);
    // fft2(A[, m, n]), ifft2(A[, m, n]).
    static Result evaluateFft2(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIfft2(NVRExpressionEvaluator& ev, const Args& args);
    // fftn(x), ifftn(x), fftw(x): along every dimension; any further
    // arguments are ignored.
    static Result evaluateFftn(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIfftn(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFftw(NVRExpressionEvaluator& ev, const Args& args);
    // fftshift(x[, dim]), ifftshift(x[, dim]).
    static Result evaluateFftshift(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIfftshift(NVRExpressionEvaluator& ev, const Args& args);
    // hilbert(x[, n]): the analytic signal x + i*H(x), column by column.
    static Result evaluateHilbert(NVRExpressionEvaluator& ev, const Args& args);
};
