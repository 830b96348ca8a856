/*
 * Runs LAPACK's generalized Schur, reordering and balancing routines on Eigen matrices, and tests,
 * cleans or converts Schur forms. The decomposition and the two reorderings move their matrices
 * into a shared Call, compute through AbandonableCall and move the results back, returning false
 * on failure; balancing runs directly and throws instead. Empty matrices are answered before
 * LAPACK is reached. The tolerance from formTolerance is meant for the shape tests and for
 * cleanedSchur, which should precede reorderSchur when a form was accepted only within that
 * tolerance.
 */
#include "builtins/linalg/CanonicalForms.h"

#include "core/AbandonableCall.h"

#include <lapacke.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>
#include <memory>
#include <stdexcept>
#include <QCoreApplication>

namespace {

using Complex = std::complex<double>;

lapack_int dim(Eigen::Index n)
{
    return static_cast<lapack_int>(n);
}

// LAPACK demands a leading dimension of at least 1, even for an empty matrix.
lapack_int lead(Eigen::Index n)
{
    return std::max<lapack_int>(1, static_cast<lapack_int>(n));
}

// std::vector<bool> packs its flags into bits and has no array to point at, so they are spread
// into LAPACK's own logical type.
std::vector<lapack_logical> logicals(const std::vector<bool>& select)
{
    std::vector<lapack_logical> out;
    for (bool b : select)
        out.push_back(b ? 1 : 0);
    return out;
}

// An eigenvalue of a 2 x 2 block; of a conjugate pair the one with the
// positive imaginary part, as LAPACK lists them.
Complex leadingEigenvalue(const Eigen::Matrix2cd& b)
{
    const Complex half = (b(0, 0) + b(1, 1)) / 2.0;
    // The roots are the mean of the diagonal plus and minus this one. For [0 1; -1 0] the mean is
    // 0 and the root i, so i is returned, not -i.
    const Complex root = std::sqrt((b(0, 0) - b(1, 1)) * (b(0, 0) - b(1, 1)) / 4.0 + b(0, 1) * b(1, 0));
    const Complex plus = half + root;
    const Complex minus = half - root;
    return plus.imag() >= minus.imag() ? plus : minus;
}

// The growth of the work with the order n, computed in double so that a large order cannot
// overflow.
double cubic(Eigen::Index n)
{
    return double(n) * double(n) * double(n);
}

} // namespace

bool CanonicalForms::qz(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b, Qz* out)
{
    const Eigen::Index n = a.rows();
    out->s = a;
    out->t = b;
    out->q = Eigen::MatrixXd::Identity(n, n);
    out->z = Eigen::MatrixXd::Identity(n, n);
    if (n == 0)
        return true;
    // Buffers of the call's own, which Ctrl+C may leave running.
    struct Call {
        Qz qz;
        std::vector<double> alphar, alphai, beta;
        lapack_int sdim = 0;
        lapack_int info = 0;
    };
    // The lambda holds its own reference to the Call, so the buffers outlive this function if the
    // computation is left running. The caller's matrices have been moved in and come back only
    // after run returns.
    const auto c = std::make_shared<Call>();
    c->qz = std::move(*out);
    c->alphar.resize(n);
    c->alphai.resize(n);
    c->beta.resize(n);
    AbandonableCall::run(cubic(n), [c, n] {
        Qz& f = c->qz;
        // 'V', 'V' ask for both Schur vector matrices; 'N' with a null selector leaves the
        // eigenvalues in the order LAPACK finds them. S and T are overwritten in place.
        c->info = LAPACKE_dgges(LAPACK_COL_MAJOR, 'V', 'V', 'N', nullptr, dim(n), f.s.data(), lead(n), f.t.data(),
                                lead(n), &c->sdim, c->alphar.data(), c->alphai.data(), c->beta.data(), f.q.data(),
                                lead(n), f.z.data(), lead(n));
    });
    *out = std::move(c->qz);
    return c->info == 0;
}

