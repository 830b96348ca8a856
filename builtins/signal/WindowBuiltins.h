#pragma once

#include "core/EvaluationResult.h"

#include <QString>

#include <vector>

class CallArguments;
class NVRExpressionEvaluator;

// Symmetric (or 'periodic') generalised cosine windows as N x 1 columns:
// hamming, hann and blackman. N is any expression giving a positive
// integer; a one-point window is 1.
class WindowBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateHamming(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateHann(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateBlackman(NVRExpressionEvaluator& ev, const Args& args);

    static std::vector<double> hamming(int n, bool periodic = false);
    static std::vector<double> hann(int n, bool periodic = false);
    static std::vector<double> blackman(int n, bool periodic = false);
};
