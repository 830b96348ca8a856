#pragma once

// The special functions of one real value (gamma, error functions) and of
// an order and a value (beta, the Bessel functions), with the language's
// answers at poles, at the ends of the domain and outside it: a pole is
// Inf, a value with no real answer is NaN, NaN in gives NaN out.
class SpecialFunctions {
public:
    static double gamma(double x);
    static double gammaln(double x);
    static double erfinv(double x);
    static double erfcinv(double y);
    static double beta(double a, double b);

    static double besselj(double nu, double x);
    static double bessely(double nu, double x);
    static double besseli(double nu, double x);
    static double besselk(double nu, double x);
};
