#include "core/NVRMatrixDouble.h"

#include "core/NVRMatrixDoubleLapack.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace {

using Lapack = NVRMatrixDoubleLapack;

constexpr double kEps = std::numeric_limits<double>::epsilon();

Lapack::Svd computeSvd(const Eigen::MatrixXd& a, Lapack::SvdVectors vectors)
{
    if (!a.allFinite())
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed: matrix has NaN or Inf elements"));
    Lapack::Svd parts;
    if (!Lapack::svd(a, vectors, &parts))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed"));
    return parts;
}

// An exactly singular factor: a zero pivot, or a non-finite one where the
// matrix itself was finite.
bool hasZeroPivot(const Lapack::Lu& lu, bool finiteInput)
{
    if (lu.zeroPivot)
        return true;
    const auto diagonal = lu.packed.diagonal();
    for (Eigen::Index i = 0; i < diagonal.size(); ++i) {
        const double p = diagonal(i);
        if (p == 0.0 || (finiteInput && !std::isfinite(p)))
            return true;
    }
    return false;
}

Lapack::Lu factored(const Eigen::MatrixXd& a)
{
    Lapack::Lu lu;
    if (!Lapack::luFactor(a, &lu))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "LU decomposition failed"));
    return lu;
}

[[noreturn]] void outOfMemory(long long rows, long long cols)
{
    throw std::length_error(QCoreApplication::translate("ExceptionText", "NVRMatrixDouble too large to allocate: %1 x %2")
                                .arg(rows)
                                .arg(cols)
                                .toStdString());
}

} // namespace

