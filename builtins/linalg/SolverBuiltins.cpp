/*
 * Answers A\b, minimum-norm least squares, the pseudo-inverse and the rank for the expression
 * evaluator. The entry points check the argument count, read the arguments into matrices and
 * settle empty input before any factorisation runs. mldivide then chooses its path by operand:
 * complex pairs and a scalar A go to the operator's code, a square A to LU in solveSquare, other
 * shapes to least squares. Bad arguments come back as error results, while a failed LU call, or
 * NaN or Inf met with an explicit tolerance, is thrown. The functions share no state, and
 * registerAll binds them to their names.
 */
#include "builtins/linalg/SolverBuiltins.h"

#include "builtins/linalg/LinalgArguments.h"
#include "builtins/linalg/MatrixNorms.h"
#include "core/CallArguments.h"
#include "core/ComplexArithmetic.h"
#include "core/EvaluatorResults.h"
#include "core/NVRMatrixDoubleLapack.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/TextOperators.h"

#include <Eigen/LU>
#include <Eigen/SVD>

#include <cmath>
#include <limits>
#include <stdexcept>
#include <QCoreApplication>

using Result = SolverBuiltins::Result;

namespace {

// About 2.2e-16. solveSquare warns once the reciprocal condition estimate falls below it, where
// rounding alone can spoil every digit of x.
constexpr double kEps = std::numeric_limits<double>::epsilon();

QString tr(const char* text) { return QCoreApplication::translate("SolverBuiltins", text); }

// LAPACK's factor and solve, each a call Ctrl+C can leave when large.
Result solveSquare(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    using Lapack = NVRMatrixDoubleLapack;
    const Eigen::MatrixXd& m = a.eigen();
    const QString singular = QCoreApplication::translate("SolverBuiltins", "矩阵A接近奇异，无法求解");
    Lapack::Lu lu;
    // A failed factor call is thrown, apart from the singular case below, which is an ordinary
    // error result the user can act on.
    if (!Lapack::luFactor(m, &lu))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "LU decomposition failed"));
    // Kept because two later steps depend on it: the singularity test, and the condition estimate,
    // which is skipped for NaN or Inf input.
    const bool finite = lu.finiteInput;
    if (Lapack::exactlySingular(lu, finite))
        return makeResult(ComputationError, singular);
    // luSolve works in place: x enters as the right-hand sides and leaves as the solution. b is
    // const, so it has to be copied first.
    Eigen::MatrixXd x = b.eigen();
    if (!Lapack::luSolve(lu, &x))
        return makeResult(ComputationError, singular);
    // x is moved from here on and must not be read again; the steps below need just the factors
    // and the norm of A.
    Result out = matrixResult(NVRMatrixDouble(std::move(x)));
    // The reciprocal condition estimate is relative to the matrix's own
    // scale, so 1e-20 * eye(2) solves quietly while [1 1; 1 1+eps] warns.
    const double rcond = finite ? Lapack::luRcond(lu, m.cwiseAbs().colwise().sum().maxCoeff()) : 1.0;
    // The solution is still returned, with the warning attached. An estimate of 1e-17 warns and
    // 1e-10 does not; non-finite input was given 1.0 above and so stays quiet.
    if (rcond < kEps)
        out.errorMessage = QCoreApplication::translate("SolverBuiltins", "警告: 矩阵接近奇异或缩放不良，结果可能不准确。RCOND = %1")
                               .arg(rcond, 0, 'e', 6);
    return out;
}

// A complex system goes to the kernel the operator uses, so that
// mldivide(A, b) and A\b give the same answer.
Result complexSolve(const QVariant& a, const QVariant& b)
{
    QVariant value;
    QString error;
    // The kernel makes its own checks on the operands, and its message is passed on as an argument
    // error.
    if (!ComplexArithmetic::binary(a, QStringLiteral("\\"), b, false, &value, &error))
        return makeResult(ArgumentError, error);
    return valueResult(value);
}

}  // namespace

Result SolverBuiltins::evaluateMldivide(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("SolverBuiltins", "mldivide函数需要2个参数: A\\b"));
    NVRMatrixDouble a;
    NVRMatrixDouble b;
    QVariant complexA;
    QVariant complexB;
    Result failure;
    // Each operand lands either in its real matrix or in its QVariant, and a valid QVariant marks
    // it as complex. A is read first, so when both are bad the failure describes A.
    if (!LinalgArguments::readMatrixOrComplex(args.value(0), QCoreApplication::translate("SolverBuiltins", "A必须是矩阵"), &a,
                                              &complexA, &failure)
        || !LinalgArguments::readMatrixOrComplex(args.value(1), QCoreApplication::translate("SolverBuiltins", "b必须是数值矩阵"),
                                                 &b, &complexB, &failure))
        return failure;
    // One complex operand is enough to leave the real path; the other is wrapped so that the
    // kernel gets a pair. This comes before the shape tests below, which look at the real matrices
    // alone.
    if (complexA.isValid() || complexB.isValid())
        return complexSolve(complexA.isValid() ? complexA : QVariant::fromValue(a),
                            complexB.isValid() ? complexB : QVariant::fromValue(b));
    // A scalar A divides each element of b, as the operator does.
    if (a.rows() == 1 && a.cols() == 1)
        return TextOperators::applyBinary(QStringLiteral("\\"), matrixResult(NVRMatrixDouble(a)),
                                          matrixResult(NVRMatrixDouble(b)));
    // A scalar A has to be dealt with before this test: 2\b with a 3-row b would fail it, as 1 is
    // not 3.
    if (a.rows() != b.rows())
        return makeResult(ArgumentError, QCoreApplication::translate("SolverBuiltins", "A和b的行数必须相同"));
    // x has a row per column of A and a column per column of b, so a 0x3 A with a 0x2 b gives 3x2.
    if (a.isEmpty() || b.isEmpty())
        return matrixResult(NVRMatrixDouble(a.cols(), b.cols()));
    if (a.isSquare())
        return solveSquare(a, b);
    // A 5x2 A with a 5x1 b arrives here and gives a 2x1 x.
    return matrixResult(a.leastSquares(b));
}

