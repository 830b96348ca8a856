#include "builtins/linalg/NormBuiltins.h"

#include "builtins/linalg/LinalgArguments.h"
#include "builtins/linalg/MatrixNorms.h"
#include "core/AbandonableCall.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"

#include <Eigen/LU>
#include <lapacke.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <type_traits>
#include <vector>
#include <QCoreApplication>

using Result = NormBuiltins::Result;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kFro = -2.0;  // marker for 'fro' among the orders
constexpr int kNormestIterations = 100;

QString tr(const char* text) { return QCoreApplication::translate("NormBuiltins", text); }

// The order p of norm and cond: 'fro', 'inf', '-inf' or a number (Inf
// and -Inf among them).
bool readOrder(const Result& value, double* p)
{
    const QString word = LinalgArguments::optionWord(value);
    if (word == QLatin1String("fro")) {
        *p = kFro;
        return true;
    }
    if (word == QLatin1String("inf") || word == QLatin1String("-inf")) {
        *p = word.startsWith(u'-') ? -kInf : kInf;
        return true;
    }
    return NVRExpressionEvaluator::scalarOf(value, p, nullptr) && !std::isnan(*p);
}

double matrixNorm(const Eigen::MatrixXd& a, double p)
{
    if (p == kFro)
        return MatrixNorms::normFro(a);
    if (p == 1.0)
        return MatrixNorms::norm1(a);
    if (p == kInf)
        return MatrixNorms::normInf(a);
    return MatrixNorms::norm2(a);
}

bool isMatrixOrder(double p) { return p == 1.0 || p == 2.0 || p == kInf || p == kFro; }

// ||A||_p * ||inv(A)||_p; Inf for a singular A.
double conditionByInverse(const Eigen::MatrixXd& a, double p)
{
    // The factor and the inverse are calls of seconds for a large matrix:
    // they run where Ctrl+C can leave them.
    const double n = double(a.rows());
    return AbandonableCall::value(3.0 * n * n * n, [p](const Eigen::MatrixXd& m) -> double {
        const Eigen::PartialPivLU<Eigen::MatrixXd> lu(m);
        const auto pivots = lu.matrixLU().diagonal();
        for (Eigen::Index i = 0; i < pivots.size(); ++i)
            if (pivots(i) == 0.0 || !std::isfinite(pivots(i)))
                return kInf;
        return matrixNorm(m, p) * matrixNorm(lu.inverse(), p);
    }, a);
}

bool isVector(const NVRMatrixDouble& m) { return m.rows() == 1 || m.cols() == 1; }

Result numbers(const Eigen::MatrixXd& m, bool scalar)
{
    return scalar ? doubleResult(m(0, 0)) : matrixResult(NVRMatrixDouble(m));
}

Result numbers(const Eigen::MatrixXcd& m, bool scalar)
{
    Result r;
    r.status = Success;
    r.setValue(complexValue(m, scalar));
    r.valueType = valueTypeOf(r.value);
    return r;
}

// The sums of conj(a) .* b along rows or columns, a stretch of rows
// (columns) at a time with a Ctrl+C poll between them (throws
// InterruptPoll::Stopped): a large matrix is a pass over ~1 GB. The
// products are kept in one matrix of the whole size and each stretch is
// summed by the expression the whole was, with stretches a multiple of
// any packet, so every sum keeps its bits.
template <class Matrix>
Matrix dotSumsInStretches(const Matrix& a, const Matrix& b, bool alongRows)
{
    constexpr Eigen::Index kStretchElements = 1 << 20;
    Matrix products(a.rows(), a.cols());
    const Eigen::Index length = alongRows ? a.rows() : a.cols();
    const Eigen::Index across = std::max<Eigen::Index>(1, alongRows ? a.cols() : a.rows());
    const Eigen::Index step = std::max<Eigen::Index>(16, kStretchElements / across / 16 * 16);
    Matrix sums = alongRows ? Matrix(a.rows(), 1) : Matrix(1, a.cols());
    for (Eigen::Index k = 0; k < length; k += step) {
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        const Eigen::Index w = std::min(step, length - k);
        if (alongRows) {
            products.middleRows(k, w) = a.middleRows(k, w).conjugate().cwiseProduct(b.middleRows(k, w));
            sums.middleRows(k, w) = products.middleRows(k, w).rowwise().sum();
        } else {
            products.middleCols(k, w) = a.middleCols(k, w).conjugate().cwiseProduct(b.middleCols(k, w));
            sums.middleCols(k, w) = products.middleCols(k, w).colwise().sum();
        }
    }
    return sums;
}

