#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Model-based spectra as [f, P] matrices on the grid of the nonparametric
// estimators: pburg, pcov, pmcov, pyulear (AR fits), peig and pmusic
// (correlation-matrix pseudospectra), pmtm (sine multitapers), and rooteig
// (frequencies of the Yule-Walker model's roots).
class ParametricSpectrumBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // (x, order[, nfft][, fs]); the order is clamped to 1 .. n - 1.
    static Result evaluatePburg(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePcov(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePmcov(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePyulear(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePeig(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePmusic(NVRExpressionEvaluator& ev, const Args& args);
    // pmtm(x[, NW][, nfft][, fs]): round(2 NW - 1) tapers.
    static Result evaluatePmtm(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRooteig(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
