#include "builtins/linalg/MatrixFunctionKernels.h"

#include <Eigen/Eigenvalues>
#include <unsupported/Eigen/MatrixFunctions>

#include <QtGlobal>

#include <cmath>
#include <complex>

using Complex = std::complex<double>;

Eigen::MatrixXd MatrixFunctionKernels::exp(const Eigen::MatrixXd& a)
{
    if (!a.allFinite())
        return Eigen::MatrixXd::Constant(a.rows(), a.cols(), std::nan(""));
    return a.exp();
}

bool MatrixFunctionKernels::log(const Eigen::MatrixXd& a, Eigen::MatrixXd* out)
{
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

Eigen::MatrixXcd MatrixFunctionKernels::sqrt(const Eigen::MatrixXd& a, bool* singular)
{
    *singular = false;
    const Eigen::ComplexSchur<Eigen::MatrixXcd> schur(a.cast<Complex>());
    if (schur.info() != Eigen::Success)
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Schur decomposition failed"));
    const Eigen::MatrixXcd& t = schur.matrixT();
    const Eigen::Index n = t.rows();
    Eigen::MatrixXcd r = Eigen::MatrixXcd::Zero(n, n);
    for (Eigen::Index j = 0; j < n; ++j) {
        r(j, j) = std::sqrt(t(j, j));
        for (Eigen::Index i = j - 1; i >= 0; --i) {
            Complex s = 0.0;
            for (Eigen::Index k = i + 1; k < j; ++k)
                s += r(i, k) * r(k, j);
            const Complex numerator = t(i, j) - s;
            const Complex denominator = r(i, i) + r(j, j);
            if (denominator == Complex(0.0) && numerator != Complex(0.0))
                *singular = true;
            // 0/0 is taken as 0: the zero matrix is its own root.
            r(i, j) = numerator == Complex(0.0) ? Complex(0.0) : numerator / denominator;
        }
    }
    for (Eigen::Index j = 0; j < n; ++j)
        if (r(j, j) == Complex(0.0))
            *singular = true;
    return schur.matrixU() * r * schur.matrixU().adjoint();
}

Eigen::MatrixXd MatrixFunctionKernels::sin(const Eigen::MatrixXd& a)
{
    return a.sin();
}

Eigen::MatrixXd MatrixFunctionKernels::cos(const Eigen::MatrixXd& a)
{
    return a.cos();
}

double MatrixFunctionKernels::relativeImaginary(const Eigen::MatrixXcd& m)
{
    if (m.size() == 0)
        return 0.0;
    const double scale = std::max(1.0, m.cwiseAbs().maxCoeff());
    return m.imag().cwiseAbs().maxCoeff() / scale;
}
