#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

#include <functional>

class NVRExpressionEvaluator;

// integral(fun, a, b[, 'AbsTol', t][, 'RelTol', t]): adaptive 15-point
// Gauss-Kronrod quadrature of the function handle's own values; infinite
// limits are mapped onto finite ones.
class IntegralBuiltins {
public:
    using Result = EvaluationResult;
    using Args = QList<QString>;
    // Values of the integrand at the given points; false with a message.
    using Integrand = std::function<bool(const std::vector<double>& x, std::vector<double>* y, QString* error)>;

    struct Quadrature {
        double value = 0.0;
        double error = 0.0;
        bool converged = true;
        QString failure;  // set when the integrand could not be evaluated
    };

    static Result evaluateIntegral(NVRExpressionEvaluator& ev, const Args& args);

    // The integral of f over [a, b] (either end may be infinite).
    static Quadrature integrate(const Integrand& f, double a, double b, double absTol, double relTol);
    // The handle text of an argument: a handle literal, a variable holding
    // one, or a function name ('sin', sin).
    static QString handleText(NVRExpressionEvaluator& ev, const QString& text);

    static void registerAll();
};
