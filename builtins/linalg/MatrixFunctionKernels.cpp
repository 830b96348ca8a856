#include "builtins/linalg/MatrixFunctionKernels.h"

#include <Eigen/Eigenvalues>
#include <unsupported/Eigen/MatrixFunctions>

#include "core/AbandonableCall.h"
#include "core/InterruptPoll.h"
#include "core/NVRMatrixDoubleLapack.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>

using Complex = std::complex<double>;

Eigen::MatrixXd MatrixFunctionKernels::exp(const Eigen::MatrixXd& a)
{
    if (!a.allFinite())
        return Eigen::MatrixXd::Constant(a.rows(), a.cols(), std::nan(""));
    // Scaling and squaring is one call with no place to poll Ctrl+C: a
    // large one runs where the key can leave it, on its own copy. About ten
    // products of the size.
    const double n = double(a.rows());
    const double work = 10.0 * n * n * n;
    if (!AbandonableCall::runsApart(work))
        return a.exp();
    struct Call {
        Eigen::MatrixXd a, out;
    };
    const auto c = std::make_shared<Call>();
    c->a = a;
    AbandonableCall::run(work, [c] { c->out = c->a.exp(); });
    return std::move(c->out);
}

bool MatrixFunctionKernels::log(const Eigen::MatrixXd& a, Eigen::MatrixXd* out)
{
    if (ofSymmetricPositive(a, [](double v) { return std::log(v); }, out))
        return true;
    const Eigen::EigenSolver<Eigen::MatrixXd> solver(a, false);
    if (solver.info() != Eigen::Success)
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
    const Eigen::VectorXcd values = solver.eigenvalues();
    for (Eigen::Index i = 0; i < values.size(); ++i) {
        const Complex z = values(i);
        // A conjugate pair has a real logarithm; a real eigenvalue at or
        // below zero has none.
        if (std::abs(z.imag()) <= 1e-14 * std::max(1.0, std::abs(z)) && z.real() <= 0.0)
            return false;
    }
    *out = a.log();
    return true;
}

namespace {

// f(A) = V f(D) V' for a symmetric A (LAPACK's dsyevd, seconds less than
// the Schur-Parlett method on a large matrix of clustered eigenvalues);
// false for any other matrix.
bool ofSymmetric(const Eigen::MatrixXd& a, double (*f)(double), Eigen::MatrixXd* out)
{
    if (a.rows() < 2 || a != a.transpose())
        return false;
    Eigen::VectorXd values;
    Eigen::MatrixXd vectors;
    if (!NVRMatrixDoubleLapack::symmetricEigen(a, &values, &vectors))
        return false;
    for (Eigen::Index i = 0; i < values.size(); ++i)
        values(i) = f(values(i));
    const Eigen::MatrixXd scaled = vectors * values.asDiagonal();
    *out = MatrixFunctionKernels::product(scaled, Eigen::MatrixXd(vectors.transpose()));
    return true;
}

}  // namespace

bool MatrixFunctionKernels::nearlySymmetric(const Eigen::MatrixXd& a)
{
    // Element by element, relative to the pair: a small element beside a
    // large one must match as closely as any.
    const double tol = 64.0 * std::numeric_limits<double>::epsilon();
    const Eigen::Index n = a.rows();
    long long work = 0;
    for (Eigen::Index j = 0; j < n; ++j) {
        InterruptPoll::stopAfter(&work, n);
        for (Eigen::Index i = j + 1; i < n; ++i)
            if (!(std::abs(a(i, j) - a(j, i)) <= tol * std::max(std::abs(a(i, j)), std::abs(a(j, i)))))
                return false;
    }
    return true;
}

namespace {

template <typename Matrix>
Matrix productInPanels(const Matrix& a, const Matrix& b)
{
    Matrix out(a.rows(), b.cols());
    const double perColumn = std::max(1.0, double(a.rows()) * double(a.cols()));
    const Eigen::Index width = std::max<Eigen::Index>(16, Eigen::Index(1e8 / perColumn));
    for (Eigen::Index j = 0; j < b.cols(); j += width) {
        const Eigen::Index w = std::min(width, b.cols() - j);
        out.middleCols(j, w).noalias() = a * b.middleCols(j, w);
        if (InterruptPoll::requested())
            throw InterruptPoll::Stopped();
    }
    return out;
}

}  // namespace

