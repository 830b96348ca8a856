// A loop over the cores whose body may throw: the exception a block throws
// on any thread (a helper's must never leave it) arrives at the caller once
// the loop has ended, and a loop that throws nothing covers every element
// once, whatever the loop's length against its blocks and the cores'
// shares it is cut into.
#include "core/ParallelElements.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <ostream>
#include <string>
#include <stdexcept>
#include <vector>

namespace {

TEST(ParallelElements, CarriedLoopCoversEveryElementOnce)
{
    constexpr long long n = 1 << 20;
    std::vector<std::atomic<int>> seen(n);
    ParallelElements::runCarrying(n, 2, 1024, [&](long long from, long long to) {
        for (long long k = from; k < to; ++k)
            seen[std::size_t(k)].fetch_add(1);
    });
    for (long long k = 0; k < n; ++k)
        ASSERT_EQ(seen[std::size_t(k)].load(), 1) << k;
}

struct CutCase {
    long long n;
    long long parallelFrom;
    long long block;
};

void PrintTo(const CutCase& c, std::ostream* os)
{
    *os << "n" << c.n << "_from" << c.parallelFrom << "_block" << c.block;
}

class ParallelElementsCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(ParallelElementsCut, CoversEveryElementOnceInBlocksWithinTheLoop)
{
    const CutCase c = GetParam();
    std::vector<std::atomic<int>> seen(std::size_t(std::max(1LL, c.n)));
    std::atomic<bool> outside{false};
    ParallelElements::run(c.n, c.parallelFrom, c.block, [&](long long from, long long to) {
        if (from < 0 || to > c.n || from >= to)
            outside.store(true);
        for (long long k = std::max(0LL, from); k < std::min(c.n, to); ++k)
            seen[std::size_t(k)].fetch_add(1);
    });
    EXPECT_FALSE(outside.load());
    for (long long k = 0; k < c.n; ++k)
        ASSERT_EQ(seen[std::size_t(k)].load(), 1) << k;
}

INSTANTIATE_TEST_SUITE_P(
    Lengths, ParallelElementsCut,
    ::testing::Values(CutCase{0, 1, 64}, CutCase{1, 1, 1}, CutCase{7, 1, 1}, CutCase{17, 1, 1}, CutCase{17, 1, 2},
                      CutCase{100, 1, 3}, CutCase{1000, 1, 64}, CutCase{4097, 1, 8192}, CutCase{4097, 1, 16},
                      CutCase{(1 << 20) + 3, 1 << 18, 8192}, CutCase{(1 << 20) + 3, 1LL << 40, 8192},
                      CutCase{999999, 1 << 18, 1 << 16}),
    [](const ::testing::TestParamInfo<CutCase>& info) {
        return "n" + std::to_string(info.param.n) + "_from" + std::to_string(info.param.parallelFrom) + "_block"
               + std::to_string(info.param.block);
    });

TEST(ParallelElements, ExceptionOfAnyBlockArrivesAtTheCaller)
{
    // One block in the middle, the last one, and every block throw in turn.
    for (const long long failing : {5000LL, 99999LL, -1LL}) {
        std::atomic<long long> ran{0};
        try {
            ParallelElements::runCarrying(100000, 2, 64, [&](long long from, long long to) {
                ran += to - from;
                if (failing < 0 || (from <= failing && failing < to))
                    throw std::runtime_error("block failed");
            });
            ADD_FAILURE() << "nothing thrown for " << failing;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "block failed");
        }
        EXPECT_GT(ran.load(), 0);
    }
}

}  // namespace
