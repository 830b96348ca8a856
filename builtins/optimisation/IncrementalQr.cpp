/*
 * Solves least-squares problems over a chosen, growing set of columns of C. Each added column
 * passes through the earlier reflectors, gets one of its own and extends R, and that new reflector
 * is applied to Q'd at once. Check wellConditioned before solve, which divides by the diagonal of
 * R. C and d are held by reference and must outlive the object.
 */
#include "builtins/optimisation/IncrementalQr.h"

#include "core/InterruptPoll.h"

#include <algorithm>
#include <cmath>

namespace {

// A diagonal of R this far below its largest counts as dependent columns.
constexpr double kDependent = 1e-9;

double dot(const double* a, const double* b, Eigen::Index n)
{
    double s = 0;
    for (Eigen::Index i = 0; i < n; ++i)
        s += a[i] * b[i];
    return s;
}

}  // namespace

IncrementalQr::IncrementalQr(const Eigen::MatrixXd& c, const Eigen::VectorXd& d)
    : m_c(c), m_d(d), m_h(c.rows(), std::min(c.rows(), c.cols())), m_beta(std::min(c.rows(), c.cols())),
      m_r(std::min(c.rows(), c.cols()), std::min(c.rows(), c.cols())), m_qtd(d)
{
}

void IncrementalQr::reflect(Eigen::Index k, double* v) const
{
    const Eigen::Index n = m_c.rows() - k;
    const double* h = m_h.col(k).data() + k;
    const double s = m_beta(k) * dot(h, v + k, n);
    if (s == 0)
        return;
    for (Eigen::Index i = 0; i < n; ++i)
        v[k + i] -= s * h[i];
}

void IncrementalQr::add(Eigen::Index j)
{
    const Eigen::Index k = Eigen::Index(m_columns.size());
    const Eigen::Index m = m_c.rows();
    m_columns.push_back(j);
    // The column is already listed, so the count exceeds the rows of R and wellConditioned returns
    // false.
    if (k >= m_r.rows())
        return;  // more columns than rows: never well conditioned
    InterruptPoll::stopAfter(&m_work, (k + 1) * m);
    Eigen::VectorXd v = m_c.col(j);
    for (Eigen::Index p = 0; p < k; ++p)
        reflect(p, v.data());
    // The reflector taking v(k..) to alpha e1, alpha of the sign that
    // avoids cancellation.
    const double norm = v.tail(m - k).norm();
    // For v = (3, 4), alpha is -5, h = (8, 4) and beta = 2/80; the reflection then gives (-5, 0).
    // A zero tail leaves beta at 0 and a zero on the diagonal.
    const double alpha = v(k) > 0 ? -norm : norm;
    m_h.col(k).tail(m - k) = v.tail(m - k);
    m_h(k, k) -= alpha;
    const double hh = m_h.col(k).tail(m - k).squaredNorm();
    m_beta(k) = hh > 0 ? 2 / hh : 0;
    m_r.col(k).head(k) = v.head(k);
    m_r(k, k) = m_beta(k) > 0 ? alpha : v(k);
    reflect(k, m_qtd.data());
}

void IncrementalQr::rebuild(const std::vector<Eigen::Index>& columns)
{
    // The list is cleared first, so the argument must not be the reference that columns() returns.
    m_columns.clear();
    m_qtd = m_d;
    for (const Eigen::Index j : columns)
        add(j);
}

bool IncrementalQr::wellConditioned() const
{
    const Eigen::Index k = Eigen::Index(m_columns.size());
    if (k > m_r.rows())
        return false;
    const auto diagonal = m_r.diagonal().head(k).cwiseAbs();
    // The comparison is strict, so a diagonal of zeros also counts as dependent.
    return k == 0 || diagonal.minCoeff() > kDependent * diagonal.maxCoeff();
}

Eigen::VectorXd IncrementalQr::solve() const
{
    const Eigen::Index k = Eigen::Index(m_columns.size());
    Eigen::VectorXd z = m_qtd.head(k);
    // Back substitution from the last row up: z(p) for p > i is already final when row i uses it.
    for (Eigen::Index i = k - 1; i >= 0; --i) {
        double s = z(i);
        for (Eigen::Index p = i + 1; p < k; ++p)
            s -= m_r(i, p) * z(p);
        z(i) = s / m_r(i, i);
    }
    return z;
}
