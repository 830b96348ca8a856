#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Nonparametric spectra as [f, value] matrices: pwelch, cpsd (magnitude),
// mscohere, tfestimate (magnitude) and its second name tfe. Without a
// window the whole signal is one rectangular segment; a window length or
// vector gives Welch's averaged, overlapping segments.
class NonparametricSpectrumBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // pwelch(x[, window][, noverlap][, nfft][, fs]).
    static Result evaluatePwelch(NVRExpressionEvaluator& ev, const Args& args);
    // (x, y[, window][, noverlap][, nfft][, fs]).
    static Result evaluateCpsd(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMscohere(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateTfestimate(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateTfe(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
