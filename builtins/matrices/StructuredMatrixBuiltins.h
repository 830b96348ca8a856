#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Test matrices of a given order: magic, hadamard, hilb, invhilb, pascal,
// wilkinson, rosser, and gallery, which picks one of them by name.
class StructuredMatrixBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateMagic(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateHadamard(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateHilb(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateInvhilb(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePascal(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateWilkinson(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRosser(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateGallery(NVRExpressionEvaluator& ev, const Args& args);

    // The language's magic square of order n >= 1.
    static NVRMatrixDouble magic(int n);
    // The exact inverse of the Hilbert matrix of order n.
    static NVRMatrixDouble invhilb(int n);

    static void registerAll();
};
