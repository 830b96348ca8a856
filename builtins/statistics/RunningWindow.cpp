#include "builtins/statistics/RunningWindow.h"

#include "builtins/statistics/BlockWindows.h"
#include "core/InterruptPoll.h"
#include "core/InterruptibleSort.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

using Slice = RunningWindow::Slice;
using Reach = RunningWindow::Reach;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// Values per group of blocks: two blocks' heads and tails stay in cache.
constexpr long long kGroupValues = 1 << 12;
// Values below which the windows stay on one thread.
constexpr long long kParallelFrom = 1 << 16;

// A window longer than the slice reaches no further than its ends.
Reach clipped(Reach r, int n)
{
    return {std::min(r.back, n), std::min(r.ahead, n)};
}

// A running value beside a count (of values kept, or of NaN seen).
struct Counted {
    double value;
    double count;
};

// Windows of cache-sized groups of whole blocks (BlockWindows); long slices
// spread the groups over the cores, each window computed as on one thread.
// An interrupt leaves some places unwritten.
template <typename V, typename Step, typename Join, typename Write>
void overBlocks(const double* x, long long n, Reach reach, V start, V none, const Step& step, const Join& join,
                const Write& write)
{
    const BlockWindows<V> windows(n, reach.back, reach.ahead);
    const long long group = std::max(1LL, kGroupValues / windows.width());
    const long long groups = (windows.blocks() + group - 1) / group;
    const long long blocks = windows.blocks();
    const long long groupValues = group * windows.width();
    try {
        ParallelElements::run(groups, (kParallelFrom + groupValues - 1) / groupValues,
                              std::max(1LL, kParallelFrom / groupValues),
                              [&](long long begin, long long end) {
                                  typename BlockWindows<V>::Scratch scratch;
                                  for (long long g = begin; g < end; ++g)
                                      windows.run(x, g * group, std::min(blocks, (g + 1) * group), start, none, step,
                                                  join, write, &scratch);
                              });
    } catch (const InterruptPoll::Stopped&) {
        // The caller sees the interrupt flag.
    }
}

// A sum that values enter and leave: finite values in a compensated sum,
// NaN and infinities counted, so the result is what adding the window's
// values afresh gives.
class RunningSum {
public:
    void add(double v, int sign)
    {
        if (std::isnan(v)) {
            m_nan += sign;
        } else if (std::isinf(v)) {
            (v > 0 ? m_plusInf : m_minusInf) += sign;
        } else {
            m_count += sign;
            addCompensated(sign * v);
        }
    }
    int finiteCount() const { return m_count; }
    int nanCount() const { return m_nan; }
    double value() const
    {
        if (m_plusInf > 0 && m_minusInf > 0)
            return kNaN;
        if (m_plusInf > 0)
            return kInf;
        if (m_minusInf > 0)
            return -kInf;
        return m_count == 0 ? 0.0 : m_sum + m_carry;
    }
    int infiniteCount() const { return m_plusInf + m_minusInf; }

private:
    // Neumaier's summation: the low bits lost by each addition are kept.
    void addCompensated(double v)
    {
        const double t = m_sum + v;
        m_carry += std::fabs(m_sum) >= std::fabs(v) ? (m_sum - t) + v : (v - t) + m_sum;
        m_sum = t;
    }

    double m_sum = 0.0;
    double m_carry = 0.0;
    int m_count = 0;
    int m_nan = 0;
    int m_plusInf = 0;
    int m_minusInf = 0;
};

// RunningSum of values all finite: the same compensated additions, with
// nothing to count.
class FiniteSum {
public:
    void add(double v, int sign)
    {
        const double w = sign * v;
        const double t = m_sum + w;
        m_carry += std::fabs(m_sum) >= std::fabs(w) ? (m_sum - t) + w : (w - t) + m_sum;
        m_sum = t;
    }
    int nanCount() const { return 0; }
    double value() const { return m_sum + m_carry; }

private:
    double m_sum = 0.0;
    double m_carry = 0.0;
};

