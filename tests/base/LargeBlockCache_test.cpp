// The cache of large freed blocks: which request a kept block serves, what
// the limits send back to the allocator, and that blocks are neither lost
// nor handed out twice when several threads take and give at once. The
// cache never reads a block, so most cases use addresses of a buffer as
// blocks; the process's own cache is checked with real blocks.
#include "base/LargeBlockCache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr std::size_t kMB = std::size_t(1) << 20;

// Distinct addresses standing for blocks.
char g_blocks[64];

void* block(int i)
{
    return g_blocks + i;
}

struct FitCase {
    const char* name;
    std::size_t request;
    bool served;
};

class LargeBlockCacheFit : public ::testing::TestWithParam<FitCase> {};

// A kept block of 8 MB serves requests from 7 MB (1/8 less) to 8 MB.
TEST_P(LargeBlockCacheFit, ServesOnlyRequestsItFitsClosely)
{
    LargeBlockCache cache({kMB, 64 * kMB, 4});
    void* leaving[LargeBlockCache::kMostBlocks + 1];
    ASSERT_EQ(cache.keep(block(0), 8 * kMB, leaving), 0);
    const FitCase& c = GetParam();
    EXPECT_EQ(cache.take(c.request), c.served ? block(0) : nullptr);
    EXPECT_EQ(cache.heldBlocks(), c.served ? 0 : 1);
    EXPECT_EQ(cache.heldBytes(), c.served ? 0 : 8 * kMB);
}

