#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Random integers, permutations and random matrices of a given density:
// randi, randperm, sprand and sprandn, all drawn from RandomSource.
class RandomBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateRandi(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRandperm(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSprand(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSprandn(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
