#pragma once

#include "core/CallArguments.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// Finiteness tests and conversions: isnan, isinf, isfinite, logical,
// int32, double and xor. Truth values are the numbers 1 and 0 (or
// matrices of them); xor of two single values is a logical.
class ConversionBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateIsnan(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIsinf(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIsfinite(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLogical(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateInt32(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDouble(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateXor(NVRExpressionEvaluator& ev, const Args& args);

    // Rounds half away from zero and saturates; NaN gives 0.
    static double toInt32(double x);
    // The same over n elements, in vector lanes.
    static void toInt32(const double* in, double* out, long long n);

    static void registerAll();
};
