#include "builtins/statistics/RunningWindow.h"

#include "core/InterruptPoll.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <numeric>

using Slice = RunningWindow::Slice;
using Reach = RunningWindow::Reach;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// A window longer than the slice reaches no further than its ends.
Reach clipped(Reach r, int n)
{
    return {std::min(r.back, n), std::min(r.ahead, n)};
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

// The order statistics of a window whose values come and go, for medians.
// Short windows keep a sorted array; long ones count ranks in a Fenwick tree
// over the slice's sorted values.
class OrderedWindow {
public:
    OrderedWindow(const Slice& x, int width) : m_x(x), m_short(width <= 256)
    {
        if (m_short) {
            m_sorted.reserve(std::size_t(width) + 1);
            return;
        }
        const std::size_t n = x.size();
        std::vector<int> order(n);
        std::iota(order.begin(), order.end(), 0);
        std::sort(order.begin(), order.end(), [&x](int a, int b) {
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
        const double v = m_x[std::size_t(i)];
        m_count += sign;
        if (m_short) {
            if (sign > 0)
                m_sorted.insert(std::upper_bound(m_sorted.begin(), m_sorted.end(), v), v);
            else
                m_sorted.erase(std::lower_bound(m_sorted.begin(), m_sorted.end(), v));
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
    const Slice& m_x;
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
Slice RunningWindow::sums(const Slice& x, Reach reach, bool mean, bool omitNaN)
{
    const long long n = static_cast<long long>(x.size());
    reach = clipped(reach, static_cast<int>(n));
    Slice out(x.size(), kNaN);
    if (n == 0)
        return out;
    const long long width = std::min<long long>((long long)reach.back + reach.ahead + 1, n);
    // Every place is written before it is read: no zeros to fill first.
    const std::unique_ptr<double[]> heads(new double[std::size_t(n)]);
    const std::unique_ptr<double[]> tails(new double[std::size_t(n)]);
    bool anyNaN = false;
    long long work = 0;
    for (long long start = 0; start < n; start += width) {
        if (InterruptPoll::requestedAfter(&work, width))
            return out;
        const long long end = std::min(start + width, n);
        double head = 0.0;
        double tail = 0.0;
        // Both sums at once: neither waits on the other's additions.
        for (long long k = start, j = end - 1; k < end; ++k, --j) {
            const double v = x[std::size_t(k)];
            const double w = x[std::size_t(j)];
            anyNaN = anyNaN || std::isnan(v);
            // Omitted NaN adds as 0.
            head += omitNaN && std::isnan(v) ? 0.0 : v;
            tail += omitNaN && std::isnan(w) ? 0.0 : w;
            heads[std::size_t(k)] = head;
            tails[std::size_t(j)] = tail;
        }
    }
    // A mean omitting NaN divides by the values that are not NaN.
    std::vector<long long> counted;
    if (omitNaN && anyNaN && mean) {
        counted.assign(x.size() + 1, 0);
        for (long long k = 0; k < n; ++k)
            counted[std::size_t(k) + 1] = counted[std::size_t(k)] + (std::isnan(x[std::size_t(k)]) ? 0 : 1);
    }
    long long blockOfFirst = 0;
    for (long long i = 0; i < n; ++i) {
        const long long first = std::max<long long>(0, i - reach.back);
        const long long last = std::min<long long>(n - 1, i + reach.ahead);
        while (first >= blockOfFirst + width)
            blockOfFirst += width;
        double s = 0.0;
        if (last >= blockOfFirst + width)
            s = tails[std::size_t(first)] + heads[std::size_t(last)];
        else if (first == blockOfFirst)
            s = heads[std::size_t(last)];
        else
            s = tails[std::size_t(first)];  // a window cut by the slice's end
        if (!mean) {
            out[std::size_t(i)] = s;
            continue;
        }
        const long long count =
            counted.empty() ? last - first + 1 : counted[std::size_t(last) + 1] - counted[std::size_t(first)];
        out[std::size_t(i)] = count == 0 ? kNaN : s / double(count);
    }
    return out;
}

// Window extremes in the same blocks as the sums: the best from each
// element to its block's end and from its block's start, one comparison
// per window. NaN never wins a comparison; a window holding one gives NaN
// unless NaN is omitted, found by a count of the NaN seen so far.
Slice RunningWindow::extremes(const Slice& x, Reach reach, bool maximum, bool omitNaN)
{
    const long long n = static_cast<long long>(x.size());
    reach = clipped(reach, static_cast<int>(n));
    Slice out(x.size(), kNaN);
    if (n == 0)
        return out;
    const long long width = std::min<long long>((long long)reach.back + reach.ahead + 1, n);
    // NaN (no value) in a running best: the other side wins.
    const auto better = [maximum](double a, double b) {
        if (std::isnan(b))
            return a;
        if (std::isnan(a))
            return b;
        return maximum ? (b > a ? b : a) : (b < a ? b : a);
    };
    // Every place is written before it is read: no zeros to fill first.
    const std::unique_ptr<double[]> heads(new double[std::size_t(n)]);
    const std::unique_ptr<double[]> tails(new double[std::size_t(n)]);
    const std::unique_ptr<long long[]> nans(new long long[std::size_t(n) + 1]);
    nans[0] = 0;
    long long work = 0;
    for (long long start = 0; start < n; start += width) {
        if (InterruptPoll::requestedAfter(&work, width))
            return out;
        const long long end = std::min(start + width, n);
        double head = kNaN;
        double tail = kNaN;
        for (long long k = start, j = end - 1; k < end; ++k, --j) {
            head = better(head, x[std::size_t(k)]);
            tail = better(tail, x[std::size_t(j)]);
            heads[std::size_t(k)] = head;
            tails[std::size_t(j)] = tail;
            nans[std::size_t(k) + 1] = nans[std::size_t(k)] + (std::isnan(x[std::size_t(k)]) ? 1 : 0);
        }
    }
    long long blockOfFirst = 0;
    for (long long i = 0; i < n; ++i) {
        const long long first = std::max<long long>(0, i - reach.back);
        const long long last = std::min<long long>(n - 1, i + reach.ahead);
        while (first >= blockOfFirst + width)
            blockOfFirst += width;
        if (!omitNaN && nans[std::size_t(last) + 1] != nans[std::size_t(first)])
            continue;  // stays NaN
        if (last >= blockOfFirst + width)
            out[std::size_t(i)] = better(tails[std::size_t(first)], heads[std::size_t(last)]);
        else if (first == blockOfFirst)
            out[std::size_t(i)] = heads[std::size_t(last)];
        else
            out[std::size_t(i)] = tails[std::size_t(first)];
    }
    return out;
}

Slice RunningWindow::centredMeans(const Slice& x, int half)
{
    const int n = static_cast<int>(x.size());
    Slice out(x.size(), kNaN);
    RunningSum s;
    // Both ends of the window only move forward: [lo, hi) grows to i + h + 1
    // and leaves below i - h.
    int lo = 0;
    int hi = 0;
    for (int i = 0; i < n; ++i) {
        if (InterruptPoll::requestedEvery(i))
            break;
        const int h = std::min({half, i, n - 1 - i});
        for (; hi <= i + h; ++hi)
            s.add(x[std::size_t(hi)], 1);
        for (; lo < i - h; ++lo)
            s.add(x[std::size_t(lo)], -1);
        if (s.nanCount() == 0)
            out[std::size_t(i)] = s.value() / (2 * h + 1);
    }
    return out;
}

Slice RunningWindow::medians(const Slice& x, Reach reach, bool omitNaN, bool padZeros)
{
    const int n = static_cast<int>(x.size());
    const Reach full = reach;
    reach = clipped(reach, n);
    Slice out(x.size(), kNaN);
    OrderedWindow w(x, reach.back + reach.ahead + 1);
    int nans = 0;
    const auto change = [&](int k, int sign) {
        if (std::isnan(x[std::size_t(k)]))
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
        if (nans > 0 && !omitNaN)
            continue;
        // Positions before the start and past the end, as zeros.
        long long zeros = 0;
        if (padZeros)
            zeros = std::max(0LL, (long long)full.back - i) + std::max(0LL, (long long)i + full.ahead - (n - 1));
        out[std::size_t(i)] = medianWithZeros(w, static_cast<int>(std::min<long long>(zeros, 1 << 30)));
    }
    return out;
}
