#pragma once

#include "core/CallArguments.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

#include <complex>

class NVRExpressionEvaluator;

// Elementary math of one operand (sin, sqrt, log, abs, acos …) and the
// constants pi(), e(), inf(), nan(). One table row per function drives one
// frame: arity, operand reading, domain refusal, element-wise computation.
class ElementaryBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;
    using Complex = std::complex<double>;

    struct Row {
        const char* name;
        double (*f)(double);
        // Values outside the real domain; null when there are none.
        bool (*refused)(double);
        // The value of a refused scalar in the complex plane; null when a
        // refused value is an error.
        Complex (*complexForm)(const Complex&);
        const char* arityText;
        const char* typeText;
        const char* domainText;
        // Texts marked for the ElementaryBuiltins context, worded when shown.
        const char* catchText;
    };

    // The frame every element-wise function of one operand goes through.
    static Result evaluateElementwise(const Row& row, const Args& args);
    // A function of the shared element-wise kernel that has no row here.
    static Result evaluateKernelOnly(const QString& name, const Args& args);
    static Result evaluateConstant(const char* name, double value, const Args& args);
    // round(x, n): to n decimal digits.
    static Result evaluateRoundDigits(const Args& args);
    static Result evaluateScaledPow2(const Args& args);

    static const QList<Row>& rows();
    // A text of a row in the current language.
    static QString worded(const char* marked);
    // Enters every row and constant into the dispatcher's name table.
    static void registerAll();
};
