#include "builtins/special/SpecialFunctions.h"

#include "builtins/special/GammaRatio.h"
#include "builtins/special/HighOrderBessel.h"
#include "builtins/special/InverseErrorFunction.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kPi = 3.141592653589793238462643383279502884;

bool isInteger(double v)
{
    return std::isfinite(v) && v == std::trunc(v);
}

bool isOdd(double n)
{
    return std::fmod(std::fabs(n), 2.0) == 1.0;
}

// The library's functions refuse their domain's edge by throwing; that
// becomes NaN here.
template <typename F>
double guarded(F f)
{
    try {
        return f();
    } catch (const std::exception&) {
        return kNaN;
    }
}

// The library's Y, I and K take time in proportion to the order (seconds
// past 1e9). Above this order, where x is well below it the values have
// long under- or overflowed; elsewhere the library has no answer either.
constexpr double kHighOrder = 1e5;

bool highOrder(double nu)
{
    return nu > kHighOrder;
}

double highOrderLimit(double nu, double x, double limit)
{
    return x < nu / 2.0 ? limit : kNaN;
}

// J and Y of orders from 500 on are recurred (HighOrderBessel); the walk
// costs the order, so it stops here.
constexpr double kMaxRecurredOrder = 1e6;

bool recurred(double nu, double x)
{
    return nu >= HighOrderBessel::kRecurrenceOrder && nu <= kMaxRecurredOrder && x > 0.0;
}

double j(double nu, double x)
{
    const double past = x > 0.0 ? HighOrderBessel::jPastRange(nu, x) : kNaN;
    if (!std::isnan(past))
        return past;
    if (recurred(nu, x)) {
        double jv = 0.0, yv = 0.0;
        HighOrderBessel::besselJY(nu, x, &jv, &yv);
        return jv;
    }
    return guarded([=] { return std::cyl_bessel_j(nu, x); });
}

double y(double nu, double x)
{
    if (x == 0.0)
        return -kInf;
    const double past = HighOrderBessel::yPastRange(nu, x);
    if (!std::isnan(past))
        return past;
    if (recurred(nu, x)) {
        double jv = 0.0, yv = 0.0;
        HighOrderBessel::besselJY(nu, x, &jv, &yv);
        return yv;
    }
    if (highOrder(nu))
        return highOrderLimit(nu, x, -kInf);
    const double v = guarded([=] { return std::cyl_neumann(nu, x); });
    // The library gives up on a high order near zero, where Y overflows.
    return std::isnan(v) && x < nu ? -kInf : v;
}

// sin(a pi) and cos(a pi), exactly zero at the integers and half-integers
// where the connection formulas need them to vanish.
double sinPi(double a)
{
    const double r = std::fmod(a, 2.0);
    if (r == std::trunc(r))
        return 0.0;
    if (r == 0.5 || r == -1.5)
        return 1.0;
    if (r == 1.5 || r == -0.5)
        return -1.0;
    return std::sin(r * kPi);
}

double cosPi(double a)
{
    return sinPi(a + 0.5);
}

// Sign of gamma(x) away from its poles.
double gammaSign(double x)
{
    return x > 0.0 || std::fmod(std::floor(x), 2.0) == 0.0 ? 1.0 : -1.0;
}

double i(double nu, double x)
{
    const double past = x > 0.0 ? HighOrderBessel::iPastRange(nu, x) : kNaN;
    if (!std::isnan(past))
        return past;
    if (nu >= HighOrderBessel::kDebyeOrder)
        return HighOrderBessel::besselI(nu, x);
    if (highOrder(nu))
        return highOrderLimit(nu, x, 0.0);
    return guarded([=] { return std::cyl_bessel_i(nu, x); });
}

double k(double nu, double x)
{
    if (x == 0.0)
        return kInf;
    const double past = HighOrderBessel::kPastRange(nu, x);
    if (!std::isnan(past))
        return past;
    if (nu >= HighOrderBessel::kDebyeOrder)
        return HighOrderBessel::besselK(nu, x);
    if (highOrder(nu))
        return highOrderLimit(nu, x, kInf);
    return guarded([=] { return std::cyl_bessel_k(nu, x); });
}

}  // namespace

