/*
 * Solves A X + X B = C for X and offers it to the language as sylvester and, with B = A' and C =
 * -Q, as lyap. The evaluators check argument count and shapes first, because solveSylvester takes
 * matching dimensions for granted. The solver has two ways to fail: it returns false when there is
 * no unique solution, which the evaluators word for the user, and it throws for bad data or a
 * failed decomposition.
 */
#include "builtins/linalg/MatrixEquationBuiltins.h"

#include "builtins/linalg/LinalgArguments.h"
#include "builtins/linalg/MatrixFunctionKernels.h"
#include "builtins/linalg/SpectralKernels.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRMatrixDoubleLapack.h"
#include "core/NVRExpressionEvaluator.h"

#include <complex>
#include <limits>
#include <QCoreApplication>

using Result = MatrixEquationBuiltins::Result;

namespace {

using Complex = std::complex<double>;

constexpr double kEps = std::numeric_limits<double>::epsilon();

}  // namespace

bool MatrixEquationBuiltins::solveSylvester(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b,
                                            const Eigen::MatrixXd& c, Eigen::MatrixXd* x)
{
    const Eigen::Index m = a.rows();
    const Eigen::Index n = b.rows();
    // With no unknowns the empty m x n matrix is the solution, and the decompositions below are
    // skipped.
    if (m == 0 || n == 0) {
        *x = Eigen::MatrixXd::Zero(m, n);
        return true;
    }
    // This throws instead of returning false, since false is reserved for a missing unique
    // solution and the callers report it as such.
    if (!a.allFinite() || !b.allFinite() || !c.allFinite())
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "matrix has NaN or Inf elements"));
    // Real Schur forms (dgees) and the quasi-triangular solve (dtrsyl): real
    // arithmetic throughout, a quarter of the complex forms' work.
    Eigen::MatrixXd ta, ua, tb, ub;
    Eigen::VectorXcd la, lb;
    if (!SpectralKernels::realSchur(a, &ua, &ta, &la) || !SpectralKernels::realSchur(b, &ub, &tb, &lb))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Schur decomposition failed"));
    // A sum of eigenvalues at rounding level of the data counts as zero.
    const double tol = kEps * std::max<Eigen::Index>(m, n) * (a.norm() + b.norm());
    // The solution is unique only if no eigenvalue of a is the negative of one of b. For a = [2]
    // and b = [3] the sum is 5 and x = c / 5; for a = [2] and b = [-2] it is 0, and the solve
    // would divide by it.
    for (Eigen::Index j = 0; j < n; ++j)
        for (Eigen::Index i = 0; i < m; ++i)
            if (std::abs(la(i) + lb(j)) <= tol)
                return false;
    // With a = ua ta ua' and b = ub tb ub', the unknown y = ua' x ub satisfies ta y + y tb = ua' c
    // ub. This builds that right-hand side, and the solve overwrites it with y.
    Eigen::MatrixXd y = MatrixFunctionKernels::product(MatrixFunctionKernels::product(ua.transpose(), c), ub);
    double scale = 1.0;
    if (!NVRMatrixDoubleLapack::triangularSylvester(ta, tb, &y, &scale))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Sylvester solve failed"));
    // dtrsyl may solve for scale * c, with scale below 1, to keep y from overflowing; dividing
    // restores the solution for c itself.
    if (scale != 1.0)
        y /= scale;
    *x = MatrixFunctionKernels::product(MatrixFunctionKernels::product(ua, y), ub.transpose());
    return true;
}

Result MatrixEquationBuiltins::evaluateLyap(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixEquationBuiltins", "lyap函数需要2个参数: lyap(A, Q)"));
    NVRMatrixDouble a;
    NVRMatrixDouble q;
    Result failure;
    const QString message = QCoreApplication::translate("MatrixEquationBuiltins", "A和Q必须是矩阵");
    if (!LinalgArguments::readMatrix(args.value(0), message, &a, &failure)
        || !LinalgArguments::readMatrix(args.value(1), message, &q, &failure))
        return failure;
    if (!a.isSquare())
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixEquationBuiltins", "A必须是方阵"));
    if (!q.isSquare() || q.rows() != a.rows())
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixEquationBuiltins", "Q必须是与A同维的方阵"));
    Eigen::MatrixXd x;
    // A X + X A' + Q = 0 is the Sylvester equation with B = A' and C = -Q. For A = [-1] and Q =
    // [4] it reads -2 X = -4, so X = 2.
    if (!solveSylvester(std::as_const(a).eigen(), std::as_const(a).eigen().transpose(), -std::as_const(q).eigen(), &x))
        return makeResult(ComputationError, QCoreApplication::translate("MatrixEquationBuiltins", "Lyapunov方程无唯一解：A与-A'有公共特征值"));
    return matrixResult(NVRMatrixDouble(std::move(x)));
}

Result MatrixEquationBuiltins::evaluateSylvester(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixEquationBuiltins", "sylvester函数需要3个参数: sylvester(A, B, C)"));
    NVRMatrixDouble m[3];
    Result failure;
    const QString message = QCoreApplication::translate("MatrixEquationBuiltins", "A、B、C必须是矩阵");
    for (int k = 0; k < 3; ++k)
        if (!LinalgArguments::readMatrix(args.value(k), message, &m[k], &failure))
            return failure;
    if (!m[0].isSquare() || !m[1].isSquare())
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixEquationBuiltins", "A和B必须是方阵"));
    // X and C share one shape: with A 2 x 2 and B 3 x 3, both are 2 x 3.
    if (m[2].rows() != m[0].rows() || m[2].cols() != m[1].cols())
        return makeResult(ArgumentError, QCoreApplication::translate("MatrixEquationBuiltins", "C的维度必须与A和B匹配"));
    Eigen::MatrixXd x;
    if (!solveSylvester(std::as_const(m[0]).eigen(), std::as_const(m[1]).eigen(), std::as_const(m[2]).eigen(), &x))
        return makeResult(ComputationError, QCoreApplication::translate("MatrixEquationBuiltins", "Sylvester方程无唯一解：A与-B有公共特征值"));
    return matrixResult(NVRMatrixDouble(std::move(x)));
}

void MatrixEquationBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("lyap"), &evaluateLyap,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Lyapunov方程求解错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("sylvester"), &evaluateSylvester,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Sylvester方程求解错误: %1")});
}
