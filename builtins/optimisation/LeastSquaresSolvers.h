#pragma once

#include "builtins/optimisation/LinearConstraints.h"
#include "builtins/optimisation/OptimObjective.h"
#include "builtins/optimisation/OptimSettings.h"

#include <Eigen/Dense>

// Least-squares cores: Levenberg-Marquardt for residual functions (with
// bounds by projection) and the active-set method of Lawson and Hanson for
// non-negative linear least squares.
class LeastSquaresSolvers {
public:
    struct Outcome {
        Eigen::VectorXd x;
        Eigen::VectorXd residual;
        Eigen::MatrixXd jacobian;
        double resnorm = 0;
        double gradient = 0;   // norm of J'r at x
        double damping = 0;
        int iterations = 0;
        bool converged = false;
        bool failed = false;
        QString error;
    };

    static Outcome levenbergMarquardt(const VectorFunction& residual, const Eigen::VectorXd& x0,
                                      const Eigen::VectorXd& lb, const Eigen::VectorXd& ub,
                                      const OptimSettings& settings, int* evaluations);
    // The minimum-norm least-squares solution of C x = d. Without columns
    // x is empty and without rows zero: the pivoted QR under it cannot
    // take a matrix with no columns.
    static Eigen::MatrixXd minimumNorm(const Eigen::MatrixXd& C, const Eigen::MatrixXd& d);
    static Eigen::VectorXd minimumNorm(const Eigen::MatrixXd& C, const Eigen::VectorXd& d);
    // argmin ||C x - d|| subject to x >= 0.
    static Eigen::VectorXd nonNegative(const Eigen::MatrixXd& C, const Eigen::VectorXd& d);
};
