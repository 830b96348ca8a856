#include "commands/matrices/DegreeFunctions.h"

#include <cmath>

namespace {

constexpr double kPi = 3.141592653589793;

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
    if (!std::isfinite(degrees))
        return std::nan("");
    const double r = reduced(degrees);
    if (r == 0.0 || r == 180.0)
        return 0.0;
    if (r == 90.0)
        return 1.0;
    if (r == 270.0)
        return -1.0;
    return std::sin((degrees * kPi) / 180.0);
}

double DegreeFunctions::cosd(double degrees)
{
    if (!std::isfinite(degrees))
        return std::nan("");
    const double r = reduced(degrees);
    if (r == 90.0 || r == 270.0)
        return 0.0;
    if (r == 0.0)
        return 1.0;
    if (r == 180.0)
        return -1.0;
    return std::cos((degrees * kPi) / 180.0);
}

double DegreeFunctions::tand(double degrees)
{
    if (!std::isfinite(degrees))
        return std::nan("");
    const double r = reduced(degrees);
    if (r == 0.0 || r == 180.0)
        return 0.0;
    if (r == 90.0)
        return HUGE_VAL;
    if (r == 270.0)
        return -HUGE_VAL;
    return std::tan((degrees * kPi) / 180.0);
}
