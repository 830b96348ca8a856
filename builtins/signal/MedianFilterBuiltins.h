#pragma once

#include "core/EvaluationResult.h"

#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// medfilt1(x [, n] [, blksz] [, dim] [, nanflag] [, padding]): the median of
// the n samples around each one (n / 2 before and n / 2 - 1 after for an
// even n), along the first dimension that is not 1 or along dim. The ends
// are padded with zeros, or with 'truncate' the window shrinks; a window
// with a NaN gives NaN unless 'omitnan'. blksz is accepted and has no
// effect on the result.
class MedianFilterBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateMedfilt1(NVRExpressionEvaluator& ev, const Args& args);
    static void registerAll();
};