// The sums of conj(a) .* b: two vectors of one length pair up whatever
// their orientation; matrices along the first dimension that is not 1
// (columns), or along dim. Eigen's dot conjugates its left side.
template <class Matrix>
Result dotProducts(const Matrix& a, const Matrix& b, bool dimGiven, double dim)
{
    const bool vectors = (a.rows() == 1 || a.cols() == 1) && (b.rows() == 1 || b.cols() == 1);
    // Two 0 x 0 operands sum no products, as sum([]) does: 0.
    if (!dimGiven && a.size() == 0 && b.size() == 0 && a.rows() == 0 && a.cols() == 0 && b.rows() == 0
        && b.cols() == 0)
        return numbers(Matrix(Matrix::Zero(1, 1)), true);
    if (!dimGiven && vectors) {
        if (a.size() != b.size())
            return makeResult(ArgumentError, QCoreApplication::translate("NormBuiltins", "dot函数的向量维度必须相同"));
        using Vector = Eigen::Matrix<typename Matrix::Scalar, Eigen::Dynamic, 1>;
        // Real vectors go to BLAS's ddot, as numpy's dot does: its threads
        // share a long pair, and the sum is numpy's to the last bit.
        if constexpr (std::is_same_v<typename Matrix::Scalar, double>) {
            if (a.size() <= std::numeric_limits<int>::max()) {
                int n = static_cast<int>(a.size());
                int step = 1;
                const double sum = ddot_(&n, const_cast<double*>(a.data()), &step, const_cast<double*>(b.data()), &step);
                return numbers(Matrix(Matrix::Constant(1, 1, sum)), true);
            }
        }
        const Eigen::Map<const Vector> u(a.data(), a.size());
        const Eigen::Map<const Vector> v(b.data(), b.size());
        return numbers(Matrix(Matrix::Constant(1, 1, u.dot(v))), true);
    }
    if (a.rows() != b.rows() || a.cols() != b.cols())
        return makeResult(ArgumentError, QCoreApplication::translate("NormBuiltins", "dot函数的向量维度必须相同"));
    const bool alongRows = dimGiven ? dim == 2 : a.rows() == 1;
    return numbers(alongRows ? dotSumsInStretches(a, b, true) : dotSumsInStretches(a, b, false), false);
}

}  // namespace

Result NormBuiltins::evaluateNorm(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("norm函数需要1或2个参数"));
    NVRComplexMatrix z;
    bool complex = false;
    Result failure;
    if (!LinalgArguments::readNumeric(args.value(0), tr("norm函数需要数值参数"), &z, &complex, &failure))
        return failure;
    double p = 2.0;
    if (args.size() == 2 && !readOrder(args.value(1), &p))
        return makeResult(ArgumentError, tr("norm函数的第二个参数必须是整数"));
    // Every norm but a matrix's 2-norm depends on the magnitudes alone.
    const NVRMatrixDouble x = complex ? NVRMatrixDouble(Eigen::MatrixXd(z.toEigen().cwiseAbs())) : z.real();
    if (isVector(x) || x.isEmpty()) {
        const Eigen::Map<const Eigen::VectorXd> v(std::as_const(x).eigen().data(), std::as_const(x).eigen().size());
        return doubleResult(p == kFro ? v.norm() : MatrixNorms::vectorNorm(v, p));
    }
    if (!isMatrixOrder(p))
        return makeResult(ArgumentError, tr("norm函数目前只支持1和2范数"));
    if (complex && p == 2.0)
        return doubleResult(MatrixNorms::norm2(z.toEigen()));
    return doubleResult(matrixNorm(std::as_const(x).eigen(), p));
}

