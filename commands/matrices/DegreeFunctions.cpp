#include "commands/matrices/DegreeFunctions.h"

#include <array>
#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

// The value at 0, 90, 180 and 270 degrees (after reduction to [0, 360))
// taken from `quarters`, so no rounding of pi shows there; elsewhere `f` of
// the angle in radians.
double atDegrees(double degrees, const std::array<double, 4>& quarters, double (*f)(double))
{
    if (!std::isfinite(degrees))
        return std::nan("");
    const double r = DegreeFunctions::reduced(degrees);
    for (int k = 0; k < 4; ++k)
        if (r == 90.0 * k)
            return quarters[k];
    return f((degrees * kPi) / 180.0);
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
    return atDegrees(degrees, {0.0, 1.0, 0.0, -1.0}, [](double x) { return std::sin(x); });
}

double DegreeFunctions::cosd(double degrees)
{
    return atDegrees(degrees, {1.0, 0.0, -1.0, 0.0}, [](double x) { return std::cos(x); });
}

double DegreeFunctions::tand(double degrees)
{
    return atDegrees(degrees, {0.0, HUGE_VAL, 0.0, -HUGE_VAL}, [](double x) { return std::tan(x); });
}
