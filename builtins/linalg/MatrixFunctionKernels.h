#pragma once

#include <Eigen/Dense>

// Matrix functions of a square real matrix. Complex results are returned in
// full; callers decide what to keep of the imaginary part.
class MatrixFunctionKernels {
public:
    static Eigen::MatrixXd exp(const Eigen::MatrixXd& a);
    // Principal logarithm; false when a real eigenvalue is not positive.
    static bool log(const Eigen::MatrixXd& a, Eigen::MatrixXd* out);
    // Principal square root by the Schur method (Björck–Hammarling), in
    // complex arithmetic; *singular set when a diagonal pair of the root
    // sums to zero with a non-zero numerator.
    static Eigen::MatrixXcd sqrt(const Eigen::MatrixXd& a, bool* singular);
    // Symmetric up to the rounding of a product such as C'*C: each pair of
    // mirrored elements equal to a few dozen units in their last place.
    static bool nearlySymmetric(const Eigen::MatrixXd& a);
    // f(A) = V f(D) V' (LAPACK's dsyevd) for a matrix symmetric to rounding
    // whose eigenvalues are all clearly positive, where the principal
    // functions are their scalar ones; false for any other matrix.
    static bool ofSymmetricPositive(const Eigen::MatrixXd& a, double (*f)(double), Eigen::MatrixXd* out);
    static Eigen::MatrixXd sin(const Eigen::MatrixXd& a);
    static Eigen::MatrixXd cos(const Eigen::MatrixXd& a);
    // a * b in column panels of about 10^8 multiply-adds, Ctrl+C polled
    // between them (InterruptPoll::Stopped).
    static Eigen::MatrixXcd product(const Eigen::MatrixXcd& a, const Eigen::MatrixXcd& b);
    static Eigen::MatrixXd product(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b);
    // The complex Schur form A = U T U^H (LAPACK); throws when it fails.
    static void schur(const Eigen::MatrixXd& a, Eigen::MatrixXcd* t, Eigen::MatrixXcd* u);
    // Largest absolute imaginary part relative to the largest modulus.
    static double relativeImaginary(const Eigen::MatrixXcd& m);
};
