// One number over a block, in the caches or past them: every element of
// [begin, end) holds its bits (the sign of a zero, NaN, the infinities),
// whatever the block's alignment and length (a first element before a
// 16-byte address, an odd tail), and nothing outside it is touched. A
// matrix made of one value, large enough to be written past the caches
// over the cores, holds it everywhere.
#include "core/NVRMatrixDouble.h"
#include "core/ValueFill.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

bool sameBits(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

struct FillCase {
    long long begin;
    long long end;
    double value;
    bool stream;
};

void PrintTo(const FillCase& c, std::ostream* os)
{
    *os << "[" << c.begin << ", " << c.end << ") = " << c.value << (c.stream ? " streamed" : "");
}

class ValueFillBlocks : public ::testing::TestWithParam<FillCase> {};

TEST_P(ValueFillBlocks, WritesEveryElementOfTheBlockAndNothingElse)
{
    const FillCase c = GetParam();
    constexpr double kUntouched = 12345.0;
    std::vector<double> data(std::size_t(c.end + 3), kUntouched);
    ValueFill::write(data.data(), c.begin, c.end, c.value, c.stream);
    for (long long k = 0; k < static_cast<long long>(data.size()); ++k) {
        const bool inside = k >= c.begin && k < c.end;
        ASSERT_TRUE(sameBits(data[std::size_t(k)], inside ? c.value : kUntouched)) << "element " << k;
    }
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Blocks, ValueFillBlocks,
    ::testing::Values(FillCase{0, 0, 1.0, true}, FillCase{0, 1, 1.0, true}, FillCase{1, 2, 1.0, true},
                      FillCase{1, 4, -0.0, true}, FillCase{0, 3, 0.0, true}, FillCase{3, 1000, kNaN, true},
                      FillCase{1, 1001, -kInf, true}, FillCase{0, 65536, 1.0, true}, FillCase{7, 70001, kInf, true},
                      FillCase{0, 0, 1.0, false}, FillCase{1, 4, -0.0, false}, FillCase{3, 1000, kNaN, false},
                      FillCase{5, 65541, 2.5, false}),
    [](const ::testing::TestParamInfo<FillCase>& info) {
        return std::to_string(info.index) + "_from" + std::to_string(info.param.begin) + "_to"
               + std::to_string(info.param.end) + (info.param.stream ? "_streamed" : "_cached");
    });

TEST(ValueFillMatrix, LargeMatrixOfOneValueHoldsItEverywhere)
{
    // Past kStreamFrom elements: written past the caches over the cores.
    for (const double value : {1.0, -0.0, kNaN, -kInf, 7.25}) {
        const NVRMatrixDouble m(1449, 1451, value);
        ASSERT_GE(m.numel(), ValueFill::kStreamFrom);
        const double* data = m.eigen().data();
        for (long long k = 0; k < static_cast<long long>(m.numel()); ++k)
            ASSERT_TRUE(sameBits(data[k], value)) << value << " at " << k;
    }
}

}  // namespace
