#pragma once

#include "core/NVRMatrixDouble.h"

#include <Eigen/Dense>

// Norms and singular values of dense matrices, shared by norm, cond, pinv
// and subspace. Empty matrices have norm 0 and no singular values.
class MatrixNorms {
public:
    // Decreasing; throws std::runtime_error for NaN or Inf entries.
    static Eigen::VectorXd singularValues(const Eigen::MatrixXd& a);
    static double norm2(const Eigen::MatrixXd& a);
    // The largest singular value of a complex matrix.
    static double norm2(const Eigen::MatrixXcd& a);
    // Largest absolute column sum.
    static double norm1(const Eigen::MatrixXd& a);
    // Largest absolute row sum.
    static double normInf(const Eigen::MatrixXd& a);
    static double normFro(const Eigen::MatrixXd& a);
    // sum(|v|^p)^(1/p) of a vector; p = ±Inf gives the largest/smallest |v|.
    static double vectorNorm(const Eigen::VectorXd& v, double p);
    // A basis of the column space: left singular vectors of singular values
    // above max(m, n) * s1 * eps.
    static Eigen::MatrixXd orthonormalBasis(const Eigen::MatrixXd& a);
};
