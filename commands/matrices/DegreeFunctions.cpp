#include "commands/matrices/DegreeFunctions.h"

#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

struct ExactAngle {
    double degrees;
    double value;
};

// The sine and cosine of the angle, worked on the angle folded to within
// 45 degrees of a quarter turn: exact reduction in degrees keeps 1e5
// degrees as accurate as 10 degrees.
struct SinCos {
    double sin;
    double cos;
};

SinCos folded(double reducedDegrees)
{
    const int quarter = static_cast<int>(std::lround(reducedDegrees / 90.0));
    const double d = (reducedDegrees - 90.0 * quarter) * kPi / 180.0;
    const double s = std::sin(d);
    const double c = std::cos(d);
    switch (quarter % 4) {
    case 0: return {s, c};
    case 1: return {c, -s};
    case 2: return {-s, -c};
    default: return {-c, s};
    }
}

// The value at the angles where it is a number a double holds exactly (0,
// +-1/2, +-1, +-Inf: sind(30) is 0.5, tand(45) is 1) taken from `exact`, so
// no rounding of pi shows there; elsewhere `f` of the folded angle.
template <std::size_t N>
double atDegrees(double degrees, const std::array<ExactAngle, N>& exact, double (*f)(const SinCos&))
{
    if (!std::isfinite(degrees))
        return std::nan("");
    const double r = DegreeFunctions::reduced(degrees);
    for (const ExactAngle& a : exact)
        if (r == a.degrees)
            return a.value;
    return f(folded(r));
}

} // namespace

double DegreeFunctions::reduced(double degrees)
{
    double r = std::fmod(degrees, 360.0);
    if (r < 0)
        r += 360.0;
    return r;
}

double DegreeFunctions::sind(double degrees)
{
    static const std::array<ExactAngle, 8> exact{{{0, 0.0}, {30, 0.5}, {90, 1.0}, {150, 0.5},
                                                  {180, 0.0}, {210, -0.5}, {270, -1.0}, {330, -0.5}}};
    return atDegrees(degrees, exact, [](const SinCos& v) { return v.sin; });
}

double DegreeFunctions::cosd(double degrees)
{
    static const std::array<ExactAngle, 8> exact{{{0, 1.0}, {60, 0.5}, {90, 0.0}, {120, -0.5},
                                                  {180, -1.0}, {240, -0.5}, {270, 0.0}, {300, 0.5}}};
    return atDegrees(degrees, exact, [](const SinCos& v) { return v.cos; });
}

double DegreeFunctions::tand(double degrees)
{
    static const std::array<ExactAngle, 8> exact{{{0, 0.0}, {45, 1.0}, {90, HUGE_VAL}, {135, -1.0},
                                                  {180, 0.0}, {225, 1.0}, {270, -HUGE_VAL}, {315, -1.0}}};
    return atDegrees(degrees, exact, [](const SinCos& v) { return v.sin / v.cos; });
}
