#include "builtins/statistics/HistogramBins.h"

#include "core/ParallelElements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>

namespace {

using Slice = HistogramBins::Slice;
using View = HistogramBins::View;

// Values per piece of the extremes' pass, and from how many the pieces go
// over the cores.
constexpr long long kPiece = 1 << 16;
constexpr long long kInParallelFrom = 1 << 17;

// The bin of x (within the edges): the guess, then moved until
// e(k) <= x < e(k+1) holds (last bin: e(k) <= x), which is the bin a search
// of the edges finds; a guess far off falls back to that search.
std::size_t binOf(double x, const Slice& edges, double from, double perUnit)
{
    const std::size_t bins = edges.size() - 1;
    const double guess = (x - from) * perUnit;
    std::size_t k = guess >= double(bins) ? bins - 1 : guess > 0.0 ? static_cast<std::size_t>(guess) : 0;
    for (int step = 0; step < 4; ++step) {
        if (k > 0 && x < edges[k])
            --k;
        else if (k + 1 < bins && x >= edges[k + 1])
            ++k;
        else
            return k;
    }
    k = static_cast<std::size_t>(std::upper_bound(edges.begin(), edges.end(), x) - edges.begin());
    return std::min(k == 0 ? 0 : k - 1, bins - 1);
}

struct Extremes {
    double lo = std::numeric_limits<double>::infinity();
    double hi = -std::numeric_limits<double>::infinity();

    // As std::min and std::max keep the first of equal values (-0 and +0),
    // so pieces folded in order give what one pass gives.
    void take(double low, double high)
    {
        lo = std::min(lo, low);
        hi = std::max(hi, high);
    }
};

Extremes extremesOf(const View& values, long long first, long long last)
{
    Extremes e;
    for (long long k = first; k < last; ++k) {
        const double x = values[int(k)];
        if (std::isfinite(x))
            e.take(x, x);
    }
    return e;
}

}  // namespace

Slice HistogramBins::equalEdges(const View& values, int n)
{
    const long long count = values.n;
    const long long pieces = (count + kPiece - 1) / kPiece;
    std::vector<Extremes> found(static_cast<std::size_t>(pieces));
    ParallelElements::run(pieces, count >= kInParallelFrom ? 2 : pieces + 1, 1, [&](long long from, long long to) {
        for (long long p = from; p < to; ++p)
            found[std::size_t(p)] = extremesOf(values, p * kPiece, std::min(count, (p + 1) * kPiece));
    });
    Extremes all;
    for (const Extremes& e : found)
        all.take(e.lo, e.hi);
    double lo = all.lo;
    double hi = all.hi;
    if (lo > hi) {
        lo = 0.0;
        hi = 1.0;
    } else if (lo == hi) {
        lo -= 0.5;
        hi += 0.5;
    }
    Slice edges(std::size_t(n) + 1);
    for (int k = 0; k <= n; ++k)
        edges[std::size_t(k)] = lo + (hi - lo) * k / n;
    edges.back() = hi;
    return edges;
}

// Counted over the cores in blocks, each block into counts of its own that
// are then added: whole numbers, so the order of adding changes nothing.
Slice HistogramBins::count(const View& values, const Slice& edges, double guessFrom, double guessTo)
{
    const std::size_t bins = edges.size() - 1;
    std::vector<long long> total(bins, 0);
    std::mutex totalGuard;
    const double perUnit = double(bins) / (guessTo - guessFrom);
    // Many bins stay on one thread: every block would fill and add them all.
    const long long parallelFrom = bins <= 4096 ? ParallelElements::kExpensiveFrom : (1LL << 62);
    const double first = edges.front();
    const double last = edges.back();
    const double top = double(bins - 1);
    const double* e = edges.data();
    ParallelElements::run(values.n, parallelFrom, [&](long long begin, long long end) {
        std::vector<long long> counts(bins, 0);
        for (long long i = begin; i < end; ++i) {
            const double x = values[int(i)];
            if (!(x >= first && x <= last))
                continue;
            // The guessed bin is tested against both of its edges at once;
            // only a value it misses takes the steps (stepping from every
            // guess made each value wait on one comparison after another).
            const double guess = (x - guessFrom) * perUnit;
            const double above = guess > 0.0 ? guess : 0.0;
            std::size_t k = static_cast<std::size_t>(above < top ? above : top);
            const bool inside = (e[k] <= x) & ((k + 1 == bins) | (x < e[k + 1]));
            if (!inside)
                k = binOf(x, edges, guessFrom, perUnit);
            ++counts[k];
        }
        std::lock_guard<std::mutex> lock(totalGuard);
        for (std::size_t b = 0; b < bins; ++b)
            total[b] += counts[b];
    });
    return Slice(total.begin(), total.end());
}
