#pragma once

#include "builtins/ode/OdeSolver.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// [t, y] = ode45(f, tspan, y0[, options]) and ode23 the same way: t a
// column of times, y one row per time and one column per component;
// sol = ode45(...) gives the struct with sol.x (times, a row) and sol.y
// (one row per component).
// options = odeset('RelTol', r, 'AbsTol', a) is a struct of those two.
class OdeBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateOde45(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateOde23(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateOdeset(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();

private:
    static Result solve(NVRExpressionEvaluator& ev, const QString& name, const RungeKuttaPair& pair, const Args& args);
    static bool readOptions(const QString& name, const Result& value, OdeSolver::Options* options, Result* failure);
    static Result answer(const QString& name, const OdeSolver::Solution& solution, int size);
};
