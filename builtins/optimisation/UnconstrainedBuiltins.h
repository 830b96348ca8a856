#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// fminsearch (Nelder-Mead) and fminunc (quasi-Newton): minima of a scalar
// function of a vector without constraints.
class UnconstrainedBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateFminsearch(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFminunc(NVRExpressionEvaluator& ev, const Args& args);
    static void registerAll();

private:
    static Result run(NVRExpressionEvaluator& ev, const Args& args, bool simplex);
};
