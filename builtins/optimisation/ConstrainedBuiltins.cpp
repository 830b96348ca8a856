/*
 * Reads the arguments of four constrained minimisers, runs SqpSolver on them and packs the
 * solution, exit data and multipliers into a report. Two shared routines do the work, one for a
 * scalar function and one for a vector function, each steered by a flag that the public entry
 * points fix. The vector case becomes a smooth problem by adding a variable t after the n
 * unknowns, so its solver vector z is x followed by t. Argument errors return before the user's
 * function is evaluated; failed evaluations come back as ComputationError, while an interrupt
 * leaves as an exception.
 */
#include "builtins/optimisation/ConstrainedBuiltins.h"

#include "builtins/optimisation/Derivatives.h"
#include "builtins/optimisation/LagrangeMultipliers.h"
#include "builtins/optimisation/OptimArguments.h"
#include "builtins/optimisation/OptimReport.h"
#include "builtins/optimisation/SqpSolver.h"
#include "core/CallArguments.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

using Result = ConstrainedBuiltins::Result;

namespace {

// Failed would fall into the default as well, but both callers return an error on it before they
// build a report, so it is not shown as a limit.
OptimExit exitOf(SqpSolver::Status s)
{
    switch (s) {
    case SqpSolver::Converged: return OptimExit::Converged;
    case SqpSolver::Infeasible: return OptimExit::Infeasible;
    default: return OptimExit::Limit;
    }
}

// Where the options are: at `at` when that argument is a struct, after a
// blank or [] nonlinear-constraint argument otherwise. Anything else there,
// or any argument after the options, is refused with `refusal`.
bool locateOptions(const CallArguments& args, int at, const QString& refusal, int* optionsAt,
                   Result* failure)
{
    *optionsAt = at;
    if (args.size() <= at)
        return true;
    const Result& r = args.value(at);
    const bool isStruct = r.status == Success && r.valueType == StructType;
    // A placeholder counts as the skipped constraint only when something follows it. With at = 8
    // and ten arguments, a blank at 8 moves the options to 9; with nine arguments, index 8 itself
    // stays the options slot.
    if (!isStruct && args.isPlaceholder(at) && args.size() > at + 1)
        *optionsAt = at + 1;
    // The options must come last: with them at 9, an eleventh argument is refused.
    if (args.size() > *optionsAt + 1) {
        *failure = makeResult(ArgumentError, refusal);
        return false;
    }
    return true;
}

// Both callers pass the violation of the linear constraints and bounds at the returned x as the
// penalty; the rows F(x) - weight t <= goal are not part of it.
void addCommonOutputs(OptimReport& report, const SqpSolver::Outcome& o, int funcCount, const QString& algorithm,
                      double penalty, const QString& notice = QString())
{
    QVariantMap extra;
    extra.insert(QStringLiteral("penalty"), penalty);
    if (!notice.isEmpty())
        extra.insert(QStringLiteral("notice"), notice);
    report.addExit(exitOf(o.status), o.iterations, funcCount, algorithm, extra);
}

// Brings v to length m in place: empty becomes m copies of fill, a single value is repeated, and
// any other length must already equal m. For m = 3, [2] becomes [2 2 2], while [1 2] is left alone
// and gives false.
bool expandTo(Eigen::VectorXd* v, Eigen::Index m, double fill)
{
    if (v->size() == 0)
        *v = Eigen::VectorXd::Constant(m, fill);
    else if (v->size() == 1)
        *v = Eigen::VectorXd::Constant(m, (*v)(0));
    return v->size() == m;
}

}  // namespace

