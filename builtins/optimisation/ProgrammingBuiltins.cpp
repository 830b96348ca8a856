/*
 * Turns the arguments of linprog, intlinprog and quadprog into coefficients, runs the matching
 * solver and packs its outcome into a multi-output result. Each evaluator checks the argument
 * count, reads the coefficients, constraints and options, solves, maps the status with exitOf, and
 * then adds x, fval, the exit flag and the output struct. linprog and quadprog append a struct of
 * multipliers as a fifth output. quadprog settles convexity before it solves, and can skip the
 * active-set solver when nothing constrains x. Outputs are positional, so the report calls must
 * keep their order.
 */
#include "builtins/optimisation/ProgrammingBuiltins.h"

#include "builtins/optimisation/ActiveSetQp.h"
#include "builtins/optimisation/IntegerLp.h"
#include "builtins/optimisation/LagrangeMultipliers.h"
#include "builtins/optimisation/OptimArguments.h"
#include "builtins/optimisation/OptimReport.h"
#include "core/AbandonableCall.h"
#include "core/InterruptPoll.h"
#include "core/CallArguments.h"
#include "core/NVRMatrixDoubleLapack.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

using Result = ProgrammingBuiltins::Result;

namespace {

// Maps a solver status to the exit flag of the language. The statuses of the integer and
// active-set solvers pass through here too, as plain ints, so their numbering has to agree with
// that of SimplexLp. Any other status counts as a stop on the limit.
OptimExit exitOf(int status)
{
    switch (status) {
    case SimplexLp::Optimal: return OptimExit::Converged;
    case SimplexLp::Infeasible: return OptimExit::Infeasible;
    case SimplexLp::Unbounded: return OptimExit::Unbounded;
    default: return OptimExit::Limit;
    }
}

// x and fval; a program without an answer gives [] for both.
void addSolution(OptimReport& report, OptimExit exit, const Eigen::VectorXd& x, double fval)
{
    // Limit is not in this list: a run that was cut short still reports the point it reached, with
    // the value there.
    if (exit == OptimExit::Infeasible || exit == OptimExit::Unbounded || exit == OptimExit::NonConvex) {
        report.add(QVariant::fromValue(NVRMatrixDouble(0, 0)));
        report.add(QVariant::fromValue(NVRMatrixDouble(0, 0)));
    } else {
        report.add(OptimReport::solution(x));
        report.addNumber(fval);
    }
}

// The multipliers at x; a program without an answer has none.
QVariantMap multipliersAt(OptimExit exit, const Eigen::VectorXd& gradient, const LinearConstraints& cons,
                          const Eigen::VectorXd& x)
{
    // An empty point stands for "no answer". The exits tested are the ones for which addSolution
    // gives [], so x and lambda agree; keep the two conditions in step.
    const bool answered = exit != OptimExit::Infeasible && exit != OptimExit::Unbounded && exit != OptimExit::NonConvex;
    return LagrangeMultipliers(gradient, cons, answered ? x : Eigen::VectorXd()).linear();
}

bool readObjective(const OptimArguments& reader, int index, Eigen::VectorXd* f, Result* failure)
{
    const QString message = QCoreApplication::translate("ProgrammingBuiltins", "目标函数系数必须是向量");
    if (!reader.vector(index, message, f, failure))
        return false;
    // An empty vector passes the reader, yet it would leave a program with no variables, so it is
    // refused with the same message as a non-vector.
    if (f->size() == 0) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    if (!f->allFinite()) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("ProgrammingBuiltins", "目标函数系数不能含NaN或Inf"));
        return false;
    }
    return true;
}

