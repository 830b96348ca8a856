#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// The trigonometric transforms computed natively through FFTW's
// real-to-real transforms: dct/idct, the orthonormal type-2 cosine
// transform and its inverse, and dst/idst, the type-1 sine transform
// y(k) = sum x(j) sin(pi k j / (N + 1)) and its inverse scaled by 2 / (N + 1),
// all (x [, n] [, dim]): a vector along its length, a matrix along its
// columns unless dim is given, cut or zero-padded to n ([] keeps the data's
// own). dct2/idct2 (A [, m, n] or A [, [m n]]) are orthonormal along both
// dimensions after A is cut or padded to m x n. Complex data is transformed
// by parts. Arguments are read, and refused, with the wording the transforms
// had when scipy answered them.
class TrigTransformBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateDct(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIdct(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDst(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIdst(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDct2(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIdct2(NVRExpressionEvaluator& ev, const Args& args);
};
