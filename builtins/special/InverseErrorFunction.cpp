#include "builtins/special/InverseErrorFunction.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kLn2 = 0.693147180559945309417232121458176568;
constexpr double kTwoOverSqrtPi = 1.128379167095512573896158903121545172;
// Below this, erfc of the answer is near or past the least normal double
// and no longer checks it.
constexpr double kNewtonFrom = 1e-290;
// Wichura (1988), algorithm AS 241, PPND16, with the numerators carrying
// the 1/sqrt(2) from ndtri to erfinv. The central form is written as
// erfinv(x) = x sqrt(pi)/2 + x (q^2 N(r) + c)/D(r), q = x/2: its numerator
// less sqrt(pi)/2 times its denominator is q^2 N(r) plus the remainder c
// of the fit, so the part that rounds is at most a quarter of the value
// and vanishes towards 0 (Horner over the plain ratio is off by up to
// 4 ulps).
constexpr double kHalfRootPi = 0.886226925452758013649083741671;
constexpr double kHalfRootPiLow = -3.8332932499128993e-17;  // sqrt(pi)/2 less kHalfRootPi
constexpr double kCentralRemainder = 7.9064021891144911e-15;
constexpr double kCentralNum[] = {1.723490026930521,  62.543751783911034, 833.7870630701129, 5028.053686354297,
                                  13639.753635651463, 14317.394473812074, 3744.7667722453916};
constexpr double kCentralDen[] = {1.0,                   42.313330701600911252, 687.1870074920579083,
                                  5394.1960214247511077, 21213.794301586595867, 39307.89580009271061,
                                  28729.085735721942674, 5226.495278852545925};
constexpr double kNearNum[] = {1.006522033603688,  3.274143290202006,   4.079650609331799,    2.579418287180049,
                               0.8983496455234804, 0.17096479033317635, 0.016068184886544188, 0.0005476860319304465};
constexpr double kNearDen[] = {1.0,                      2.05319162663775882187,  1.6763848301838038494,
                               0.68976733498510000455,   0.14810397642748007459,  0.0151986665636164571966,
                               5.475938084995344946e-4,  1.05075007164441684324e-9};
constexpr double kFarNum[] = {4.707849521913034,   3.8634793616288836,    1.2620629496172389,     0.209699991372496,
                              0.01876109113396867, 0.0008786939826138098, 1.9173593302226658e-05, 1.4215210861921614e-07};
constexpr double kFarDen[] = {1.0,                      0.59983220655588793769,  0.13692988092273580531,
                              0.0148753612908506148525, 7.868691311456132591e-4, 1.8463183175100546818e-5,
                              1.4215117583164458887e-7, 2.04426310338993978564e-15};

// Horner's rule, lowest coefficient first.
template <int N>
inline double poly(const double (&c)[N], double x)
{
    double p = c[N - 1];
    for (int k = N - 2; k >= 0; --k)
        p = p * x + c[k];
    return p;
}

}  // namespace

double InverseErrorFunction::central(double x)
{
    const double qq = 0.25 * x * x;
    const double r = 0.180625 - qq;
    const double rest = (qq * poly(kCentralNum, r) + kCentralRemainder) / poly(kCentralDen, r);
    return x * kHalfRootPi + x * (kHalfRootPiLow + rest);
}

double InverseErrorFunction::tail(double twiceP)
{
    // Halving a subnormal would drop its last bit: take the log of 2p.
    const double minusLogP =
        twiceP >= 2.0 * std::numeric_limits<double>::min() ? -std::log(0.5 * twiceP) : kLn2 - std::log(twiceP);
    const double r = std::sqrt(minusLogP);
    const double z = r <= 5.0 ? poly(kNearNum, r - 1.6) / poly(kNearDen, r - 1.6)
                              : poly(kFarNum, r - 5.0) / poly(kFarDen, r - 5.0);
    if (twiceP < kNewtonFrom)
        return z;
    // One Newton step on erfc(z) = 2p takes the 3 ulps the roundings of the
    // log, the root and the ratio leave to within 1.
    return z + (std::erfc(z) - twiceP) / (kTwoOverSqrtPi * std::exp(-z * z));
}

double InverseErrorFunction::erfinv(double x)
{
    const double a = std::fabs(x);
    if (a <= 0.85)  // |q| = |x|/2 <= 0.425; NaN fails every test
        return central(x);
    if (a < 1.0)  // 1 - |x| is exact here
        return std::copysign(tail(1.0 - a), x);
    if (a == 1.0)
        return std::copysign(kInf, x);
    return kNaN;
}

double InverseErrorFunction::erfcinv(double y)
{
    if (y >= 0.15 && y <= 1.85) {
        return central(1.0 - y);  // exact from 0.5 up
    }
    if (y > 0.0 && y < 0.15)
        return tail(y);
    if (y > 1.85 && y < 2.0)
        return -tail(2.0 - y);  // 2 - y is exact here
    if (y == 0.0)
        return kInf;
    if (y == 2.0)
        return -kInf;
    return kNaN;
}
