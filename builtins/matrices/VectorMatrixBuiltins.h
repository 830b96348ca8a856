/*
 * Gives every evaluator the same static signature, evaluator and call arguments in and one result
 * out, so the class needs no instance.
 */
#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

// Both types appear below only behind references or an alias, so these declarations are enough
// here.
class CallArguments;
class NVRExpressionEvaluator;

// Matrices built from given vectors or blocks: compan, vander, hankel,
// toeplitz, diag and blkdiag.
class VectorMatrixBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateCompan(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateVander(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateHankel(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateToeplitz(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDiag(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateBlkdiag(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
