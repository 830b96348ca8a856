#include "core/NVRMatrixDoubleLapack.h"

#include "core/AbandonableCall.h"
#include "core/BlasThreads.h"
#include "core/ParallelElements.h"
#include "core/ZeroFill.h"

#include <lapacke.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <type_traits>

static_assert(std::is_same_v<lapack_int, int>, "pivots are kept as int");

// Each routine runs through AbandonableCall on buffers of its own call
// (a Call held by shared pointer): when Ctrl+C leaves a routine running,
// they outlive the caller and go when it ends. Results are moved out
// afterwards, so the routines see the same arrays as always.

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

// Multiply-adds of a factorisation of an m x n matrix, up to a constant:
// whether the call runs where Ctrl+C can leave it (AbandonableCall).
double cubic(Eigen::Index m, Eigen::Index n)
{
    return double(m) * double(n) * double(std::min(m, n));
}

// A factor the caller lends to a routine: shared as it is when the call
// runs on the calling thread, copied when it may outlive the caller.
std::shared_ptr<const NVRMatrixDoubleLapack::Lu> lent(const NVRMatrixDoubleLapack::Lu& lu, double work)
{
    if (AbandonableCall::runsApart(work))
        return std::make_shared<const NVRMatrixDoubleLapack::Lu>(lu);
    return std::shared_ptr<const NVRMatrixDoubleLapack::Lu>(&lu, [](const NVRMatrixDoubleLapack::Lu*) {});
}

// dgeev below n = 460 runs fastest on one thread (29 ms at n = 300 against
// 31 to 45 ms on eight, quiet or loaded machine), and its values come in an
// order that hangs on the thread count from n = 100 on: one thread gives
// the same answer however many cores are free.
constexpr double kGeevOnOneThreadBelow = 1e8;

// zgees runs slower on more threads at every size measured (quiet machine,
// eight cores: n = 181 in 0.13 s on one thread against 0.35 s on eight,
// n = 724 in 3.0 s against 15 s), so it always runs on one. Its complex QR
// sweeps cost about 25 n^3 complex multiply-adds: at n = 181 that is well
// over the work from which Ctrl+C can leave a call.
constexpr double kZgeesWork = 25.0;

// Elements from which the work array of a factor is copied over the cores,
// and the block each thread takes.
constexpr long long kCopyInParallelFrom = 1 << 18;
constexpr long long kCopyBlock = 1 << 15;

// Copies a into *out and says whether every element is finite: one pass
// over the memory instead of a copy and then a scan (Eigen's allFinite
// alone took as long as the copy at n = 1000).
bool copyFinite(const Eigen::MatrixXd& a, Eigen::MatrixXd* out)
{
    out->resize(a.rows(), a.cols());
    const double* from = a.data();
    double* to = out->data();
    std::atomic<bool> finite{true};
    ParallelElements::runWhole(a.size(), kCopyInParallelFrom, kCopyBlock, [&](long long begin, long long end) {
        std::copy(from + begin, from + end, to + begin);
        // x * 0 is NaN for an Inf or a NaN and a signed zero otherwise; the
        // sum keeps the NaN.
        const double probe = (Eigen::Map<const Eigen::ArrayXd>(to + begin, end - begin) * 0.0).sum();
        if (std::isnan(probe))
            finite.store(false, std::memory_order_relaxed);
    });
    return finite.load();
}

// The side of the square tiles a transposing pass takes at a time: the
// tile read and the tile written stay in cache.
constexpr Eigen::Index kTile = 32;