// A quadratic form with a direction of negative curvature has no minimum
// this solver can vouch for.
// The eigenvalues of a large H are one library call of seconds: it runs
// apart, so that Ctrl+C ends the wait (InterruptPoll::Stopped).
// The lower Cholesky factor of H, empty when H is not positive definite. A
// factor that exists is proof of convexity well inside the eigenvalue
// test's tolerance: its backward error is rounding times n.
Eigen::MatrixXd choleskyOf(const Eigen::MatrixXd& Hs)
{
    // The first argument of the call below is the operation count of a Cholesky factorisation,
    // n^3/3: about 3.3e8 for n = 1000.
    const double n = double(Hs.rows());
    return AbandonableCall::value(
        n * n * n / 3.0,
        [](const Eigen::MatrixXd& h) {
            Eigen::MatrixXd lower;
            return NVRMatrixDoubleLapack::cholesky(h, &lower) ? lower : Eigen::MatrixXd();
        },
        Hs);
}

bool unconstrained(const LinearConstraints& cons)
{
    // Bounds that are all infinite restrict nothing, so lb = [-Inf -Inf] still counts as
    // unconstrained, while one finite entry does not.
    return cons.G.rows() == 0 && cons.E.rows() == 0 && !cons.lb.array().isFinite().any()
           && !cons.ub.array().isFinite().any();
}

bool isConvex(const Eigen::MatrixXd& Hs)
{
    const double n = double(Hs.rows());
    const Eigen::VectorXd values = AbandonableCall::value(
        4.0 * n * n * n / 3.0,
        [](const Eigen::MatrixXd& h) -> Eigen::VectorXd {
            return Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd>(h, Eigen::EigenvaluesOnly).eigenvalues();
        },
        Hs);
    // The tolerance grows with the largest entry of H, since rounding in the eigenvalues does too.
    // With a largest entry of 1e6 an eigenvalue down to -1e-4 still passes; for entries below 1
    // the limit stays at -1e-10.
    const double scale = std::max(1.0, Hs.cwiseAbs().maxCoeff());
    return values.minCoeff() >= -1e-10 * scale;
}

bool readStart(const OptimArguments& reader, int index, Eigen::Index n, Eigen::VectorXd* x0, Result* failure)
{
    const QString message = QCoreApplication::translate("ProgrammingBuiltins", "初始点x0维度不正确");
    if (!reader.vector(index, message, x0, failure))
        return false;
    // Empty is let through here and becomes the origin below, so after success x0 has n elements
    // and callers can use it without a further check.
    if (x0->size() != 0 && x0->size() != n) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    if (x0->size() == 0)
        *x0 = Eigen::VectorXd::Zero(n);
    return true;
}

}  // namespace

Result ProgrammingBuiltins::evaluateLinprog(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 3)
        return makeResult(ArgumentError, QCoreApplication::translate("ProgrammingBuiltins", "linprog函数需要至少3个参数: linprog(f, A, b)"));
    OptimArguments reader(args);
    Eigen::VectorXd f;
    Result failure;
    if (!readObjective(reader, 0, &f, &failure))
        return failure;
    ConstraintShapeMessages messages;
    messages.columnsA = QCoreApplication::translate("ProgrammingBuiltins", "A与目标函数长度不匹配");
    messages.rowsA = QCoreApplication::translate("ProgrammingBuiltins", "A和b的维度不匹配");
    messages.columnsAeq = QCoreApplication::translate("ProgrammingBuiltins", "Aeq与目标函数长度不匹配");
    messages.rowsAeq = QCoreApplication::translate("ProgrammingBuiltins", "Aeq和beq的维度不匹配");
    LinearConstraints cons;
    OptimSettings settings;
    // The braces give the zero-based argument positions of A, b, Aeq, beq, lb and ub. Reading
    // stops at the first argument that fails, so failure describes that one. linprog takes no
    // start point, which puts its options at 7 rather than 9.
    if (!reader.constraints({1, 2, 3, 4, 5, 6}, f.size(), true, &cons, &failure, messages)
        || !reader.options(7, &settings, &failure))
        return failure;
    const SimplexLp::Outcome o = SimplexLp::solve(f, cons, settings.MaxIter, SimplexLp::Pricing::Dantzig);
    const OptimExit exit = exitOf(o.status);
    OptimReport report(QStringLiteral("linprog"));
    addSolution(report, exit, o.x, f.dot(o.x));
    report.addExit(exit, o.iterations, -1, QStringLiteral("simplex"));
    // lambda, the fifth output, solves a nonnegative least-squares problem
    // of the active constraints, which takes as long as the simplex: it is
    // formed only when asked for.
    report.addStruct(OutputCount::current() >= 5 ? multipliersAt(exit, f, cons, o.x) : QVariantMap());
    return report.result();
}

