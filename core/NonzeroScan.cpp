/*
 * Scans a block of doubles in SSE2 steps where the target has them, then finishes the remainder
 * with a plain loop, which does the whole job on other targets. Counting splits a long block into
 * stretches and adds their counts. The two yes/no scans stay on the calling thread and read to the
 * end of the block, with no early exit.
 */
#include "core/NonzeroScan.h"

#include "core/ParallelElements.h"

#include <atomic>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

constexpr long long kStretch = 1 << 16;

long long counted(const double* data, long long n)
{
    long long found = 0;
    long long k = 0;
#if defined(__SSE2__)
    // A lane that compares true is all ones, -1 as an integer: subtracting
    // the masks counts them.
    const __m128d zero = _mm_setzero_pd();
    // Two counters take alternate pairs, so one subtraction need not wait for the other.
    __m128i a = _mm_setzero_si128();
    __m128i b = _mm_setzero_si128();
    for (; k + 4 <= n; k += 4) {
        a = _mm_sub_epi64(a, _mm_castpd_si128(_mm_cmpneq_pd(_mm_loadu_pd(data + k), zero)));
        b = _mm_sub_epi64(b, _mm_castpd_si128(_mm_cmpneq_pd(_mm_loadu_pd(data + k + 2), zero)));
    }
    alignas(16) long long lanes[2];
    _mm_store_si128(reinterpret_cast<__m128i*>(lanes), _mm_add_epi64(a, b));
    found = lanes[0] + lanes[1];
#endif
    // Takes what the vector loop left: with n = 10 that loop stops at k = 8, and elements 8 and 9
    // are counted here.
    for (; k < n; ++k)
        found += data[k] != 0.0;
    return found;
}

}  // namespace

long long NonzeroScan::count(const double* data, long long n)
{
    if (n < kInParallelFrom)
        return counted(data, n);
    std::atomic<long long> total{0};
    ParallelElements::run(n, kInParallelFrom, kStretch, [&](long long begin, long long end) {
        // Relaxed order is enough, because the sum does not depend on which stretch finishes
        // first.
        total.fetch_add(counted(data + begin, end - begin), std::memory_order_relaxed);
    });
    return total.load();
}

bool NonzeroScan::holdsZero(const double* data, long long n)
{
    long long k = 0;
    bool found = false;
#if defined(__SSE2__)
    const __m128d zero = _mm_setzero_pd();
    __m128d seen = _mm_setzero_pd();
    // A lane of seen stays set once a zero has met it, so one mask test after the loop answers for
    // every pair.
    for (; k + 4 <= n; k += 4)
        seen = _mm_or_pd(seen, _mm_or_pd(_mm_cmpeq_pd(_mm_loadu_pd(data + k), zero),
                                         _mm_cmpeq_pd(_mm_loadu_pd(data + k + 2), zero)));
    found = _mm_movemask_pd(seen) != 0;
#endif
    for (; k < n; ++k)
        found |= data[k] == 0.0;
    return found;
}

bool NonzeroScan::holdsNonzeroNumber(const double* data, long long n)
{
    long long k = 0;
    bool found = false;
#if defined(__SSE2__)
    // Below or above zero: both false for NaN.
    const __m128d zero = _mm_setzero_pd();
    __m128d seen = _mm_setzero_pd();
    for (; k + 2 <= n; k += 2) {
        const __m128d u = _mm_loadu_pd(data + k);
        seen = _mm_or_pd(seen, _mm_or_pd(_mm_cmplt_pd(u, zero), _mm_cmpgt_pd(u, zero)));
    }
    found = _mm_movemask_pd(seen) != 0;
#endif
    for (; k < n; ++k)
        found |= (data[k] < 0.0) | (data[k] > 0.0);
    return found;
}