bool CanonicalForms::reorderSchur(const std::vector<bool>& select, Eigen::MatrixXd* u, Eigen::MatrixXd* t)
{
    const Eigen::Index n = t->rows();
    if (n == 0)
        return true;
    struct Call {
        Eigen::MatrixXd u, t;
        std::vector<lapack_logical> picked;
        std::vector<double> wr, wi, work;
        std::vector<lapack_int> iwork;
        lapack_int m = 0;
        double s = 0.0, sep = 0.0;
        lapack_int info = 0;
    };
    const auto c = std::make_shared<Call>();
    // U enters with its present contents because LAPACK multiplies the reordering into it;
    // starting from the identity would give the reordering alone.
    c->u = std::move(*u);
    c->t = std::move(*t);
    c->picked = logicals(select);
    c->wr.resize(n);
    c->wi.resize(n);
    // The work arrays are passed in: the plain LAPACKE wrapper leaves the
    // integer work array null for this job, which dtrsen still writes to.
    c->work.resize(std::max<Eigen::Index>(1, n));
    c->iwork.resize(1);
    AbandonableCall::run(cubic(n), [c, n] {
        // 'N' asks for no condition numbers, so s and sep are placeholders and a work array of n
        // is enough; 'V' updates U along with T.
        c->info = LAPACKE_dtrsen_work(LAPACK_COL_MAJOR, 'N', 'V', c->picked.data(), dim(n), c->t.data(), lead(n),
                                      c->u.data(), lead(n), c->wr.data(), c->wi.data(), &c->m, &c->s, &c->sep,
                                      c->work.data(), dim(c->work.size()), c->iwork.data(), 1);
    });
    *u = std::move(c->u);
    *t = std::move(c->t);
    // Both matrices have been handed back even when this is false, and may then be only partly
    // reordered.
    return c->info == 0;
}

bool CanonicalForms::reorderQz(const std::vector<bool>& select, Eigen::MatrixXd* s, Eigen::MatrixXd* t,
                               Eigen::MatrixXd* q, Eigen::MatrixXd* z)
{
    const Eigen::Index n = s->rows();
    if (n == 0)
        return true;
    struct Call {
        Qz f;
        std::vector<lapack_logical> picked;
        std::vector<double> alphar, alphai, beta, work;
        std::vector<lapack_int> iwork;
        lapack_int m = 0;
        double pl = 0.0, pr = 0.0, dif[2] = {0.0, 0.0};
        lapack_int info = 0;
    };
    const auto c = std::make_shared<Call>();
    // Filled by position, so this relies on the order of the fields in Qz.
    c->f = {std::move(*s), std::move(*t), std::move(*q), std::move(*z)};
    c->picked = logicals(select);
    c->alphar.resize(n);
    c->alphai.resize(n);
    c->beta.resize(n);
    // The larger bound wins: order 3 gives 28 against 18, order 5 gives 36 against 50.
    c->work.resize(std::max<Eigen::Index>(4 * n + 16, 2 * n * n));
    c->iwork.resize(static_cast<std::size_t>(n + 6));
    AbandonableCall::run(cubic(n), [c, n] {
        Qz& f = c->f;
        // Job 0 reorders without condition estimates, and the two ones after it have Q and Z
        // updated with the pair.
        c->info = LAPACKE_dtgsen_work(LAPACK_COL_MAJOR, 0, 1, 1, c->picked.data(), dim(n), f.s.data(), lead(n),
                                      f.t.data(), lead(n), c->alphar.data(), c->alphai.data(), c->beta.data(),
                                      f.q.data(), lead(n), f.z.data(), lead(n), &c->m, &c->pl, &c->pr, c->dif,
                                      c->work.data(), dim(c->work.size()), c->iwork.data(), dim(c->iwork.size()));
    });
    *s = std::move(c->f.s);
    *t = std::move(c->f.t);
    *q = std::move(c->f.q);
    *z = std::move(c->f.z);
    return c->info == 0;
}

void CanonicalForms::balance(const Eigen::MatrixXd& a, Eigen::MatrixXd* b, Eigen::VectorXd* d)
{
    const Eigen::Index n = a.rows();
    *b = a;
    *d = Eigen::VectorXd::Ones(n);
    if (n == 0)
        return;
    // Sums with an infinite entry would never settle; such input is refused.
    if (!a.allFinite())
        throw std::invalid_argument(QCoreApplication::translate("CanonicalForms", "matrix has NaN or Inf elements").toStdString());
    lapack_int ilo = 0, ihi = 0;
    // 'S' scales without permuting, so ilo and ihi carry nothing of use here. b is overwritten
    // with D^-1 * A * D, and d receives the diagonal of D.
    if (LAPACKE_dgebal(LAPACK_COL_MAJOR, 'S', dim(n), b->data(), lead(n), &ilo, &ihi, d->data()) != 0)
        throw std::runtime_error(QCoreApplication::translate("CanonicalForms", "balancing failed").toStdString());
}

double CanonicalForms::formTolerance(const Eigen::MatrixXd& t)
{
    // Relative to the largest entry but never below 1e-9: a largest entry of 500 gives 5e-7, one
    // of 0.01 gives 1e-9. The size is tested first because maxCoeff needs at least one element.
    return 1e-9 * std::max(1.0, t.size() == 0 ? 0.0 : t.cwiseAbs().maxCoeff());
}