Result ProgrammingBuiltins::evaluateIntlinprog(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 4)
        return makeResult(ArgumentError,
                          QCoreApplication::translate("ProgrammingBuiltins", "intlinprog函数需要至少4个参数: intlinprog(f, intcon, A, b, ...)"));
    OptimArguments reader(args);
    Eigen::VectorXd f;
    Result failure;
    if (!readObjective(reader, 0, &f, &failure))
        return failure;
    const Result& intconValue = args.value(1);
    // An argument that itself failed to evaluate is handed back unchanged, so the user sees the
    // original error and not one about intcon.
    if (intconValue.status != Success)
        return intconValue;
    std::vector<int> intcon;
    QString error;
    if (!intconValue.toIntegerVector(&intcon, 0, QStringLiteral("intcon"), &error, true, false))
        return makeResult(ArgumentError, error);
    const Eigen::Index n = f.size();
    LinearConstraints cons;
    Eigen::VectorXd x0;
    OptimSettings settings;
    if (!reader.constraints({2, 3, 4, 5, 6, 7}, n, false, &cons, &failure) || !readStart(reader, 8, n, &x0, &failure)
        || !reader.options(9, &settings, &failure))
        return failure;
    std::vector<int> integers;
    for (int k : intcon) {
        // intcon counts variables from 1 and the solver from 0. Repeats are dropped: with n = 3,
        // intcon = [3 3 1] becomes {2, 0}, and 4 is an error.
        if (k < 1 || k > n)
            return makeResult(ArgumentError, QCoreApplication::translate("ProgrammingBuiltins", "intcon索引%1超出变量范围").arg(k));
        if (std::find(integers.begin(), integers.end(), k - 1) == integers.end())
            integers.push_back(k - 1);
    }
    // The search gets a hundred times MaxIter, so the default of 200 allows 20000. A MaxIter of
    // zero or less is raised to 1 and still leaves 100.
    const IntegerLp::Outcome o = IntegerLp::solve(f, cons, integers, std::max(1, settings.MaxIter) * 100);
    const OptimExit exit = exitOf(o.status);
    OptimReport report(QStringLiteral("intlinprog"));
    addSolution(report, exit, o.x, f.dot(o.x));
    double integrality = 0;
    for (int j : integers)
        integrality += std::pow(o.x(j) - std::round(o.x(j)), 2);
    report.addExit(exit, o.nodes, -1, QStringLiteral("branch-and-bound"),
                   {{QStringLiteral("integrality"), integrality}});
    return report.result();
}

