#pragma once

#include "builtins/optimisation/LinearConstraints.h"

#include <QVariantMap>

#include <Eigen/Dense>

// The lambda output of a solver: the multipliers of the constraints at a
// solution. With g the gradient of the objective there, they are the
// non-negative weights of the active inequalities and bounds, and the free
// weights of the equations, that best satisfy
//   g + G'ineqlin + E'eqlin + J'ineqnonlin - lower + upper = 0;
// constraints that do not hold with equality get 0.
class LagrangeMultipliers {
public:
    // Smooth inequalities c(x) <= 0 beside the linear ones: their values
    // and Jacobian at the solution (no rows when there are none).
    struct Nonlinear {
        Eigen::VectorXd c;
        Eigen::MatrixXd J;
    };

    LagrangeMultipliers(const Eigen::VectorXd& gradient, const LinearConstraints& cons, const Eigen::VectorXd& x,
                        const Nonlinear& nonlinear = Nonlinear());

    const Eigen::VectorXd& ineqlin() const { return m_ineqlin; }
    const Eigen::VectorXd& eqlin() const { return m_eqlin; }
    const Eigen::VectorXd& lower() const { return m_lower; }
    const Eigen::VectorXd& upper() const { return m_upper; }
    const Eigen::VectorXd& ineqnonlin() const { return m_ineqnonlin; }

    // The struct of linprog and quadprog: ineqlin, eqlin, lower, upper.
    QVariantMap linear() const;
    // The struct of the solvers that take nonlinear constraints: the
    // linear fields and ineqnonlin, eqnonlin.
    QVariantMap withNonlinear() const;
    // lower and upper only (the least-squares solvers).
    QVariantMap bounds() const;
    // The multipliers of a problem solved with added variables and rows:
    // the bounds of its first n variables, no nonlinear rows.
    LagrangeMultipliers& keepVariables(Eigen::Index n);

private:
    Eigen::VectorXd m_ineqlin;
    Eigen::VectorXd m_eqlin;
    Eigen::VectorXd m_lower;
    Eigen::VectorXd m_upper;
    Eigen::VectorXd m_ineqnonlin;
};
