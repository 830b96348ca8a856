// A loop over the cores whose body may throw: the exception a block throws
// on any thread (a helper's must never leave it) arrives at the caller once
// the loop has ended, and a loop that throws nothing covers every element
// once.
#include "core/ParallelElements.h"

#include <gtest/gtest.h>

#include <atomic>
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
