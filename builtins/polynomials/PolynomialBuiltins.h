#pragma once

#include "core/CallArguments.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;
class NVRMatrixDouble;

// Polynomial fitting and evaluation, and the trapezoidal rule: polyfit (least
// squares of any degree), polyval, polyvalm and trapz.
class PolynomialBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluatePolyfit(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePolyval(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDeconv(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePolyvalm(NVRExpressionEvaluator& ev, const Args& args);
    // trapz(y) with unit spacing; trapz(x, y); trapz(..., dim).
    static Result evaluateTrapz(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();

private:
    static Result vectorTrapz(const NVRMatrixDouble* x, const NVRMatrixDouble& y);
};
