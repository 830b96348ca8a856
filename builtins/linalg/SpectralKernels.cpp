#include "builtins/linalg/SpectralKernels.h"

#include "core/NVRMatrixDoubleLapack.h"

#include <Eigen/Cholesky>
#include <lapacke.h>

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
    const Eigen::LDLT<Eigen::MatrixXd> f(a);
    if (f.info() != Eigen::Success)
        return false;
    *l = f.matrixL();
    *d = f.vectorD().asDiagonal();
    // Eigen gives P A P' = L D L'; the permutation returned is P'.
    Eigen::MatrixXd perm = Eigen::MatrixXd::Identity(n, n);
    perm = f.transpositionsP() * perm;
    *p = perm.transpose();
    return l->allFinite() && d->allFinite();
}

Eigen::VectorXcd SpectralKernels::eigenvaluesByModulus(const Eigen::MatrixXd& a)
{
    Eigen::VectorXcd values;
    if (!NVRMatrixDoubleLapack::generalEigen(a, &values, nullptr))
        throw std::runtime_error("Eigenvalue computation failed");
    std::vector<Eigen::Index> order(static_cast<std::size_t>(values.size()));
    std::iota(order.begin(), order.end(), Eigen::Index(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](Eigen::Index x, Eigen::Index y) { return std::abs(values(x)) > std::abs(values(y)); });
    Eigen::VectorXcd sorted(values.size());
    for (std::size_t k = 0; k < order.size(); ++k)
        sorted(static_cast<Eigen::Index>(k)) = values(order[k]);
    return sorted;
}