// out(i, j) = in(j, i) for i in [ib, ie), j in [jb, je), two by two: one
// 16-byte load of two neighbours in a column of `in` and one 16-byte store
// of two in a column of `out` instead of an element each (half the time of
// an element-wise loop, n = 200 to 1000). `in` and `out` may be the same
// array when the two blocks do not meet.
void transposeBlock(const double* in, Eigen::Index ldIn, double* out, Eigen::Index ldOut, Eigen::Index ib,
                    Eigen::Index ie, Eigen::Index jb, Eigen::Index je)
{
    Eigen::Index j = jb;
#if defined(__SSE2__)
    for (; j + 1 < je; j += 2) {
        Eigen::Index i = ib;
        for (; i + 1 < ie; i += 2) {
            const __m128d first = _mm_loadu_pd(in + j + i * ldIn);
            const __m128d second = _mm_loadu_pd(in + j + (i + 1) * ldIn);
            _mm_storeu_pd(out + i + j * ldOut, _mm_unpacklo_pd(first, second));
            _mm_storeu_pd(out + i + (j + 1) * ldOut, _mm_unpackhi_pd(first, second));
        }
        for (; i < ie; ++i) {
            out[i + j * ldOut] = in[j + i * ldIn];
            out[i + (j + 1) * ldOut] = in[j + 1 + i * ldIn];
        }
    }
#endif
    for (; j < je; ++j)
        for (Eigen::Index i = ib; i < ie; ++i)
            out[i + j * ldOut] = in[j + i * ldIn];
}

// out = the first `rows` rows of `in`, transposed, a tile at a time: a
// plain transposing loop steps a whole column's length between the
// elements it writes (V of dgesdd's V' at n = 500: 2 MB written a cache
// line per element). From kCopyInParallelFrom elements the tiles of each
// band of out's columns go to one thread.
void transposeRows(const Eigen::MatrixXd& in, Eigen::Index rows, Eigen::MatrixXd* out)
{
    const Eigen::Index cols = in.cols();
    out->resize(cols, rows);
    const double* from = in.data();
    double* to = out->data();
    const Eigen::Index lead = in.rows();
    const long long bands = (rows + kTile - 1) / kTile;
    const long long parallelFrom = double(rows) * double(cols) >= double(kCopyInParallelFrom) ? 8 : bands + 1;
    ParallelElements::runWhole(bands, parallelFrom, 1, [&](long long first, long long last) {
        for (Eigen::Index ib = first * kTile; ib < std::min<Eigen::Index>(last * kTile, rows); ib += kTile)
            for (Eigen::Index jb = 0; jb < cols; jb += kTile)
                transposeBlock(from, lead, to, cols, jb, std::min(jb + kTile, cols), ib, std::min(ib + kTile, rows));
    });
}

} // namespace

