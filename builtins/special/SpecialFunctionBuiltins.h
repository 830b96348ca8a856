#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// gamma, gammaln, erf, erfc, erfinv, erfcinv of one operand and beta,
// besselj, bessely, besseli, besselk of two, element by element over
// matrices; a single value spreads over the other operand (one order for
// many points, many orders at one point).
class SpecialFunctionBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateUnary(NVRExpressionEvaluator& ev, const QString& name, double (*f)(double),
                                const Args& args);
    static Result evaluateBinary(NVRExpressionEvaluator& ev, const QString& name, double (*f)(double, double),
                                 const Args& args);

    static void registerAll();
};
