#pragma once

#include "builtins/optimisation/LinearConstraints.h"
#include "builtins/optimisation/OptimSettings.h"

#include <QString>

#include <Eigen/Dense>

#include <functional>

// Sequential quadratic programming under linear constraints and, where
// given, smooth inequalities c(z) <= 0: each step solves a quadratic model
// (quasi-Newton Hessian of the Lagrangian) under the linearised
// constraints, then backtracks on an exact-penalty merit function. Linear
// constraints hold at every iterate.
class SqpSolver {
public:
    // f(z) with its gradient.
    using Objective = std::function<bool(const Eigen::VectorXd& z, double* f, Eigen::VectorXd* g, QString* error)>;
    // c(z) with its Jacobian.
    using Inequalities =
        std::function<bool(const Eigen::VectorXd& z, Eigen::VectorXd* c, Eigen::MatrixXd* J, QString* error)>;

    enum Status { Converged, Limit, Infeasible, Failed };

    struct Outcome {
        Status status = Limit;
        Eigen::VectorXd z;
        double f = 0;
        int iterations = 0;
        QString error;
    };

    // `spent` tells how many function evaluations the run has used, for
    // the MaxFunEvals limit.
    static Outcome solve(const Objective& objective, const Inequalities& inequalities, const LinearConstraints& cons,
                         const Eigen::VectorXd& start, const OptimSettings& settings,
                         const std::function<int()>& spent);

private:
    static Outcome steps(const Objective& objective, const Inequalities& inequalities, const LinearConstraints& cons,
                         const Eigen::VectorXd& start, const OptimSettings& settings,
                         const std::function<int()>& spent);
};
