#include "core/NVRMatrixDoubleLapack.h"

#include <lapacke.h>

#include <algorithm>
#include <type_traits>

static_assert(std::is_same_v<lapack_int, int>, "pivots are kept as int");

namespace {

// NaN and Inf go through the routines as numbers (a NaN determinant, say)
// instead of being refused up front by the C interface.
[[maybe_unused]] const bool kNanCheckOff = [] {
    LAPACKE_set_nancheck(0);
    return true;
}();

lapack_int dim(Eigen::Index n)
{
    return static_cast<lapack_int>(n);
}

// LAPACK wants a leading dimension of at least 1, also for empty arrays.
lapack_int lead(Eigen::Index n)
{
    return std::max<lapack_int>(1, static_cast<lapack_int>(n));
}

} // namespace

bool NVRMatrixDoubleLapack::luFactor(const Eigen::MatrixXd& a, Lu* out)
{
    out->packed = a;
    out->pivots.assign(static_cast<std::size_t>(std::min(a.rows(), a.cols())), 0);
    const lapack_int info = LAPACKE_dgetrf(LAPACK_COL_MAJOR, dim(a.rows()), dim(a.cols()),
                                           out->packed.data(), lead(a.rows()), out->pivots.data());
    out->zeroPivot = info > 0;
    return info >= 0;
}

double NVRMatrixDoubleLapack::luDeterminant(const Lu& lu)
{
    double det = 1.0;
    const Eigen::Index n = std::min(lu.packed.rows(), lu.packed.cols());
    for (Eigen::Index i = 0; i < n; ++i) {
        det *= lu.packed(i, i);
        if (lu.pivots[static_cast<std::size_t>(i)] != i + 1)
            det = -det;
    }
    return det;
}

bool NVRMatrixDoubleLapack::luInverse(Lu* lu, Eigen::MatrixXd* inverse)
{
    const lapack_int n = dim(lu->packed.rows());
    const lapack_int info = LAPACKE_dgetri(LAPACK_COL_MAJOR, n, lu->packed.data(), lead(n),
                                           lu->pivots.data());
    if (info != 0)
        return false;
    *inverse = std::move(lu->packed);
    return true;
}

bool NVRMatrixDoubleLapack::luSolve(const Lu& lu, Eigen::MatrixXd* b)
{
    const lapack_int n = dim(lu.packed.rows());
    return LAPACKE_dgetrs(LAPACK_COL_MAJOR, 'N', n, dim(b->cols()), lu.packed.data(), lead(n),
                          lu.pivots.data(), b->data(), lead(b->rows()))
           == 0;
}

double NVRMatrixDoubleLapack::luRcond(const Lu& lu, double oneNorm)
{
    const lapack_int n = dim(lu.packed.rows());
    double rcond = 0.0;
    if (LAPACKE_dgecon(LAPACK_COL_MAJOR, '1', n, lu.packed.data(), lead(n), oneNorm, &rcond) != 0)
        return 0.0;
    return rcond;
}

Eigen::MatrixXd NVRMatrixDoubleLapack::luPermutation(const Lu& lu)
{
    const Eigen::Index n = lu.packed.rows();
    std::vector<Eigen::Index> order(static_cast<std::size_t>(n));
    for (Eigen::Index i = 0; i < n; ++i)
        order[static_cast<std::size_t>(i)] = i;
    for (std::size_t i = 0; i < lu.pivots.size(); ++i)
        std::swap(order[i], order[static_cast<std::size_t>(lu.pivots[i] - 1)]);
    // Row i of P A is row order[i] of A.
    Eigen::MatrixXd p = Eigen::MatrixXd::Zero(n, n);
    for (Eigen::Index i = 0; i < n; ++i)
        p(i, order[static_cast<std::size_t>(i)]) = 1.0;
    return p;
}

bool NVRMatrixDoubleLapack::svd(const Eigen::MatrixXd& a, SvdVectors vectors, Svd* out)
{
    const Eigen::Index m = a.rows();
    const Eigen::Index n = a.cols();
    const Eigen::Index k = std::min(m, n);
    Eigen::MatrixXd work = a;
    out->sigma.resize(k);
    char job = 'N';
    Eigen::Index uCols = 0;
    Eigen::Index vtRows = 0;
    if (vectors == SvdVectors::Thin) {
        job = 'S';
        uCols = k;
        vtRows = k;
    } else if (vectors == SvdVectors::Full) {
        job = 'A';
        uCols = m;
        vtRows = n;
    }
    Eigen::MatrixXd u(job == 'N' ? 1 : m, std::max<Eigen::Index>(1, uCols));
    Eigen::MatrixXd vt(std::max<Eigen::Index>(1, vtRows), job == 'N' ? 1 : n);
    const lapack_int info =
        LAPACKE_dgesdd(LAPACK_COL_MAJOR, job, dim(m), dim(n), work.data(), lead(m), out->sigma.data(),
                       u.data(), lead(u.rows()), vt.data(), lead(vt.rows()));
    if (info != 0)
        return false;
    if (job != 'N') {
        out->u = u.leftCols(uCols);
        out->v = vt.topRows(vtRows).transpose();
    }
    return true;
}

