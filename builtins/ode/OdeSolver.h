#pragma once

#include "builtins/ode/RungeKuttaPair.h"

#include <QString>

#include <Eigen/Dense>

#include <functional>
#include <vector>

// Integrates y' = f(t, y) from tspan's first time to its last with an
// embedded Runge-Kutta pair, the step adapted so that each step's error
// estimate stays within RelTol * max(|y|, AbsTol/RelTol) in every
// component. The output is either each step refined by the pair's
// interpolant (tspan of two times) or exactly tspan's times.
class OdeSolver {
public:
    // f(t, y) into *dy; false with a message when the function fails.
    using Derivative = std::function<bool(double t, const Eigen::VectorXd& y, Eigen::VectorXd* dy, QString* error)>;
    // False when the user asked to stop.
    using KeepGoing = std::function<bool()>;

    struct Options {
        double relTol = 1e-3;
        double absTol = 1e-6;
    };

    enum Outcome { Finished, Failed, StepTooSmall, Stopped };

    struct Solution {
        Outcome outcome = Finished;
        QString error;
        std::vector<double> t;
        // The values at each time, one after another: y[k * size + j] is
        // component j at t[k]. One block grown as it fills.
        std::vector<double> y;
        double stoppedAt = 0.0;  // the time reached when the step became too small
    };

    static Solution solve(const RungeKuttaPair& pair, const Derivative& f, const std::vector<double>& tspan,
                          const Eigen::VectorXd& y0, const Options& options, const KeepGoing& keepGoing);
};
