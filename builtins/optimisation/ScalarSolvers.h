#pragma once

#include <QString>

#include <functional>

// Root finding and minimisation of functions of one variable.
class ScalarSolvers {
public:
    using Function = std::function<bool(double x, double* f, QString* error)>;

    struct Outcome {
        double x = 0.0;
        double fx = 0.0;
        int iterations = 0;
        int evaluations = 0;
        bool converged = false;  // false: an iteration or evaluation limit ended it
        bool failed = false;     // an evaluation failed; error holds why
        QString error;
    };

    // Brent's method on [a, b] where fa and fb differ in sign.
    static Outcome brentRoot(const Function& f, double a, double b, double fa, double fb, double tolX, int maxIter,
                             int maxEvals);
    // Widens an interval around x0 (half-width dx) until the ends differ in
    // sign; false when no change of sign is found.
    static bool findBracket(const Function& f, double x0, double dx, double* a, double* b, double* fa, double* fb,
                            int* evaluations, QString* error, bool* failed);
    // Brent's bounded minimisation (golden section with parabolic steps).
    static Outcome brentMinimum(const Function& f, double a, double b, double tolX, int maxIter, int maxEvals);
};
