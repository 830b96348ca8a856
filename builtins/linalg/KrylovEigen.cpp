#include "builtins/linalg/KrylovEigen.h"

#include "builtins/linalg/MatrixNorms.h"
#include "core/InterruptPoll.h"

#include <QtGlobal>

#include <algorithm>
#include <cstdint>
#include <mutex>
#include <random>
#include <vector>

// ARPACK's C-bound entry points (libarpack, ISO_C_BINDING wrappers of the
// Fortran routines, 32-bit integers as Debian builds it).
extern "C" {
void dsaupd_c(int* ido, const char* bmat, int n, const char* which, int nev, double tol, double* resid, int ncv,
              double* v, int ldv, int* iparam, int* ipntr, double* workd, double* workl, int lworkl, int* info);
void dseupd_c(int rvec, const char* howmny, const int* select, double* d, double* z, int ldz, double sigma,
              const char* bmat, int n, const char* which, int nev, double tol, double* resid, int ncv, double* v,
              int ldv, int* iparam, int* ipntr, double* workd, double* workl, int lworkl, int* info);
void dnaupd_c(int* ido, const char* bmat, int n, const char* which, int nev, double tol, double* resid, int ncv,
              double* v, int ldv, int* iparam, int* ipntr, double* workd, double* workl, int lworkl, int* info);
void dneupd_c(int rvec, const char* howmny, const int* select, double* dr, double* di, double* z, int ldz,
              double sigmar, double sigmai, double* workev, const char* bmat, int n, const char* which, int nev,
              double tol, double* resid, int ncv, double* v, int ldv, int* iparam, int* ipntr, double* workd,
              double* workl, int lworkl, int* info);
}

namespace {

using Outcome = KrylovEigen::Outcome;

using Step = void (*)(int*, const char*, int, const char*, int, double, double*, int, double*, int, int*, int*,
                      double*, double*, int, int*);

// ARPACK keeps its place between reverse-communication calls in saved
// Fortran variables: one iteration at a time in the process. A second one
// (another thread, or a line run from the events a Ctrl+C poll lets
// through) does not wait for it: it reports Failed and the caller
// decomposes densely.
std::mutex& arpackLock()
{
    static std::mutex lock;
    return lock;
}

// One iteration's arrays, for an n x n operator and nev wanted values:
// ncv basis vectors as scipy's eigsh chooses (2 nev + 1, at least 20,
// at most n), tolerance 0 (machine precision). Unless maxRestarts says,
// the restarts stop after about `products` products (at least 50
// restarts): scipy's ten restarts per row run a hundred times longer than
// a dense decomposition on a spectrum the iteration cannot resolve.
struct Iteration {
    Iteration(Eigen::Index rows, Eigen::Index wanted, int worklPerNcv, int worklSquare, int maxRestarts, int products)
        : n(static_cast<int>(rows)), nev(static_cast<int>(wanted)),
          ncv(static_cast<int>(std::min<Eigen::Index>(rows, std::max<Eigen::Index>(2 * wanted + 1, 20)))),
          lworkl(worklSquare * ncv * ncv + worklPerNcv * ncv), resid(static_cast<std::size_t>(n)),
          v(static_cast<std::size_t>(n) * static_cast<std::size_t>(ncv)), workd(3 * static_cast<std::size_t>(n)),
          workl(static_cast<std::size_t>(lworkl))
    {
        // The same pseudo-random start every time (info = 1 hands it over):
        // a call typed twice gives the same digits, and no eigenvector is
        // missed the way a structured start (all ones) can be orthogonal to one.
        std::mt19937_64 bits(0x5eed);
        for (double& x : resid)
            x = static_cast<double>(bits() >> 11) * 0x1.0p-52 - 1.0;
        iparam[0] = 1;  // exact shifts
        iparam[2] = maxRestarts > 0 ? maxRestarts : std::max(50, products / (ncv - nev));
        iparam[6] = 1;  // A * x = lambda * x, the operator applied as is
    }

    // Runs step to its end, applying product(x, y): y = Op * x whenever it
    // asks.
    template <class Product>
    Outcome run(Step step, long long workPerProduct, Product product)
    {
        long long work = 0;
        for (;;) {
            step(&ido, "I", n, "LM", nev, 0.0, resid.data(), ncv, v.data(), n, iparam, ipntr, workd.data(),
                 workl.data(), lworkl, &info);
            if (ido != -1 && ido != 1)
                break;
            InterruptPoll::stopAfter(&work, workPerProduct);
            const Eigen::Map<const Eigen::VectorXd> x(workd.data() + ipntr[0] - 1, n);
            Eigen::Map<Eigen::VectorXd> y(workd.data() + ipntr[1] - 1, n);
            product(x, y);
        }
        if (info == 1)
            return Outcome::NotConverged;
        return info == 0 && iparam[4] >= nev ? Outcome::Done : Outcome::Failed;
    }

