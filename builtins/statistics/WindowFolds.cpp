#include "builtins/statistics/WindowFolds.h"

#include "core/InterruptPoll.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Reach = WindowFolds::Reach;

// Every window is the tail of one block (folded from its end) joined to the
// head of the next (folded from its start). Blocks are as long as a whole
// window, so a window meets at most two of them; a shorter window only
// occurs at the slice's ends, where it starts a block or ends the slice.
// Heads are one running fold and tails one block at a time, so the memory
// is a window's, not the slice's. A head starts afresh at each block, so
// the windows of [first, last) are computed alone as they are in the whole
// walk: the same folds of the same values.
template <class Fold, class Add, class Join, class Finish>
void foldRange(const double* x, long long n, Reach reach, const Add& add, const Join& join, const Finish& finish,
               double* out, long long first, long long last, bool polled)
{
    const long long back = std::min<long long>(reach.back, n);
    const long long ahead = std::min<long long>(reach.ahead, n);
    const long long len = back + ahead + 1;
    std::vector<Fold> tail(static_cast<std::size_t>(std::min(len, n)));
    long long tailBlock = -1;
    Fold head{};
    long long headEnd = std::min(n - 1, first + ahead) / len * len - 1;
    long long work = 0;
    for (long long i = first; i < last; ++i) {
        if (polled && InterruptPoll::requestedEvery(i))
            return;
        const long long lo = std::max(0LL, i - back);
        const long long hi = std::min(n - 1, i + ahead);
        while (headEnd < hi) {
            ++headEnd;
            head = add(headEnd % len == 0 ? Fold{} : head, x[headEnd]);
        }
        const long long block = lo / len;
        const long long start = block * len;
        if (block != tailBlock) {
            if (polled && InterruptPoll::requestedAfter(&work, len))
                return;
            Fold fold{};
            for (long long j = std::min(n, start + len) - 1; j >= start; --j)
                tail[std::size_t(j - start)] = fold = add(fold, x[j]);
            tailBlock = block;
        }
        if (block != hi / len)
            out[i] = finish(join(tail[std::size_t(lo - start)], head));
        else if (lo == start)
            out[i] = finish(head);
        else
            out[i] = finish(tail[std::size_t(lo - start)]);
    }
}

// foldRange over the whole slice; a long slice of short windows in
// stretches over the cores (each stretch refolds at most a window or two
// before its first, so a stretch is many windows long).
template <class Fold, class Add, class Join, class Finish>
void foldWindows(const double* x, long long n, Reach reach, const Add& add, const Join& join, const Finish& finish,
                 double* out)
{
    const long long len = std::min<long long>(reach.back, n) + std::min<long long>(reach.ahead, n) + 1;
    const long long stretch = std::max<long long>(1 << 13, 32 * len);
    if (n < 4 * stretch) {
        foldRange<Fold>(x, n, reach, add, join, finish, out, 0, n, true);
        return;
    }
    ParallelElements::run(n, 4 * stretch, stretch, [&](long long first, long long last) {
        foldRange<Fold>(x, n, reach, add, join, finish, out, first, last, false);
    });
}

struct Product {
    double value = 1.0;
    int count = 0;  // values that are not NaN
    int nans = 0;
};

// Count, mean and sum of squared deviations of the finite values (Welford;
// two folds join by Chan's formula), with the infinities and NaNs counted.
struct Spread {
    long long count = 0;
    double mean = 0.0;
    double squares = 0.0;
    int infinities = 0;
    int nans = 0;
};

Spread addSpread(Spread s, double v)
{
    if (std::isnan(v)) {
        ++s.nans;
    } else if (std::isinf(v)) {
        ++s.infinities;
    } else {
        ++s.count;
        const double d = v - s.mean;
        s.mean += d / double(s.count);
        s.squares += d * (v - s.mean);
    }
    return s;
}

Spread joinSpread(const Spread& a, const Spread& b)
{
    Spread s;
    s.infinities = a.infinities + b.infinities;
    s.nans = a.nans + b.nans;
    s.count = a.count + b.count;
    if (a.count == 0 || b.count == 0) {
        const Spread& only = a.count == 0 ? b : a;
        s.mean = only.mean;
        s.squares = only.squares;
        return s;
    }
    const double d = b.mean - a.mean;
    const double total = double(s.count);
    s.mean = a.mean + d * (double(b.count) / total);
    s.squares = a.squares + b.squares + d * d * (double(a.count) * double(b.count) / total);
    return s;
}

} // namespace

void WindowFolds::products(const double* x, long long n, Reach reach, bool omitNaN, double* out)
{
    foldWindows<Product>(
        x, n, reach,
        [](Product p, double v) {
            if (std::isnan(v)) {
                ++p.nans;
            } else {
                p.value *= v;
                ++p.count;
            }
            return p;
        },
        [](const Product& a, const Product& b) { return Product{a.value * b.value, a.count + b.count, a.nans + b.nans}; },
        [omitNaN](const Product& p) { return (p.nans > 0 && !omitNaN) || p.count == 0 ? kNaN : p.value; }, out);
}

void WindowFolds::variances(const double* x, long long n, Reach reach, bool omitNaN, bool root, double* out)
{
    // Lambdas rather than the functions themselves, so the folds inline them.
    foldWindows<Spread>(x, n, reach, [](const Spread& s, double v) { return addSpread(s, v); },
                        [](const Spread& a, const Spread& b) { return joinSpread(a, b); },
                        [omitNaN, root](const Spread& s) {
                            if ((s.nans > 0 && !omitNaN) || s.count + s.infinities == 0 || s.infinities > 0)
                                return kNaN;
                            const double v = s.count == 1 ? 0.0 : std::max(0.0, s.squares) / double(s.count - 1);
                            return root ? std::sqrt(v) : v;
                        },
                        out);
}
