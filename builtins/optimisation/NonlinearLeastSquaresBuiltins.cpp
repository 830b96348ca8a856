/*
 * Implements three script functions that solve nonlinear equations or fit by least squares. Each
 * one reads its arguments, wraps the user's function as a residual callback and runs the same
 * Levenberg-Marquardt solver. Argument errors return before the solver starts, and a failed
 * evaluation ends the call with the solver's message. The two least-squares functions share one
 * report with bound multipliers, while fsolve builds its own, since it must also judge whether the
 * minimum found is a zero.
 */
#include "builtins/optimisation/NonlinearLeastSquaresBuiltins.h"

#include "builtins/optimisation/LagrangeMultipliers.h"
#include "builtins/optimisation/LeastSquaresSolvers.h"
#include "builtins/optimisation/OptimArguments.h"
#include "builtins/optimisation/OptimReport.h"
#include "core/EvaluatorResults.h"
#include "core/CallArguments.h"
#include "core/NVRExpressionEvaluator.h"
#include <QCoreApplication>

using Result = NonlinearLeastSquaresBuiltins::Result;

namespace {

// lb and ub at the given positions, each empty or as long as x0.
bool readBounds(const OptimArguments& reader, int at, Eigen::Index n, Eigen::VectorXd* lb, Eigen::VectorXd* ub,
                Result* failure)
{
    // The upper bound is expected right after the lower one, at position at + 1.
    if (!reader.vector(at, QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "lb长度必须与x0一致"), lb, failure)
        || !reader.vector(at + 1, QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "ub长度必须与x0一致"), ub, failure))
        return false;
    // An empty vector means that no bound was given and passes. The solver itself would accept a
    // shorter vector and leave the remaining variables unbounded, so a wrong length has to be
    // caught here.
    if (lb->size() > 0 && lb->size() != n) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "lb长度必须与x0一致"));
        return false;
    }
    if (ub->size() > 0 && ub->size() != n) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "ub长度必须与x0一致"));
        return false;
    }
    return true;
}

// The bound multipliers of a sum of squares, whose gradient is 2 J'r.
QVariantMap boundMultipliers(const LeastSquaresSolvers::Outcome& o, const Eigen::VectorXd& lb, const Eigen::VectorXd& ub)
{
    // Starts from infinite bounds, so a bound vector that was not given leaves its side open and
    // its multipliers at zero.
    LinearConstraints cons(o.x.size());
    if (lb.size() == o.x.size())
        cons.lb = lb;
    if (ub.size() == o.x.size())
        cons.ub = ub;
    // The product needs a Jacobian that fits both the residual and x. If the shapes differ, the
    // empty gradient makes LagrangeMultipliers return zeros instead of computing with mismatched
    // sizes.
    const Eigen::VectorXd gradient = o.jacobian.rows() == o.residual.size() && o.jacobian.cols() == o.x.size()
                                         ? Eigen::VectorXd(2 * o.jacobian.transpose() * o.residual)
                                         : Eigen::VectorXd();
    return LagrangeMultipliers(gradient, cons, o.x).bounds();
}

// Entries are added in the order x, resnorm, residual, exit data, bound multipliers, Jacobian. The
// solution goes back to the rows x cols shape of the start point, since the solver works on a flat
// vector.
Result leastSquaresResult(const QString& name, const LeastSquaresSolvers::Outcome& o, int evaluations, int rows,
                          int cols, const Eigen::VectorXd& lb, const Eigen::VectorXd& ub)
{
    OptimReport report(name);
    report.add(OptimReport::solution(o.x, rows, cols));
    report.addNumber(o.resnorm);
    report.add(OptimReport::solution(o.residual));
    QVariantMap extra;
    extra.insert(QStringLiteral("gradient"), o.gradient);
    // The lambda field among these extras is the final damping of the solver; the multipliers of
    // the bounds are added separately below.
    extra.insert(QStringLiteral("lambda"), o.damping);
    extra.insert(QStringLiteral("resnorm"), o.resnorm);
    report.addExit(OptimReport::exitOf(o.converged), o.iterations, evaluations, QStringLiteral("levenberg-marquardt"),
                   extra);
    report.addStruct(boundMultipliers(o, lb, ub));
    report.add(QVariant::fromValue(NVRMatrixDouble(o.jacobian)));
    return report.result();
}

}  // namespace