// The order statistics of a window whose values come and go, for medians.
// Short windows keep a sorted array; long ones count ranks in a Fenwick tree
// over the slice's sorted values.
class OrderedWindow {
public:
    OrderedWindow(const double* x, std::size_t n, int width) : m_x(x), m_short(width <= 256)
    {
        if (m_short) {
            m_sorted.resize(std::size_t(width) + 1);
            return;
        }
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        InterruptibleSort::sort(order.begin(), order.end(), [&x](int a, int b) {
            // NaN last: it never enters the tree.
            const bool na = std::isnan(x[std::size_t(a)]);
            const bool nb = std::isnan(x[std::size_t(b)]);
            return na != nb ? nb : (!na && x[std::size_t(a)] < x[std::size_t(b)]);
        });
        m_rank.resize(n);
        m_valueOfRank.resize(n);
        for (std::size_t r = 0; r < n; ++r) {
            m_rank[std::size_t(order[r])] = int(r);
            m_valueOfRank[r] = x[std::size_t(order[r])];
        }
        m_tree.assign(n + 1, 0);
        m_top = 1;
        while (m_top * 2 <= int(n))
            m_top *= 2;
    }

    // Index i of the slice enters (+1) or leaves (-1); NaN never does.
    void change(int i, int sign)
    {
        const double v = m_x[i];
        m_count += sign;
        if (m_short) {
            if (sign > 0)
                insertShort(v);
            else
                eraseShort(v);
            return;
        }
        for (int k = m_rank[std::size_t(i)] + 1; k < int(m_tree.size()); k += k & -k)
            m_tree[std::size_t(k)] += sign;
    }

    int count() const { return m_count; }

    // The k-th smallest value (0-based) of the window.
    double at(int k) const
    {
        if (m_short)
            return m_sorted[std::size_t(k)];
        int position = 0;
        int remaining = k + 1;
        for (int step = m_top; step > 0; step /= 2) {
            const int next = position + step;
            if (next < int(m_tree.size()) && m_tree[std::size_t(next)] < remaining) {
                position = next;
                remaining -= m_tree[std::size_t(next)];
            }
        }
        return m_valueOfRank[std::size_t(position)];
    }

private:
    // A short window's values in order, shifted in place by selects over
    // the whole window instead of searches whose exits the processor
    // mispredicts (and a vector's insert and erase, each a memmove call).
    // At upper_bound(v): after the values equal to it. Going down, a place
    // takes the value before it while that is larger, then v, then keeps.
    void insertShort(double v)
    {
        double* const d = m_sorted.data();
        const int last = m_count - 1;
        for (int i = last; i > 0; --i) {
            // Chosen by index, not by a branch.
            const double keepOrNew[2] = {d[i], v};
            const double here = keepOrNew[int(i == last) | int(d[i] > v)];
            const double hereOrBefore[2] = {here, d[i - 1]};
            d[i] = hereOrBefore[int(d[i - 1] > v)];
        }
        if (last == 0 || d[0] > v)
            d[0] = v;
    }

    // At lower_bound(v): the first value not below it. Each place from
    // there on takes the value after it.
    void eraseShort(double v)
    {
        double* const d = m_sorted.data();
        for (int i = 0; i < m_count; ++i)
            d[i] = d[i + int(!(d[i] < v))];
    }

    const double* m_x;
    bool m_short;
    int m_count = 0;
    std::vector<double> m_sorted;
    std::vector<int> m_rank;
    std::vector<double> m_valueOfRank;
    std::vector<int> m_tree;
    int m_top = 1;
};

// The median of `count` values of which `zeros` are zeros and the rest are
// in the window, in order.
double medianWithZeros(const OrderedWindow& w, int zeros)
{
    const int total = w.count() + zeros;
    if (total == 0)
        return kNaN;
    // Zeros sit after the window's negative values.
    int negatives = 0;
    if (zeros > 0) {
        int lo = 0;
        int hi = w.count();
        while (lo < hi) {
            const int mid = (lo + hi) / 2;
            if (w.at(mid) < 0)
                lo = mid + 1;
            else
                hi = mid;
        }
        negatives = lo;
    }
    const auto kth = [&](int k) {
        if (k < negatives)
            return w.at(k);
        if (k < negatives + zeros)
            return 0.0;
        return w.at(k - zeros);
    };
    const double upper = kth(total / 2);
    return total % 2 ? upper : (kth(total / 2 - 1) + upper) / 2.0;
}

}  // namespace

