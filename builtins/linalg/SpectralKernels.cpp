#include "builtins/linalg/SpectralKernels.h"

#include "core/NVRMatrixDoubleLapack.h"

#include <lapacke.h>

#include <QtGlobal>

#include <algorithm>
#include <numeric>
#include <stdexcept>
#include <vector>

bool SpectralKernels::realSchur(const Eigen::MatrixXd& a, Eigen::MatrixXd* u, Eigen::MatrixXd* t)
{
    const lapack_int n = static_cast<lapack_int>(a.rows());
    *t = a;
    u->resize(n, n);
    if (n == 0)
        return true;
    std::vector<double> wr(static_cast<std::size_t>(n)), wi(static_cast<std::size_t>(n));
    lapack_int sdim = 0;
    const lapack_int info = LAPACKE_dgees(LAPACK_COL_MAJOR, 'V', 'N', nullptr, n, t->data(), n, &sdim, wr.data(),
                                          wi.data(), u->data(), n);
    return info == 0;
}

bool SpectralKernels::ldl(const Eigen::MatrixXd& a, Eigen::MatrixXd* l, Eigen::MatrixXd* d, Eigen::MatrixXd* p)
{
    const Eigen::Index n = a.rows();
    const double scale = a.size() == 0 ? 0.0 : std::max(1.0, a.cwiseAbs().maxCoeff());
    for (Eigen::Index j = 0; j < n; ++j)
        for (Eigen::Index i = j + 1; i < n; ++i)
            if (!(std::abs(a(i, j) - a(j, i)) <= 1e-10 * scale))
                return false;
    *l = Eigen::MatrixXd::Identity(n, n);
    *d = Eigen::MatrixXd::Zero(n, n);
    *p = Eigen::MatrixXd::Identity(n, n);
    if (n == 0)
        return true;
    if (!a.allFinite())
        return false;
    // Bunch-Kaufman (dsytrf) on the lower triangle: A = P1 L1 P2 L2 ... D ... with
    // 1 x 1 and 2 x 2 pivot blocks; a singular D is still a factorisation.
    Eigen::MatrixXd f = a;
    std::vector<lapack_int> ipiv(static_cast<std::size_t>(n));
    const lapack_int info = LAPACKE_dsytrf(LAPACK_COL_MAJOR, 'L', static_cast<lapack_int>(n), f.data(),
                                           static_cast<lapack_int>(n), ipiv.data());
    if (info < 0)
        return false;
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
    }
    for (Eigen::Index i = 0; i < n; ++i) {
        p->col(i).setZero();
        (*p)(order[static_cast<std::size_t>(i)], i) = 1.0;
    }
    return l->allFinite() && d->allFinite();
}

Eigen::VectorXcd SpectralKernels::eigenvaluesByModulus(const Eigen::MatrixXd& a)
{
    Eigen::VectorXcd values;
    if (!NVRMatrixDoubleLapack::generalEigen(a, &values, nullptr))
        throw std::runtime_error(QT_TRANSLATE_NOOP("ExceptionText", "Eigenvalue computation failed"));
    std::vector<Eigen::Index> order(static_cast<std::size_t>(values.size()));
    std::iota(order.begin(), order.end(), Eigen::Index(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](Eigen::Index x, Eigen::Index y) { return std::abs(values(x)) > std::abs(values(y)); });
    Eigen::VectorXcd sorted(values.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        sorted(static_cast<Eigen::Index>(k)) = values(order[k]);
    return sorted;
}
