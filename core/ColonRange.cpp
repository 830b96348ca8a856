#include "core/ColonRange.h"

#include "core/ParallelElements.h"

#include <algorithm>
#include <cmath>
#include <limits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

// out[k] = base + (k - origin) * step for k in [begin, end): the first
// half counts from the start (origin 0), the second back from the last
// (origin n - 1, a negative count: adding it is subtracting exactly). Eight
// elements a step where the build has SSE2: an index below 2^53 is exact as
// a double, and each element is the same product and sum as the plain
// loop's, so the bits match; the indices advance by adding.
void fillRun(double base, double step, long long origin, double* out, long long begin, long long end)
{
    long long k = begin;
#if defined(__SSE2__)
    const __m128d first = _mm_set1_pd(base);
    const __m128d by = _mm_set1_pd(step);
    const __m128d eight = _mm_set1_pd(8.0);
    const double at = static_cast<double>(k - origin);
    __m128d index[4] = {_mm_set_pd(at + 1, at), _mm_set_pd(at + 3, at + 2), _mm_set_pd(at + 5, at + 4),
                        _mm_set_pd(at + 7, at + 6)};
    for (; k + 8 <= end; k += 8) {
        for (int q = 0; q < 4; ++q) {
            _mm_storeu_pd(out + k + 2 * q, _mm_add_pd(first, _mm_mul_pd(index[q], by)));
            index[q] = _mm_add_pd(index[q], eight);
        }
    }
#endif
    for (; k < end; ++k)
        out[k] = base + static_cast<double>(k - origin) * step;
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

double ColonRange::last(double start, double step, double stop, long long n)
{
    const double value = start + static_cast<double>(n - 1) * step;
    // An end the steps reach is exact (0:0.1:0.3 ends at 0.3).
    if (std::abs(value - stop) <= slack(start, step, stop) * std::abs(step))
        return stop;
    return value;
}

double ColonRange::element(double start, double step, double stop, long long k, long long n)
{
    return at(start, step, last(start, step, stop, n), static_cast<double>(k), static_cast<double>(n));
}

void ColonRange::fill(double start, double step, double stop, double* out, long long n)
{
    if (n <= 0)
        return;
    const double end = last(start, step, stop, n);
    // Elements below `half` count from the start, the rest back from the end.
    const long long half = (n - 1) / 2 + ((n - 1) % 2 != 0 ? 1 : 0);
    // Bound by touching fresh memory: only long ranges gain from more cores.
    constexpr long long kParallelFrom = 1 << 20;
    ParallelElements::run(n, kParallelFrom, [&](long long begin, long long stopAt) {
        const long long split = std::clamp(half, begin, stopAt);
        fillRun(start, step, 0, out, begin, split);
        fillRun(end, step, n - 1, out, split, stopAt);
    });
    if ((n - 1) % 2 == 0)
        out[(n - 1) / 2] = at(start, step, end, static_cast<double>((n - 1) / 2), static_cast<double>(n));
}
