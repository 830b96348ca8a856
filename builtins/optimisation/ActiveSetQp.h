#pragma once

#include "builtins/optimisation/LinearConstraints.h"

#include <Eigen/Dense>

// Quadratic programs min 0.5 x'Hx + f'x under linear constraints and
// bounds, by the primal active-set method from a feasible point (found by
// the simplex method when the start is not feasible).
class ActiveSetQp {
public:
    enum Status { Optimal, Infeasible, Unbounded, Limit };

    struct Outcome {
        Status status = Limit;
        Eigen::VectorXd x;
        int iterations = 0;
    };

    static Outcome solve(const Eigen::MatrixXd& H, const Eigen::VectorXd& f, const LinearConstraints& cons,
                         const Eigen::VectorXd& start, int maxIter);
    // A point satisfying the constraints, or false when there is none.
    static bool feasiblePoint(const LinearConstraints& cons, const Eigen::VectorXd& start, Eigen::VectorXd* x);
};
