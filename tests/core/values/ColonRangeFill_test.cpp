#include "core/ColonRange.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

// The colon operator's elements written in bulk are, bit for bit, those of
// the symmetric rule: the first half start + k*step, the second half
// last - (n - 1 - k)*step back from the last element (an end the steps
// reach exact), the middle of an even number of steps the ends' mean.

namespace {

struct RangeCase {
    double start;
    double step;
    double stop;
};

class ColonRangeFill : public ::testing::TestWithParam<RangeCase> {};

TEST_P(ColonRangeFill, FirstHalfFromTheStartSecondHalfFromTheEnd)
{
    const RangeCase c = GetParam();
    const long long n = static_cast<long long>(ColonRange::count(c.start, c.step, c.stop));
    ASSERT_GT(n, 0);
    std::vector<double> out(std::size_t(n), -1.0);
    ColonRange::fill(c.start, c.step, c.stop, out.data(), n);
    const double last = ColonRange::element(c.start, c.step, c.stop, n - 1, n);
    const long long steps = n - 1;
    long long wrong = 0;
    for (long long k = 0; k < n; ++k) {
        double want = (c.start + last) / 2.0;
        if (2 * k < steps || steps == 0)
            want = c.start + static_cast<double>(k) * c.step;
        else if (2 * k > steps)
            want = last - static_cast<double>(steps - k) * c.step;
        wrong += out[std::size_t(k)] != want;
        wrong += ColonRange::element(c.start, c.step, c.stop, k, n) != want;
    }
    EXPECT_EQ(wrong, 0);
}

TEST(ColonRangeFill, TheSecondHalfCountsBackFromTheEnd)
{
    // 0:0.1:20 holds 20 - 97*0.1 at 104, not 103*0.1.
    const long long n = static_cast<long long>(ColonRange::count(0, 0.1, 20));
    ASSERT_EQ(n, 201);
    std::vector<double> out(static_cast<std::size_t>(n));
    ColonRange::fill(0, 0.1, 20, out.data(), n);
    EXPECT_EQ(out[103], 10.299999999999999);
    EXPECT_EQ(std::trunc(10 * out[103] + 1), 103.0);
    EXPECT_EQ(out[100], 10.0);
    EXPECT_EQ(out[200], 20.0);
    EXPECT_EQ(out[1], 0.1);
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
    // The second half is counted back from the exact end.
    EXPECT_EQ(out[2], 0.3 - 0.1);
}

}  // namespace