// Minimises a scalar function. Arguments 2 to 7 hold the linear constraints and bounds in both
// layouts; seminf changes what may follow them, the algorithm label and the notice, but not the
// solve itself.
Result ConstrainedBuiltins::scalarProblem(NVRExpressionEvaluator& ev, const Args& args, bool seminf)
{
    const QString name = seminf ? QStringLiteral("fseminf") : QStringLiteral("fmincon");
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ConstrainedBuiltins", "%1函数需要至少2个参数: %1(fun, x0, ...)").arg(name));
    OptimArguments reader(args);
    Eigen::VectorXd x0;
    int rows = 0;
    int cols = 0;
    Result failure;
    if (!reader.start(1, name, &x0, &rows, &cols, &failure))
        return failure;
    LinearConstraints cons;
    if (!reader.constraints({2, 3, 4, 5, 6, 7}, x0.size(), false, &cons, &failure))
        return failure;
    int optionsAt = 8;
    // fseminf has its options at 8 and takes nothing after them. fmincon keeps slot 8 for the
    // nonlinear constraint, which may only be a placeholder, so its options sit at 9.
    if (seminf) {
        if (args.size() > 9)
            return makeResult(ArgumentError, QCoreApplication::translate("ConstrainedBuiltins", "当前实现不支持semi结构"));
    } else {
        if (reader.has(8) && !args.isPlaceholder(8))
            return makeResult(ArgumentError, QCoreApplication::translate("ConstrainedBuiltins", "当前实现暂不支持nonlcon非线性约束"));
        optionsAt = 9;
    }
    OptimSettings settings;
    if (!reader.options(optionsAt, &settings, &failure))
        return failure;
    OptimObjective objective(ev, args.value(0), args.text(0), rows, cols);
    objective.requireDefinedStart(name);
    const ScalarFunction f = [&objective](const Eigen::VectorXd& x, double* v, QString* error) {
        return objective.scalar(x, v, error);
    };
    const SqpSolver::Objective withGradient = [&f](const Eigen::VectorXd& z, double* v, Eigen::VectorXd* g,
                                                   QString* error) {
        if (!f(z, v, error))
            return false;
        // A null g asks for the value alone, which saves the two extra evaluations per variable
        // that the central differences cost.
        return !g || Derivatives::gradient(f, z, g, error);
    };
    // The nullptr stands for the nonlinear inequalities, which this problem does not have. The
    // lambdas hold references to locals, so they are valid only inside this call.
    const SqpSolver::Outcome o = SqpSolver::solve(withGradient, nullptr, cons, x0, settings,
                                                  [&objective] { return objective.evaluations(); });
    if (o.status == SqpSolver::Failed)
        return makeResult(ComputationError, o.error);
    OptimReport report(name);
    report.add(OptimReport::solution(o.z, rows, cols));
    report.addNumber(o.f);
    // The evaluation count is read here, before the gradient for the multipliers is computed, so
    // those last evaluations are not in the reported figure.
    addCommonOutputs(report, o, objective.evaluations(),
                     seminf ? QStringLiteral("semi-infinite-approx") : QStringLiteral("sqp"),
                     cons.squaredViolation(o.z),
                     seminf ? QCoreApplication::translate("ConstrainedBuiltins", "semi constraints未实现，仅执行标量优化") : QString());
    Eigen::VectorXd gradient;
    QString error;
    if (!Derivatives::gradient(f, o.z, &gradient, &error))
        return makeResult(ComputationError, error);
    report.addStruct(LagrangeMultipliers(gradient, cons, o.z).withNonlinear());
    return report.result();
}

