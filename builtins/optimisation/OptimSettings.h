#pragma once

#include <climits>

// The settings of one solver run, filled from its options argument. Every
// call starts from the defaults; nothing persists between calls.
struct OptimSettings {
    int MaxIter = 200;
    double TolFun = 1e-6;
    double TolX = 1e-6;
    double StepSize = 0.01;
    double PenaltyWeight = 10000;
    // Objective evaluations allowed; INT_MAX unless the options name it.
    int MaxFunEvals = INT_MAX;
    // Whether the options named TolX (root finding otherwise works to
    // full precision).
    bool TolXGiven = false;

    // Whether a run that took this many iterations and evaluations stops on
    // MaxIter or MaxFunEvals.
    bool limitReached(int iterations, int evaluations) const
    {
        return iterations >= MaxIter || evaluations >= MaxFunEvals;
    }
};
