// Sizes that cannot be held in memory are refused before anything is
// allocated, with a text that names the size.
#include "core/NVRMatrixDouble.h"

#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>
#include <string>

namespace {

long long memAvailableBytes()
{
    std::ifstream meminfo("/proc/meminfo");
    std::string key;
    long long kib = 0;
    std::string unit;
    while (meminfo >> key >> kib >> unit)
        if (key == "MemAvailable:")
            return kib * 1024;
    return -1;
}

std::string refusal(long long rows, long long cols)
{
    try {
        NVRMatrixDouble::ensureAllocatable(rows, cols);
    } catch (const std::length_error& e) {
        return e.what();
    }
    return {};
}

} // namespace

TEST(MatrixMemory, SizesBeyondMemoryAreRefusedWithAClearText)
{
    EXPECT_EQ(refusal(1000, 1000), "");
    EXPECT_EQ(refusal(0, 1LL << 40), "");
    EXPECT_EQ(refusal(1LL << 20, 1LL << 20).rfind("Matrix too large to allocate: 1048576 x 1048576", 0), 0u);
    // Twice what the system can give now: refused before anything is allocated.
    const long long available = memAvailableBytes();
    ASSERT_GT(available, 0);
    const long long rows = 2 * available / 8 / 1024 + 1;
    const std::string text = refusal(rows, 1024);
    EXPECT_EQ(text.rfind("Matrix too large to allocate: " + std::to_string(rows) + " x 1024", 0), 0u)
        << text;
    EXPECT_THROW(NVRMatrixDouble(static_cast<int>(rows), 1024), std::length_error);
}
