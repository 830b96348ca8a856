#pragma once

#include <Eigen/Dense>

// A few eigenvalues of largest modulus, or a few largest singular values, of
// a large dense matrix by ARPACK's implicitly restarted Lanczos (symmetric)
// and Arnoldi (general) iterations: each step is one matrix-vector product,
// so k values of an n x n matrix cost a few dozen products instead of a
// whole O(n^3) decomposition. The matrix must be finite and suits() must
// hold. Every call polls Ctrl+C between products (InterruptPoll::Stopped).
// Values come in the iteration's order; callers order them.
class KrylovEigen {
public:
    // How an iteration ended: with its values, out of restarts (a spectrum
    // too clustered or too far from normal for it), or stopped by the
    // library (a basis it could not extend or restart).
    enum class Outcome { Done, NotConverged, Failed };

    // Whether k values of an n x n problem suit the iteration. It keeps
    // about 2k + 1 basis vectors, and each restart costs about n times
    // their square in one library call that cannot hear Ctrl+C: past a
    // quarter of the spectrum a dense decomposition is as quick, and so is
    // any decomposition of a small matrix.
    static bool suits(Eigen::Index n, Eigen::Index k) { return n >= kSmallest && k > 0 && 4 * k <= n; }

    // The k eigenvalues of largest modulus of a symmetric a (its lower
    // triangle is read); NotConverged when they did not converge within
    // maxRestarts restarts. 0 allows about as many products as cost what
    // a dense decomposition does (at least 50 restarts): n / 4 here and for
    // singular values, n for general, where dgeev costs more.
    static Outcome symmetric(const Eigen::MatrixXd& a, Eigen::Index k, Eigen::VectorXd* values, int maxRestarts = 0);
    // The same for any square a: complex pairs come whole, so k + 1 values
    // may come back when the k-th is one of a pair.
    static Outcome general(const Eigen::MatrixXd& a, Eigen::Index k, Eigen::VectorXcd* values, int maxRestarts = 0);
    // The k largest singular values of a, descending: the eigenvectors of
    // A' * A (or A * A', the smaller) by the symmetric iteration, then the
    // singular values of A times their orthonormal basis, which keeps small
    // singular values exact where square roots of eigenvalues would not
    // (as scipy's svds). suits() is of min(rows, cols).
    static Outcome singular(const Eigen::MatrixXd& a, Eigen::Index k, Eigen::VectorXd* values, int maxRestarts = 0);

    static constexpr Eigen::Index kSmallest = 50;
};