// Minimises ||F(x)||^2 without bounds and then checks whether the minimum is a zero of F.
Result NonlinearLeastSquaresBuiltins::evaluateFsolve(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "fsolve函数需要至少2个参数: fsolve(fun, x0)"));
    OptimArguments reader(args);
    Eigen::VectorXd x0;
    int rows = 0;
    int cols = 0;
    Result failure;
    OptimSettings settings;
    if (!reader.start(1, QStringLiteral("fsolve"), &x0, &rows, &cols, &failure) || !reader.options(2, &settings, &failure))
        return failure;
    // The callback holds the objective by reference, so the objective must live until the solver
    // returns.
    OptimObjective objective(ev, args.value(0), args.text(0), rows, cols);
    objective.requireDefinedStart(QStringLiteral("fsolve"));
    const VectorFunction F = [&objective](const Eigen::VectorXd& x, Eigen::VectorXd* out, QString* error) {
        return objective.vector(x, out, error);
    };
    // A zero of F is a minimum of ||F||^2 with value 0; the sum of squares
    // must fall below TolFun^2.
    OptimSettings inner = settings;
    // A TolFun above 1e-6 does not loosen the inner solve: 1e-3 and 1e-6 both give 1e-10. A
    // smaller one tightens it, so 1e-8 gives 1e-12. The solver's gradient test multiplies this by
    // another 1e-4.
    inner.TolFun = std::min(settings.TolFun, 1e-6) * 1e-4;
    int evaluations = 0;
    const LeastSquaresSolvers::Outcome o =
        LeastSquaresSolvers::levenbergMarquardt(F, x0, Eigen::VectorXd(), Eigen::VectorXd(), inner, &evaluations);
    if (o.failed)
        return makeResult(ComputationError, o.error);
    OptimExit exit = OptimExit::Converged;
    // Judged by the caller's TolFun, not the inner one. A solver that converged with a larger
    // residual sits at a minimum that is no root: x^2 + 1 has its least residual, 1, at x = 0 and
    // is reported as Infeasible. If the solver had not converged either, the exit is Limit.
    if (o.residual.norm() >= settings.TolFun)
        exit = o.converged ? OptimExit::Infeasible : OptimExit::Limit;
    OptimReport report(QStringLiteral("fsolve"));
    report.add(OptimReport::solution(o.x, rows, cols));
    report.add(OptimReport::solution(o.residual));
    report.addExit(exit, o.iterations, evaluations, QStringLiteral("levenberg-marquardt"));
    report.add(QVariant::fromValue(NVRMatrixDouble(o.jacobian)));
    return report.result();
}

// The user's function returns the residual vector itself, which goes to the solver unchanged and
// is squared and summed there.
Result NonlinearLeastSquaresBuiltins::evaluateLsqnonlin(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "lsqnonlin函数需要至少2个参数: lsqnonlin(fun, x0)"));
    OptimArguments reader(args);
    Eigen::VectorXd x0;
    Eigen::VectorXd lb;
    Eigen::VectorXd ub;
    int rows = 0;
    int cols = 0;
    Result failure;
    OptimSettings settings;
    // The start point has to be read first, because its length is what the bounds are checked
    // against.
    if (!reader.start(1, QStringLiteral("lsqnonlin"), &x0, &rows, &cols, &failure) || !readBounds(reader, 2, x0.size(), &lb, &ub, &failure)
        || !reader.options(4, &settings, &failure))
        return failure;
    OptimObjective objective(ev, args.value(0), args.text(0), rows, cols);
    objective.requireDefinedStart(QStringLiteral("lsqnonlin"));
    const VectorFunction r = [&objective](const Eigen::VectorXd& x, Eigen::VectorXd* out, QString* error) {
        return objective.vector(x, out, error);
    };
    int evaluations = 0;
    const LeastSquaresSolvers::Outcome o = LeastSquaresSolvers::levenbergMarquardt(r, x0, lb, ub, settings, &evaluations);
    if (o.failed)
        return makeResult(ComputationError, o.error);
    return leastSquaresResult(QStringLiteral("lsqnonlin"), o, evaluations, rows, cols, lb, ub);
}

