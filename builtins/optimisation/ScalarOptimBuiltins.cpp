/*
 * Implements fzero and fminbnd on top of the scalar solvers. fzero reads one or two starting
 * points, and findRoot then makes sure of a change of sign, widening the interval if needed,
 * before Brent's method refines the root. The same findRoot serves rootInLoop, the form used by
 * compiled loops, so both give the same root for default options. fminbnd checks its interval and
 * passes it straight to the minimiser. A failing function becomes a computation error, while a
 * search without success is still reported as a result with a warning.
 */
#include "builtins/optimisation/ScalarOptimBuiltins.h"

#include "builtins/optimisation/OptimArguments.h"
#include "builtins/optimisation/OptimObjective.h"
#include "builtins/optimisation/OptimReport.h"
#include "builtins/optimisation/ScalarSolvers.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/LoopFunctions.h"
#include "core/NVRExpressionEvaluator.h"

#include <cmath>
#include <limits>
#include <QCoreApplication>

using Result = ScalarOptimBuiltins::Result;

namespace {

ScalarSolvers::Function scalarOf(OptimObjective& objective)
{
    // The lambda holds a reference to the objective, which therefore has to outlive every solver
    // call that uses the returned function.
    return [&objective](double x, double* f, QString* error) {
        return objective.scalar(x, f, error);
    };
}

// The start of fzero: a pair (a, b) when two points are given, else one point.
struct RootStart {
    double a = 0;
    double b = 0;
    bool pair = false;
    // The position of the options argument; it moves from 2 to 3 when a second starting point
    // takes position 2.
    int optionsAt = 2;
};

bool readRootStart(const CallArguments& args, RootStart* start, Result* failure)
{
    const Result& first = args.value(1);
    if (first.status != Success) {
        *failure = first;
        return false;
    }
    // Only the first two values count: a long vector is not read whole.
    QList<double> x0;
    const NVRMatrixDouble* held = heldMatrix(first);
    // For a longer vector the first two elements are taken straight from storage, which avoids
    // converting the rest to a list.
    if (held && (held->rows() == 1 || held->cols() == 1) && held->numel() > 2) {
        const double* data = held->eigen().data();
        x0 = {data[0], data[1]};
    } else if (!first.toDoubleList(&x0) || x0.isEmpty()) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("ScalarOptimBuiltins", "初始猜测必须是标量或包含两个元素的向量"));
        return false;
    }
    start->a = x0.at(0);
    if (x0.size() >= 2) {
        start->b = x0.at(1);
        start->pair = true;
        return true;
    }
    // The third argument can be the second point or the options. In fzero(f, 1, 2) it converts to
    // a number, so the pair is (1, 2) and options are expected next; in fzero(f, 1, opts) it is a
    // struct and stays the options. This is not tried when x0 already holds two values.
    if (args.size() > 2) {
        const Result& second = args.value(2);
        QList<double> x1;
        double b = 0;
        if (second.status == Success && second.valueType != StructType
            && ((second.toDoubleList(&x1) && !x1.isEmpty()) || second.toDouble(&b))) {
            start->b = x1.isEmpty() ? b : x1.at(0);
            start->pair = true;
            start->optionsAt = 3;
        }
    }
    return true;
}

// How one root search ended.
struct RootRun {
    double x = 0;
    double fval = 0;
    OptimExit exit = OptimExit::Converged;
    int iterations = 0;
    int evaluations = 0;
    QString error;
};

// The search of fzero, the built-in's and a compiled loop's: false when f
// failed (run->error says why).
bool findRoot(const ScalarSolvers::Function& f, const RootStart& start, const OptimSettings& settings, RootRun* run)
{
    double a = start.a;
    double b = start.b;
    double fa = 0;
    double fb = 0;
    // Writing through this reference leaves the message in run, where the caller looks for it
    // after a false return.
    QString& error = run->error;
    bool bracketed = false;
    bool failed = false;
    int evaluations = 0;
    if (start.pair) {
        evaluations += 2;
        if (!f(a, &fa, &error) || !f(b, &fb, &error))
            return false;
        // An end that is exactly zero counts as bracketed, because it is a root already; otherwise
        // the signs must differ, as with values -1 and 2.
        bracketed = fa == 0 || fb == 0 || (fa > 0) != (fb > 0);
    }
    if (!bracketed) {
        // No change of sign yet: widen around the start (the pair's middle).
        const double x0 = start.pair ? 0.5 * (a + b) : a;
        // The first step is half the width of the pair, so (1, 3) starts from 2 with step 1. A
        // single point uses a fiftieth of its size: 5 gives 0.1, and 0 gives 0.02. A pair of equal
        // points has no width and takes the single-point step.
        double dx = start.pair ? 0.5 * std::abs(b - a) : (x0 != 0 ? std::abs(x0) / 50 : 1.0 / 50);
        if (dx == 0)
            dx = x0 != 0 ? std::abs(x0) / 50 : 1.0 / 50;
        bracketed = ScalarSolvers::findBracket(f, x0, dx, &a, &b, &fa, &fb, &evaluations, &error, &failed);
        if (failed)
            return false;
    }
    // Finding no change of sign is an outcome, not a failure: the function returns true with NaN
    // for x and fval, and the exit flag tells why.
    if (!bracketed) {
        run->x = run->fval = std::numeric_limits<double>::quiet_NaN();
        run->exit = OptimExit::NoBracket;
        run->iterations = 0;
        run->evaluations = evaluations;
        return true;
    }
    ScalarSolvers::Outcome o;
    if (fa == 0) {
        o.x = a;
        o.converged = true;
    } else if (fb == 0) {
        o.x = b;
        o.converged = true;
    } else {
        // A tolerance of 0 asks for full precision, so the default TolX applies only if the
        // options name it. The evaluations already spent on the bracket are taken off the budget,
        // which makes MaxFunEvals cover the whole search.
        o = ScalarSolvers::brentRoot(f, a, b, fa, fb, settings.TolXGiven ? settings.TolX : 0.0, settings.MaxIter,
                                     settings.MaxFunEvals - evaluations);
        if (o.failed) {
            error = o.error;
            return false;
        }
    }
    // f is called once more at the final x to obtain fval; the 1 added to the evaluation count
    // below is this call.
    if (!f(o.x, &run->fval, &error))
        return false;
    run->x = o.x;
    run->exit = OptimReport::exitOf(o.converged);
    run->iterations = o.iterations;
    run->evaluations = evaluations + o.evaluations + 1;
    return true;
}

