#include "builtins/special/GammaRatio.h"

namespace {

// 1/gamma(1 + t) on [0, 1]: the interpolant at 17 Chebyshev points as
// powers of t (its error is a thirtieth of a unit in the last place; the
// evaluation's rounding, under one unit, is the rest).
constexpr double kNearOne[] = {
    1.0,
    0.5772156649015329,
    -0.6558780715202559,
    -0.04200263503401723,
    0.1665386113807218,
    -0.04219773453633884,
    -0.009621971683209187,
    0.007218944122549672,
    -0.0011651711582134274,
    -0.00021523094537767175,
    0.00012802610331145715,
    -2.009377474090673e-05,
    -1.3030643874115745e-06,
    1.1832658730843587e-06,
    -2.4083612503619526e-07,
    2.3630858794920432e-08,
    -8.521820446681207e-10,
};

}  // namespace

// Estrin's scheme: pairs, then pairs of pairs, so that the multiplications
// do not wait on one another as Horner's do.
double GammaRatio::nearOne(double t)
{
    const double* c = kNearOne;
    const double t2 = t * t;
    const double t4 = t2 * t2;
    const double t8 = t4 * t4;
    const double q0 = (c[0] + c[1] * t) + (c[2] + c[3] * t) * t2;
    const double q1 = (c[4] + c[5] * t) + (c[6] + c[7] * t) * t2;
    const double q2 = (c[8] + c[9] * t) + (c[10] + c[11] * t) * t2;
    const double q3 = (c[12] + c[13] * t) + (c[14] + c[15] * t) * t2;
    return (q0 + q1 * t4) + ((q2 + q3 * t4) + c[16] * t8) * t8;
}

// Below one, 1/gamma(x) = x / gamma(1 + x); from n + t on,
// gamma(n + t) = (t + 1)(t + 2)...(t + n - 1) gamma(1 + t).
GammaRatio::Reciprocal GammaRatio::reciprocal(double x)
{
    if (x < 1.0)
        return {nearOne(x), x, 1.0};
    const int n = int(x);
    const double t = x - n;
    double product = 1.0;
    for (int k = 1; k < n; ++k)
        product *= t + k;
    return {nearOne(t), 1.0, product};
}

// One division: the parts of the three reciprocals multiplied out.
double GammaRatio::beta(double a, double b)
{
    const Reciprocal ra = reciprocal(a);
    const Reciprocal rb = reciprocal(b);
    const Reciprocal rs = reciprocal(a + b);
    return (rs.polynomial * rs.over * ra.under * rb.under)
           / (rs.under * ra.polynomial * ra.over * rb.polynomial * rb.over);
}
