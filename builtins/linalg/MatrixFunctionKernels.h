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
    static Eigen::MatrixXd sin(const Eigen::MatrixXd& a);
    static Eigen::MatrixXd cos(const Eigen::MatrixXd& a);
    // Largest absolute imaginary part relative to the largest modulus.
    static double relativeImaginary(const Eigen::MatrixXcd& m);
};
