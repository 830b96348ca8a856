#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// linprog (simplex method), intlinprog (branch and bound) and quadprog
// (active-set method): programs given by coefficients rather than a
// function.
class ProgrammingBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateLinprog(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIntlinprog(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateQuadprog(NVRExpressionEvaluator& ev, const Args& args);
    static void registerAll();
};
