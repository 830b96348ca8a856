#include "builtins/statistics/ExtremaScan.h"

#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define NUVREL_WIDE_EXTREMA 1
#endif

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

double startOf(bool largest)
{
    return largest ? -kInf : kInf;
}

bool better(double v, double best, bool largest)
{
    return largest ? v > best : v < best;
}

#if defined(__SSE2__)
// The best value of elements in a row, two at a time: the packed max and
// min keep their second operand, the best so far, when the element is NaN.
// ±inf when every element is NaN (or the best is that infinity).
double bestValueInRow(const double* x, int n, bool largest)
{
    const double start = startOf(largest);
    // Eight running bests, so that each step waits on none of the others.
    constexpr int kLanes = 8;
    __m128d best[kLanes];
    for (__m128d& lane : best)
        lane = _mm_set1_pd(start);
    int k = 0;
    for (; k + 2 * kLanes <= n; k += 2 * kLanes) {
        for (int lane = 0; lane < kLanes; ++lane) {
            const __m128d e = _mm_loadu_pd(x + k + 2 * lane);
            best[lane] = largest ? _mm_max_pd(e, best[lane]) : _mm_min_pd(e, best[lane]);
        }
    }
    for (; k + 2 <= n; k += 2) {
        const __m128d e = _mm_loadu_pd(x + k);
        best[0] = largest ? _mm_max_pd(e, best[0]) : _mm_min_pd(e, best[0]);
    }
    double b = start;
    for (const __m128d& lane : best) {
        double pair[2];
        _mm_storeu_pd(pair, lane);
        for (double v : pair)
            b = largest ? std::max(b, v) : std::min(b, v);
    }
    for (; k < n; ++k)
        if (better(x[k], b, largest))
            b = x[k];
    return b;
}
#else
double bestValueInRow(const double* x, int n, bool largest)
{
    double b = startOf(largest);
    for (int k = 0; k < n; ++k)
        if (better(x[k], b, largest))
            b = x[k];
    return b;
}
#endif

#if defined(NUVREL_WIDE_EXTREMA)
// The same four values a step, for processors with AVX2 (the build itself
// targets SSE2): the packed max and min treat NaN alike, and the best value
// does not depend on how the elements are grouped (a zero, whose sign it
// may, is settled by its position).
__attribute__((target("avx2"))) double bestValueInRowWide(const double* x, int n, bool largest)
{
    const double start = startOf(largest);
    constexpr int kLanes = 4;
    __m256d best[kLanes];
    for (__m256d& lane : best)
        lane = _mm256_set1_pd(start);
    int k = 0;
    for (; k + 4 * kLanes <= n; k += 4 * kLanes) {
        for (int lane = 0; lane < kLanes; ++lane) {
            const __m256d e = _mm256_loadu_pd(x + k + 4 * lane);
            best[lane] = largest ? _mm256_max_pd(e, best[lane]) : _mm256_min_pd(e, best[lane]);
        }
    }
    double b = start;
    for (const __m256d& lane : best) {
        double quad[4];
        _mm256_storeu_pd(quad, lane);
        for (double v : quad)
            b = largest ? std::max(b, v) : std::min(b, v);
    }
    for (; k < n; ++k)
        if (better(x[k], b, largest))
            b = x[k];
    return b;
}
#endif

// The best value by the widest loop the processor runs.
double bestValueOfStretch(const double* x, int n, bool largest)
{
#if defined(NUVREL_WIDE_EXTREMA)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide)
        return bestValueInRowWide(x, n, largest);
#endif
    return bestValueInRow(x, n, largest);
}

// Elements of a block: small enough (16 KB) that the block holding the
// best is read again from the nearest cache for its position.
constexpr long long kBlock = 2048;
// Blocks from which a row is read over the cores (16 MB), and blocks a
// core takes at a time. A shorter row is mostly in the cache already (the
// line before made it) and one core reads it as fast as all of them:
// max of 10^6 elements took 0.17 ms over the cores, 0.14 ms on one.
constexpr long long kInParallelFrom = (1 << 21) / kBlock;
constexpr long long kBlocksPerTurn = 16;
// Elements read between Ctrl+C polls of a pass on one thread.
constexpr long long kPolledStretch = 1 << 20;

