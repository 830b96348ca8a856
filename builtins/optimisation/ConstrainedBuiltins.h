#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// fmincon, fminimax, fgoalattain and fseminf: minima under linear
// constraints and bounds by sequential quadratic programming. fminimax and
// fgoalattain add one variable (the largest value, the attainment factor)
// bounded by the function's components.
class ConstrainedBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateFmincon(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFminimax(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFgoalattain(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFseminf(NVRExpressionEvaluator& ev, const Args& args);
    static void registerAll();

private:
    static Result scalarProblem(NVRExpressionEvaluator& ev, const Args& args, bool seminf);
    static Result vectorProblem(NVRExpressionEvaluator& ev, const Args& args, bool goal);
};
