#include "builtins/linalg/SpectralKernels.h"

#include "builtins/linalg/KrylovEigen.h"
#include "builtins/linalg/MatrixFunctionKernels.h"
#include "builtins/linalg/MatrixNorms.h"
#include "core/AbandonableCall.h"
#include "core/InterruptPoll.h"
#include "core/NVRMatrixDoubleLapack.h"
#include "core/ZeroFill.h"

#include <lapacke.h>

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <complex>
#include <memory>
#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

// Column by column with Ctrl+C counted in `work`: a pass over a large
// matrix takes a while of its own.
template <class Each>
void eachColumnPolled(const Eigen::MatrixXd& m, long long* work, Each each)
{
    for (Eigen::Index j = 0; j < m.cols(); ++j) {
        InterruptPoll::stopAfter(work, m.rows());
        each(j);
    }
}

bool allFinitePolled(const Eigen::MatrixXd& m, long long* work)
{
    bool finite = true;
    eachColumnPolled(m, work, [&](Eigen::Index j) { finite = finite && m.col(j).allFinite(); });
    return finite;
}

// The identity with its zeros given by the kernel where it can.
Eigen::MatrixXd identity(Eigen::Index n)
{
    Eigen::MatrixXd m = ZeroFill::matrix(n, n);
    ZeroFill::setDiagonal(m, 0, 0, n, nullptr);
    return m;
}

} // namespace

bool SpectralKernels::realSchur(const Eigen::MatrixXd& a, Eigen::MatrixXd* u, Eigen::MatrixXd* t,
                                Eigen::VectorXcd* values)
{
    const lapack_int n = static_cast<lapack_int>(a.rows());
    *t = a;
    u->resize(n, n);
    if (values)
        values->resize(0);
    if (n == 0)
        return true;
    // Buffers of the call's own, which Ctrl+C may leave running.
    struct Call {
        Eigen::MatrixXd t, u;
        std::vector<double> wr, wi;
        lapack_int sdim = 0;
        lapack_int info = 0;
    };
    const auto c = std::make_shared<Call>();
    c->t = std::move(*t);
    c->u = std::move(*u);
    c->wr.resize(static_cast<std::size_t>(n));
    c->wi.resize(static_cast<std::size_t>(n));
    AbandonableCall::run(double(n) * n * n, [c, n] {
        c->info = LAPACKE_dgees(LAPACK_COL_MAJOR, 'V', 'N', nullptr, n, c->t.data(), n, &c->sdim, c->wr.data(),
                                c->wi.data(), c->u.data(), n);
    });
    *t = std::move(c->t);
    *u = std::move(c->u);
    if (values) {
        values->resize(n);
        for (lapack_int k = 0; k < n; ++k)
            (*values)(k) = std::complex<double>(c->wr[std::size_t(k)], c->wi[std::size_t(k)]);
    }
    return c->info == 0;
}

bool SpectralKernels::ldl(const Eigen::MatrixXd& a, Eigen::MatrixXd* l, Eigen::MatrixXd* d, Eigen::MatrixXd* p,
                          std::vector<Eigen::Index>* rowOrder)
{
    const Eigen::Index n = a.rows();
    // The strided reads of a large matrix take a while: polled by the work.
    long long work = 0;
    // The largest magnitude, column by column: with no NaN the order does
    // not matter, and with one the matrix is refused whatever the scale.
    double largest = 0.0;
    eachColumnPolled(a, &work, [&](Eigen::Index j) { largest = std::max(largest, a.col(j).cwiseAbs().maxCoeff()); });
    const double scale = a.size() == 0 ? 0.0 : std::max(1.0, largest);
    for (Eigen::Index j = 0; j < n; ++j) {
        InterruptPoll::stopAfter(&work, 4 * (n - j));
        for (Eigen::Index i = j + 1; i < n; ++i)
            if (!(std::abs(a(i, j) - a(j, i)) <= 1e-10 * scale))
                return false;
    }
    // Each step fills fresh matrices, which on a large one takes a while:
    // Ctrl+C is heard between them.
    const long long square = static_cast<long long>(n) * n;
    InterruptPoll::stopAfter(&work, square);
    *l = identity(n);
    InterruptPoll::stopAfter(&work, square);
    *d = ZeroFill::matrix(n, n);
    InterruptPoll::stopAfter(&work, square);
    *p = identity(n);
    if (rowOrder)
        rowOrder->clear();
    if (n == 0)
        return true;
    if (!allFinitePolled(a, &work))
        return false;
    // Bunch-Kaufman (dsytrf) on the lower triangle: A = P1 L1 P2 L2 ... D ... with
    // 1 x 1 and 2 x 2 pivot blocks; a singular D is still a factorisation.
    struct Call {
        Eigen::MatrixXd f;
        std::vector<lapack_int> ipiv;
        lapack_int info = 0;
    };
    const auto c = std::make_shared<Call>();
    c->f.resize(n, n);
    eachColumnPolled(a, &work, [&](Eigen::Index j) { c->f.col(j) = a.col(j); });
    c->ipiv.resize(static_cast<std::size_t>(n));
    AbandonableCall::run(double(n) * n * n, [c, n] {
        c->info = LAPACKE_dsytrf(LAPACK_COL_MAJOR, 'L', static_cast<lapack_int>(n), c->f.data(),
                                 static_cast<lapack_int>(n), c->ipiv.data());
    });
    if (c->info < 0)
        return false;
    InterruptPoll::stopAfter(&work, square);
    const Eigen::MatrixXd& f = c->f;
    const std::vector<lapack_int>& ipiv = c->ipiv;
    std::vector<Eigen::Index> order(static_cast<std::size_t>(n));
    std::iota(order.begin(), order.end(), Eigen::Index(0));
    for (Eigen::Index k = 0; k < n;) {
        const lapack_int piv = ipiv[static_cast<std::size_t>(k)];
        const Eigen::Index size = piv > 0 ? 1 : 2;
        if (size == 2 && k + 1 >= n)
            return false;
        // The interchange of this step moves the multipliers of the earlier
        // columns too, so that L ends up lower triangular.
        const Eigen::Index swapped = size == 1 ? k : k + 1;
        const Eigen::Index with = (piv > 0 ? piv : -piv) - 1;
        if (with != swapped) {
            l->block(0, 0, n, k).row(swapped).swap(l->block(0, 0, n, k).row(with));
            std::swap(order[static_cast<std::size_t>(swapped)], order[static_cast<std::size_t>(with)]);
        }
        d->block(k, k, size, size) = f.block(k, k, size, size).selfadjointView<Eigen::Lower>();
        const Eigen::Index below = n - k - size;
        l->block(k + size, k, below, size) = f.block(k + size, k, below, size);
        k += size;
        InterruptPoll::stopAfter(&work, n);
    }
    // P was the identity: its ones move to the rows of the order.
    for (Eigen::Index i = 0; i < n; ++i)
        (*p)(i, i) = 0.0;
    for (Eigen::Index i = 0; i < n; ++i)
        (*p)(order[static_cast<std::size_t>(i)], i) = 1.0;
    if (rowOrder)
        *rowOrder = std::move(order);
    return allFinitePolled(*l, &work) && allFinitePolled(*d, &work);
}

