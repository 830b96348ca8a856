#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// fzero (a root of a function of one variable: a change of sign is
// bracketed, then Brent's method) and fminbnd (Brent's bounded minimum).
class ScalarOptimBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateFzero(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFminbnd(NVRExpressionEvaluator& ev, const Args& args);
    static void registerAll();
};