// Fits the model's coefficients to data by minimising ||model(x) - ydata||^2. The data checks come
// before the solver, so that a bad array is reported as an argument error and not as a failed
// solve.
Result NonlinearLeastSquaresBuiltins::evaluateLsqcurvefit(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 4)
        return makeResult(ArgumentError,
                          QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "lsqcurvefit函数需要至少4个参数: lsqcurvefit(fun, x0, xdata, ydata)"));
    OptimArguments reader(args);
    Eigen::VectorXd x0;
    int rows = 0;
    int cols = 0;
    Result failure;
    if (!reader.start(1, QStringLiteral("lsqcurvefit"), &x0, &rows, &cols, &failure))
        return failure;
    const Result& xdata = args.value(2);
    // An xdata argument that is already an error is returned with its own message.
    if (xdata.status != Success)
        return xdata;
    NVRMatrixDouble xd;
    if (!xdata.toMatrixOrScalar(&xd))
        return makeResult(ArgumentError, QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "xdata必须是数值数组"));
    Eigen::VectorXd ydata;
    const QString yMessage = QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "ydata必须是非空向量");
    if (!reader.vector(3, yMessage, &ydata, &failure))
        return failure;
    // Without observations the residual would be empty, its sum of squares 0, and any start point
    // would count as converged.
    if (ydata.size() == 0)
        return makeResult(ArgumentError, yMessage);
    // Only a vector xdata must match ydata in length. A 10 x 2 matrix with 10 observations passes,
    // as the model may use several columns per observation; the size of its output is checked at
    // each evaluation.
    if ((xd.rows() == 1 || xd.cols() == 1) && xd.numel() > 0 && xd.numel() != ydata.size())
        return makeResult(ArgumentError, QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "xdata和ydata的长度必须一致"));
    Eigen::VectorXd lb;
    Eigen::VectorXd ub;
    OptimSettings settings;
    if (!readBounds(reader, 4, x0.size(), &lb, &ub, &failure) || !reader.options(6, &settings, &failure))
        return failure;
    // A NaN in ydata would make the sum of squares NaN. Every trial step would then compare as no
    // better, and the solver would take the point where it stands for a minimum.
    if (!ydata.allFinite() || !xd.eigen().allFinite())
        return makeResult(ArgumentError, QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "xdata和ydata不能含NaN或Inf"));
    OptimObjective model(ev, args.value(0), args.text(0), rows, cols);
    model.requireDefinedStart(QStringLiteral("lsqcurvefit"));
    // The model receives the coefficients and xdata; a model of one
    // parameter reads its data from its own text.
    if (model.parameterCount() == 2)
        model.setExtraArgument(xd);
    // The residual is model minus data, so a positive entry means the model lies above the
    // observation.
    const VectorFunction r = [&model, &ydata](const Eigen::VectorXd& x, Eigen::VectorXd* out, QString* error) {
        Eigen::VectorXd values;
        if (!model.vector(x, &values, error))
            return false;
        // The subtraction needs equal sizes. The message and the false result end the solve, and
        // the text reaches the user through the outcome's error.
        if (values.size() != ydata.size()) {
            *error = QCoreApplication::translate("NonlinearLeastSquaresBuiltins", "模型输出大小(%1)与ydata大小(%2)不匹配").arg(values.size()).arg(ydata.size());
            return false;
        }
        *out = values - ydata;
        return true;
    };
    int evaluations = 0;
    const LeastSquaresSolvers::Outcome o = LeastSquaresSolvers::levenbergMarquardt(r, x0, lb, ub, settings, &evaluations);
    if (o.failed)
        return makeResult(ComputationError, o.error);
    // The residual and Jacobian in the report belong to the difference from ydata. As ydata is
    // constant, the Jacobian is also that of the model.
    return leastSquaresResult(QStringLiteral("lsqcurvefit"), o, evaluations, rows, cols, lb, ub);
}

// The names registered here are the same ones the handlers pass on for their reports, so a renamed
// function needs both changed.
void NonlinearLeastSquaresBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fsolve"), &evaluateFsolve);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("lsqnonlin"), &evaluateLsqnonlin);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("lsqcurvefit"), &evaluateLsqcurvefit);
}
