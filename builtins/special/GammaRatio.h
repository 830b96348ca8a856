#pragma once

// beta(a, b) = gamma(a) gamma(b) / gamma(a + b) for positive a and b of
// moderate size, from 1/gamma as a polynomial on [1, 2] carried to the
// arguments by the recurrence: a few units in the last place, several times
// faster than three lgamma and an exp (whose error grows with the logs).
class GammaRatio {
public:
    // Arguments whose products stay far from under- and overflow.
    static constexpr double kSmallest = 1e-140;
    static constexpr double kLargestSum = 8.0;

    static bool covers(double a, double b) { return a >= kSmallest && b >= kSmallest && a + b <= kLargestSum; }
    // beta(a, b) where covers(a, b).
    static double beta(double a, double b);

private:
    // 1/gamma(x) = polynomial(t) * over / under, for 0 < x <= kLargestSum.
    struct Reciprocal {
        double polynomial;
        double over;
        double under;
    };
    static Reciprocal reciprocal(double x);
    // 1/gamma(1 + t) for 0 <= t <= 1.
    static double nearOne(double t);
};