Result ProgrammingBuiltins::evaluateQuadprog(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ProgrammingBuiltins", "quadprog函数需要至少2个参数: quadprog(H, f, ...)"));
    OptimArguments reader(args);
    Eigen::MatrixXd H;
    Result failure;
    if (!reader.matrix(0, QCoreApplication::translate("ProgrammingBuiltins", "H必须是矩阵"), &H, &failure))
        return failure;
    // Only squareness is tested. A square H that is not symmetric is accepted and replaced further
    // down by its symmetric part, which gives the same objective.
    if (H.rows() != H.cols() || H.rows() < 1)
        return makeResult(ArgumentError, QCoreApplication::translate("ProgrammingBuiltins", "H必须是对称方阵"));
    const Eigen::Index n = H.rows();
    Eigen::VectorXd f;
    const QString fMessage = QCoreApplication::translate("ProgrammingBuiltins", "f必须是与H维度匹配的向量");
    if (!reader.vector(1, fMessage, &f, &failure))
        return failure;
    // An empty f means no linear term; the length check has to come after this replacement, or
    // quadprog(H, []) would be refused.
    if (f.size() == 0)
        f = Eigen::VectorXd::Zero(n);
    if (f.size() != n)
        return makeResult(ArgumentError, fMessage);
    if (!H.allFinite() || !f.allFinite())
        return makeResult(ArgumentError, QCoreApplication::translate("ProgrammingBuiltins", "H和f不能含NaN或Inf"));
    LinearConstraints cons;
    Eigen::VectorXd x0;
    OptimSettings settings;
    if (!reader.constraints({2, 3, 4, 5, 6, 7}, n, false, &cons, &failure) || !readStart(reader, 8, n, &x0, &failure)
        || !reader.options(9, &settings, &failure))
        return failure;
    // Only the symmetric part of H takes part in x'Hx.
    const Eigen::MatrixXd Hs = 0.5 * (H + H.transpose());
    const Eigen::MatrixXd cholesky = choleskyOf(Hs);
    // The eigenvalues are computed only when there is no factor, since they cost about four times
    // as much. They are still needed: H = [1 0; 0 0] is not positive definite, but its smallest
    // eigenvalue is 0, so it is convex.
    const bool convex = cholesky.size() > 0 || isConvex(Hs);
    // A non-convex H ends here before any solver runs. The report still has all five outputs: []
    // for x and fval, the flag -6, the output struct and the multipliers for an empty point.
    if (!convex) {
        OptimReport report(QStringLiteral("quadprog"));
        addSolution(report, OptimExit::NonConvex, x0, 0);
        report.addExit(OptimExit::NonConvex, 0, -1, QStringLiteral("active-set"));
        report.addStruct(multipliersAt(OptimExit::NonConvex, f, cons, Eigen::VectorXd()));
        return report.result();
    }
    // Strictly convex without constraints: the minimum is where the gradient
    // vanishes, the point the active-set steps reach after one step and a
    // pass that finds it stationary.
    ActiveSetQp::Outcome o;
    // The shortcut claims up to two iterations, so with a smaller MaxIter the solver runs instead
    // and the limit keeps its effect.
    if (cholesky.size() > 0 && unconstrained(cons) && settings.MaxIter >= 2) {
        // With Hs = L L', the gradient Hs x + f vanishes after two triangular solves: L y = -f,
        // then L' x = y in place. For H = 4 and f = -8, L is 2, y is 4 and x is 2, where 4 * 2 - 8
        // = 0.
        o.x = cholesky.triangularView<Eigen::Lower>().solve(-f);
        cholesky.triangularView<Eigen::Lower>().transpose().solveInPlace(o.x);
        o.status = ActiveSetQp::Optimal;
        // A start that already lies at the minimum counts as one iteration, any other as two. The
        // distance allowed is relative to the size of x0: 1e-11 from the origin, about 1e-9 when
        // its largest entry is 100.
        const double scale = 1 + x0.lpNorm<Eigen::Infinity>();
        o.iterations = (o.x - x0).lpNorm<Eigen::Infinity>() <= 1e-11 * scale ? 1 : 2;
    } else {
        o = ActiveSetQp::solve(Hs, f, cons, x0, std::max(settings.MaxIter, 0));
    }
    const OptimExit exit = exitOf(o.status);
    OptimReport report(QStringLiteral("quadprog"));
    addSolution(report, exit, o.x, 0.5 * o.x.dot(Hs * o.x) + f.dot(o.x));
    // The penalty field tells how far x breaks the constraints. Having an extra field also means
    // that this struct is not the shared one.
    report.addExit(exit, o.iterations, -1, QStringLiteral("active-set"),
                   {{QStringLiteral("penalty"), cons.squaredViolation(o.x)}});
    // The multipliers balance the gradient of the objective at x, which is Hs x + f here; for
    // linprog it is the constant f.
    report.addStruct(multipliersAt(exit, Hs * o.x + f, cons, o.x));
    return report.result();
}

void ProgrammingBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("linprog"), &evaluateLinprog);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("intlinprog"), &evaluateIntlinprog);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("quadprog"), &evaluateQuadprog);
}
