/*
 * Declares the evaluators that rearrange the elements of a value. They share one signature: the
 * evaluator and the call's arguments go in, and an EvaluationResult comes back. The class declares
 * no data members, so a call keeps no state in it.
 */
#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

// Forward declarations are enough, since the signatures take both types by reference.
class CallArguments;
class NVRExpressionEvaluator;

// Rearranging without computing new values: reshape, repmat, repelem,
// permute, ipermute, circshift, shiftdim and squeeze. Element order is
// column-major throughout.
class ArrangementBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateReshape(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRepmat(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRepelem(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePermute(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIpermute(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCircshift(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateShiftdim(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSqueeze(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
