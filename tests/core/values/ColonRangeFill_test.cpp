#include "core/ColonRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The colon operator's elements written in bulk are, bit for bit, element
// k = start + k * step of the plain rule, with an end the steps reach exact.

namespace {

struct RangeCase {
    double start;
    double step;
    double stop;
};

class ColonRangeFill : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ColonRangeFill, EveryElementIsStartPlusKSteps)
{
    const RangeCase c = GetParam();
    const long long n = static_cast<long long>(ColonRange::count(c.start, c.step, c.stop));
    ASSERT_GT(n, 0);
    std::vector<double> out(std::size_t(n), -1.0);
    ColonRange::fill(c.start, c.step, c.stop, out.data(), n);
    long long wrong = 0;
    for (long long k = 0; k + 1 < n; ++k)
        wrong += out[std::size_t(k)] != c.start + static_cast<double>(k) * c.step;
    EXPECT_EQ(wrong, 0);
    EXPECT_EQ(out.back(), ColonRange::element(c.start, c.step, c.stop, n - 1, n));
}

INSTANTIATE_TEST_SUITE_P(
    ShortAndLong, ColonRangeFill,
    ::testing::Values(RangeCase{1, 1, 1}, RangeCase{1, 1, 7}, RangeCase{1, 1, 8}, RangeCase{1, 1, 9},
                      RangeCase{0, 0.1, 0.3}, RangeCase{1, 1, 200000}, RangeCase{0.1, 0.7, 2e5 + 0.3},
                      RangeCase{-3, 1e-3, 100}, RangeCase{5, -0.37, -1e5}, RangeCase{1e15, 3, 1e15 + 3e6},
                      RangeCase{0, 1.0 / 3.0, 1500000.0 / 3.0}),
    [](const ::testing::TestParamInfo<RangeCase>& info) { return "case" + std::to_string(info.index); });

TEST(ColonRangeFill, AReachedEndIsExact)
{
    std::vector<double> out(4);
    ColonRange::fill(0, 0.1, 0.3, out.data(), 4);
    EXPECT_EQ(out[3], 0.3);
    EXPECT_EQ(out[1], 0.1);
    EXPECT_EQ(out[2], 0.2);
}

}  // namespace
