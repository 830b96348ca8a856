#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Functions of a whole matrix: expm (scaling and squaring with Padé
// approximants), logm (inverse scaling and squaring), sqrtm (Schur method),
// funm, and the largest principal angle subspace.
class MatrixFunctionBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateExpm(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLogm(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSqrtm(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFunm(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSubspace(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
