#pragma once

#include <Eigen/Dense>

#include <vector>

// Decompositions behind schur, ldl, eigs and svds, shared by the built-ins and the
// commands of the same names.
class SpectralKernels {
public:
    // Real Schur form A = U * T * U' (LAPACK dgees, no ordering): T upper
    // quasi-triangular with 2 x 2 blocks for complex pairs. False when the
    // QR iteration did not converge. values, when given, gets the
    // eigenvalues in T's diagonal order.
    static bool realSchur(const Eigen::MatrixXd& a, Eigen::MatrixXd* u, Eigen::MatrixXd* t,
                          Eigen::VectorXcd* values = nullptr);

    // P' * A * P = L * D * L' for a symmetric A by Bunch-Kaufman pivoting
    // (LAPACK dsytrf): L unit lower triangular, D block diagonal with 1 x 1
    // and 2 x 2 blocks, P a permutation. A singular A factors too. False
    // when A is not symmetric within 1e-10 (relative to its largest element)
    // or holds a non-finite element. With order given, order[i] is the row
    // of the 1 in column i of P.
    static bool ldl(const Eigen::MatrixXd& a, Eigen::MatrixXd* l, Eigen::MatrixXd* d, Eigen::MatrixXd* p,
                    std::vector<Eigen::Index>* order = nullptr);

    // All eigenvalues ordered by decreasing modulus; equal moduli keep the
    // solver's order (a conjugate pair with the positive imaginary part
    // first).
    static Eigen::VectorXcd eigenvaluesByModulus(const Eigen::MatrixXd& a);
    // The first k of eigenvaluesByModulus: by ARPACK on a large matrix
    // (KrylovEigen), only those k computed; from all of them on a small
    // one, for k near n, and where the iteration gives up (a spectrum it
    // cannot resolve in about a dense decomposition's work), so the answer
    // never depends on which route gave it.
    static Eigen::VectorXcd largestEigenvalues(const Eigen::MatrixXd& a, Eigen::Index k);
    // The k largest singular values, descending, chosen the same way.
    static Eigen::VectorXd largestSingularValues(const Eigen::MatrixXd& a, Eigen::Index k);
};
