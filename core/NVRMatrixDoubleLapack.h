#pragma once

#include <Eigen/Dense>

#include <vector>

// The LAPACK routines (through LAPACKE, OpenBLAS underneath) behind the
// matrix type's decompositions and solvers. Inputs are taken by const
// reference and copied once into the work array LAPACK overwrites. A false
// return or a negative info is a failure of the routine itself; what a
// positive info means is said per function.
class NVRMatrixDoubleLapack {
public:
    struct Lu {
        Eigen::MatrixXd packed; // L below the diagonal (unit diagonal implied), U on and above
        std::vector<int> pivots; // 1-based row interchanges, as dgetrf gives them
        bool zeroPivot = false;  // U has an exact zero on its diagonal
        bool finiteInput = true; // every element of the factored matrix was finite
    };
    struct Svd {
        Eigen::VectorXd sigma; // descending
        Eigen::MatrixXd u;
        Eigen::MatrixXd v; // V itself, not its transpose
        bool finiteInput = true; // false: the matrix held NaN or Inf, and was not factored
    };
    enum class SvdVectors { None, Thin, Full };

    // dgetrf; false only for a failure of the routine. Whether the matrix
    // is finite is read while it is copied (finiteInput), so callers need
    // no pass of their own over it.
    static bool luFactor(const Eigen::MatrixXd& a, Lu* out);
    static double luDeterminant(const Lu& lu);
    enum class Inversion { Done, Singular, Failed };
    // dgetrf then dgetrs on the identity in one call, as one piece of work
    // that Ctrl+C can leave. Singular: the factor is exactly singular (a
    // zero pivot, or a non-finite one of a finite matrix) and no inverse is
    // formed.
    static Inversion invert(const Eigen::MatrixXd& a, Eigen::MatrixXd* inverse);
    // Whether a factor is exactly singular, in the sense above.
    static bool exactlySingular(const Lu& lu, bool finiteInput);
    // dgetrs: overwrites b with the solution of A x = b.
    static bool luSolve(const Lu& lu, Eigen::MatrixXd* b);
    // dgecon: reciprocal condition number in the 1-norm, from the factor
    // and the 1-norm of the original matrix.
    static double luRcond(const Lu& lu, double oneNorm);
    // The permutation P of P A = L U as a dense matrix.
    static Eigen::MatrixXd luPermutation(const Lu& lu);

    // dgesdd; false without a call of the routine for a matrix holding NaN
    // or Inf (finiteInput says so), read while it is copied.
    static bool svd(const Eigen::MatrixXd& a, SvdVectors vectors, Svd* out);
    // dgelsd: minimum-norm least-squares solution; singular values at or
    // below rcond times the largest count as zero.
    static bool leastSquares(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b, double rcond,
                             Eigen::MatrixXd* x);

    // dsyevd on the lower triangle: ascending values, orthonormal vectors
    // (vectors may be null for values only).
    static bool symmetricEigen(const Eigen::MatrixXd& a, Eigen::VectorXd* values,
                               Eigen::MatrixXd* vectors);
    // dgeev: values in LAPACK's order; right vectors of unit length
    // (vectors may be null for values only).
    static bool generalEigen(const Eigen::MatrixXd& a, Eigen::VectorXcd* values,
                             Eigen::MatrixXcd* vectors);
    // The same with the vectors as their real and imaginary parts, made
    // in dgeev's own array; *vectorsIm is left empty when every vector is
    // real.
    static bool generalEigen(const Eigen::MatrixXd& a, Eigen::VectorXcd* values, Eigen::MatrixXd* vectorsRe,
                             Eigen::MatrixXd* vectorsIm);

    // zgees: A = U T U^H with T upper triangular and U unitary.
    static bool complexSchur(const Eigen::MatrixXcd& a, Eigen::MatrixXcd* t, Eigen::MatrixXcd* u);

    // dtrsyl: overwrites c with X of T_A X + X T_B = scale C, T_A and T_B
    // real Schur forms (quasi-triangular); scale <= 1 keeps X from
    // overflowing. False for a failure of the routine; eigenvalue sums near
    // zero are the caller's to refuse beforehand.
    static bool triangularSylvester(const Eigen::MatrixXd& ta, const Eigen::MatrixXd& tb, Eigen::MatrixXd* c,
                                    double* scale);
    // dgeqrf and dorgqr: the economy Q (m x k) and R (k x n), k = min(m, n).
    static bool qr(const Eigen::MatrixXd& a, Eigen::MatrixXd* q, Eigen::MatrixXd* r);
    // dpotrf on the lower triangle; false when the matrix is not positive
    // definite.
    static bool cholesky(const Eigen::MatrixXd& a, Eigen::MatrixXd* lower);
    // R upper triangular with R' R = A, read from A's upper triangle: the
    // lower factor of A' transposed, formed in the one work array.
    static bool upperCholesky(const Eigen::MatrixXd& a, Eigen::MatrixXd* upper);
};