// The best block value and the first block that has it (-1 when no block
// has a value better than the start: every element NaN or that infinity).
struct Best {
    double value = 0.0;
    long long block = -1;
};

// Blocks [first, last) of x in order: the strict comparison keeps the
// earliest block among equals.
Best bestOfBlocks(const double* x, long long n, long long first, long long last, bool largest)
{
    Best best{startOf(largest), -1};
    for (long long k = first; k < last; ++k) {
        const long long begin = k * kBlock;
        const double v = bestValueOfStretch(x + begin, int(std::min(kBlock, n - begin)), largest);
        if (better(v, best.value, largest))
            best = {v, k};
    }
    return best;
}

// bestOfBlocks of a whole row, over the cores when it is long: the blocks'
// bests join by value, equal values by the earlier block, so any split
// gives the same answer.
Best bestOfRow(const double* x, long long n, bool largest)
{
    const long long blocks = (n + kBlock - 1) / kBlock;
    if (blocks < kInParallelFrom)
        return bestOfBlocks(x, n, 0, blocks, largest);
    Best best{startOf(largest), -1};
    std::mutex joining;
    ParallelElements::run(blocks, kInParallelFrom, kBlocksPerTurn, [&](long long first, long long last) {
        const Best part = bestOfBlocks(x, n, first, last, largest);
        if (part.block < 0)
            return;
        std::lock_guard<std::mutex> guard(joining);
        if (best.block < 0 || better(part.value, best.value, largest)
            || (part.value == best.value && part.block < best.block))
            best = part;
    });
    return best;
}

// The first k in [begin, end) with x[k] == b (-0 equals +0); -1 when none.
long long firstEqual(const double* x, long long begin, long long end, double b)
{
    long long k = begin;
#if defined(__SSE2__)
    const __m128d wanted = _mm_set1_pd(b);
    for (; k + 2 <= end; k += 2) {
        const int hits = _mm_movemask_pd(_mm_cmpeq_pd(_mm_loadu_pd(x + k), wanted));
        if (hits)
            return (hits & 1) ? k : k + 1;
    }
#endif
    for (; k < end; ++k)
        if (x[k] == b)
            return k;
    return -1;
}

