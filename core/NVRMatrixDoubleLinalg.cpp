#include "core/NVRMatrixDouble.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace {

constexpr double kEps = std::numeric_limits<double>::epsilon();

// Jacobi is the most accurate SVD for small matrices; divide and conquer
// gives the same factors far faster once the matrix is large.
constexpr Eigen::Index kJacobiLimit = 64;

struct SvdParts {
    Eigen::VectorXd sigma;
    Eigen::MatrixXd u;
    Eigen::MatrixXd v;
};

SvdParts computeSvd(const Eigen::MatrixXd& a, unsigned int options)
{
    if (!a.allFinite())
        throw std::runtime_error("SVD computation failed: matrix has NaN or Inf elements");
    SvdParts parts;
    if (std::min(a.rows(), a.cols()) < kJacobiLimit) {
        Eigen::JacobiSVD<Eigen::MatrixXd> svd(a, options);
        parts.sigma = svd.singularValues();
        if (options & (Eigen::ComputeFullU | Eigen::ComputeThinU))
            parts.u = svd.matrixU();
        if (options & (Eigen::ComputeFullV | Eigen::ComputeThinV))
            parts.v = svd.matrixV();
    } else {
        Eigen::BDCSVD<Eigen::MatrixXd> svd(a, options);
        parts.sigma = svd.singularValues();
        if (options & (Eigen::ComputeFullU | Eigen::ComputeThinU))
            parts.u = svd.matrixU();
        if (options & (Eigen::ComputeFullV | Eigen::ComputeThinV))
            parts.v = svd.matrixV();
    }
    return parts;
}

// An exactly singular factor: a zero pivot, or a non-finite one where the
// matrix itself was finite.
bool hasZeroPivot(const Eigen::PartialPivLU<Eigen::MatrixXd>& lu, bool finiteInput)
{
    const auto diagonal = lu.matrixLU().diagonal();
    for (Eigen::Index i = 0; i < diagonal.size(); ++i) {
        const double p = diagonal(i);
        if (p == 0.0 || (finiteInput && !std::isfinite(p)))
            return true;
    }
    return false;
}

[[noreturn]] void outOfMemory(long long rows, long long cols)
{
    throw std::length_error("NVRMatrixDouble too large to allocate: " + std::to_string(rows)
                            + " x " + std::to_string(cols));
}

} // namespace

