/*
 * Stateless polynomial arithmetic on coefficient vectors: trimming, root finding, long division
 * and evaluation. Root finding and division both work on trimmed copies of their input, which is
 * what lets them divide by the leading coefficient afterwards. Roots of degree two and up go to
 * LAPACK as an eigenvalue problem, while a linear factor is solved directly. Root finding reports
 * failure by an empty list, division by an exception.
 */
#include "builtins/polynomials/PolynomialRoutines.h"

#include "core/NVRMatrixDoubleLapack.h"

#include <Eigen/Dense>

#include <QtGlobal>

#include <cmath>
#include <stdexcept>

void PolynomialRoutines::trimLeadingZeros(std::vector<double>& v, double tol)
{
    std::size_t first = 0;
    // Counting stops with one element left, so (0, 0, 0) becomes (0) and (0, 0, 2, 1) becomes (2,
    // 1).
    while (v.size() - first >= 2 && std::abs(v[first]) < tol)
        ++first;
    v.erase(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(first));
    if (v.empty())
        v.push_back(0.0);
}

namespace {

// Eigenvalues of the companion matrix of a monic c (c[0] == 1, degree at
// least 2), values only; false when LAPACK fails.
bool companionRoots(const std::vector<double>& c, Eigen::VectorXcd* values)
{
    const int d = static_cast<int>(c.size()) - 1;
    Eigen::MatrixXd companion = Eigen::MatrixXd::Zero(d, d);
    // For x^2 - 3x + 2 the rows are (3, -2) and (1, 0), whose eigenvalues are 2 and 1.
    for (int j = 0; j < d; ++j)
        companion(0, j) = -c[j + 1];
    for (int i = 1; i < d; ++i)
        companion(i, i - 1) = 1.0;
    // LAPACK's balanced Hessenberg QR, as numpy's roots: the same roots in
    // the same order.
    return NVRMatrixDoubleLapack::generalEigen(companion, values, nullptr);
}

} // namespace

std::vector<std::complex<double>> PolynomialRoutines::polynomialRoots(std::vector<double> c, double tol)
{
    trimLeadingZeros(c, tol);
    std::vector<std::complex<double>> roots;
    if (c.size() < 2)
        return roots;
    // x^k factors out: k zero roots, and a companion matrix k smaller.
    std::size_t zeros = 0;
    // Only exact zeros count here: (1, -3, 0, 0) leaves (1, -3) and two zero roots.
    while (c.size() - zeros > 1 && c[c.size() - 1 - zeros] == 0.0)
        ++zeros;
    c.resize(c.size() - zeros);
    const double lead = c.front();
    for (double& x : c)
        x /= lead;
    if (c.size() == 2) {
        roots.emplace_back(-c[1], 0.0);
    } else if (c.size() > 2) {
        Eigen::VectorXcd values;
        // The zero roots are dropped too, so a caller can detect failure by comparing the count
        // with the degree.
        if (!companionRoots(c, &values))
            return {};
        for (Eigen::Index k = 0; k < values.size(); ++k) {
            const double re = values(k).real();
            const double im = values(k).imag();
            roots.emplace_back(std::abs(re) < tol ? 0.0 : re, std::abs(im) < tol ? 0.0 : im);
        }
    }
    roots.resize(roots.size() + zeros, 0.0);
    return roots;
}

void PolynomialRoutines::polynomialDivide(const std::vector<double>& num, const std::vector<double>& den,
                                          std::vector<double>* q, std::vector<double>* r, double tol)
{
    // Copies are taken before q is cleared, so q or r may be the same vector as num or den.
    std::vector<double> rem = num;
    trimLeadingZeros(rem, tol);
    std::vector<double> d = den;
    trimLeadingZeros(d, tol);
    q->clear();
    if (d.size() == 1) {
        if (std::abs(d[0]) < tol)
            throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "除式首项不能为零"));
        for (double x : rem)
            q->push_back(x / d[0]);
        *r = {0.0};
        return;
    }
    const std::size_t m = d.size() - 1;
    const std::size_t o = rem.size() - 1;
    // The quotient stays empty here, not (0).
    if (o < m) {
        *r = rem;
        return;
    }
    std::vector<double> w = rem;
    q->assign(o - m + 1, 0.0);
    // Each step cancels the leading term of w. For (1, -3, 2) by (1, -1): q0 = 1 leaves (0, -2,
    // 2), q1 = -2 leaves zeros, so q = (1, -2) and r = (0).
    for (std::size_t k = 0; k < q->size(); ++k) {
        (*q)[k] = w[k] / d[0];
        for (std::size_t j = 0; j <= m; ++j)
            w[k + j] -= (*q)[k] * d[j];
    }
    r->assign(w.end() - static_cast<std::ptrdiff_t>(m), w.end());
    trimLeadingZeros(*r, tol);
    trimLeadingZeros(*q, tol);
}

double PolynomialRoutines::evaluate(const std::vector<double>& p, double x)
{
    double s = 0.0;
    // (2, 3, 4) at x = 2 runs through 2, 7, 18; an empty vector gives 0.
    for (double c : p)
        s = s * x + c;
    return s;
}

std::complex<double> PolynomialRoutines::evaluate(const std::vector<double>& p, std::complex<double> z)
{
    std::complex<double> s = 0.0;
    for (double c : p)
        s = s * z + c;
    return s;
}