bool NVRMatrixDoubleLapack::luFactor(const Eigen::MatrixXd& a, Lu* out)
{
    struct Call {
        Lu lu;
        lapack_int info = 0;
    };
    const auto c = std::make_shared<Call>();
    c->lu.finiteInput = copyFinite(a, &c->lu.packed);
    c->lu.pivots.assign(static_cast<std::size_t>(std::min(a.rows(), a.cols())), 0);
    const Eigen::Index m = a.rows();
    const Eigen::Index n = a.cols();
    AbandonableCall::run(cubic(m, n), [c, m, n] {
        c->info = LAPACKE_dgetrf(LAPACK_COL_MAJOR, dim(m), dim(n), c->lu.packed.data(), lead(m),
                                 c->lu.pivots.data());
    });
    *out = std::move(c->lu);
    out->zeroPivot = c->info > 0;
    return c->info >= 0;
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

NVRMatrixDoubleLapack::Inversion NVRMatrixDoubleLapack::invert(const Eigen::MatrixXd& a, Eigen::MatrixXd* inverse)
{
    struct Call {
        Lu lu;
        Eigen::MatrixXd inverse;
        Inversion outcome = Inversion::Failed;
    };
    const auto c = std::make_shared<Call>();
    c->lu.finiteInput = copyFinite(a, &c->lu.packed);
    c->lu.pivots.assign(static_cast<std::size_t>(a.rows()), 0);
    const Eigen::Index n = a.rows();
    // The factor and the solves in one hand-over to the worker instead of
    // two.
    AbandonableCall::run(3.0 * cubic(n, n), [c, n] {
        Lu& lu = c->lu;
        const lapack_int info = LAPACKE_dgetrf(LAPACK_COL_MAJOR, dim(n), dim(n), lu.packed.data(), lead(n),
                                               lu.pivots.data());
        if (info < 0)
            return;
        lu.zeroPivot = info > 0;
        if (exactlySingular(lu, lu.finiteInput)) {
            c->outcome = Inversion::Singular;
            return;
        }
        // The factor solved against the identity, as dgesv would: dgetrs's
        // triangular solves of many columns run on all of OpenBLAS's
        // threads, where dgetri's column sweeps keep to few.
        // Zeros in one fill and the ones set after, as numpy's identity:
        // half the time of Eigen's element-by-element setIdentity.
        c->inverse.resize(n, n);
        std::fill(c->inverse.data(), c->inverse.data() + c->inverse.size(), 0.0);
        c->inverse.diagonal().setOnes();
        c->outcome = LAPACKE_dgetrs(LAPACK_COL_MAJOR, 'N', dim(n), dim(n), lu.packed.data(), lead(n),
                                    lu.pivots.data(), c->inverse.data(), lead(n)) == 0
            ? Inversion::Done
            : Inversion::Failed;
    });
    if (c->outcome == Inversion::Done)
        *inverse = std::move(c->inverse);
    return c->outcome;
}

bool NVRMatrixDoubleLapack::exactlySingular(const Lu& lu, bool finiteInput)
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

bool NVRMatrixDoubleLapack::luSolve(const Lu& lu, Eigen::MatrixXd* b)
{
    struct Call {
        std::shared_ptr<const Lu> lu;
        Eigen::MatrixXd b;
        lapack_int info = 0;
    };
    const Eigen::Index n = lu.packed.rows();
    const double work = double(n) * double(n) * double(b->cols());
    const auto c = std::make_shared<Call>();
    c->lu = lent(lu, work);
    c->b = std::move(*b);
    AbandonableCall::run(work, [c, n] {
        c->info = LAPACKE_dgetrs(LAPACK_COL_MAJOR, 'N', dim(n), dim(c->b.cols()), c->lu->packed.data(), lead(n),
                                 c->lu->pivots.data(), c->b.data(), lead(c->b.rows()));
    });
    *b = std::move(c->b);
    return c->info == 0;
}

double NVRMatrixDoubleLapack::luRcond(const Lu& lu, double oneNorm)
{
    struct Call {
        std::shared_ptr<const Lu> lu;
        double rcond = 0.0;
        lapack_int info = 0;
    };
    const Eigen::Index n = lu.packed.rows();
    const double work = double(n) * double(n);
    const auto c = std::make_shared<Call>();
    c->lu = lent(lu, work);
    AbandonableCall::run(work, [c, n, oneNorm] {
        c->info = LAPACKE_dgecon(LAPACK_COL_MAJOR, '1', dim(n), c->lu->packed.data(), lead(n), oneNorm, &c->rcond);
    });
    return c->info != 0 ? 0.0 : c->rcond;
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
    Eigen::MatrixXd p = ZeroFill::matrix(n, n);
    for (Eigen::Index i = 0; i < n; ++i)
        p(i, order[static_cast<std::size_t>(i)]) = 1.0;
    return p;
}

bool NVRMatrixDoubleLapack::svd(const Eigen::MatrixXd& a, SvdVectors vectors, Svd* out)
{
    const Eigen::Index m = a.rows();
    const Eigen::Index n = a.cols();
    const Eigen::Index k = std::min(m, n);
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
    struct Call {
        Eigen::MatrixXd work, u, vt;
        Eigen::VectorXd sigma;
        lapack_int info = 0;
    };
    const auto c = std::make_shared<Call>();
    // A matrix holding NaN or Inf is not handed to the routine.
    out->finiteInput = copyFinite(a, &c->work);
    if (!out->finiteInput)
        return false;
    c->sigma.resize(k);
    c->u.resize(job == 'N' ? 1 : m, std::max<Eigen::Index>(1, uCols));
    c->vt.resize(std::max<Eigen::Index>(1, vtRows), job == 'N' ? 1 : n);
    AbandonableCall::run(cubic(m, n), [c, job, m, n] {
        c->info = LAPACKE_dgesdd(LAPACK_COL_MAJOR, job, dim(m), dim(n), c->work.data(), lead(m), c->sigma.data(),
                                 c->u.data(), lead(c->u.rows()), c->vt.data(), lead(c->vt.rows()));
    });
    out->sigma = std::move(c->sigma);
    if (c->info != 0)
        return false;
    if (job != 'N') {
        // U is the routine's own array whenever it holds no spare columns.
        if (uCols == c->u.cols())
            out->u = std::move(c->u);
        else
            out->u = c->u.leftCols(uCols);
        transposeRows(c->vt, vtRows, &out->v);
    }
    return true;
}

bool NVRMatrixDoubleLapack::leastSquares(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b,
                                         double rcond, Eigen::MatrixXd* x)
{
    const Eigen::Index m = a.rows();
    const Eigen::Index n = a.cols();
    struct Call {
        Eigen::MatrixXd work, rhs;
        Eigen::VectorXd sigma;
        lapack_int rank = 0;
        lapack_int info = 0;
    };
    const auto c = std::make_shared<Call>();
    c->work = a;
    // b is overwritten with the solution, which has n rows.
    c->rhs = Eigen::MatrixXd::Zero(std::max(m, n), b.cols());
    c->rhs.topRows(m) = b;
    c->sigma.resize(std::min(m, n));
    const double work = cubic(m, n) + double(std::max(m, n)) * double(std::min(m, n)) * double(b.cols());
    AbandonableCall::run(work, [c, m, n, rcond] {
        c->info = LAPACKE_dgelsd(LAPACK_COL_MAJOR, dim(m), dim(n), dim(c->rhs.cols()), c->work.data(), lead(m),
                                 c->rhs.data(), lead(c->rhs.rows()), c->sigma.data(), rcond, &c->rank);
    });
    if (c->info != 0)
        return false;
    *x = c->rhs.topRows(n);
    return true;
}

bool NVRMatrixDoubleLapack::symmetricEigen(const Eigen::MatrixXd& a, Eigen::VectorXd* values,
                                           Eigen::MatrixXd* vectors)
{
    struct Call {
        Eigen::MatrixXd work;
        Eigen::VectorXd values;
        lapack_int info = 0;
    };
    const Eigen::Index n = a.rows();
    const auto c = std::make_shared<Call>();
    // LAPACK takes NaN and Inf for illegal arguments and answers NaN.
    if (!copyFinite(a, &c->work))
        return false;
    c->values.resize(n);
    const char job = vectors ? 'V' : 'N';
    AbandonableCall::run(cubic(n, n), [c, job, n] {
        c->info = LAPACKE_dsyevd(LAPACK_COL_MAJOR, job, 'L', dim(n), c->work.data(), lead(n), c->values.data());
    });
    *values = std::move(c->values);
    if (c->info != 0)
        return false;
    if (vectors)
        *vectors = std::move(c->work);
    return true;
}

namespace {

// dgeev's outputs: values as real and imaginary parts, right vectors with
// a complex pair stored as two real columns (real part, imaginary part).
struct GeevCall {
    Eigen::MatrixXd work, vr;
    Eigen::VectorXd re, im;
    double unusedLeft = 0.0;
    lapack_int info = 0;
};

// dgeev on a copy of a; null when a is not finite or the routine failed.
std::shared_ptr<GeevCall> runGeev(const Eigen::MatrixXd& a, bool withVectors)
{
    const lapack_int n = dim(a.rows());
    const auto c = std::make_shared<GeevCall>();
    if (!copyFinite(a, &c->work))
        return nullptr;
    c->re.resize(n);
    c->im.resize(n);
    c->vr.resize(withVectors ? n : 1, withVectors ? n : 1);
    const char job = withVectors ? 'V' : 'N';
    const double work = cubic(n, n);
    const auto call = [c, job, n, work] {
        AbandonableCall::run(work, [c, job, n] {
            c->info = LAPACKE_dgeev(LAPACK_COL_MAJOR, 'N', job, n, c->work.data(), lead(n), c->re.data(),
                                    c->im.data(), &c->unusedLeft, 1, c->vr.data(), lead(c->vr.rows()));
        });
    };
    if (work < kGeevOnOneThreadBelow)
        BlasThreads::runOnOne(call);
    else
        call();
    return c->info == 0 ? c : nullptr;
}

void geevValues(const GeevCall& c, Eigen::VectorXcd* values)
{
    const Eigen::Index n = c.re.size();
    values->resize(n);
    for (Eigen::Index j = 0; j < n; ++j)
        (*values)(j) = {c.re(j), c.im(j)};
}

// Whether column j of dgeev's vectors starts a complex pair.
bool startsPair(const GeevCall& c, Eigen::Index j)
{
    return c.im(j) != 0.0 && j + 1 < c.im.size();
}

} // namespace

bool NVRMatrixDoubleLapack::generalEigen(const Eigen::MatrixXd& a, Eigen::VectorXcd* values,
                                         Eigen::MatrixXcd* vectors)
{
    const std::shared_ptr<GeevCall> c = runGeev(a, vectors != nullptr);
    if (!c)
        return false;
    geevValues(*c, values);
    if (!vectors)
        return true;
    const Eigen::MatrixXd& vr = c->vr;
    const Eigen::Index n = vr.rows();
    vectors->resize(n, n);
    for (Eigen::Index j = 0; j < n; ++j) {
        if (!startsPair(*c, j)) {
            vectors->col(j) = vr.col(j).cast<std::complex<double>>();
            continue;
        }
        for (Eigen::Index i = 0; i < n; ++i) {
            vectors->coeffRef(i, j) = {vr(i, j), vr(i, j + 1)};
            vectors->coeffRef(i, j + 1) = {vr(i, j), -vr(i, j + 1)};
        }
        ++j;
    }
    return true;
}

bool NVRMatrixDoubleLapack::generalEigen(const Eigen::MatrixXd& a, Eigen::VectorXcd* values,
                                         Eigen::MatrixXd* vectorsRe, Eigen::MatrixXd* vectorsIm)
{
    const std::shared_ptr<GeevCall> c = runGeev(a, true);
    if (!c)
        return false;
    geevValues(*c, values);
    const Eigen::Index n = c->vr.rows();
    bool anyPair = false;
    for (Eigen::Index j = 0; j < n && !anyPair; ++j)
        anyPair = startsPair(*c, j);
    // The real columns are dgeev's own, where they lie; a pair's two
    // columns are both its real part, the imaginary part +/- the second.
    *vectorsRe = std::move(c->vr);
    vectorsIm->resize(0, 0);
    if (!anyPair)
        return true;
    *vectorsIm = ZeroFill::matrix(n, n);
    for (Eigen::Index j = 0; j < n; ++j) {
        if (!startsPair(*c, j))
            continue;
        double* re = vectorsRe->col(j).data();
        double* second = vectorsRe->col(j + 1).data();
        double* im = vectorsIm->col(j).data();
        double* imNext = vectorsIm->col(j + 1).data();
        for (Eigen::Index i = 0; i < n; ++i) {
            im[i] = second[i];
            imNext[i] = -second[i];
            second[i] = re[i];
        }
        ++j;
    }
    return true;
}

bool NVRMatrixDoubleLapack::complexSchur(const Eigen::MatrixXcd& a, Eigen::MatrixXcd* t, Eigen::MatrixXcd* u)
{
    if (!a.allFinite())
        return false;
    struct Call {
        Eigen::MatrixXcd t, u;
        Eigen::VectorXcd values;
        lapack_int sorted = 0;
        lapack_int info = 0;
    };
    const lapack_int n = dim(a.rows());
    const auto c = std::make_shared<Call>();
    c->t = a;
    c->u.resize(n, n);
    c->values.resize(n);
    const auto data = [](auto* m) { return reinterpret_cast<lapack_complex_double*>(m->data()); };
    BlasThreads::runOnOne([&] {
        AbandonableCall::run(kZgeesWork * cubic(n, n), [c, n, data] {
            c->info = LAPACKE_zgees(LAPACK_COL_MAJOR, 'V', 'N', nullptr, n, data(&c->t), lead(n), &c->sorted,
                                    data(&c->values), data(&c->u), lead(n));
        });
    });
    *t = std::move(c->t);
    *u = std::move(c->u);
    return c->info == 0;
}

bool NVRMatrixDoubleLapack::triangularSylvester(const Eigen::MatrixXd& ta, const Eigen::MatrixXd& tb,
                                                Eigen::MatrixXd* c, double* scale)
{
    struct Call {
        Eigen::MatrixXd a, b, c;
        double scale = 1.0;
        lapack_int info = 0;
    };
    const lapack_int m = dim(ta.rows());
    const lapack_int n = dim(tb.rows());
    const auto call = std::make_shared<Call>(Call{ta, tb, std::move(*c)});
    // A column at a time, of level-2 work only: one thread is as fast and
    // wakes no others.
    BlasThreads::runOnOne([&] {
        AbandonableCall::run(double(m) * double(n) * double(m + n), [call, m, n] {
            call->info = LAPACKE_dtrsyl(LAPACK_COL_MAJOR, 'N', 'N', 1, m, n, call->a.data(), lead(m), call->b.data(),
                                        lead(n), call->c.data(), lead(m), &call->scale);
        });
    });
    *c = std::move(call->c);
    *scale = call->scale;
    return call->info >= 0;
}

namespace {

// The upper triangle of the first k rows of a, column by column (a copy and
// a zero run each, where a triangular view goes element by element).
void upperRows(const Eigen::MatrixXd& a, Eigen::Index k, Eigen::MatrixXd* r)
{
    r->resize(k, a.cols());
    for (Eigen::Index j = 0; j < a.cols(); ++j) {
        const Eigen::Index kept = std::min(j + 1, k);
        const double* from = a.col(j).data();
        double* to = r->col(j).data();
        std::copy(from, from + kept, to);
        std::fill(to + kept, to + k, 0.0);
    }
}

}  // namespace

bool NVRMatrixDoubleLapack::qr(const Eigen::MatrixXd& a, Eigen::MatrixXd* q, Eigen::MatrixXd* r)
{
    const Eigen::Index m = a.rows();
    const Eigen::Index n = a.cols();
    const Eigen::Index k = std::min(m, n);
    struct Call {
        Eigen::MatrixXd work, qk, r;
        Eigen::VectorXd tau;
        lapack_int info = 0;
    };
    const auto c = std::make_shared<Call>();
    c->work = a;
    c->tau.resize(std::max<Eigen::Index>(1, k));
    // The factor, R and Q in one hand-over to the worker instead of two.
    AbandonableCall::run(cubic(m, n) + cubic(m, k), [c, m, n, k] {
        c->info = LAPACKE_dgeqrf(LAPACK_COL_MAJOR, dim(m), dim(n), c->work.data(), lead(m), c->tau.data());
        if (c->info != 0)
            return;
        upperRows(c->work, k, &c->r);
        // Q starts as the reflectors in the first k columns: all of them (the
        // usual square or tall case) are taken where they lie.
        if (k == n)
            c->qk = std::move(c->work);
        else
            c->qk = c->work.leftCols(k);
        c->info = LAPACKE_dorgqr(LAPACK_COL_MAJOR, dim(m), dim(k), dim(k), c->qk.data(), lead(m), c->tau.data());
    });
    if (c->info != 0)
        return false;
    *r = std::move(c->r);
    *q = std::move(c->qk);
    return true;
}

namespace {

// Calls band(jb, je) for each band of kTile columns of an n x n matrix.
// From kCopyInParallelFrom elements each band goes to one thread: the
// passes below write only a band's own columns below the diagonal and its
// own rows above it, and a large fresh work array faults its pages in over
// the cores instead of on one. Below that a pass takes a tenth of a
// millisecond or less, about what waking the helpers costs, and far less
// than waiting on one the load keeps off its core.
template <class F>
void forEachBand(Eigen::Index n, F band)
{
    const long long bands = (n + kTile - 1) / kTile;
    const long long parallelFrom = double(n) * double(n) >= double(kCopyInParallelFrom) ? 8 : bands + 1;
    ParallelElements::runWhole(bands, parallelFrom, 1, [&](long long from, long long to) {
        for (Eigen::Index jb = from * kTile; jb < std::min<Eigen::Index>(to * kTile, n); jb += kTile)
            band(jb, std::min(jb + kTile, n));
    });
}

// dpotrf on the lower triangle of *work, in place; false when the matrix is
// not positive definite.
bool lowerFactorInPlace(Eigen::MatrixXd* work)
{
    struct Call {
        Eigen::MatrixXd work;
        lapack_int info = 0;
    };
    const Eigen::Index n = work->rows();
    const auto c = std::make_shared<Call>();
    c->work = std::move(*work);
    AbandonableCall::run(cubic(n, n), [c, n] {
        c->info = LAPACKE_dpotrf(LAPACK_COL_MAJOR, 'L', dim(n), c->work.data(), lead(n));
    });
    *work = std::move(c->work);
    return c->info == 0;
}

} // namespace

bool NVRMatrixDoubleLapack::cholesky(const Eigen::MatrixXd& a, Eigen::MatrixXd* lower)
{
    Eigen::MatrixXd work = a;
    if (!lowerFactorInPlace(&work))
        return false;
    *lower = work.triangularView<Eigen::Lower>();
    return true;
}

bool NVRMatrixDoubleLapack::upperCholesky(const Eigen::MatrixXd& a, Eigen::MatrixXd* upper)
{
    // dpotrf reads only the lower triangle: the work array gets A's upper
    // triangle transposed there, and its upper part is written afterwards.
    if (a.rows() != a.cols())
        return false;
    const Eigen::Index n = a.rows();
    Eigen::MatrixXd work(n, n);
    const double* from = a.data();
    double* w = work.data();
    forEachBand(n, [&](Eigen::Index jb, Eigen::Index je) {
        for (Eigen::Index j = jb; j < je; ++j)
            for (Eigen::Index i = j; i < je; ++i)
                w[i + j * n] = from[j + i * n];
        for (Eigen::Index ib = je; ib < n; ib += kTile)
            transposeBlock(from, n, w, n, ib, std::min(ib + kTile, n), jb, je);
    });
    if (!lowerFactorInPlace(&work))
        return false;
    // L' in place: each band's strict lower part moves up, zeros take its
    // place.
    w = work.data();
    forEachBand(n, [&](Eigen::Index jb, Eigen::Index je) {
        for (Eigen::Index j = jb; j < je; ++j)
            for (Eigen::Index i = j + 1; i < je; ++i)
                w[j + i * n] = w[i + j * n];
        for (Eigen::Index ib = je; ib < n; ib += kTile)
            transposeBlock(w, n, w, n, jb, je, ib, std::min(ib + kTile, n));
        for (Eigen::Index j = jb; j < je; ++j)
            std::fill(w + j * n + j + 1, w + (j + 1) * n, 0.0);
    });
    *upper = std::move(work);
    return true;
}
