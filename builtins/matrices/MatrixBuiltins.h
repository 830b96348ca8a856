#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Built-ins that build matrices (eye, zeros, ones, rand, randn, linspace),
// read their shape (size, length) and apply the basic matrix operations
// (transpose, inv, det, trace, eig). Each receives the values of the call's
// arguments.
class MatrixBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateEye(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateZeros(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateOnes(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRand(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRandn(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLinspace(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSize(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLength(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateTranspose(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateInv(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDet(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateTrace(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateEigenvalues(NVRExpressionEvaluator& ev, const Args& args);
    // ones(...)'s array holding `value` in place of 1, refused as ones
    // refuses, for sizes that are all of class double.
    static Result constantArray(const Args& args, double value);

    // Enters every function above into the dispatcher's name table.
    static void registerAll();
};