// Minimises t subject to F(x) - w t <= goal, where fminimax uses w = 1 and no goal. This replaces
// the maximum over the components, which has kinks, by constraints that are as smooth as F.
Result ConstrainedBuiltins::vectorProblem(NVRExpressionEvaluator& ev, const Args& args, bool goal)
{
    const QString name = goal ? QStringLiteral("fgoalattain") : QStringLiteral("fminimax");
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ConstrainedBuiltins", "%1函数需要至少2个参数: %1(fun, x0, ...)").arg(name));
    OptimArguments reader(args);
    Eigen::VectorXd x0;
    int rows = 0;
    int cols = 0;
    Result failure;
    if (!reader.start(1, name, &x0, &rows, &cols, &failure))
        return failure;
    Eigen::VectorXd goals;
    Eigen::VectorXd weights;
    // The goal and weight at 2 and 3 push the six constraint arguments from 2..7 to 4..9, and the
    // options from 8 to 10.
    const int first = goal ? 4 : 2;
    if (goal && (!reader.vector(2, QCoreApplication::translate("ConstrainedBuiltins", "goal必须是向量"), &goals, &failure)
                 || !reader.vector(3, QCoreApplication::translate("ConstrainedBuiltins", "weight必须是向量"), &weights, &failure)))
        return failure;
    const Eigen::Index n = x0.size();
    LinearConstraints cons;
    if (!reader.constraints({first, first + 1, first + 2, first + 3, first + 4, first + 5}, n, false, &cons, &failure))
        return failure;
    int optionsAt = first + 6;
    OptimSettings settings;
    if (!locateOptions(args, optionsAt, QCoreApplication::translate("ConstrainedBuiltins", "当前实现不支持nonlcon参数"), &optionsAt, &failure)
        || !reader.options(optionsAt, &settings, &failure))
        return failure;
    OptimObjective objective(ev, args.value(0), args.text(0), rows, cols);
    objective.requireDefinedStart(name);
    // F(x), with goal and weight brought to its length.
    // Ctrl+C is polled around each evaluation: copying a function's
    // millions of values takes a while of its own.
    const VectorFunction F = [&](const Eigen::VectorXd& x, Eigen::VectorXd* out, QString* error) {
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        if (!objective.vector(x, out, error))
            return false;
        if (!goal)
            return true;
        // The length of F is known only after an evaluation, so goals and weights are expanded
        // here, in the captured locals. Code that indexes them must run after a successful F. Once
        // they have several entries, a later output of another length fails.
        if (!expandTo(&goals, out->size(), 0.0)) {
            *error = QCoreApplication::translate("ConstrainedBuiltins", "goal向量长度与函数输出维度不匹配");
            return false;
        }
        if (!expandTo(&weights, out->size(), 1.0)) {
            *error = QCoreApplication::translate("ConstrainedBuiltins", "weight向量长度与函数输出维度不匹配");
            return false;
        }
        return true;
    };
    // The added variable t: F(x) <= t (fminimax), F(x) - weight t <= goal.
    const SqpSolver::Objective last = [n](const Eigen::VectorXd& z, double* v, Eigen::VectorXd* g, QString*) {
        *v = z(n);
        if (g)
            *g = Eigen::VectorXd::Unit(n + 1, n);
        return true;
    };
    const SqpSolver::Inequalities bounded = [&](const Eigen::VectorXd& z, Eigen::VectorXd* c, Eigen::MatrixXd* J,
                                               QString* error) {
        // Each row of c is F_i - w_i t - goal_i, feasible when <= 0. Its derivatives are the
        // Jacobian of F in the first n columns and -w_i in the column of t.
        const Eigen::VectorXd x = z.head(n);
        Eigen::VectorXd Fx;
        Eigen::MatrixXd JF;
        // F comes first because it supplies the base values for the forward differences and brings
        // weights and goals to the length of Fx.
        if (!F(x, &Fx, error) || !Derivatives::jacobian(F, x, Fx, &JF, error))
            return false;
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        const Eigen::VectorXd w = goal ? weights : Eigen::VectorXd::Ones(Fx.size());
        *c = Fx - w * z(n);
        if (goal)
            *c -= goals;
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        J->resize(Fx.size(), n + 1);
        J->leftCols(n) = JF;
        J->col(n) = -w;
        return true;
    };
    QString error;
    // F is evaluated at the clamped start, the same point that goes into z0, so t0 belongs to the
    // x it is paired with.
    const Eigen::VectorXd xs = cons.clamp(x0);
    Eigen::VectorXd F0;
    if (!F(xs, &F0, &error))
        return makeResult(ComputationError, error);
    double t0 = 0;
    if (F0.size() > 0) {
        Eigen::VectorXd ratios = F0;
        // With positive weights the largest ratio is the smallest t that meets every row. For F =
        // (5, 4), goal = (1, 1) and weight = (2, 1) the ratios are 2 and 3, so t0 = 3 and the rows
        // become -2 and 0. A zero weight gives 0, since t cannot change that row and the division
        // must be avoided.
        for (Eigen::Index i = 0; i < F0.size(); ++i)
            ratios(i) = goal ? (weights(i) != 0 ? (F0(i) - goals(i)) / weights(i) : 0.0) : F0(i);
        t0 = ratios.maxCoeff();
    }
    Eigen::VectorXd z0(n + 1);
    z0 << xs, t0;
    // The constraints on x are extended by one variable to match the n + 1 entries of z.
    const SqpSolver::Outcome o = SqpSolver::solve(last, bounded, cons.extended(1), z0, settings,
                                                  [&objective] { return objective.evaluations(); });
    if (o.status == SqpSolver::Failed)
        return makeResult(ComputationError, o.error);
    const Eigen::VectorXd x = o.z.head(n);
    Eigen::VectorXd Fx;
    // F is evaluated again at the final x, so that the reported values belong to exactly the point
    // returned.
    if (!F(x, &Fx, &error))
        return makeResult(ComputationError, error);
    OptimReport report(name);
    report.add(OptimReport::solution(x, rows, cols));
    report.add(OptimReport::solution(Fx));
    // fminimax reports the true maximum of F(x), not t, which is only a bound on it that the
    // solver meets to a tolerance. Without components the result is 0.
    report.addNumber(goal ? o.z(n) : (Fx.size() > 0 ? Fx.maxCoeff() : 0.0));
    addCommonOutputs(report, o, objective.evaluations(),
                     goal ? QStringLiteral("goal-attainment") : QStringLiteral("minimax-sqp"),
                     cons.squaredViolation(x));
    LagrangeMultipliers::Nonlinear objectiveRows;
    // The multipliers belong to the problem in z, so the rows of F and their Jacobian are formed
    // once more at the solution. These evaluations come after the reported count was taken.
    if (!bounded(o.z, &objectiveRows.c, &objectiveRows.J, &error))
        return makeResult(ComputationError, error);
    report.addStruct(LagrangeMultipliers(Eigen::VectorXd::Unit(n + 1, n), cons.extended(1), o.z, objectiveRows)
                         .keepVariables(n)
                         .withNonlinear());
    return report.result();
}

Result ConstrainedBuiltins::evaluateFmincon(NVRExpressionEvaluator& ev, const Args& args)
{
    return scalarProblem(ev, args, false);
}

// The semi-infinite constraints are not applied: this is the scalar minimisation under linear
// constraints, and the report carries a notice saying so.
Result ConstrainedBuiltins::evaluateFseminf(NVRExpressionEvaluator& ev, const Args& args)
{
    return scalarProblem(ev, args, true);
}

Result ConstrainedBuiltins::evaluateFminimax(NVRExpressionEvaluator& ev, const Args& args)
{
    return vectorProblem(ev, args, false);
}

Result ConstrainedBuiltins::evaluateFgoalattain(NVRExpressionEvaluator& ev, const Args& args)
{
    return vectorProblem(ev, args, true);
}

void ConstrainedBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fmincon"), &evaluateFmincon);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fminimax"), &evaluateFminimax);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fgoalattain"), &evaluateFgoalattain);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fseminf"), &evaluateFseminf);
}
