/*
 * Runs fminsearch and fminunc through one shared path that differs only in the solver called and
 * the names reported. Arguments are read first, then the user's function is wrapped as a scalar
 * callback, minimised, and the outcome turned into a report. Any failure on the way returns an
 * error result in place of the report.
 */
#include "builtins/optimisation/UnconstrainedBuiltins.h"

#include "builtins/optimisation/OptimArguments.h"
#include "builtins/optimisation/OptimReport.h"
#include "builtins/optimisation/UnconstrainedSolvers.h"
#include "core/CallArguments.h"
#include "core/NVRExpressionEvaluator.h"
#include <QCoreApplication>

using Result = UnconstrainedBuiltins::Result;

Result UnconstrainedBuiltins::run(NVRExpressionEvaluator& ev, const Args& args, bool simplex)
{
    const QString name = simplex ? QStringLiteral("fminsearch") : QStringLiteral("fminunc");
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("UnconstrainedBuiltins", "%1函数需要至少2个参数: %1(fun, x0)").arg(name));
    OptimArguments reader(args);
    Eigen::VectorXd x0;
    int rows = 0;
    int cols = 0;
    Result failure;
    OptimSettings settings;
    // The simplex holds n + 1 points of n values and BFGS an n x n matrix.
    if (!reader.start(1, name, &x0, &rows, &cols, &failure) || !reader.options(2, &settings, &failure))
        return failure;
    // rows and cols come from reading x0, so this must follow the reader; the same pair shapes the
    // reported solution.
    OptimObjective objective(ev, args.value(0), args.text(0), rows, cols);
    objective.requireDefinedStart(name);
    // Holds objective by reference, so objective must outlive the solver call.
    const ScalarFunction f = [&objective](const Eigen::VectorXd& x, double* v, QString* error) {
        return objective.scalar(x, v, error);
    };
    const UnconstrainedSolvers::Outcome o =
        simplex ? UnconstrainedSolvers::nelderMead(f, x0, settings) : UnconstrainedSolvers::bfgs(f, x0, settings);
    // Checked before the report is built, so a failed run never yields a partial solution.
    if (o.failed)
        return makeResult(ComputationError, o.error);
    OptimReport report(name);
    report.add(OptimReport::solution(o.x, rows, cols));
    report.addNumber(o.fx);
    // Unbounded takes precedence over whatever converged says.
    const OptimExit exit = o.unbounded ? OptimExit::Unbounded : OptimReport::exitOf(o.converged);
    report.addExit(exit, o.iterations, o.evaluations,
                   simplex ? QStringLiteral("nelder-mead") : QStringLiteral("quasi-newton"));
    return report.result();
}

Result UnconstrainedBuiltins::evaluateFminsearch(NVRExpressionEvaluator& ev, const Args& args)
{
    return run(ev, args, true);
}

Result UnconstrainedBuiltins::evaluateFminunc(NVRExpressionEvaluator& ev, const Args& args)
{
    return run(ev, args, false);
}

// The names must match those run() picks for its messages, and each must stay paired with its own
// simplex flag.
void UnconstrainedBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fminsearch"), &evaluateFminsearch);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fminunc"), &evaluateFminunc);
}
