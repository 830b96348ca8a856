#pragma once

#include <Eigen/Dense>

// Linear constraints of a program in n variables: G x <= h, E x = e and
// bounds lb <= x <= ub (infinite where a bound is absent).
struct LinearConstraints {
    Eigen::MatrixXd G;
    Eigen::VectorXd h;
    Eigen::MatrixXd E;
    Eigen::VectorXd e;
    Eigen::VectorXd lb;
    Eigen::VectorXd ub;

    explicit LinearConstraints(Eigen::Index n = 0);
    Eigen::Index size() const { return lb.size(); }

    // The same constraints with the finite bounds as rows of G.
    LinearConstraints withBoundRows() const;
    // The largest violation of any constraint at x (0 when feasible).
    double violation(const Eigen::VectorXd& x) const;
    // The sum of squared violations (equations, inequalities, bounds).
    double squaredViolation(const Eigen::VectorXd& x) const;
    // Adds variables without constraints of their own (free, no rows).
    LinearConstraints extended(Eigen::Index extra) const;
    Eigen::VectorXd clamp(const Eigen::VectorXd& x) const;
};
