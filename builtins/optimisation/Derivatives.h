#pragma once

#include "builtins/optimisation/OptimObjective.h"

#include <Eigen/Dense>

// Finite-difference derivatives of the user's functions.
class Derivatives {
public:
    // Central differences with a step scaled to each component.
    static bool gradient(const ScalarFunction& f, const Eigen::VectorXd& x, Eigen::VectorXd* g, QString* error);
    // Forward differences of a vector function; F0 = F(x) is given.
    static bool jacobian(const VectorFunction& F, const Eigen::VectorXd& x, const Eigen::VectorXd& F0,
                         Eigen::MatrixXd* J, QString* error);
};
