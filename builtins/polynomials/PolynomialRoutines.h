#pragma once

#include <complex>
#include <vector>

// Coefficient vectors in descending powers: (p1, ..., pn) stands for
// p1 x^(n-1) + ... + pn. Tolerances are compared strictly (below tol).
class PolynomialRoutines {
public:
    // Drops leading coefficients below tol, never the last one; an empty
    // vector becomes (0).
    static void trimLeadingZeros(std::vector<double>& v, double tol);
    // Roots as eigenvalues of the companion matrix; parts below tol are 0.
    // Trailing zero coefficients give exact zero roots, listed last (as
    // numpy's roots). A constant polynomial has none.
    static std::vector<std::complex<double>> polynomialRoots(std::vector<double> c, double tol);
    // Long division num = q * den + r; throws std::runtime_error when the
    // divisor is a single coefficient below tol.
    static void polynomialDivide(const std::vector<double>& num, const std::vector<double>& den,
                                 std::vector<double>* q, std::vector<double>* r, double tol);
    // Horner's scheme.
    static double evaluate(const std::vector<double>& p, double x);
    static std::complex<double> evaluate(const std::vector<double>& p, std::complex<double> z);
};