// fzero(@(t) body, x0) in a compiled loop, default options: the root when
// the search converged, which is all the built-in answers then.
bool rootInLoop(const LoopFunctions::ScalarHandle& handle, const double* args, int count, double* out)
{
    RootStart start;
    start.a = args[0];
    if (count == 2) {
        start.b = args[1];
        start.pair = true;
    }
    // The handle reports only success or failure, so the error text is ignored and run.error stays
    // empty.
    const ScalarSolvers::Function f = [&handle](double x, double* value, QString*) { return handle(x, value); };
    RootRun run;
    // A limit or a missing bracket needs the warning and flags that only the full built-in can
    // give, so those cases return false and leave out untouched.
    if (!findRoot(f, start, OptimSettings(), &run) || run.exit != OptimExit::Converged)
        return false;
    *out = run.x;
    return true;
}

}  // namespace

Result ScalarOptimBuiltins::evaluateFzero(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ScalarOptimBuiltins", "fzero函数需要至少2个参数: fzero(fun, x0)"));
    RootStart start;
    Result failure;
    if (!readRootStart(args, &start, &failure))
        return failure;
    OptimArguments reader(args);
    OptimSettings settings;
    // The start has to be read first, since it decides where the options are.
    if (!reader.options(start.optionsAt, &settings, &failure))
        return failure;
    OptimObjective objective(ev, args.value(0), args.text(0), 1, 1);
    RootRun run;
    if (!findRoot(scalarOf(objective), start, settings, &run))
        return makeResult(ComputationError, run.error);
    OptimReport report(QStringLiteral("fzero"));
    report.addNumber(run.x);
    report.addNumber(run.fval);
    report.addExit(run.exit, run.iterations, run.evaluations, QStringLiteral("bisection, interpolation"));
    return report.result();
}

Result ScalarOptimBuiltins::evaluateFminbnd(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 3)
        return makeResult(ArgumentError, QCoreApplication::translate("ScalarOptimBuiltins", "fminbnd函数需要至少3个参数: fminbnd(fun, x1, x2)"));
    OptimArguments reader(args);
    double x1 = 0;
    double x2 = 0;
    Result failure;
    if (!reader.number(1, QCoreApplication::translate("ScalarOptimBuiltins", "x1必须是标量"), &x1, &failure)
        || !reader.number(2, QCoreApplication::translate("ScalarOptimBuiltins", "x2必须是标量"), &x2, &failure))
        return failure;
    // Written as a negation so that NaN, for which every comparison is false, is refused along
    // with equal or reversed ends.
    if (!(x1 < x2))
        return makeResult(ArgumentError, QCoreApplication::translate("ScalarOptimBuiltins", "x1必须小于x2"));
    OptimSettings settings;
    if (!reader.options(3, &settings, &failure))
        return failure;
    OptimObjective objective(ev, args.value(0), args.text(0), 1, 1);
    // Unlike fzero, this passes TolX whether or not the options named it, so the default of 1e-6
    // applies here.
    const ScalarSolvers::Outcome o = ScalarSolvers::brentMinimum(scalarOf(objective), x1, x2, settings.TolX,
                                                                 settings.MaxIter, settings.MaxFunEvals);
    if (o.failed)
        return makeResult(ComputationError, o.error);
    OptimReport report(QStringLiteral("fminbnd"));
    report.addNumber(o.x);
    report.addNumber(o.fx);
    report.addExit(OptimReport::exitOf(o.converged), o.iterations, o.evaluations,
                   QStringLiteral("golden section search, parabolic interpolation"));
    return report.result();
}

void ScalarOptimBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fzero"), &evaluateFzero);
    // The numbers 1 and 2 are the fewest and most starting points, matching the count that
    // rootInLoop handles.
    LoopFunctions::addSolver(QStringLiteral("fzero"), 1, 2, &rootInLoop);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fminbnd"), &evaluateFminbnd);
}