double NVRMatrixDouble::determinant() const
{
    requireSquare("determinant");
    requireNonEmpty("determinant");
    try {
        return Eigen::PartialPivLU<Eigen::MatrixXd>(m_data).determinant();
    } catch (const std::bad_alloc&) {
        outOfMemory(rows(), cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::inverse() const
{
    requireSquare("inverse");
    requireNonEmpty("inverse");
    try {
        Eigen::PartialPivLU<Eigen::MatrixXd> lu(m_data);
        // Refused rather than answered with a matrix of Inf and NaN.
        if (hasZeroPivot(lu, m_data.allFinite()))
            throw std::runtime_error("Matrix is singular to working precision");
        return NVRMatrixDouble(lu.inverse());
    } catch (const std::bad_alloc&) {
        outOfMemory(rows(), cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::solve(const NVRMatrixDouble& b) const
{
    requireSquare("solve");
    requireNonEmpty("solve");
    if (b.rows() != rows())
        throw std::invalid_argument("Matrix dimensions incompatible for solve");
    try {
        Eigen::PartialPivLU<Eigen::MatrixXd> lu(m_data);
        if (!hasZeroPivot(lu, m_data.allFinite())) {
            Eigen::MatrixXd x(cols(), b.cols());
            x.noalias() = lu.solve(b.m_data);
            return NVRMatrixDouble(std::move(x));
        }
        // A rank-deficient system gets the basic solution of a pivoted QR.
        Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(m_data);
        return NVRMatrixDouble(Eigen::MatrixXd(qr.solve(b.m_data)));
    } catch (const std::bad_alloc&) {
        outOfMemory(cols(), b.cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::leastSquares(const NVRMatrixDouble& b) const
{
    requireNonEmpty("least squares");
    if (b.rows() != rows())
        throw std::invalid_argument("Matrix dimensions incompatible for least squares");
    try {
        // Minimum-norm solution; singular values at rounding level count as zero.
        const SvdParts svd = computeSvd(m_data, Eigen::ComputeThinU | Eigen::ComputeThinV);
        const double sigmaMax = svd.sigma.size() ? svd.sigma(0) : 0.0;
        const double tol = std::max(rows(), cols()) * kEps * sigmaMax;
        Eigen::MatrixXd utb = svd.u.transpose() * b.m_data;
        for (Eigen::Index i = 0; i < svd.sigma.size(); ++i)
            utb.row(i) *= svd.sigma(i) > tol ? 1.0 / svd.sigma(i) : 0.0;
        return NVRMatrixDouble(Eigen::MatrixXd(svd.v * utb));
    } catch (const std::bad_alloc&) {
        outOfMemory(cols(), b.cols());
    }
}

NVRMatrixDouble NVRMatrixDouble::pseudoInverse() const
{
    requireNonEmpty("pseudoInverse");
    try {
        const SvdParts svd = computeSvd(m_data, Eigen::ComputeThinU | Eigen::ComputeThinV);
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
    const SvdParts svd = computeSvd(m_data, 0);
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
    const SvdParts svd = computeSvd(m_data, 0);
    const double sigmaMin = svd.sigma(svd.sigma.size() - 1);
    if (sigmaMin == 0.0)
        return std::numeric_limits<double>::infinity();
    return svd.sigma(0) / sigmaMin;
}

std::pair<NVRMatrixDouble, NVRMatrixDouble> NVRMatrixDouble::eigenvalues() const
{
    requireSquare("eig");
    requireNonEmpty("eig");
    Eigen::EigenSolver<Eigen::MatrixXd> solver(m_data, true);
    if (solver.info() != Eigen::Success)
        throw std::runtime_error("Eigenvalue computation failed");
    NVRMatrixDouble v(Eigen::MatrixXd(solver.eigenvectors().real()));
    NVRMatrixDouble d(rows(), cols());
    const Eigen::VectorXcd values = solver.eigenvalues();
    for (Eigen::Index j = 0; j < values.size(); ++j)
        d.m_data(j, j) = values(j).real();
    return {std::move(v), std::move(d)};
}

std::vector<std::complex<double>> NVRMatrixDouble::eigenvaluesComplex() const
{
    requireSquare("eigenvaluesComplex");
    requireNonEmpty("eigenvaluesComplex");
    Eigen::EigenSolver<Eigen::MatrixXd> solver(m_data, false);
    if (solver.info() != Eigen::Success)
        throw std::runtime_error("Eigenvalue computation failed");
    const Eigen::VectorXcd values = solver.eigenvalues();
    return std::vector<std::complex<double>>(values.data(), values.data() + values.size());
}

void NVRMatrixDouble::complexEigen(Eigen::VectorXcd* values, Eigen::MatrixXcd* vectors) const
{
    requireSquare("eig");
    requireNonEmpty("eig");
    if (m_data.isApprox(m_data.transpose(), 1e-12)) {
        const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXd> solver(m_data);
        if (solver.info() != Eigen::Success)
            throw std::runtime_error("Eigenvalue computation failed");
        *values = solver.eigenvalues().cast<std::complex<double>>();
        *vectors = solver.eigenvectors().cast<std::complex<double>>();
        return;
    }
    const Eigen::EigenSolver<Eigen::MatrixXd> solver(m_data);
    if (solver.info() != Eigen::Success)
        throw std::runtime_error("Eigenvalue computation failed");
    *values = solver.eigenvalues();
    *vectors = solver.eigenvectors();
}

MatrixTripleResult NVRMatrixDouble::lu() const
{
    requireSquare("LU decomposition");
    requireNonEmpty("LU decomposition");
    MatrixTripleResult result;
    try {
        Eigen::PartialPivLU<Eigen::MatrixXd> lu(m_data);
        const Eigen::MatrixXd& packed = lu.matrixLU();
        Eigen::MatrixXd l = packed.triangularView<Eigen::UnitLower>();
        Eigen::MatrixXd u = packed.triangularView<Eigen::Upper>();
        Eigen::MatrixXd p = lu.permutationP().toDenseMatrix().cast<double>();
        result.first = NVRMatrixDouble(std::move(l));
        result.second = NVRMatrixDouble(std::move(u));
        result.third = NVRMatrixDouble(std::move(p));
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
        const Eigen::Index m = rows();
        const Eigen::Index k = std::min(rows(), cols());
        Eigen::HouseholderQR<Eigen::MatrixXd> qr(m_data);
        Eigen::MatrixXd q = qr.householderQ() * Eigen::MatrixXd::Identity(m, k);
        Eigen::MatrixXd r = qr.matrixQR().topRows(k).triangularView<Eigen::Upper>();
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
        SvdParts svd = computeSvd(m_data, Eigen::ComputeFullU | Eigen::ComputeFullV);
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
        Eigen::LLT<Eigen::MatrixXd> llt(m_data);
        if (llt.info() != Eigen::Success)
            return CholeskyResult();
        result.factor = NVRMatrixDouble(Eigen::MatrixXd(llt.matrixL()));
        result.ok = true;
    } catch (const std::exception&) {
        return CholeskyResult();
    }
    return result;
}