INSTANTIATE_TEST_SUITE_P(Requests, LargeBlockCacheFit,
                         ::testing::Values(FitCase{"SameSize", 8 * kMB, true},
                                           FitCase{"SlightlySmaller", 8 * kMB - 4096, true},
                                           FitCase{"OneEighthLess", 7 * kMB, true},
                                           FitCase{"JustUnderOneEighthLess", 7 * kMB - 1, false},
                                           FitCase{"Half", 4 * kMB, false},
                                           FitCase{"Small", 100, false},
                                           FitCase{"OneByteMore", 8 * kMB + 1, false},
                                           FitCase{"Double", 16 * kMB, false}),
                         [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

TEST(LargeBlockCache, TakesTheSmallestBlockThatFits)
{
    LargeBlockCache cache({kMB, 64 * kMB, 4});
    void* leaving[LargeBlockCache::kMostBlocks + 1];
    ASSERT_EQ(cache.keep(block(0), 9 * kMB, leaving), 0);
    ASSERT_EQ(cache.keep(block(1), 8 * kMB, leaving), 0);
    ASSERT_EQ(cache.keep(block(2), 20 * kMB, leaving), 0);
    EXPECT_EQ(cache.take(8 * kMB), block(1));
    EXPECT_EQ(cache.take(8 * kMB), block(0));
    EXPECT_EQ(cache.take(8 * kMB), nullptr);
    EXPECT_EQ(cache.take(19 * kMB), block(2));
    EXPECT_EQ(cache.heldBlocks(), 0);
}

TEST(LargeBlockCache, SmallOrOverBudgetBlocksGoStraightBack)
{
    LargeBlockCache cache({kMB, 16 * kMB, 4});
    void* leaving[LargeBlockCache::kMostBlocks + 1];
    ASSERT_EQ(cache.keep(block(0), kMB - 1, leaving), 1);
    EXPECT_EQ(leaving[0], block(0));
    ASSERT_EQ(cache.keep(block(1), 17 * kMB, leaving), 1);
    EXPECT_EQ(leaving[0], block(1));
    EXPECT_EQ(cache.heldBlocks(), 0);

    LargeBlockCache none({kMB, 16 * kMB, 0});
    ASSERT_EQ(none.keep(block(2), 2 * kMB, leaving), 1);
    EXPECT_EQ(leaving[0], block(2));
}

// The oldest blocks leave until the new one fits the budget.
TEST(LargeBlockCache, TheBudgetEvictsTheOldest)
{
    LargeBlockCache cache({kMB, 20 * kMB, 4});
    void* leaving[LargeBlockCache::kMostBlocks + 1];
    ASSERT_EQ(cache.keep(block(0), 8 * kMB, leaving), 0);
    ASSERT_EQ(cache.keep(block(1), 8 * kMB, leaving), 0);
    ASSERT_EQ(cache.keep(block(2), 8 * kMB, leaving), 1);
    EXPECT_EQ(leaving[0], block(0));
    EXPECT_EQ(cache.heldBytes(), 16 * kMB);
    ASSERT_EQ(cache.keep(block(3), 19 * kMB, leaving), 2);
    EXPECT_EQ(leaving[0], block(1));
    EXPECT_EQ(leaving[1], block(2));
    EXPECT_EQ(cache.heldBytes(), 19 * kMB);
    EXPECT_EQ(cache.heldBlocks(), 1);
}

TEST(LargeBlockCache, TheBlockCountEvictsTheOldest)
{
    LargeBlockCache cache({kMB, 64 * kMB, 2});
    void* leaving[LargeBlockCache::kMostBlocks + 1];
    ASSERT_EQ(cache.keep(block(0), 2 * kMB, leaving), 0);
    ASSERT_EQ(cache.keep(block(1), 3 * kMB, leaving), 0);
    ASSERT_EQ(cache.keep(block(2), 4 * kMB, leaving), 1);
    EXPECT_EQ(leaving[0], block(0));
    EXPECT_EQ(cache.heldBlocks(), 2);
    EXPECT_EQ(cache.heldBytes(), 7 * kMB);

    void* drained[LargeBlockCache::kMostBlocks];
    ASSERT_EQ(cache.drain(drained), 2);
    EXPECT_EQ(std::set<void*>(drained, drained + 2), (std::set<void*>{block(1), block(2)}));
    EXPECT_EQ(cache.heldBlocks(), 0);
    EXPECT_EQ(cache.heldBytes(), 0u);
}

// Threads take blocks (or make new ones), hold them, and give them back;
// every block is held by one owner at a time and ends either given back
// to the allocator or in the cache, once.
TEST(LargeBlockCache, ThreadsNeitherLoseNorShareBlocks)
{
    constexpr int kThreads = 8;
    constexpr int kRounds = 4000;
    constexpr int kMostMade = kThreads * kRounds;
    LargeBlockCache cache({kMB, 40 * kMB, 4});
    // Block k is the address space.data() + k; its size is fixed by k.
    static std::vector<char> space(std::size_t(kMostMade) + 1);
    auto sizeOf = [](std::size_t k) { return (4 + k % 4) * kMB; };
    std::vector<std::atomic<int>> owners(kMostMade);
    std::vector<std::atomic<int>> givenBack(kMostMade);
    std::atomic<int> made{0};
    std::atomic<int> faults{0};
    auto indexOf = [&](void* b) { return std::size_t(static_cast<char*>(b) - space.data()); };
    auto giveBack = [&](void* const* leaving, int count) {
        for (int i = 0; i < count; ++i) {
            const std::size_t k = indexOf(leaving[i]);
            faults += owners[k].load() != 0;
            faults += givenBack[k].fetch_add(1) != 0;
        }
    };
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            void* leaving[LargeBlockCache::kMostBlocks + 1];
            for (int r = 0; r < kRounds; ++r) {
                const std::size_t request = (4 + std::size_t(t + r) % 4) * kMB;
                void* b = cache.take(request);
                const bool kept = b != nullptr;
                if (!kept)
                    b = space.data() + made.fetch_add(1);
                const std::size_t k = indexOf(b);
                faults += owners[k].exchange(t + 1) != 0;
                faults += givenBack[k].load() != 0;
                faults += kept && (sizeOf(k) < request || request < sizeOf(k) - sizeOf(k) / 8);
                owners[k] = 0;
                giveBack(leaving, cache.keep(b, sizeOf(k), leaving));
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    void* drained[LargeBlockCache::kMostBlocks];
    const int kept = cache.drain(drained);
    giveBack(drained, kept);
    EXPECT_EQ(faults.load(), 0);
    int total = 0;
    for (int k = 0; k < made.load(); ++k)
        total += givenBack[std::size_t(k)].load();
    EXPECT_EQ(total, made.load());
    EXPECT_LE(kept, 4);
}

// The process's malloc and free: a freed large block serves the next
// request of its size, a small one is not kept, and a request the system
// cannot meet gives back what the cache holds before it fails.
TEST(LargeBlockCache, TheProcessReusesALargeFreedBlock)
{
    if (!LargeBlockCache::servesMalloc())
        GTEST_SKIP() << "malloc is the system's here";
    LargeBlockCache::releaseProcessBlocks();
    const std::size_t bytes = 40 * kMB + 24;
    void* first = std::malloc(bytes);
    ASSERT_NE(first, nullptr);
    std::memset(first, 0x5a, bytes);
    std::free(first);
    EXPECT_GE(LargeBlockCache::processHeldBytes(), bytes);
    void* second = std::malloc(bytes - kMB);
    EXPECT_EQ(second, first);
    std::free(second);

    void* small = std::malloc(LargeBlockCache::kProcessSmallest / 2);
    ASSERT_NE(small, nullptr);
    const std::size_t held = LargeBlockCache::processHeldBytes();
    std::free(small);
    EXPECT_EQ(LargeBlockCache::processHeldBytes(), held);

    volatile std::size_t impossible = std::size_t(1) << 62;
    void* volatile none = std::malloc(impossible);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(LargeBlockCache::processHeldBytes(), 0u);
}

} // namespace