// normest(A[, tol]): power iteration on A'A from the column sums of |A|,
// stopping when two estimates agree to tol (default 1e-6).
Result NormBuiltins::evaluateNormest(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("normest函数需要1个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("normest函数需要矩阵参数"), &a, &failure))
        return failure;
    double tol = 1e-6;
    if (args.size() == 2
        && !LinalgArguments::readScalar(args.value(1), tr("normest的容差必须是数值"), &tol, &failure))
        return failure;
    const Eigen::MatrixXd& m = std::as_const(a).eigen();
    // Each pass over a long operand takes a while: the key is looked at
    // between them (InterruptPoll::Stopped, which the dispatcher answers).
    const auto poll = [] {
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
    };
    Eigen::VectorXd x = m.cwiseAbs().colwise().sum().transpose();
    poll();
    double e = x.norm();
    if (e == 0.0 || !std::isfinite(e))
        return doubleResult(e);
    x /= e;
    double previous = 0.0;
    int count = 0;
    while (std::abs(e - previous) > tol * e) {
        if (count == kNormestIterations)
            return LinalgArguments::withWarning(
                doubleResult(e), QCoreApplication::translate("NormBuiltins", "警告: normest在%1次迭代内未达到容差").arg(kNormestIterations));
        if (InterruptPoll::requested())
            return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
        previous = e;
        const Eigen::VectorXd ax = m * x;
        poll();
        x = m.transpose() * ax;
        poll();
        const double normX = x.norm();
        const double normAx = ax.norm();
        if (normX == 0.0 || normAx == 0.0)
            return doubleResult(0.0);
        e = normX / normAx;
        x /= normX;
        ++count;
    }
    return doubleResult(e);
}

// cond(A) = s1 / sn; cond(A, p) for p = 1, Inf, 'fro' uses the inverse.
Result NormBuiltins::evaluateCond(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("cond函数需要1或2个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("cond函数需要矩阵参数"), &a, &failure))
        return failure;
    double p = 2.0;
    if (args.size() == 2 && (!readOrder(args.value(1), &p) || !isMatrixOrder(p)))
        return makeResult(ArgumentError, tr("norm参数必须是1, 2或inf"));
    if (a.isEmpty())
        return doubleResult(0.0);
    if (p == 2.0) {
        const Eigen::VectorXd s = MatrixNorms::singularValues(std::as_const(a).eigen());
        const double smallest = s(s.size() - 1);
        return doubleResult(smallest == 0.0 ? kInf : s(0) / smallest);
    }
    if (!a.isSquare())
        return makeResult(ArgumentError, tr("cond的1、Inf和'fro'条件数需要方阵"));
    return doubleResult(conditionByInverse(std::as_const(a).eigen(), p));
}

Result NormBuiltins::evaluateCondest(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, tr("condest函数需要1个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("condest函数需要矩阵参数"), &a, &failure))
        return failure;
    if (!a.isSquare())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Matrix must be square for condition number"));
    if (a.isEmpty())
        return doubleResult(0.0);
    return doubleResult(conditionByInverse(std::as_const(a).eigen(), 1.0));
}

// ||x_i|| * ||y_i|| / |y_i' x_i| with the left eigenvectors y_i the rows of
// inv(V); a defective matrix (V singular) gives Inf.
Result NormBuiltins::evaluateCondeig(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, tr("condeig函数需要1个矩阵参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!LinalgArguments::readMatrix(args.value(0), tr("condeig的参数必须是矩阵"), &a, &failure))
        return failure;
    if (!a.isSquare())
        return makeResult(ArgumentError, tr("condeig仅支持方阵"));
    const int n = a.rows();
    if (n == 0)
        return matrixResult(NVRMatrixDouble(0, 1));
    Eigen::VectorXcd values;
    Eigen::MatrixXcd vectors;
    try {
        a.complexEigen(&values, &vectors);
    } catch (const std::runtime_error&) {
        return makeResult(ComputationError, tr("condeig特征分解失败"));
    }
    NVRMatrixDouble c(n, 1);
    // The left eigenvectors are the rows of the inverse, from LAPACK's
    // blocked LU (zgetrf, zgetri): run where Ctrl+C can leave it. The
    // vectors count as singular when a pivot is within n * eps of the
    // largest, the rank threshold of Eigen's LU.
    const double work = 8.0 * double(n) * double(n) * double(n);
    const std::optional<Eigen::MatrixXcd> inverse = AbandonableCall::value(work, [](Eigen::MatrixXcd v) {
        const lapack_int order = static_cast<lapack_int>(v.rows());
        std::vector<lapack_int> pivots(static_cast<std::size_t>(order));
        auto* data = reinterpret_cast<lapack_complex_double*>(v.data());
        if (LAPACKE_zgetrf(LAPACK_COL_MAJOR, order, order, data, order, pivots.data()) != 0)
            return std::optional<Eigen::MatrixXcd>();
        const Eigen::VectorXd pivotSizes = v.diagonal().cwiseAbs();
        const double largest = pivotSizes.maxCoeff();
        if (!(pivotSizes.minCoeff() > std::numeric_limits<double>::epsilon() * double(order) * largest))
            return std::optional<Eigen::MatrixXcd>();
        if (LAPACKE_zgetri(LAPACK_COL_MAJOR, order, data, order, pivots.data()) != 0)
            return std::optional<Eigen::MatrixXcd>();
        return std::optional<Eigen::MatrixXcd>(std::move(v));
    }, vectors);
    if (!inverse) {
        c.eigen().setConstant(kInf);
        return matrixResult(std::move(c));
    }
    const Eigen::MatrixXcd& left = *inverse;
    for (int i = 0; i < n; ++i) {
        const std::complex<double> d = (left.row(i) * vectors.col(i)).value();
        const double denominator = std::abs(d);
        c(i, 0) = denominator <= 1e-12 ? kInf : left.row(i).norm() * vectors.col(i).norm() / denominator;
    }
    return matrixResult(std::move(c));
}

Result NormBuiltins::evaluateCross(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, tr("cross函数需要2个参数"));
    NVRMatrixDouble a;
    NVRMatrixDouble b;
    Result failure;
    const QString message = tr("cross函数需要矩阵参数");
    if (!LinalgArguments::readMatrix(args.value(0), message, &a, &failure)
        || !LinalgArguments::readMatrix(args.value(1), message, &b, &failure))
        return failure;
    if (!isVector(a) || !isVector(b) || a.numel() != 3 || b.numel() != 3)
        return makeResult(ArgumentError, tr("cross函数需要3维向量参数"));
    const Eigen::Vector3d u(std::as_const(a).eigen()(0), std::as_const(a).eigen()(1), std::as_const(a).eigen()(2));
    const Eigen::Vector3d v(std::as_const(b).eigen()(0), std::as_const(b).eigen()(1), std::as_const(b).eigen()(2));
    const Eigen::Vector3d w = u.cross(v);
    NVRMatrixDouble out = a.rows() == 3 ? NVRMatrixDouble(3, 1) : NVRMatrixDouble(1, 3);
    for (int k = 0; k < 3; ++k)
        out.eigen()(k) = w(k);
    return matrixResult(std::move(out));
}

Result NormBuiltins::evaluateDot(NVRExpressionEvaluator& ev, const CallArguments& args)
{
    if (args.size() != 2 && args.size() != 3)
        return makeResult(ArgumentError, tr("dot函数需要2个参数"));
    // Real operands are read as they are held: a complex form of each would
    // first fill a matrix of zero imaginary parts as large as the operand.
    NVRMatrixDouble realA;
    NVRMatrixDouble realB;
    QVariant complexA;
    QVariant complexB;
    Result failure;
    const QString message = tr("dot函数需要矩阵参数");
    if (!LinalgArguments::readMatrixOrComplex(args.value(0), message, &realA, &complexA, &failure)
        || !LinalgArguments::readMatrixOrComplex(args.value(1), message, &realB, &complexB, &failure))
        return failure;
    double dim = 0;
    const QString dimMessage = tr("dot函数的维度参数必须是1或2");
    if (args.size() == 3 && !LinalgArguments::readScalar(args.value(2), dimMessage, &dim, &failure))
        return failure;
    if (args.size() == 3 && dim != 1 && dim != 2)
        return makeResult(ArgumentError, dimMessage);
    if (complexA.isValid() || complexB.isValid()) {
        NVRComplexMatrix a;
        NVRComplexMatrix b;
        bool complex = false;
        if (!LinalgArguments::readNumeric(args.value(0), message, &a, &complex, &failure)
            || !LinalgArguments::readNumeric(args.value(1), message, &b, &complex, &failure))
            return failure;
        return dotProducts(a.toEigen(), b.toEigen(), args.size() == 3, dim);
    }
    return dotProducts(std::as_const(realA).eigen(), std::as_const(realB).eigen(), args.size() == 3, dim);
}

void NormBuiltins::registerAll()
{
    const auto add = [](const char* name, BuiltinTable::Function fn,
                        BuiltinTable::Failure failure = BuiltinTable::Failure()) {
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(name), std::move(fn), std::move(failure));
    };
    add("norm", &evaluateNorm,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Norm计算错误: %1")});
    add("normest", &evaluateNormest,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Normest计算错误: %1")});
    add("cond", &evaluateCond,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "条件数计算错误: %1")});
    add("condest", &evaluateCondest,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Condest计算错误: %1")});
    add("condeig", &evaluateCondeig,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "condeig计算错误: %1")});
    add("cross", &evaluateCross,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Cross计算错误: %1")});
    add("dot", &evaluateDot,
        {"LinalgArguments", QT_TRANSLATE_NOOP("LinalgArguments", "Dot计算错误: %1")});
}
