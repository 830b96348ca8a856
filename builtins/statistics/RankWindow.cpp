#include "builtins/statistics/RankWindow.h"

#include "core/InterruptPoll.h"
#include "core/InterruptibleSort.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Counts over positions 0..n-1 (a Fenwick tree) with the k-th present
// position found by descending the tree.
class PresenceTree {
public:
    explicit PresenceTree(int n) : m_counts(std::size_t(n) + 1, 0)
    {
        m_top = 1;
        while (m_top * 2 <= n)
            m_top *= 2;
    }
    void change(int position, int by)
    {
        for (int k = position + 1; k < int(m_counts.size()); k += k & -k)
            m_counts[std::size_t(k)] += by;
    }
    // The position of the k-th present one, counting from 0.
    int select(int k) const
    {
        int at = 0;
        for (int step = m_top; step > 0; step /= 2) {
            const int next = at + step;
            if (next < int(m_counts.size()) && m_counts[std::size_t(next)] <= k) {
                at = next;
                k -= m_counts[std::size_t(next)];
            }
        }
        return at;
    }

private:
    std::vector<int> m_counts;
    int m_top = 1;
};

// The window's values in order, read through the tree.
struct SortedWindow {
    const PresenceTree& tree;
    const std::vector<double>& sorted;
    double operator[](int k) const { return sorted[std::size_t(tree.select(k))]; }
};

// The median as StatisticsData::median forms it: the middle value, or the
// mean of the two middle values.
template <class At>
double middleOf(int m, const At& at)
{
    const double upper = at(m / 2);
    return m % 2 ? upper : (at(m / 2 - 1) + upper) / 2.0;
}

// The t-th smallest (from 1) of |s[k] - centre| over the m sorted values:
// the t values nearest the centre are consecutive in order, and the
// farthest of them is one of the two ends.
double nearestDeviation(const SortedWindow& s, int m, double centre, int t)
{
    int lo = 0;
    int hi = m - t;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (centre - s[mid] > s[mid + t] - centre)
            lo = mid + 1;
        else
            hi = mid;
    }
    return std::max(std::abs(s[lo] - centre), std::abs(s[lo + t - 1] - centre));
}

} // namespace

void RankWindow::deviations(const double* x, long long n, Reach reach, bool omitNaN, double* out)
{
    std::vector<int> order;
    order.reserve(std::size_t(n));
    for (int i = 0; i < int(n); ++i) {
        if (!std::isnan(x[i]))
            order.push_back(i);
    }
    InterruptibleSort::stableSort(order.begin(), order.end(), [x](int a, int b) { return x[a] < x[b]; });
    std::vector<int> rankOf(std::size_t(n), -1);
    std::vector<double> sorted(order.size());
    for (std::size_t r = 0; r < order.size(); ++r) {
        rankOf[std::size_t(order[r])] = int(r);
        sorted[r] = x[order[r]];
    }
    std::vector<int> nansBefore(std::size_t(n) + 1, 0);
    for (long long i = 0; i < n; ++i)
        nansBefore[std::size_t(i) + 1] = nansBefore[std::size_t(i)] + (std::isnan(x[i]) ? 1 : 0);

    PresenceTree tree(int(sorted.size()));
    const SortedWindow s{tree, sorted};
    const long long back = std::min<long long>(reach.back, n);
    const long long ahead = std::min<long long>(reach.ahead, n);
    long long first = 0;
    long long last = -1;
    for (long long i = 0; i < n; ++i) {
        if (InterruptPoll::requestedEvery(i, 1 << 12))
            return;
        const long long lo = std::max(0LL, i - back);
        const long long hi = std::min(n - 1, i + ahead);
        for (; last < hi; ++last) {
            if (rankOf[std::size_t(last + 1)] >= 0)
                tree.change(rankOf[std::size_t(last + 1)], 1);
        }
        for (; first < lo; ++first) {
            if (rankOf[std::size_t(first)] >= 0)
                tree.change(rankOf[std::size_t(first)], -1);
        }
        const int nans = nansBefore[std::size_t(hi) + 1] - nansBefore[std::size_t(lo)];
        const int m = int(hi - lo + 1) - nans;
        if ((nans > 0 && !omitNaN) || m == 0) {
            out[i] = kNaN;
            continue;
        }
        const double centre = middleOf(m, [&s](int k) { return s[k]; });
        // An infinite centre leaves an Inf - Inf among the deviations.
        if (!std::isfinite(centre)) {
            out[i] = kNaN;
            continue;
        }
        out[i] = middleOf(m, [&](int k) { return nearestDeviation(s, m, centre, k + 1); });
    }
}
