#include "builtins/special/HighOrderBessel.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793238462643383279502884;

// The leading Debye term's logarithm is off by O(1/nu) (O(1) at order 1):
// a value is past the range only beyond this margin.
constexpr double kLogMargin = 10.0;
constexpr double kLogMax = 709.78 + kLogMargin;
constexpr double kLogMin = -745.13 - kLogMargin;

double pastRange(double logValue, double over)
{
    if (logValue > kLogMax)
        return over;
    if (logValue < kLogMin)
        return 0.0;
    return kNaN;
}

// eta(z) = sqrt(1 + z^2) + log(z / (1 + sqrt(1 + z^2))): log I grows as nu eta.
double eta(double z)
{
    const double s = std::sqrt(1.0 + z * z);
    return s + std::log(z / (1.0 + s));
}

// Below the turning point log|Y| and -log J grow as nu xi(z).
double xi(double z)
{
    const double s = std::sqrt(1.0 - z * z);
    return std::log((1.0 + s) / z) - s;
}

// The Debye polynomials u1..u4 at t = 1 / sqrt(1 + z^2).
void debyeTerms(double t, double u[4])
{
    const double t2 = t * t;
    u[0] = t * (3.0 - 5.0 * t2) / 24.0;
    u[1] = t2 * (81.0 + t2 * (-462.0 + t2 * 385.0)) / 1152.0;
    u[2] = t * t2 * (30375.0 + t2 * (-369603.0 + t2 * (765765.0 - t2 * 425425.0))) / 414720.0;
    u[3] = t2 * t2
        * (4465125.0 + t2 * (-94121676.0 + t2 * (349922430.0 + t2 * (-446185740.0 + t2 * 185910725.0))))
        / 39813120.0;
}

// sum of u_k / nu^k with the sign (+1 for I, -1 for K) raised to k.
double debyeSeries(double nu, double z, double sign)
{
    double u[4];
    debyeTerms(1.0 / std::sqrt(1.0 + z * z), u);
    double sum = 1.0;
    double power = 1.0;
    for (double uk : u) {
        power *= sign / nu;
        sum += uk * power;
    }
    return sum;
}

double logLeadingI(double nu, double x)
{
    const double z = x / nu;
    return nu * eta(z) - 0.5 * std::log(2.0 * kPi * nu) - 0.25 * std::log1p(z * z);
}

double logLeadingK(double nu, double x)
{
    const double z = x / nu;
    return -nu * eta(z) + 0.5 * std::log(kPi / (2.0 * nu)) - 0.25 * std::log1p(z * z);
}

} // namespace

double HighOrderBessel::besselI(double nu, double x)
{
    return std::exp(logLeadingI(nu, x)) * debyeSeries(nu, x / nu, 1.0);
}

double HighOrderBessel::besselK(double nu, double x)
{
    return std::exp(logLeadingK(nu, x)) * debyeSeries(nu, x / nu, -1.0);
}

// J_{nu+1} / J_nu by its continued fraction (modified Lentz), quick to
// converge below the turning point.
double ratioJ(double nu, double x)
{
    constexpr double kTiny = 1e-300;
    double f = kTiny;
    double c = f;
    double d = 0.0;
    for (int k = 1; k < 100000; ++k) {
        const double a = k == 1 ? 1.0 : -1.0;
        const double b = 2.0 * (nu + k) / x;
        d = b + a * d;
        d = d == 0.0 ? 1.0 / kTiny : 1.0 / d;
        c = b + a / c;
        if (c == 0.0)
            c = kTiny;
        const double delta = c * d;
        f *= delta;
        if (std::fabs(delta - 1.0) < 1e-16)
            break;
    }
    return f;
}

void HighOrderBessel::besselJY(double nu, double x, double* j, double* y)
{
    // Y grows with the order at every x, so its forward recurrence is
    // stable; J's is too above the turning point. Orders mu and mu + 1 are
    // low, where the library is exact to rounding.
    const double mu = nu - std::floor(nu);
    double j0 = std::cyl_bessel_j(mu, x);
    double j1 = std::cyl_bessel_j(mu + 1.0, x);
    double y0 = std::cyl_neumann(mu, x);
    double y1 = std::cyl_neumann(mu + 1.0, x);
    const long long steps = static_cast<long long>(nu - mu);
    for (long long k = 1; k <= steps; ++k) {
        const double n = mu + static_cast<double>(k);
        const double j2 = 2.0 * n / x * j1 - j0;
        const double y2 = 2.0 * n / x * y1 - y0;
        j0 = j1;
        j1 = j2;
        y0 = y1;
        y1 = y2;
    }
    // Now j0, y0 hold order nu and y1 order nu + 1.
    *y = y0;
    if (x >= nu) {
        *j = j0;
        return;
    }
    // Below the turning point J from the Wronskian
    // J_{nu+1} Y_nu - J_nu Y_{nu+1} = 2 / (pi x) and the ratio J_{nu+1} / J_nu.
    *j = 2.0 / (kPi * x * (ratioJ(nu, x) * y0 - y1));
}

double HighOrderBessel::iPastRange(double nu, double x)
{
    return pastRange(logLeadingI(std::max(nu, 1.0), x), kInf);
}

double HighOrderBessel::kPastRange(double nu, double x)
{
    return pastRange(logLeadingK(std::max(nu, 1.0), x), kInf);
}

double HighOrderBessel::jPastRange(double nu, double x)
{
    if (nu < kDebyeOrder || !(x < nu))
        return kNaN;
    const double z = x / nu;
    const double logJ = -nu * xi(z) - 0.5 * std::log(2.0 * kPi * nu) - 0.25 * std::log1p(-z * z);
    return logJ < kLogMin ? 0.0 : kNaN;
}

double HighOrderBessel::yPastRange(double nu, double x)
{
    if (nu < kDebyeOrder || !(x < nu))
        return kNaN;
    const double z = x / nu;
    const double logY = nu * xi(z) + 0.5 * std::log(2.0 / (kPi * nu)) - 0.25 * std::log1p(-z * z);
    return logY > kLogMax ? -kInf : kNaN;
}
