#include "builtins/signal/PeakSearch.h"

#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// Samples per piece, and from how many the pieces go over the cores.
constexpr long long kPiece = 1 << 16;
constexpr long long kInParallelFrom = 1 << 17;

// Whether x[i] is a peak, walking a flat run from it (i + 1 < n).
bool peakAt(const double* x, long long n, long long i, double minHeight)
{
    const double v = x[i];
    if (!(v > x[i - 1]))
        return false;
    long long j = i;
    while (j + 1 < n && x[j + 1] == v)
        ++j;
    return j + 1 < n && v > x[j + 1] && v >= minHeight;
}

// The peaks among x[first, last) (1 <= first, last <= n - 1) into `out`;
// returns how many. Two samples at a time in SSE2 (part of every x86-64):
// each compared with both neighbours at once, and a branch only into the
// rare pair that rises into a flat run. Two neighbours are never both
// peaks (the first is above the second), so a pair gives one at most,
// written without a branch.
long long peaksIn(const double* x, long long n, long long first, long long last, double minHeight, int* out)
{
    long long count = 0;
    long long i = first;
#if defined(__SSE2__)
    const __m128d height = _mm_set1_pd(minHeight);
    for (; i + 2 <= last; i += 2) {
        const __m128d v = _mm_loadu_pd(x + i);
        const __m128d before = _mm_loadu_pd(x + i - 1);
        const __m128d after = _mm_loadu_pd(x + i + 1);
        const __m128d up = _mm_cmpgt_pd(v, before);
        if (_mm_movemask_pd(_mm_and_pd(up, _mm_cmpeq_pd(v, after))) != 0) {
            for (long long k = i; k < i + 2; ++k)
                if (peakAt(x, n, k, minHeight))
                    out[count++] = static_cast<int>(k);
            continue;
        }
        const int peak =
            _mm_movemask_pd(_mm_and_pd(_mm_and_pd(up, _mm_cmpgt_pd(v, after)), _mm_cmpge_pd(v, height)));
        out[count] = static_cast<int>(i + (peak >> 1));
        count += peak != 0 ? 1 : 0;
    }
#endif
    for (; i < last; ++i)
        if (peakAt(x, n, i, minHeight))
            out[count++] = static_cast<int>(i);
    return count;
}

}  // namespace

std::vector<int> PeakSearch::find(const double* x, long long n, double minHeight)
{
    std::vector<int> peaks;
    if (n < 3)
        return peaks;
    // Candidates are the samples 1 .. n - 2.
    const long long candidates = n - 2;
    const long long pieces = (candidates + kPiece - 1) / kPiece;
    std::vector<std::vector<int>> found(static_cast<std::size_t>(pieces));
    ParallelElements::run(pieces, candidates >= kInParallelFrom ? 2 : pieces + 1, 1, [&](long long from, long long to) {
        for (long long p = from; p < to; ++p) {
            const long long first = 1 + p * kPiece;
            const long long last = std::min(n - 1, first + kPiece);
            // Kept per thread: room for a piece's places, set up once.
            thread_local std::vector<int> room;
            room.resize(static_cast<std::size_t>(kPiece));
            const long long count = peaksIn(x, n, first, last, minHeight, room.data());
            found[std::size_t(p)].assign(room.begin(), room.begin() + count);
        }
    });
    std::size_t total = 0;
    for (const std::vector<int>& own : found)
        total += own.size();
    peaks.reserve(total);
    for (const std::vector<int>& own : found)
        peaks.insert(peaks.end(), own.begin(), own.end());
    return peaks;
}

std::vector<int> PeakSearch::apart(const double* x, const std::vector<int>& peaks, double distance)
{
    std::vector<int> byHeight = peaks;
    std::stable_sort(byHeight.begin(), byHeight.end(),
                     [x](int p, int q) { return x[std::size_t(p)] > x[std::size_t(q)]; });
    std::set<int> kept;
    long long checked = 0;
    for (int p : byHeight) {
        if (InterruptPoll::requestedEvery(++checked))
            throw InterruptPoll::Stopped();
        const auto after = kept.lower_bound(p);
        const bool nearAfter = after != kept.end() && std::abs(*after - p) < distance;
        const bool nearBefore = after != kept.begin() && std::abs(p - *std::prev(after)) < distance;
        if (!nearAfter && !nearBefore)
            kept.insert(after, p);
    }
    return std::vector<int>(kept.begin(), kept.end());
}