// The minimum-norm least-squares solution, pinv(A) * b.
Result SolverBuiltins::evaluateLsqminnorm(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("SolverBuiltins", "lsqminnorm函数需要至少2个参数: lsqminnorm(A, b)"));
    NVRMatrixDouble a;
    NVRMatrixDouble b;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), QCoreApplication::translate("SolverBuiltins", "A必须是矩阵"), &a, &failure)
        || !LinalgArguments::readMatrix(args.value(1), QCoreApplication::translate("SolverBuiltins", "b必须是向量"), &b, &failure))
        return failure;
    // Unlike mldivide there is no scalar case: a 1x1 A needs a b with one row.
    if (b.rows() != a.rows())
        return makeResult(ArgumentError, QCoreApplication::translate("SolverBuiltins", "A和b的维度不匹配"));
    // Settled before the decomposition, with the same result shape as mldivide gives.
    if (a.isEmpty() || b.isEmpty()) {
        Result out = matrixResult(NVRMatrixDouble(a.cols(), b.cols()));
        return out;
    }
    return matrixResult(a.leastSquares(b));
}

// pinv(A) drops singular values up to max(m, n) * s1 * eps; pinv(A, tol)
// those up to tol.
Result SolverBuiltins::evaluatePinv(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("pinv函数需要1或2个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("pinv函数需要矩阵参数"), &a, &failure))
        return failure;
    // Negative means that no tolerance was given. A given one is checked to be non-negative, so
    // the two cannot be confused.
    double tol = -1.0;
    if (args.size() == 2) {
        if (!LinalgArguments::readScalar(args.value(1), tr("容忍度必须是非负数"), &tol, &failure))
            return makeResult(ArgumentError, tr("容忍度必须是非负数"));
        // Written as a negated >= so that NaN, for which every comparison is false, is refused
        // too.
        if (!(tol >= 0.0))
            return makeResult(ArgumentError, tr("容忍度必须是非负数"));
    }
    // The pseudo-inverse has the transposed shape: 0x3 gives 3x0.
    if (a.isEmpty())
        return matrixResult(NVRMatrixDouble(a.cols(), a.rows()));
    if (tol < 0.0)
        return matrixResult(a.pseudoInverse());
    if (!std::as_const(a).eigen().allFinite())
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed: matrix has NaN or Inf elements"));
    // Thin factors are enough for the product below: for a 5x2 A, U is 5x2 and V is 2x2.
    const Eigen::BDCSVD<Eigen::MatrixXd> svd(std::as_const(a).eigen(), Eigen::ComputeThinU | Eigen::ComputeThinV);
    Eigen::VectorXd inv = svd.singularValues();
    // With singular values 4 and 0.5 and tol 1 the inverses are 0.25 and 0. The strict > also
    // drops a zero value when tol is 0, so nothing is divided by zero.
    for (Eigen::Index i = 0; i < inv.size(); ++i)
        inv(i) = inv(i) > tol ? 1.0 / inv(i) : 0.0;
    return matrixResult(
        NVRMatrixDouble(Eigen::MatrixXd(svd.matrixV() * inv.asDiagonal() * svd.matrixU().transpose())));
}

// rank(A) counts singular values above max(m, n) * s1 * eps; rank(A, tol)
// those above tol.
Result SolverBuiltins::evaluateRank(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("rank函数需要1个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("rank函数需要矩阵参数"), &a, &failure))
        return failure;
    double tol = -1.0;
    // The tolerance follows pinv's rules: -1 stands for none given, and negative values and NaN
    // are refused.
    if (args.size() == 2
        && (!LinalgArguments::readScalar(args.value(1), tr("容忍度必须是非负数"), &tol, &failure) || !(tol >= 0.0)))
        return makeResult(ArgumentError, tr("容忍度必须是非负数"));
    if (a.isEmpty())
        return doubleResult(0.0);
    if (tol < 0.0)
        return doubleResult(a.rank());
    if (!std::as_const(a).eigen().allFinite())
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed: matrix has NaN or Inf elements"));
    const Eigen::VectorXd s = MatrixNorms::singularValues(std::as_const(a).eigen());
    // A value equal to tol is not counted: 5, 1 and 0.1 with tol 1 give rank 1.
    return doubleResult(double((s.array() > tol).count()));
}

void SolverBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("mldivide"), &evaluateMldivide,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "线性方程组求解错误: %1")});
    // The operator's name shares mldivide's function, so both spellings take the same checks and
    // paths.
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("\\"), &evaluateMldivide,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "线性方程组求解错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("lsqminnorm"), &evaluateLsqminnorm,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "lsqminnorm求解失败: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("pinv"), &evaluatePinv,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "伪逆计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("rank"), &evaluateRank,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Rank计算错误: %1")});
}
