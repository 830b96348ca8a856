#pragma once

#include "builtins/optimisation/LinearConstraints.h"

#include <Eigen/Dense>

#include <vector>

// Linear programs min c'x under linear constraints and bounds, by the
// two-phase simplex method on a dense tableau (Bland's rule, so degenerate
// vertices cannot cycle; or the most negative price first, Bland's rule
// taking over at a degenerate vertex).
class SimplexLp {
public:
    enum Status { Optimal, Infeasible, Unbounded, Limit };

    struct Outcome {
        Status status = Limit;
        Eigen::VectorXd x;
        int iterations = 0;
    };

    // Which column enters: the first with a negative price (Bland), or the
    // most negative (Dantzig), far fewer pivots on a large program.
    enum class Pricing { Bland, Dantzig };

    static Outcome solve(const Eigen::VectorXd& c, const LinearConstraints& cons, int maxIter,
                         Pricing pricing = Pricing::Bland);

private:
    SimplexLp(Eigen::MatrixXd tableau, Eigen::VectorXd rhs, std::vector<int> basis, int artificialFrom,
              Pricing pricing);

    // Pivots to optimality on the cost row. In phase one a column that
    // looks unbounded only through rounding is set aside instead.
    Status optimise(const Eigen::VectorXd& cost, int maxIter, int* iterations, bool phaseOne);
    void pivot(Eigen::Index r, Eigen::Index s);
    void priceOut(const Eigen::VectorXd& cost);
    void dropArtificials();
    Eigen::VectorXd values() const;

    Eigen::MatrixXd m_t;
    Eigen::VectorXd m_rhs;
    Eigen::VectorXd m_z;
    std::vector<int> m_basis;
    std::vector<bool> m_dead;
    int m_artificialFrom;
    Pricing m_pricing;
};
