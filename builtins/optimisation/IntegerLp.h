#pragma once

#include "builtins/optimisation/SimplexLp.h"

#include <vector>

// Mixed-integer linear programs by depth-first branch and bound over the
// simplex method's relaxations.
class IntegerLp {
public:
    struct Outcome {
        SimplexLp::Status status = SimplexLp::Limit;
        Eigen::VectorXd x;
        int nodes = 0;
    };

    static Outcome solve(const Eigen::VectorXd& c, const LinearConstraints& cons, const std::vector<int>& integers,
                         int maxNodes);
};
