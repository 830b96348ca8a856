#include "builtins/statistics/LongPairwiseSum.h"

#include "builtins/statistics/PairwiseSum.h"
#include "core/ParallelElements.h"

#include <QCoreApplication>
#include <QThread>

#include <vector>

namespace {

// Subtrees of at most this many terms are summed whole (256 KB, ~20 us).
constexpr long long kSubtree = 1 << 15;
// Terms from which the subtrees go over the cores (2 MB, ~0.1 ms on one).
constexpr long long kInParallelFrom = 1 << 18;

// PairwiseSum's split: half the terms, rounded down to whole groups of 8.
long long leftHalf(long long n)
{
    const long long half = n / 2;
    return half - half % 8;
}

// The subtrees of [first, first + n) in order, as (first, length).
void collectSubtrees(long long first, long long n, std::vector<std::pair<long long, long long>>* out)
{
    if (n <= kSubtree) {
        out->emplace_back(first, n);
        return;
    }
    const long long half = leftHalf(n);
    collectSubtrees(first, half, out);
    collectSubtrees(first + half, n - half, out);
}

// The sums of the subtrees joined as the tree joins them; *next walks the
// subtrees in collectSubtrees' order.
double join(const std::vector<double>& sums, long long n, std::size_t* next)
{
    if (n <= kSubtree)
        return sums[(*next)++];
    const long long half = leftHalf(n);
    const double left = join(sums, half, next);
    return left + join(sums, n - half, next);
}

bool onWindowThread()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && QThread::currentThread() == app->thread();
}

}  // namespace

double LongPairwiseSum::of(const double* a, long long n)
{
    if (n < kInParallelFrom || !onWindowThread())
        return PairwiseSum::of(a, n);
    std::vector<std::pair<long long, long long>> subtrees;
    collectSubtrees(0, n, &subtrees);
    std::vector<double> sums(subtrees.size());
    ParallelElements::run(static_cast<long long>(subtrees.size()), 2, 1, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k) {
            const auto [first, length] = subtrees[std::size_t(k)];
            sums[std::size_t(k)] = PairwiseSum::of(a + first, length);
        }
    });
    std::size_t next = 0;
    return join(sums, n, &next);
}