Eigen::MatrixXd CanonicalForms::cleanedSchur(const Eigen::MatrixXd& t, double tol)
{
    // Entries further down are zeroed whatever their size; on the first subdiagonal only those
    // within tol, so real 2 x 2 blocks survive. With tol 1e-9, 3e-12 becomes 0 and 0.2 stays.
    Eigen::MatrixXd c = t;
    for (Eigen::Index j = 0; j < c.cols(); ++j)
        for (Eigen::Index i = j + 1; i < c.rows(); ++i)
            if (i > j + 1 || std::abs(c(i, j)) <= tol)
                c(i, j) = 0.0;
    return c;
}

std::vector<bool> CanonicalForms::selection(const Eigen::MatrixXd& select)
{
    std::vector<bool> picked;
    // Read row by row, so a row and a column of flags give the same list. A NaN compares false and
    // is not picked.
    for (Eigen::Index i = 0; i < select.rows(); ++i)
        for (Eigen::Index j = 0; j < select.cols(); ++j)
            picked.push_back(std::abs(select(i, j)) > 0.5);
    return picked;
}

bool CanonicalForms::isUpperTriangular(const Eigen::MatrixXd& t, double tol)
{
    // Written as a negated <= so that a NaN below the diagonal refuses the matrix.
    for (Eigen::Index j = 0; j < t.cols(); ++j)
        for (Eigen::Index i = j + 1; i < t.rows(); ++i)
            if (!(std::abs(t(i, j)) <= tol))
                return false;
    return true;
}

bool CanonicalForms::isQuasiTriangular(const Eigen::MatrixXd& t, double tol)
{
    const Eigen::Index n = t.rows();
    for (Eigen::Index j = 0; j < n; ++j)
        for (Eigen::Index i = j + 2; i < n; ++i)
            if (!(std::abs(t(i, j)) <= tol))
                return false;
    // Two subdiagonal entries in a row would join three rows into one block, larger than a real
    // Schur form allows.
    for (Eigen::Index i = 1; i + 1 < n; ++i)
        if (std::abs(t(i, i - 1)) > tol && std::abs(t(i + 1, i)) > tol)
            return false;
    // A 2x2 block stands for a pair of complex eigenvalues; a block with
    // real ones is not reduced yet.
    for (Eigen::Index i = 1; i < n; ++i) {
        if (!(std::abs(t(i, i - 1)) > tol))
            continue;
        const double a = t(i - 1, i - 1), b = t(i - 1, i), c = t(i, i - 1), d = t(i, i);
        // The discriminant of the block's characteristic polynomial. [1 2; -2 1] gives -16, a
        // complex pair, and passes; [1 2; 2 1] gives 16 and is refused.
        if ((a - d) * (a - d) + 4 * b * c >= 0)
            return false;
    }
    return true;
}

// Splits each 2 x 2 block by a unitary rotation, from the bottom up, leaving a complex upper
// triangular matrix with the same eigenvalues. The rotations are not collected, so only the form
// is returned.
Eigen::MatrixXcd CanonicalForms::complexSchur(const Eigen::MatrixXd& t)
{
    Eigen::MatrixXcd c = t.cast<Complex>();
    const Eigen::Index n = c.rows();
    const double eps = std::numeric_limits<double>::epsilon();
    for (Eigen::Index m = n - 1; m > 0; --m) {
        // A subdiagonal entry negligible beside its two diagonal neighbours needs no rotation and
        // is just cleared below. Passing this test also means the entry is nonzero, so r cannot be
        // zero.
        if (std::abs(c(m, m - 1)) > eps * (std::abs(c(m - 1, m - 1)) + std::abs(c(m, m)))) {
            // (mu, c(m, m - 1)) is an eigenvector of the block, and scaled by r it gives the
            // rotation. For [0 1; -1 0], mu = i and r = sqrt(2), and the block becomes diag(i,
            // -i).
            const Complex mu = leadingEigenvalue(c.block(m - 1, m - 1, 2, 2)) - c(m, m);
            const double r = std::hypot(std::abs(mu), std::abs(c(m, m - 1)));
            const Complex cs = mu / r;
            const Complex sn = c(m, m - 1) / r;
            Eigen::Matrix2cd g;
            g << std::conj(cs), sn, -sn, cs;
            // Rows m - 1 and m change from column m - 1 on, then the same two columns down to row
            // m; the rest is zero there. Eigen evaluates a product into a temporary first, so the
            // block may stand on both sides.
            c.block(m - 1, m - 1, 2, n - m + 1) = g * c.block(m - 1, m - 1, 2, n - m + 1);
            c.block(0, m - 1, m + 1, 2) = c.block(0, m - 1, m + 1, 2) * g.adjoint();
        }
        // Removes the rounding remnant of the rotation, so the result is exactly triangular.
        c(m, m - 1) = 0.0;
    }
    return c;
}
