#pragma once

#include "builtins/optimisation/OptimObjective.h"
#include "builtins/optimisation/OptimSettings.h"

#include <Eigen/Dense>

// Minimisers of a scalar function without constraints.
class UnconstrainedSolvers {
public:
    struct Outcome {
        Eigen::VectorXd x;
        double fx = 0.0;
        int iterations = 0;
        int evaluations = 0;
        bool converged = false;
        bool unbounded = false;  // the objective fell below kObjectiveLimit
        bool failed = false;
        QString error;
    };

    // Values below this mean the objective is unbounded below.
    static constexpr double kObjectiveLimit = -1e20;

    // Nelder-Mead simplex (reflection 1, expansion 2, contractions 0.5,
    // shrink 0.5); stops when both the simplex and its values are within
    // TolX and TolFun.
    static Outcome nelderMead(const ScalarFunction& f, const Eigen::VectorXd& x0, const OptimSettings& s);
    // Quasi-Newton (BFGS) with a backtracking line search on a
    // central-difference gradient; stops when the gradient is below TolFun.
    static Outcome bfgs(const ScalarFunction& f, const Eigen::VectorXd& x0, const OptimSettings& s);
};