// Window sums without subtraction: the slice is cut into blocks as long as
// the window, so a window covers the tail of one block and the head of the
// next. Sums from each element to its block's end (tails) and from its
// block's start (heads) give every window in one addition: no value ever
// leaves a running sum, so nothing cancels, NaN and infinities add as they
// would afresh, and each window's error is that of a sum of its own values.
void RunningWindow::sums(const double* x, long long n, Reach reach, bool mean, bool omitNaN, double* out)
{
    if (n <= 0)
        return;
    if (mean && omitNaN) {
        // A mean omitting NaN divides by the values that are not NaN,
        // counted in the same blocks.
        const auto step = [](Counted a, double v) {
            return std::isnan(v) ? Counted{a.value + 0.0, a.count} : Counted{a.value + v, a.count + 1.0};
        };
        const auto join = [](Counted a, Counted b) { return Counted{a.value + b.value, a.count + b.count}; };
        overBlocks<Counted>(x, n, reach, Counted{}, Counted{-0.0, 0.0}, step, join,
                            [out](long long i, Counted s, long long, long long) {
                                out[i] = s.count == 0 ? kNaN : s.value / s.count;
                            });
        return;
    }
    const auto add = [](double a, double b) { return a + b; };
    if (omitNaN) {
        // Omitted NaN adds as 0.
        const auto step = [](double a, double v) { return a + (std::isnan(v) ? 0.0 : v); };
        overBlocks<double>(x, n, reach, 0.0, -0.0, step, add,
                           [out](long long i, double s, long long, long long) { out[i] = s; });
    } else if (mean) {
        overBlocks<double>(x, n, reach, 0.0, -0.0, add, add, [out](long long i, double s, long long first, long long last) {
            out[i] = s / double(last - first + 1);
        });
    } else {
        overBlocks<double>(x, n, reach, 0.0, -0.0, add, add,
                           [out](long long i, double s, long long, long long) { out[i] = s; });
    }
}

// Window extremes in the same blocks as the sums: the best from each
// element to its block's end and from its block's start, one comparison
// per window. NaN never wins a comparison; a window holding one gives NaN
// unless NaN is omitted, found by a count of NaN in the same blocks (kept
// only when the slice holds a NaN).
void RunningWindow::extremes(const double* x, long long n, Reach reach, bool maximum, bool omitNaN, double* out)
{
    if (n <= 0)
        return;
    // NaN (no value) in a running best: the other side wins.
    const auto better = [maximum](double a, double b) {
        if (std::isnan(b))
            return a;
        if (std::isnan(a))
            return b;
        return maximum ? (b > a ? b : a) : (b < a ? b : a);
    };
    if (!omitNaN && std::any_of(x, x + n, [](double v) { return std::isnan(v); })) {
        const auto step = [better](Counted a, double v) {
            return Counted{better(a.value, v), a.count + (std::isnan(v) ? 1.0 : 0.0)};
        };
        const auto join = [better](Counted a, Counted b) {
            return Counted{better(a.value, b.value), a.count + b.count};
        };
        overBlocks<Counted>(x, n, reach, Counted{kNaN, 0.0}, Counted{kNaN, 0.0}, step, join,
                            [out](long long i, Counted s, long long, long long) {
                                out[i] = s.count > 0 ? kNaN : s.value;
                            });
        return;
    }
    overBlocks<double>(x, n, reach, kNaN, kNaN, better, better,
                       [out](long long i, double s, long long, long long) { out[i] = s; });
}

Slice RunningWindow::sums(const Slice& x, Reach reach, bool mean, bool omitNaN)
{
    Slice out(x.size(), kNaN);
    sums(x.data(), static_cast<long long>(x.size()), reach, mean, omitNaN, out.data());
    return out;
}