// firstEqual over a whole row, a stretch at a time with a Ctrl+C poll
// between stretches.
long long firstEqualPolled(const double* x, long long n, double b)
{
    for (long long begin = 0; begin < n; begin += kPolledStretch) {
        if (begin > 0 && InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        const long long k = firstEqual(x, begin, std::min(n, begin + kPolledStretch), b);
        if (k >= 0)
            return k;
    }
    return -1;
}

// The rest of a column one row at a time.
template <bool largest>
inline void sweepTail(const double* column, long long from, long long rows, double at, double* values,
                      double* positions)
{
    for (long long i = from; i < rows; ++i) {
        if (!better(column[i], values[i], largest))
            continue;
        values[i] = column[i];
        if (positions)
            positions[i] = at;
    }
}

// The columns of an m x n matrix in turn into the rows' bests so far, which
// start at the worst infinity: a better element replaces a row's best (NaN
// never does, nor an equal one, so the first of equals stays), and with
// `positions` its column is kept. A row that ends at the start's infinity
// is settled by settleRow. The whole walk is one call, so a narrow matrix
// costs no call per column.
template <bool largest>
void sweep(const double* data, long long rows, long long cols, double* values, double* positions)
{
    long long work = 0;
    for (long long j = 0; j < cols; ++j) {
        InterruptPoll::stopAfter(&work, rows + 16);
        const double* column = data + j * rows;
        long long i = 0;
#if defined(__SSE2__)
        const __m128d here = _mm_set1_pd(double(j));
        for (; i + 2 <= rows; i += 2) {
            const __m128d v = _mm_loadu_pd(column + i);
            const __m128d best = _mm_loadu_pd(values + i);
            // The packed max and min give their second operand for NaN and
            // for equal elements.
            _mm_storeu_pd(values + i, largest ? _mm_max_pd(v, best) : _mm_min_pd(v, best));
            if (positions) {
                const __m128d take = largest ? _mm_cmpgt_pd(v, best) : _mm_cmplt_pd(v, best);
                const __m128d kept = _mm_loadu_pd(positions + i);
                _mm_storeu_pd(positions + i, _mm_or_pd(_mm_and_pd(take, here), _mm_andnot_pd(take, kept)));
            }
        }
#endif
        sweepTail<largest>(column, i, rows, double(j), values, positions);
    }
}

#if defined(NUVREL_WIDE_EXTREMA)
// The same four rows a step.
template <bool largest>
__attribute__((target("avx2"))) void sweepWide(const double* data, long long rows, long long cols, double* values,
                                               double* positions)
{
    long long work = 0;
    for (long long j = 0; j < cols; ++j) {
        InterruptPoll::stopAfter(&work, rows + 16);
        const double* column = data + j * rows;
        const __m256d here = _mm256_set1_pd(double(j));
        long long i = 0;
        for (; i + 4 <= rows; i += 4) {
            const __m256d v = _mm256_loadu_pd(column + i);
            const __m256d best = _mm256_loadu_pd(values + i);
            _mm256_storeu_pd(values + i, largest ? _mm256_max_pd(v, best) : _mm256_min_pd(v, best));
            if (positions) {
                const __m256d take = _mm256_cmp_pd(v, best, largest ? _CMP_GT_OQ : _CMP_LT_OQ);
                _mm256_storeu_pd(positions + i, _mm256_blendv_pd(_mm256_loadu_pd(positions + i), here, take));
            }
        }
        sweepTail<largest>(column, i, rows, double(j), values, positions);
    }
}
#endif

template <bool largest>
void sweepColumns(const double* data, long long rows, long long cols, double* values, double* positions)
{
#if defined(NUVREL_WIDE_EXTREMA)
    static const bool wide = __builtin_cpu_supports("avx2");
    if (wide) {
        sweepWide<largest>(data, rows, cols, values, positions);
        return;
    }
#endif
    sweep<largest>(data, rows, cols, values, positions);
}

// A row whose best stayed at the start's infinity: that infinity at its
// first place, or NaN (position 0) when every element is NaN.
void settleRow(const double* row, long long cols, long long stride, bool largest, double* value, double* position)
{
    for (long long j = 0; j < cols; ++j) {
        if (row[j * stride] == startOf(largest)) {
            *value = startOf(largest);
            if (position)
                *position = double(j);
            return;
        }
    }
    *value = kNaN;
    if (position)
        *position = 0.0;
}

}  // namespace

double ExtremaScan::bestValue(const double* x, long long n, bool largest)
{
    return bestOfRow(x, n, largest).value;
}

long long ExtremaScan::bestIndex(const double* x, long long n, bool largest)
{
    const Best best = bestOfRow(x, n, largest);
    if (best.block < 0) {
        // The first element equal to the start's infinity, if any is.
        const long long k = firstEqualPolled(x, n, startOf(largest));
        return k < 0 ? 0 : k;
    }
    const long long begin = best.block * kBlock;
    return firstEqual(x, begin, std::min(n, begin + kBlock), best.value);
}

void ExtremaScan::alongRows(const NVRMatrixDouble& m, bool largest, double* values, double* positions)
{
    const long long rows = m.rows();
    const long long cols = m.cols();
    const double* data = m.eigen().data();
    std::fill(values, values + rows, startOf(largest));
    if (positions)
        std::fill(positions, positions + rows, 0.0);
    if (largest)
        sweepColumns<true>(data, rows, cols, values, positions);
    else
        sweepColumns<false>(data, rows, cols, values, positions);
    long long work = 0;
    for (long long i = 0; i < rows; ++i) {
        if (values[i] == startOf(largest)) {
            InterruptPoll::stopAfter(&work, cols);
            settleRow(data + i, cols, rows, largest, values + i, positions ? positions + i : nullptr);
        }
    }
}
