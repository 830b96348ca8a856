#include "core/VectorRegisters.h"

#include <gtest/gtest.h>

namespace {

// Clearing leaves the upper halves unused and a scalar held in a register
// as it was.
TEST(VectorRegisters, ClearingLeavesTheUpperHalvesUnused)
{
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
    if (!__builtin_cpu_supports("avx"))
        GTEST_SKIP() << "no wide vector registers";
    // All ones in a whole register: its upper half is in use.
    __asm__ volatile("vcmpps $15, %%ymm1, %%ymm1, %%ymm1" ::: "xmm1");
    const bool dirtied = VectorRegisters::upperHalvesInUse();
    volatile double held = 0.1;
    double x = held * 3.0;
    VectorRegisters::clearUpperHalves();
    x += held;
    EXPECT_FALSE(VectorRegisters::upperHalvesInUse());
    EXPECT_EQ(x, 0.1 * 3.0 + 0.1);
    if (!dirtied)
        GTEST_SKIP() << "the processor does not report its register state";
#else
    VectorRegisters::clearUpperHalves();
    EXPECT_FALSE(VectorRegisters::upperHalvesInUse());
#endif
}

}  // namespace