Slice RunningWindow::extremes(const Slice& x, Reach reach, bool maximum, bool omitNaN)
{
    Slice out(x.size(), kNaN);
    extremes(x.data(), static_cast<long long>(x.size()), reach, maximum, omitNaN, out.data());
    return out;
}

namespace {

// Means of the centred windows with the running sum S (RunningSum, or
// FiniteSum for values known finite, which adds the same numbers in the
// same order without sorting out NaN and infinities).
template <class S>
void centredMeansWith(const double* x, long long n, int half, double* out)
{
    S s;
    // Both ends of the window only move forward: [lo, hi) grows to i + h + 1
    // and leaves below i - h.
    long long lo = 0;
    long long hi = 0;
    // The whole windows between the ends: one value in, one out, each step.
    const long long h = half;
    const long long firstWhole = std::min(h, n);
    const long long lastWhole = n - 1 - h;  // whole windows end here
    const double width = double(2 * h + 1);
    const auto step = [&](long long i) {
        const long long reach = std::min({h, i, n - 1 - i});
        for (; hi <= i + reach; ++hi)
            s.add(x[hi], 1);
        for (; lo < i - reach; ++lo)
            s.add(x[lo], -1);
        out[i] = s.nanCount() == 0 ? s.value() / double(2 * reach + 1) : kNaN;
    };
    long long i = 0;
    for (; i < firstWhole; ++i) {
        if (InterruptPoll::requestedEvery(i))
            return;
        step(i);
    }
    while (i <= lastWhole) {
        if (InterruptPoll::requested())
            return;
        const long long stop = std::min(lastWhole + 1, i + (1 << 14));
        if (i == h) {
            // The first whole window takes its values as the ends' steps do.
            step(i++);
            continue;
        }
        for (; i < stop; ++i) {
            s.add(x[i + h], 1);
            s.add(x[i - h - 1], -1);
            out[i] = s.nanCount() == 0 ? s.value() / width : kNaN;
        }
        hi = i + h;
        lo = i - h - 1;
    }
    for (; i < n; ++i) {
        if (InterruptPoll::requestedEvery(i))
            return;
        step(i);
    }
}

}  // namespace

void RunningWindow::centredMeans(const double* x, long long n, int half, double* out)
{
    bool finite = true;
    for (long long k = 0; k < n; ++k)
        finite &= std::isfinite(x[k]);
    if (finite)
        centredMeansWith<FiniteSum>(x, n, half, out);
    else
        centredMeansWith<RunningSum>(x, n, half, out);
}

Slice RunningWindow::medians(const Slice& x, Reach reach, bool omitNaN, bool padZeros)
{
    Slice out(x.size(), kNaN);
    medians(x.data(), static_cast<long long>(x.size()), reach, omitNaN, out.data(), padZeros);
    return out;
}

void RunningWindow::medians(const double* x, long long length, Reach reach, bool omitNaN, double* out, bool padZeros)
{
    const int n = static_cast<int>(length);
    const Reach full = reach;
    reach = clipped(reach, n);
    OrderedWindow w(x, std::size_t(n), reach.back + reach.ahead + 1);
    int nans = 0;
    const auto change = [&](int k, int sign) {
        if (std::isnan(x[k]))
            nans += sign;
        else
            w.change(k, sign);
    };
    for (int k = 0; k < std::min(reach.ahead, n); ++k)
        change(k, 1);
    for (int i = 0; i < n; ++i) {
        if (InterruptPoll::requestedEvery(i))
            break;
        if (i + reach.ahead < n)
            change(i + reach.ahead, 1);
        if (i - reach.back - 1 >= 0)
            change(i - reach.back - 1, -1);
        if (nans > 0 && !omitNaN) {
            out[i] = kNaN;
            continue;
        }
        // Positions before the start and past the end, as zeros.
        long long zeros = 0;
        if (padZeros)
            zeros = std::max(0LL, (long long)full.back - i) + std::max(0LL, (long long)i + full.ahead - (n - 1));
        out[i] = medianWithZeros(w, static_cast<int>(std::min<long long>(zeros, 1 << 30)));
    }
}
