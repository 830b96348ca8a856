#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Linear solvers and their relatives: mldivide (also "\"), lsqminnorm,
// pinv and rank. They never write to the workspace.
class SolverBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // Square A: LU with partial pivoting, warning when A is close to
    // singular relative to its scale; otherwise least squares.
    static Result evaluateMldivide(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLsqminnorm(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePinv(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRank(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