    int n, nev, ncv, lworkl;
    std::vector<double> resid, v, workd, workl;
    int iparam[11] = {};
    int ipntr[14] = {};
    int ido = 0;
    int info = 1;
};

// The symmetric iteration's values (ascending) and, with vectors given,
// their eigenvectors as columns.
template <class Product>
Outcome symmetricRun(Eigen::Index n, Eigen::Index k, int maxRestarts, long long workPerProduct, Product product,
                     Eigen::VectorXd* values, Eigen::MatrixXd* vectors)
{
    std::unique_lock<std::mutex> hold(arpackLock(), std::try_to_lock);
    if (!hold.owns_lock())
        return Outcome::Failed;
    // A dense symmetric decomposition costs about n / 4 products of
    // memory-bound matrix-vector work.
    Iteration it(n, k, 8, 1, maxRestarts, static_cast<int>(n / 4));
    const Outcome outcome = it.run(&dsaupd_c, workPerProduct, product);
    if (outcome != Outcome::Done)
        return outcome;
    std::vector<int> select(static_cast<std::size_t>(it.ncv));
    values->resize(k);
    if (vectors)
        vectors->resize(n, k);
    int info = 0;
    dseupd_c(vectors ? 1 : 0, "A", select.data(), values->data(), vectors ? vectors->data() : it.v.data(), it.n, 0.0,
             "I", it.n, "LM", it.nev, 0.0, it.resid.data(), it.ncv, it.v.data(), it.n, it.iparam, it.ipntr,
             it.workd.data(), it.workl.data(), it.lworkl, &info);
    return info == 0 ? Outcome::Done : Outcome::Failed;
}

}  // namespace

KrylovEigen::Outcome KrylovEigen::symmetric(const Eigen::MatrixXd& a, Eigen::Index k, Eigen::VectorXd* values,
                                            int maxRestarts)
{
    Q_ASSERT(a.rows() == a.cols() && suits(a.rows(), k));
    const Eigen::Index n = a.rows();
    return symmetricRun(
        n, k, maxRestarts, static_cast<long long>(n) * n,
        [&](const Eigen::Map<const Eigen::VectorXd>& x, Eigen::Map<Eigen::VectorXd>& y) {
            y.noalias() = a.selfadjointView<Eigen::Lower>() * x;
        },
        values, nullptr);
}

KrylovEigen::Outcome KrylovEigen::general(const Eigen::MatrixXd& a, Eigen::Index k, Eigen::VectorXcd* values,
                                          int maxRestarts)
{
    Q_ASSERT(a.rows() == a.cols() && suits(a.rows(), k));
    const Eigen::Index n = a.rows();
    std::unique_lock<std::mutex> hold(arpackLock(), std::try_to_lock);
    if (!hold.owns_lock())
        return Outcome::Failed;
    // dgeev costs several times dsyevd: n products.
    Iteration it(n, k, 6, 3, maxRestarts, static_cast<int>(n));
    const Outcome outcome = it.run(&dnaupd_c, static_cast<long long>(n) * n,
                                   [&](const Eigen::Map<const Eigen::VectorXd>& x, Eigen::Map<Eigen::VectorXd>& y) {
                                       y.noalias() = a * x;
                                   });
    if (outcome != Outcome::Done)
        return outcome;
    std::vector<int> select(static_cast<std::size_t>(it.ncv));
    std::vector<double> re(static_cast<std::size_t>(k + 1)), im(re.size());
    std::vector<double> workev(3 * static_cast<std::size_t>(it.ncv));
    int info = 0;
    dneupd_c(0, "A", select.data(), re.data(), im.data(), it.v.data(), it.n, 0.0, 0.0, workev.data(), "I", it.n, "LM",
             it.nev, 0.0, it.resid.data(), it.ncv, it.v.data(), it.n, it.iparam, it.ipntr, it.workd.data(),
             it.workl.data(), it.lworkl, &info);
    if (info != 0)
        return Outcome::Failed;
    const Eigen::Index got = std::min<Eigen::Index>(it.iparam[4], k + 1);
    values->resize(got);
    for (Eigen::Index j = 0; j < got; ++j)
        (*values)(j) = {re[static_cast<std::size_t>(j)], im[static_cast<std::size_t>(j)]};
    return Outcome::Done;
}

KrylovEigen::Outcome KrylovEigen::singular(const Eigen::MatrixXd& a, Eigen::Index k, Eigen::VectorXd* values,
                                           int maxRestarts)
{
    const bool tall = a.rows() >= a.cols();
    const Eigen::Index p = std::min(a.rows(), a.cols());
    Q_ASSERT(suits(p, k));
    Eigen::VectorXd between(std::max(a.rows(), a.cols()));
    Eigen::VectorXd squares;
    Eigen::MatrixXd vectors;
    const Outcome outcome = symmetricRun(
        p, k, maxRestarts, 2LL * a.rows() * a.cols(),
        [&](const Eigen::Map<const Eigen::VectorXd>& x, Eigen::Map<Eigen::VectorXd>& y) {
            if (tall) {
                between.head(a.rows()).noalias() = a * x;
                y.noalias() = a.transpose() * between.head(a.rows());
            } else {
                between.head(a.cols()).noalias() = a.transpose() * x;
                y.noalias() = a * between.head(a.cols());
            }
        },
        &squares, &vectors);
    if (outcome != Outcome::Done)
        return outcome;
    // The Ritz vectors are orthonormal only to the iteration's accuracy,
    // less so in a cluster: an orthonormal basis of them first.
    const Eigen::MatrixXd basis = Eigen::HouseholderQR<Eigen::MatrixXd>(vectors).householderQ()
                                  * Eigen::MatrixXd::Identity(p, k);
    const Eigen::MatrixXd image = tall ? Eigen::MatrixXd(a * basis) : Eigen::MatrixXd(a.transpose() * basis);
    *values = MatrixNorms::singularValues(image);
    return Outcome::Done;
}