double SpecialFunctions::gamma(double x)
{
    // Zero and the negative integers are poles.
    if (x == 0.0 || (x < 0.0 && isInteger(x)))
        return kInf;
    return std::tgamma(x);
}

double SpecialFunctions::gammaln(double x)
{
    if (x == 0.0 || (x < 0.0 && isInteger(x)))
        return kInf;
    return std::lgamma(x);
}

double SpecialFunctions::erfinv(double x)
{
    return InverseErrorFunction::erfinv(x);
}

double SpecialFunctions::erfcinv(double y)
{
    return InverseErrorFunction::erfcinv(y);
}

double SpecialFunctions::beta(double a, double b)
{
    if (GammaRatio::covers(a, b))
        return GammaRatio::beta(a, b);
    if (std::isnan(a) || std::isnan(b))
        return kNaN;
    if (a > 0.0 && b > 0.0)
        return guarded([=] { return std::beta(a, b); });
    if (a == 0.0 || b == 0.0)
        return kInf;
    const bool poleA = a < 0.0 && isInteger(a);
    const bool poleB = b < 0.0 && isInteger(b);
    const bool poleSum = a + b <= 0.0 && isInteger(a + b);
    if (poleA && poleB)
        return kInf;
    if (poleA || poleB) {
        if (!poleSum)
            return kInf;
        // Poles of gamma(a) and gamma(a + b) cancel: their ratio's limit
        // is (-1)^(n - m) m!/n! for a = -n, a + b = -m.
        const double n = -(poleA ? a : b);
        const double m = -(a + b);
        return gamma(poleA ? b : a) * (isOdd(n - m) ? -1.0 : 1.0) * std::exp(std::lgamma(m + 1) - std::lgamma(n + 1));
    }
    if (poleSum)
        return 0.0;
    // Through the logarithms, so that large partners do not overflow.
    const double sign = gammaSign(a) * gammaSign(b) * gammaSign(a + b);
    return sign * std::exp(std::lgamma(a) + std::lgamma(b) - std::lgamma(a + b));
}

// Negative orders: integer orders by the reflection (-1)^n, others by
// the connection formulas. Negative x has a real value for integer orders
// of J and I only (f(-x) = (-1)^n f(x)); elsewhere it is complex, NaN here.
double SpecialFunctions::besselj(double nu, double x)
{
    if (std::isnan(nu) || std::isnan(x))
        return kNaN;
    if (x < 0.0)
        return isInteger(nu) ? (isOdd(nu) ? -1.0 : 1.0) * besselj(nu, -x) : kNaN;
    if (nu >= 0.0)
        return j(nu, x);
    if (isInteger(nu))
        return (isOdd(nu) ? -1.0 : 1.0) * j(-nu, x);
    const double a = -nu;
    return cosPi(a) * j(a, x) - sinPi(a) * y(a, x);
}

double SpecialFunctions::bessely(double nu, double x)
{
    if (std::isnan(nu) || std::isnan(x) || x < 0.0)
        return kNaN;
    if (x == 0.0)
        return nu < 0.0 && isInteger(nu) && isOdd(nu) ? kInf : -kInf;
    if (nu >= 0.0)
        return y(nu, x);
    if (isInteger(nu))
        return (isOdd(nu) ? -1.0 : 1.0) * y(-nu, x);
    const double a = -nu;
    return sinPi(a) * j(a, x) + cosPi(a) * y(a, x);
}

double SpecialFunctions::besseli(double nu, double x)
{
    if (std::isnan(nu) || std::isnan(x))
        return kNaN;
    if (x < 0.0)
        return isInteger(nu) ? (isOdd(nu) ? -1.0 : 1.0) * besseli(nu, -x) : kNaN;
    if (nu >= 0.0 || isInteger(nu))
        return i(std::fabs(nu), x);
    const double a = -nu;
    return i(a, x) + 2.0 / kPi * sinPi(a) * k(a, x);
}

double SpecialFunctions::besselk(double nu, double x)
{
    if (std::isnan(nu) || std::isnan(x) || x < 0.0)
        return kNaN;
    return k(std::fabs(nu), x);
}