bool MatrixFunctionKernels::ofSymmetricPositive(const Eigen::MatrixXd& a, double (*f)(double), Eigen::MatrixXd* out)
{
    const Eigen::Index n = a.rows();
    if (n < 2 || !a.allFinite() || !nearlySymmetric(a))
        return false;
    // dsyevd reads the lower triangle: the mean of the two is the matrix
    // the answer is of.
    const Eigen::MatrixXd mean = (a + a.transpose()) / 2.0;
    Eigen::VectorXd values;
    Eigen::MatrixXd vectors;
    if (!NVRMatrixDoubleLapack::symmetricEigen(mean, &values, &vectors))
        return false;
    // Eigenvalues near zero (or below) leave it to the Schur methods, which
    // tell a singular or indefinite matrix apart as they always have.
    if (!(values.minCoeff() > double(n) * std::numeric_limits<double>::epsilon() * values.cwiseAbs().maxCoeff()))
        return false;
    for (Eigen::Index i = 0; i < n; ++i)
        values(i) = f(values(i));
    const Eigen::MatrixXd scaled = vectors * values.asDiagonal();
    *out = product(scaled, Eigen::MatrixXd(vectors.transpose()));
    return true;
}

Eigen::MatrixXcd MatrixFunctionKernels::product(const Eigen::MatrixXcd& a, const Eigen::MatrixXcd& b)
{
    return productInPanels(a, b);
}

Eigen::MatrixXd MatrixFunctionKernels::product(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b)
{
    return productInPanels(a, b);
}

void MatrixFunctionKernels::schur(const Eigen::MatrixXd& a, Eigen::MatrixXcd* t, Eigen::MatrixXcd* u)
{
    if (!NVRMatrixDoubleLapack::complexSchur(a.cast<Complex>(), t, u))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Schur decomposition failed"));
}

// The Schur method: A = U T U^H, R upper triangular with R^2 = T column by
// column, sqrtm(A) = U R U^H. The O(n^3) steps after LAPACK's Schur form
// poll Ctrl+C as they go.
Eigen::MatrixXcd MatrixFunctionKernels::sqrt(const Eigen::MatrixXd& a, bool* singular)
{
    *singular = false;
    Eigen::MatrixXcd t;
    Eigen::MatrixXcd u;
    schur(a, &t, &u);
    const Eigen::Index n = t.rows();
    Eigen::MatrixXcd r = Eigen::MatrixXcd::Zero(n, n);
    long long work = 0;
    // Column j of R by back substitution: each solved r(i, j) is taken out
    // of the rows above it at once, down contiguous columns.
    for (Eigen::Index j = 0; j < n; ++j) {
        r(j, j) = std::sqrt(t(j, j));
        r.col(j).head(j) = t.col(j).head(j);
        for (Eigen::Index i = j - 1; i >= 0; --i) {
            const Complex numerator = r(i, j);
            const Complex denominator = r(i, i) + r(j, j);
            if (denominator == Complex(0.0) && numerator != Complex(0.0))
                *singular = true;
            // 0/0 is taken as 0: the zero matrix is its own root.
            const Complex rij = numerator == Complex(0.0) ? Complex(0.0) : numerator / denominator;
            r(i, j) = rij;
            if (i > 0 && rij != Complex(0.0))
                r.col(j).head(i) -= rij * r.col(i).head(i);
        }
        InterruptPoll::stopAfter(&work, (long long)j * j / 2 + 1);
    }
    for (Eigen::Index j = 0; j < n; ++j)
        if (r(j, j) == Complex(0.0))
            *singular = true;
    const Eigen::MatrixXcd uAdjoint = u.adjoint();
    return product(product(u, r), uAdjoint);
}

Eigen::MatrixXd MatrixFunctionKernels::sin(const Eigen::MatrixXd& a)
{
    Eigen::MatrixXd out;
    if (ofSymmetric(a, [](double v) { return std::sin(v); }, &out))
        return out;
    return a.sin();
}

Eigen::MatrixXd MatrixFunctionKernels::cos(const Eigen::MatrixXd& a)
{
    Eigen::MatrixXd out;
    if (ofSymmetric(a, [](double v) { return std::cos(v); }, &out))
        return out;
    return a.cos();
}

double MatrixFunctionKernels::relativeImaginary(const Eigen::MatrixXcd& m)
{
    if (m.size() == 0)
        return 0.0;
    const double scale = std::max(1.0, m.cwiseAbs().maxCoeff());
    return m.imag().cwiseAbs().maxCoeff() / scale;
}
