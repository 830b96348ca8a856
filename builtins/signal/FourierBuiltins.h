#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// The discrete Fourier transform computed natively: fft and ifft along the
// first non-singleton dimension (or dim) with an optional length, and the
// half swaps fftshift and ifftshift. The value model has no complex matrix:
// a complex matrix result keeps its real part and says so; one complex
// value stays complex.
class FourierBuiltins {
public:
    using Result = EvaluationResult;
    using Args = QList<QString>;

    // fft(x[, n][, dim]), ifft(X[, n][, dim]).
    static Result evaluateFft(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIfft(NVRExpressionEvaluator& ev, const Args& args);
    // fftshift(x[, dim]), ifftshift(x[, dim]).
    static Result evaluateFftshift(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIfftshift(NVRExpressionEvaluator& ev, const Args& args);

    static QString droppedImaginaryWarning();
};
