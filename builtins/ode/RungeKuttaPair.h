#pragma once

#include <Eigen/Dense>

// An embedded explicit Runge-Kutta pair with its dense output: the
// Dormand-Prince 5(4) pair of ode45 and the Bogacki-Shampine 3(2) pair of
// ode23. Both pairs are FSAL: the last stage is the derivative at the new
// point.
struct RungeKuttaPair {
    int stages = 0;
    int order = 0;               // the order of the error estimate's exponent 1/(order + 1)
    Eigen::VectorXd c;           // nodes
    Eigen::MatrixXd a;           // stage coefficients, row k for stage k
    Eigen::VectorXd b;           // the propagated solution's weights (the last row of a)
    Eigen::VectorXd e;           // weights of the error estimate
    Eigen::MatrixXd interpolant; // dense output: y + h F (interpolant [s; s^2; ...])
    int refine = 1;              // output points per step by default

    static const RungeKuttaPair& dormandPrince();
    static const RungeKuttaPair& bogackiShampine();
};
