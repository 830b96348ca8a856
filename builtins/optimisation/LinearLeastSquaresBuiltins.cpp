/*
 * Implements two script functions for linear least-squares problems. Both read C and d through
 * readSystem, which settles their shapes before any solver runs. lsqlin goes straight to the
 * minimum-norm solution when it has only these two arguments, and otherwise builds a quadratic
 * program from the normal equations and gives it to the active-set solver. lsqnonneg solves the
 * columns of d one after another and returns the residual data along with the solution.
 */
#include "builtins/optimisation/LinearLeastSquaresBuiltins.h"

#include "builtins/linalg/LinalgArguments.h"
#include "builtins/optimisation/ActiveSetQp.h"
#include "builtins/optimisation/LeastSquaresSolvers.h"
#include "builtins/optimisation/OptimArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRMatrixDouble.h"
#include "core/CallArguments.h"
#include "core/NVRExpressionEvaluator.h"
#include <QCoreApplication>

using Result = LinearLeastSquaresBuiltins::Result;

// On false, failure holds the result to return. On true, C and d have the same number of rows,
// which the solvers rely on.
bool LinearLeastSquaresBuiltins::readSystem(const Args& args, Eigen::MatrixXd* C,
                                            Eigen::MatrixXd* d, Result* failure)
{
    OptimArguments reader(args);
    if (!reader.matrix(0, QCoreApplication::translate("LinearLeastSquaresBuiltins", "C必须是矩阵"), C, failure))
        return false;
    const Result& dv = args.value(1);
    // An argument that is already an error is passed on as it stands, so its own message survives.
    if (dv.status != Success) {
        *failure = dv;
        return false;
    }
    // A held matrix keeps all its columns, each a separate right side. Other values are read as a
    // list and give a single column.
    if (const NVRMatrixDouble* m = heldMatrix(dv)) {
        *d = m->eigen();
    } else {
        QList<double> values;
        if (!dv.toDoubleList(&values)) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("LinearLeastSquaresBuiltins", "d必须是向量"));
            return false;
        }
        *d = OptimArguments::toEigen(values);
    }
    if (d->rows() != C->rows()) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("LinearLeastSquaresBuiltins", "C和d的维度不匹配"));
        return false;
    }
    return true;
}

Result LinearLeastSquaresBuiltins::evaluateLsqlin(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("LinearLeastSquaresBuiltins", "lsqlin函数需要至少2个参数: lsqlin(C, d)"));
    Eigen::MatrixXd C;
    Eigen::MatrixXd d;
    Result failure;
    if (!readSystem(args, &C, &d, &failure))
        return failure;
    // Without further arguments d may have several columns, solved together. The constrained form
    // below takes only one, because f is a single vector.
    if (args.size() == 2)
        return matrixResult(NVRMatrixDouble(LeastSquaresSolvers::minimumNorm(C, d)));
    // lsqlin(C, d, A, b, Aeq, beq, lb, ub, x0, options): a quadratic
    // program in x with H = C'C and f = -C'd.
    if (d.cols() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("LinearLeastSquaresBuiltins", "d必须是向量"));
    OptimArguments reader(args);
    LinearConstraints cons;
    Eigen::VectorXd x0;
    OptimSettings settings;
    const QString x0Message = QCoreApplication::translate("LinearLeastSquaresBuiltins", "初始点x0维度不正确");
    // The reads run in argument order and stop at the first failure, whose result is returned.
    if (!reader.constraints({2, 3, 4, 5, 6, 7}, C.cols(), false, &cons, &failure)
        || !reader.vector(8, x0Message, &x0, &failure) || !reader.options(9, &settings, &failure))
        return failure;
    // An x0 left empty passes this check and is replaced by zeros of the right length.
    if (x0.size() != 0 && x0.size() != C.cols())
        return makeResult(ArgumentError, x0Message);
    if (x0.size() == 0)
        x0 = Eigen::VectorXd::Zero(C.cols());
    // The normal matrix as a matrix product, which a long one lets Ctrl+C leave.
    const NVRMatrixDouble c(C);
    // Half of ||C x - d||^2 equals x'Hx/2 + f'x plus a constant, so both have the same minimiser.
    // For C = [1; 1] and d = [1; 3], H = 2 and f = -4 give x = 2, the mean.
    const Eigen::MatrixXd normal = (c.transpose() * c).eigen();
    // The solver gets ten steps for each iteration of MaxIter, and at least 10 when MaxIter is
    // zero or negative.
    const ActiveSetQp::Outcome o = ActiveSetQp::solve(normal, -(C.transpose() * d.col(0)), cons, x0,
                                                      std::max(settings.MaxIter, 1) * 10);
    if (o.status == ActiveSetQp::Infeasible)
        return makeResult(ComputationError, QCoreApplication::translate("LinearLeastSquaresBuiltins", "lsqlin求解失败: 约束没有可行点"));
    Result r = matrixResult(NVRMatrixDouble(Eigen::MatrixXd(o.x)));
    // Reaching the limit still returns the last point, with the warning placed in errorMessage.
    if (o.status == ActiveSetQp::Limit)
        r.errorMessage = QCoreApplication::translate("LinearLeastSquaresBuiltins", "警告: lsqlin已达到最大迭代次数，结果未收敛");
    return r;
}

Result LinearLeastSquaresBuiltins::evaluateLsqnonneg(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("LinearLeastSquaresBuiltins", "lsqnonneg函数需要至少2个参数: lsqnonneg(C, d)"));
    Eigen::MatrixXd C;
    Eigen::MatrixXd d;
    Result failure;
    if (!readSystem(args, &C, &d, &failure))
        return failure;
    Eigen::MatrixXd x(C.cols(), d.cols());
    for (Eigen::Index k = 0; k < d.cols(); ++k) {
        x.col(k) = LeastSquaresSolvers::nonNegative(C, d.col(k));
        // An interrupted nonNegative returns its unfinished iterate without any sign of it. The
        // check after each column keeps such a value from being reported as a solution.
        if (NVRExpressionEvaluator::isInterruptRequested())
            return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    }
    // [x, resnorm, residual, exitflag]: the squared 2-norm of the
    // residual d - C x, the residual itself, 1 for a solution reached.
    const Eigen::MatrixXd residual = d - C * x;
    NVRMatrixDouble resnorm(1, 1);
    // With several columns in d this is one sum over all entries of the residual, not one value
    // per column.
    resnorm(0, 0) = residual.squaredNorm();
    NVRMatrixDouble exitflag(1, 1);
    exitflag(0, 0) = 1.0;
    // The displayed value is copied from x first, because the next statement moves x into the
    // output list.
    NVRMatrixDouble shown(x);
    return LinalgArguments::multiOutput(std::move(shown), {NVRMatrixDouble(std::move(x)), std::move(resnorm),
                                                           NVRMatrixDouble(residual), std::move(exitflag)});
}

void LinearLeastSquaresBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("lsqlin"), &evaluateLsqlin,
        {"LinearLeastSquaresBuiltins", QT_TRANSLATE_NOOP("LinearLeastSquaresBuiltins", "lsqlin求解失败: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("lsqnonneg"), &evaluateLsqnonneg,
        {"LinearLeastSquaresBuiltins", QT_TRANSLATE_NOOP("LinearLeastSquaresBuiltins", "lsqnonneg求解失败: %1")});
}
