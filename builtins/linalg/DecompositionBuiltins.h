#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Factorisations and partial spectra: chol, lu, qr, svd, hess, schur, ldl,
// eigs and svds. Factors with several outputs come as a multi-output
// Result whose primary value is what a one-output call shows.
class DecompositionBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateChol(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLU(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateQr(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSvd(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateHess(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateEigs(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLdl(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSchur(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSvds(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
