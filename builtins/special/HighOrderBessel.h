#pragma once

// Bessel functions where the standard library's are slow or wrong: high
// orders (it walks the order, above x = nu from order ~1000 on its J and Y
// are off by many powers of ten, and from ~5000 on it has no answer) and
// large x (I and K past a double's range). I and K of high order come from
// the uniform (Debye) expansion, whose terms up to nu^-4 leave an error at
// rounding from order 200 on; J and Y from recurrence started at the
// order's fractional part.
class HighOrderBessel {
public:
    // From these orders on the functions below take over.
    static constexpr double kDebyeOrder = 200.0;
    static constexpr double kRecurrenceOrder = 500.0;

    // I_nu(x) and K_nu(x) for nu >= kDebyeOrder and x > 0.
    static double besselI(double nu, double x);
    static double besselK(double nu, double x);

    // J_nu(x) and Y_nu(x) for nu >= 1 and x > 0: Y by forward recurrence,
    // J too above the turning point and from the Wronskian below it.
    static void besselJY(double nu, double x, double* j, double* y);

    // Inf or 0 where a value is certainly past a double's range, else NaN:
    // I and K of any order (through the bounds I_nu >= I_max(nu,1) and
    // K_nu <= K_max(nu,1)), and J (0) and Y (-Inf) below the turning point
    // of orders >= kDebyeOrder.
    static double iPastRange(double nu, double x);
    static double kPastRange(double nu, double x);
    static double jPastRange(double nu, double x);
    static double yPastRange(double nu, double x);
};
