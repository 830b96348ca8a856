#include "core/InterruptibleSort.h"
#include "core/NVRExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

// Ctrl+C reaches a run of short sorts (one per column of a matrix) as soon
// as it reaches one long sort: the comparisons of every sort count toward
// the next poll.
namespace {

std::vector<std::vector<double>> columns(int count, int length)
{
    std::mt19937 g(5);
    std::uniform_real_distribution<double> u;
    std::vector<std::vector<double>> out(std::size_t(count), std::vector<double>(std::size_t(length), 0.0));
    for (auto& c : out)
        for (double& x : c)
            x = u(g);
    return out;
}

// Sorts the columns one after another until Ctrl+C stops one; returns how
// many were sorted whole.
template <class SortOne>
int sortedBeforeTheKey(std::vector<std::vector<double>>& cols, SortOne sortOne)
{
    NVRExpressionEvaluator::requestInterrupt();
    int done = 0;
    try {
        for (auto& c : cols) {
            sortOne(c);
            ++done;
        }
    } catch (const InterruptPoll::Stopped&) {
    }
    NVRExpressionEvaluator::clearInterrupt();
    return done;
}

TEST(InterruptibleSort, ShortSortsInARowSeeTheKey)
{
    // 4096 columns of 4096 values: about 50,000 comparisons each, so a poll
    // every 2^18 comparisons comes within a handful of columns.
    auto cols = columns(4096, 4096);
    EXPECT_LT(sortedBeforeTheKey(cols, [](std::vector<double>& c) { InterruptibleSort::sort(c.begin(), c.end()); }), 64);
    auto keyed = columns(4096, 4096);
    EXPECT_LT(sortedBeforeTheKey(keyed,
                                 [](std::vector<double>& c) {
                                     InterruptibleSort::sort(c.begin(), c.end(),
                                                             [](double a, double b) { return a > b; });
                                 }),
              64);
    auto stable = columns(4096, 4096);
    EXPECT_LT(sortedBeforeTheKey(stable, [](std::vector<double>& c) { InterruptibleSort::stableSort(c.begin(), c.end()); }),
              64);
}

TEST(InterruptibleSort, SortsAsTheStandardSorts)
{
    auto cols = columns(3, 1000);
    for (auto& c : cols) {
        auto expected = c;
        std::sort(expected.begin(), expected.end());
        auto got = c;
        InterruptibleSort::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected);
        got = c;
        InterruptibleSort::stableSort(got.begin(), got.end());
        EXPECT_EQ(got, expected);
        got = c;
        InterruptibleSort::nthElement(got.begin(), got.begin() + 500, got.end());
        EXPECT_EQ(got[500], expected[500]);
    }
}

}  // namespace
