#pragma once

#include "core/CallArguments.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>
#include <QStringList>

class NVRExpressionEvaluator;

// Elementary math of two operands: mod, rem, power, realpow, nthroot,
// atan2, hypot and complex. Operands pair element by element, a single value
// spreading over the other operand; other unequal sizes are an argument error.
class ElementaryBinaryBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateMod(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRem(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePower(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRealpow(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateNthroot(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateAtan2(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateHypot(NVRExpressionEvaluator& ev, const Args& args);
    // complex(a, b): a + b*i of real operands of one size or a single value
    // beside a matrix; complex even where b is 0.
    static Result evaluateComplex(NVRExpressionEvaluator& ev, const Args& args);

    // The standard values, also used by tests.
    static double mod(double a, double b);
    static double rem(double a, double b);
    static double nthroot(double x, double n);

    // The family's names, in registration order (tests walk them).
    static const QStringList& names();
    static void registerAll();
};