bool NVRMatrixDoubleLapack::leastSquares(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b,
                                         double rcond, Eigen::MatrixXd* x)
{
    const Eigen::Index m = a.rows();
    const Eigen::Index n = a.cols();
    Eigen::MatrixXd work = a;
    // b is overwritten with the solution, which has n rows.
    Eigen::MatrixXd rhs = Eigen::MatrixXd::Zero(std::max(m, n), b.cols());
    rhs.topRows(m) = b;
    Eigen::VectorXd sigma(std::min(m, n));
    lapack_int rank = 0;
    const lapack_int info =
        LAPACKE_dgelsd(LAPACK_COL_MAJOR, dim(m), dim(n), dim(b.cols()), work.data(), lead(m),
                       rhs.data(), lead(rhs.rows()), sigma.data(), rcond, &rank);
    if (info != 0)
        return false;
    *x = rhs.topRows(n);
    return true;
}

bool NVRMatrixDoubleLapack::symmetricEigen(const Eigen::MatrixXd& a, Eigen::VectorXd* values,
                                           Eigen::MatrixXd* vectors)
{
    // LAPACK takes NaN and Inf for illegal arguments and answers NaN.
    if (!a.allFinite())
        return false;
    const lapack_int n = dim(a.rows());
    Eigen::MatrixXd work = a;
    values->resize(n);
    const char job = vectors ? 'V' : 'N';
    if (LAPACKE_dsyevd(LAPACK_COL_MAJOR, job, 'L', n, work.data(), lead(n), values->data()) != 0)
        return false;
    if (vectors)
        *vectors = std::move(work);
    return true;
}

bool NVRMatrixDoubleLapack::generalEigen(const Eigen::MatrixXd& a, Eigen::VectorXcd* values,
                                         Eigen::MatrixXcd* vectors)
{
    if (!a.allFinite())
        return false;
    const lapack_int n = dim(a.rows());
    Eigen::MatrixXd work = a;
    Eigen::VectorXd re(n);
    Eigen::VectorXd im(n);
    Eigen::MatrixXd vr(vectors ? n : 1, vectors ? n : 1);
    double unusedLeft = 0.0;
    const lapack_int info =
        LAPACKE_dgeev(LAPACK_COL_MAJOR, 'N', vectors ? 'V' : 'N', n, work.data(), lead(n), re.data(),
                      im.data(), &unusedLeft, 1, vr.data(), lead(vr.rows()));
    if (info != 0)
        return false;
    values->resize(n);
    for (lapack_int j = 0; j < n; ++j)
        (*values)(j) = {re(j), im(j)};
    if (!vectors)
        return true;
    // A complex pair is stored as two real columns: real part, then imaginary part.
    vectors->resize(n, n);
    for (lapack_int j = 0; j < n; ++j) {
        if (im(j) == 0.0 || j + 1 >= n) {
            vectors->col(j) = vr.col(j).cast<std::complex<double>>();
            continue;
        }
        for (lapack_int i = 0; i < n; ++i) {
            vectors->coeffRef(i, j) = {vr(i, j), vr(i, j + 1)};
            vectors->coeffRef(i, j + 1) = {vr(i, j), -vr(i, j + 1)};
        }
        ++j;
    }
    return true;
}

bool NVRMatrixDoubleLapack::complexSchur(const Eigen::MatrixXcd& a, Eigen::MatrixXcd* t, Eigen::MatrixXcd* u)
{
    if (!a.allFinite())
        return false;
    const lapack_int n = dim(a.rows());
    *t = a;
    u->resize(n, n);
    Eigen::VectorXcd values(n);
    lapack_int sorted = 0;
    const auto data = [](Eigen::MatrixXcd* m) { return reinterpret_cast<lapack_complex_double*>(m->data()); };
    return LAPACKE_zgees(LAPACK_COL_MAJOR, 'V', 'N', nullptr, n, data(t), lead(n), &sorted,
                         reinterpret_cast<lapack_complex_double*>(values.data()), data(u), lead(n))
        == 0;
}

bool NVRMatrixDoubleLapack::qr(const Eigen::MatrixXd& a, Eigen::MatrixXd* q, Eigen::MatrixXd* r)
{
    const Eigen::Index m = a.rows();
    const Eigen::Index n = a.cols();
    const Eigen::Index k = std::min(m, n);
    Eigen::MatrixXd work = a;
    Eigen::VectorXd tau(std::max<Eigen::Index>(1, k));
    if (LAPACKE_dgeqrf(LAPACK_COL_MAJOR, dim(m), dim(n), work.data(), lead(m), tau.data()) != 0)
        return false;
    *r = work.topRows(k).triangularView<Eigen::Upper>();
    Eigen::MatrixXd qk = work.leftCols(k);
    if (LAPACKE_dorgqr(LAPACK_COL_MAJOR, dim(m), dim(k), dim(k), qk.data(), lead(m), tau.data()) != 0)
        return false;
    *q = std::move(qk);
    return true;
}

bool NVRMatrixDoubleLapack::cholesky(const Eigen::MatrixXd& a, Eigen::MatrixXd* lower)
{
    const lapack_int n = dim(a.rows());
    Eigen::MatrixXd work = a;
    if (LAPACKE_dpotrf(LAPACK_COL_MAJOR, 'L', n, work.data(), lead(n)) != 0)
        return false;
    *lower = work.triangularView<Eigen::Lower>();
    return true;
}