namespace {

// Symmetric eigenvalues by decreasing modulus, the positive one first at
// equal modulus.
Eigen::VectorXcd symmetricByModulus(const Eigen::VectorXd& real)
{
    std::vector<double> sorted(real.data(), real.data() + real.size());
    std::stable_sort(sorted.begin(), sorted.end(), [](double x, double y) {
        return std::abs(x) != std::abs(y) ? std::abs(x) > std::abs(y) : x > y;
    });
    return Eigen::Map<const Eigen::VectorXd>(sorted.data(), real.size()).cast<std::complex<double>>();
}

// By decreasing modulus; at equal modulus the order `tie` says.
template <class Tie>
Eigen::VectorXcd generalByModulus(const Eigen::VectorXcd& values, Tie tie)
{
    std::vector<Eigen::Index> order(static_cast<std::size_t>(values.size()));
    std::iota(order.begin(), order.end(), Eigen::Index(0));
    std::stable_sort(order.begin(), order.end(), [&](Eigen::Index x, Eigen::Index y) {
        const double ax = std::abs(values(x));
        const double ay = std::abs(values(y));
        return ax != ay ? ax > ay : tie(values(x), values(y));
    });
    Eigen::VectorXcd sorted(values.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        sorted(static_cast<Eigen::Index>(k)) = values(order[k]);
    return sorted;
}

bool symmetricToRounding(const Eigen::MatrixXd& a)
{
    return a.rows() >= 2 && a.allFinite() && MatrixFunctionKernels::nearlySymmetric(a);
}

}  // namespace

Eigen::VectorXcd SpectralKernels::eigenvaluesByModulus(const Eigen::MatrixXd& a)
{
    // A symmetric matrix (to rounding) has real eigenvalues, which dsyevd
    // finds in a fraction of dgeev's time.
    if (symmetricToRounding(a)) {
        Eigen::VectorXd real;
        if (NVRMatrixDoubleLapack::symmetricEigen((a + a.transpose()) / 2.0, &real, nullptr))
            return symmetricByModulus(real);
    }
    Eigen::VectorXcd values;
    if (!NVRMatrixDoubleLapack::generalEigen(a, &values, nullptr))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
    // Equal moduli keep dgeev's order.
    return generalByModulus(values, [](const std::complex<double>&, const std::complex<double>&) { return false; });
}

Eigen::VectorXcd SpectralKernels::largestEigenvalues(const Eigen::MatrixXd& a, Eigen::Index k)
{
    k = std::min(k, a.rows());
    if (KrylovEigen::suits(a.rows(), k) && a.allFinite()) {
        if (MatrixFunctionKernels::nearlySymmetric(a)) {
            Eigen::VectorXd real;
            if (KrylovEigen::symmetric(a, k, &real) == KrylovEigen::Outcome::Done)
                return symmetricByModulus(real);
        } else {
            // A pair's two moduli are equal: positive imaginary part first,
            // as dgeev gives it.
            Eigen::VectorXcd found;
            if (KrylovEigen::general(a, k, &found) == KrylovEigen::Outcome::Done)
                return generalByModulus(found, [](const std::complex<double>& x, const std::complex<double>& y) {
                           return x.imag() != y.imag() ? x.imag() > y.imag() : x.real() > y.real();
                       }).head(k);
        }
    }
    return eigenvaluesByModulus(a).head(k);
}

Eigen::VectorXd SpectralKernels::largestSingularValues(const Eigen::MatrixXd& a, Eigen::Index k)
{
    const Eigen::Index p = std::min(a.rows(), a.cols());
    k = std::min(k, p);
    Eigen::VectorXd values;
    if (KrylovEigen::suits(p, k) && a.allFinite() && KrylovEigen::singular(a, k, &values) == KrylovEigen::Outcome::Done)
        return values;
    return MatrixNorms::singularValues(a).head(k);
}
