/*
 * Computes norms, singular values and a column-space basis of dense matrices through Eigen and
 * LAPACK. Empty input is answered before any decomposition or maximum is taken, since neither has
 * a first element to read there. The singular value paths then reject NaN and Inf by throwing, and
 * pick their algorithm by the shorter side of the matrix.
 */
#include "builtins/linalg/MatrixNorms.h"

#include "core/AbandonableCall.h"
#include "core/NVRMatrixDoubleLapack.h"

#include <Eigen/SVD>

#include <QtGlobal>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// Jacobi is the most accurate for small matrices; LAPACK's values-only
// bidiagonal route (no vectors formed) is far faster once they grow.
constexpr Eigen::Index kJacobiLimit = 64;

void requireFinite(const Eigen::MatrixXd& a)
{
    if (!a.allFinite())
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed: matrix has NaN or Inf elements"));
}

}  // namespace

Eigen::VectorXd MatrixNorms::singularValues(const Eigen::MatrixXd& a)
{
    if (a.size() == 0)
        return Eigen::VectorXd();
    requireFinite(a);
    // The shorter side decides: 500 x 63 goes to Jacobi, 64 x 64 to LAPACK.
    if (std::min(a.rows(), a.cols()) < kJacobiLimit)
        return Eigen::JacobiSVD<Eigen::MatrixXd>(a).singularValues();
    NVRMatrixDoubleLapack::Svd parts;
    if (!NVRMatrixDoubleLapack::svd(a, NVRMatrixDoubleLapack::SvdVectors::None, &parts))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "SVD computation failed"));
    return parts.sigma;
}

double MatrixNorms::norm2(const Eigen::MatrixXd& a)
{
    if (a.size() == 0)
        return 0.0;
    // A single row or column has one singular value, its Euclidean length. This path skips
    // requireFinite, so a NaN entry gives NaN here instead of throwing.
    if (a.rows() == 1 || a.cols() == 1)
        return a.norm();
    // Relies on the values being in decreasing order.
    return singularValues(a)(0);
}

double MatrixNorms::norm2(const Eigen::MatrixXcd& a)
{
    if (a.size() == 0)
        return 0.0;
    // The moduli form a real matrix, as requireFinite needs, and a NaN or Inf in either part shows
    // in them.
    requireFinite(a.cwiseAbs());
    if (a.rows() == 1 || a.cols() == 1)
        return a.norm();
    if (std::min(a.rows(), a.cols()) < kJacobiLimit)
        return Eigen::JacobiSVD<Eigen::MatrixXcd>(a).singularValues()(0);
    return Eigen::BDCSVD<Eigen::MatrixXcd>(a).singularValues()(0);
}

double MatrixNorms::norm1(const Eigen::MatrixXd& a)
{
    return a.size() == 0 ? 0.0 : a.cwiseAbs().colwise().sum().maxCoeff();
}

double MatrixNorms::normInf(const Eigen::MatrixXd& a)
{
    return a.size() == 0 ? 0.0 : a.cwiseAbs().rowwise().sum().maxCoeff();
}

double MatrixNorms::normFro(const Eigen::MatrixXd& a)
{
    return a.size() == 0 ? 0.0 : a.norm();
}

double MatrixNorms::vectorNorm(const Eigen::VectorXd& v, double p)
{
    if (v.size() == 0)
        return 0.0;
    const Eigen::ArrayXd a = v.cwiseAbs().array();
    if (std::isinf(p))
        return p > 0 ? a.maxCoeff() : a.minCoeff();
    if (p == 2.0)
        return v.norm();
    if (p == 1.0)
        return a.sum();
    // Scaled by the largest entry so high powers neither overflow nor vanish.
    const double scale = a.maxCoeff();
    // A zero vector would otherwise divide 0 by 0, and an infinite entry Inf by Inf.
    if (scale == 0.0 || !std::isfinite(scale))
        return scale;
    // For v = (3, 4) and p = 3: scale 4, sum 0.421875 + 1, result 4 * 1.1245 = 4.498.
    return scale * std::pow((a / scale).pow(p).sum(), 1.0 / p);
}

Eigen::MatrixXd MatrixNorms::orthonormalBasis(const Eigen::MatrixXd& a)
{
    if (a.size() == 0)
        return Eigen::MatrixXd(a.rows(), 0);
    requireFinite(a);
    // One decomposition of seconds for a large matrix: where Ctrl+C can leave it.
    const double work = 4.0 * double(a.rows()) * double(a.cols()) * double(std::min(a.rows(), a.cols()));
    return AbandonableCall::value(work, [](const Eigen::MatrixXd& m) -> Eigen::MatrixXd {
        Eigen::BDCSVD<Eigen::MatrixXd> svd(m, Eigen::ComputeThinU);
        const Eigen::VectorXd& s = svd.singularValues();
        // With a 3 x 2 matrix and s = (2, 1e-17), tol is about 1.3e-15 and one column is kept. A
        // zero matrix has tol 0, and the strict comparison below keeps none.
        const double tol = std::max(m.rows(), m.cols()) * s(0) * std::numeric_limits<double>::epsilon();
        Eigen::Index r = 0;
        while (r < s.size() && s(r) > tol)
            ++r;
        return svd.matrixU().leftCols(r);
    }, a);
}
