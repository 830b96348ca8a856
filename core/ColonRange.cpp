#include "core/ColonRange.h"

#include "core/ParallelElements.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The slack of the count in steps: a few ulps of the bounds, at least
// 1e-10 and at most half a step (where the numbers are coarser than the
// step, as in 1e16:1e16+10, the count is the span's).
double slack(double start, double step, double stop)
{
    const double ulps = 3.0 * std::numeric_limits<double>::epsilon() * std::max(std::abs(start), std::abs(stop))
                        / std::abs(step);
    return std::min(std::max(ulps, 1e-10), 0.5);
}

}  // namespace

double ColonRange::count(double start, double step, double stop)
{
    if (!std::isfinite(start) || !std::isfinite(step) || !std::isfinite(stop) || step == 0.0)
        return 0.0;
    const double q = (stop - start) / step;
    const double tol = slack(start, step, stop);
    if (q + tol < 0)
        return 0.0;
    return std::floor(q + tol) + 1.0;
}

double ColonRange::element(double start, double step, double stop, long long k, long long n)
{
    const double value = start + static_cast<double>(k) * step;
    // An end the steps reach is exact (0:0.1:0.3 ends at 0.3).
    if (k == n - 1 && std::abs(value - stop) <= slack(start, step, stop) * std::abs(step))
        return stop;
    return value;
}

void ColonRange::fill(double start, double step, double stop, double* out, long long n)
{
    // Bound by touching fresh memory: only long ranges gain from more cores.
    constexpr long long kParallelFrom = 1 << 20;
    ParallelElements::run(n, kParallelFrom, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k)
            out[k] = start + static_cast<double>(k) * step;
    });
    if (n > 0)
        out[n - 1] = element(start, step, stop, n - 1, n);
}
