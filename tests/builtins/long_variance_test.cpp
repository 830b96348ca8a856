#include "builtins/statistics/StatisticsData.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <gtest/gtest.h>

#include <Eigen/Dense>

#include <cstring>
#include <random>
#include <string>
#include <vector>

// The variance of a long contiguous slice is summed in stretches so that
// Ctrl+C is polled, and must keep the bits of the one Eigen sum it
// replaced: lengths around the packet boundaries, at an aligned and a
// misaligned start.

namespace {

using View = StatisticsData::View;

struct LongSlice {
    long long n;
    int offset;  // elements past an aligned start
};

std::string caseName(const testing::TestParamInfo<LongSlice>& info)
{
    return "n" + std::to_string(info.param.n) + "_offset" + std::to_string(info.param.offset);
}

class LongVariance : public testing::TestWithParam<LongSlice> {};

TEST_P(LongVariance, KeepsTheBitsOfEigensSum)
{
    const LongSlice c = GetParam();
    std::mt19937_64 engine(static_cast<unsigned>(c.n + c.offset));
    std::uniform_real_distribution<double> uniform(-3.0, 5.0);
    std::vector<double> storage(std::size_t(c.n + 8));
    for (double& x : storage)
        x = uniform(engine);
    const double* data = storage.data() + c.offset;
    const View v{data, int(c.n), 1};
    const double m = StatisticsData::mean(v);
    const double ss = (Eigen::Map<const Eigen::ArrayXd>(data, c.n) - m).square().sum();
    for (int normalisation : {0, 1}) {
        const double expected = ss / (normalisation == 1 ? double(c.n) : double(c.n - 1));
        const double got = StatisticsData::variance(v, normalisation);
        EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " vs " << expected;
    }
}

INSTANTIATE_TEST_SUITE_P(Lengths, LongVariance,
                         testing::Values(LongSlice{1 << 20, 0}, LongSlice{1 << 20, 1}, LongSlice{(1 << 20) + 1, 0},
                                         LongSlice{(1 << 20) + 3, 1}, LongSlice{(1 << 20) + 5, 3},
                                         LongSlice{3000017, 0}, LongSlice{3000017, 1}, LongSlice{3000018, 2}),
                         caseName);

TEST(LongVarianceInterrupt, CtrlCStopsALongSlice)
{
    const std::vector<double> x(std::size_t(1) << 23, 0.5);
    NVRExpressionEvaluator::requestInterrupt();
    EXPECT_THROW(StatisticsData::variance(View{x.data(), int(x.size()), 1}, 0), InterruptPoll::Stopped);
    // A long strided slice too (every other element).
    EXPECT_THROW(StatisticsData::variance(View{x.data(), int(x.size() / 2), 2}, 0), InterruptPoll::Stopped);
    NVRExpressionEvaluator::clearInterrupt();
}

}  // namespace