double NVRMatrixDouble::determinant() const
{
    requireSquare("determinant");
    requireNonEmpty("determinant");
    try {
        return Lapack::luDeterminant(factored(eigen()));
    } catch (const std::bad_alloc&) {
        outOfMemory(rows(), cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::inverse() const
{
    requireSquare("inverse");
    requireNonEmpty("inverse");
    try {
        Lapack::Lu lu = factored(eigen());
        // Refused rather than answered with a matrix of Inf and NaN.
        Eigen::MatrixXd inv;
        if (hasZeroPivot(lu, eigen().allFinite()) || !Lapack::luInverse(&lu, &inv))
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Matrix is singular to working precision"));
        return NVRMatrixDouble(std::move(inv));
    } catch (const std::bad_alloc&) {
        outOfMemory(rows(), cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::solve(const NVRMatrixDouble& b) const
{
    requireSquare("solve");
    requireNonEmpty("solve");
    if (b.rows() != rows())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Matrix dimensions incompatible for solve"));
    try {
        const Lapack::Lu lu = factored(eigen());
        if (!hasZeroPivot(lu, eigen().allFinite())) {
            Eigen::MatrixXd x = b.eigen();
            if (Lapack::luSolve(lu, &x))
                return NVRMatrixDouble(std::move(x));
        }
        // A rank-deficient system gets the basic solution of a pivoted QR.
        Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(eigen());
        return NVRMatrixDouble(Eigen::MatrixXd(qr.solve(b.eigen())));
    } catch (const std::bad_alloc&) {
        outOfMemory(cols(), b.cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::leastSquares(const NVRMatrixDouble& b) const
{
    requireNonEmpty("least squares");
    if (b.rows() != rows())
        throw std::invalid_argument(QT_TRANSLATE_NOOP("ExceptionText", "Matrix dimensions incompatible for least squares"));
    try {
        if (!eigen().allFinite())
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed: matrix has NaN or Inf elements"));
        // Minimum-norm solution; singular values at rounding level count as zero.
        Eigen::MatrixXd x;
        if (!Lapack::leastSquares(eigen(), b.eigen(), std::max(rows(), cols()) * kEps, &x))
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed"));
        return NVRMatrixDouble(std::move(x));
    } catch (const std::bad_alloc&) {
        outOfMemory(cols(), b.cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::pseudoInverse() const
{
    requireNonEmpty("pseudoInverse");
    try {
        const Lapack::Svd svd = computeSvd(eigen(), Lapack::SvdVectors::Thin);
        const double tol = std::max(rows(), cols()) * kEps * svd.sigma(0);
        Eigen::VectorXd inv(svd.sigma.size());
        for (Eigen::Index i = 0; i < svd.sigma.size(); ++i)
            inv(i) = svd.sigma(i) > tol ? 1.0 / svd.sigma(i) : 0.0;
        return NVRMatrixDouble(
            Eigen::MatrixXd(svd.v * inv.asDiagonal() * svd.u.transpose()));
    } catch (const std::bad_alloc&) {
        outOfMemory(cols(), rows());
    }
}

int NVRMatrixDouble::rank() const
{
    requireNonEmpty("rank");
    const Lapack::Svd svd = computeSvd(eigen(), Lapack::SvdVectors::None);
    const double tol = std::max(rows(), cols()) * kEps * svd.sigma(0);
    int r = 0;
    for (Eigen::Index i = 0; i < svd.sigma.size(); ++i)
        r += svd.sigma(i) > tol ? 1 : 0;
    return r;
}

double NVRMatrixDouble::conditionNumber() const
{
    requireSquare("condition number");
    requireNonEmpty("condition number");
    const Lapack::Svd svd = computeSvd(eigen(), Lapack::SvdVectors::None);
    const double sigmaMin = svd.sigma(svd.sigma.size() - 1);
    if (sigmaMin == 0.0)
        return std::numeric_limits<double>::infinity();
    return svd.sigma(0) / sigmaMin;
}

std::pair<NVRMatrixDouble, NVRMatrixDouble> NVRMatrixDouble::eigenvalues() const
{
    requireSquare("eig");
    requireNonEmpty("eig");
    Eigen::VectorXcd values;
    Eigen::MatrixXcd vectors;
    if (!Lapack::generalEigen(eigen(), &values, &vectors))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
    NVRMatrixDouble v(Eigen::MatrixXd(vectors.real()));
    NVRMatrixDouble d(rows(), cols());
    Eigen::MatrixXd& dd = d.eigen();
    for (Eigen::Index j = 0; j < values.size(); ++j)
        dd(j, j) = values(j).real();
    return {std::move(v), std::move(d)};
}

std::vector<std::complex<double>> NVRMatrixDouble::eigenvaluesComplex() const
{
    requireSquare("eigenvaluesComplex");
    requireNonEmpty("eigenvaluesComplex");
    Eigen::VectorXcd values;
    if (!Lapack::generalEigen(eigen(), &values, nullptr))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
    return std::vector<std::complex<double>>(values.data(), values.data() + values.size());
}

void NVRMatrixDouble::complexEigen(Eigen::VectorXcd* values, Eigen::MatrixXcd* vectors) const
{
    requireSquare("eig");
    requireNonEmpty("eig");
    if (eigen().isApprox(eigen().transpose(), 1e-12)) {
        Eigen::VectorXd real;
        Eigen::MatrixXd basis;
        if (!Lapack::symmetricEigen(eigen(), &real, &basis))
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
        *values = real.cast<std::complex<double>>();
        *vectors = basis.cast<std::complex<double>>();
        return;
    }
    if (!Lapack::generalEigen(eigen(), values, vectors))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
}

MatrixTripleResult NVRMatrixDouble::lu() const
{
    requireSquare("LU decomposition");
    requireNonEmpty("LU decomposition");
    MatrixTripleResult result;
    try {
        const Lapack::Lu lu = factored(eigen());
        Eigen::MatrixXd l = lu.packed.triangularView<Eigen::UnitLower>();
        Eigen::MatrixXd u = lu.packed.triangularView<Eigen::Upper>();
        result.first = NVRMatrixDouble(std::move(l));
        result.second = NVRMatrixDouble(std::move(u));
        result.third = NVRMatrixDouble(Lapack::luPermutation(lu));
        result.ok = true;
    } catch (const std::exception&) {
        return MatrixTripleResult();
    }
    return result;
}

MatrixPairResult NVRMatrixDouble::qr() const
{
    requireNonEmpty("QR decomposition");
    MatrixPairResult result;
    try {
        Eigen::MatrixXd q;
        Eigen::MatrixXd r;
        if (!Lapack::qr(eigen(), &q, &r))
            return MatrixPairResult();
        result.first = NVRMatrixDouble(std::move(q));
        result.second = NVRMatrixDouble(std::move(r));
        result.ok = true;
    } catch (const std::exception&) {
        return MatrixPairResult();
    }
    return result;
}

MatrixTripleResult NVRMatrixDouble::svd() const
{
    requireNonEmpty("SVD decomposition");
    MatrixTripleResult result;
    try {
        Lapack::Svd svd = computeSvd(eigen(), Lapack::SvdVectors::Full);
        Eigen::MatrixXd s = Eigen::MatrixXd::Zero(rows(), cols());
        for (Eigen::Index i = 0; i < svd.sigma.size(); ++i)
            s(i, i) = svd.sigma(i);
        result.first = NVRMatrixDouble(std::move(svd.u));
        result.second = NVRMatrixDouble(std::move(s));
        result.third = NVRMatrixDouble(std::move(svd.v));
        result.ok = true;
    } catch (const std::exception&) {
        return MatrixTripleResult();
    }
    return result;
}

CholeskyResult NVRMatrixDouble::cholesky() const
{
    requireSquare("Cholesky decomposition");
    requireNonEmpty("Cholesky decomposition");
    CholeskyResult result;
    try {
        Eigen::MatrixXd lower;
        if (!Lapack::cholesky(eigen(), &lower))
            return CholeskyResult();
        result.factor = NVRMatrixDouble(std::move(lower));
        result.ok = true;
    } catch (const std::exception&) {
        return CholeskyResult();
    }
    return result;
}
