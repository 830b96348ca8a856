// The running-window kernels give what computing every window afresh gives
// (the definitions the moving statistics and medfilt1 had before): random
// data with NaN and infinities, windows longer than the data, even and odd
// widths, one-sided reaches, zero padding at the ends.
#include "builtins/statistics/RunningWindow.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace {

using Slice = RunningWindow::Slice;
using Reach = RunningWindow::Reach;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

enum class Kind { Sum, Mean, Max, Min, Median };

// The values of window i: NaN-free unless kept, zeros for positions
// outside the slice when padded.
std::vector<double> windowOf(const Slice& x, int i, Reach r, bool padZeros, bool* sawNaN)
{
    std::vector<double> w;
    *sawNaN = false;
    const int n = static_cast<int>(x.size());
    for (long long k = (long long)i - r.back; k <= (long long)i + r.ahead; ++k) {
        if (k < 0 || k >= n) {
            if (padZeros)
                w.push_back(0.0);
            continue;
        }
        if (std::isnan(x[std::size_t(k)]))
            *sawNaN = true;
        else
            w.push_back(x[std::size_t(k)]);
    }
    return w;
}

double reference(Kind kind, const std::vector<double>& w, bool sawNaN, bool omitNaN)
{
    if (sawNaN && !omitNaN)
        return kNaN;
    if (w.empty())
        return kind == Kind::Sum ? 0.0 : kNaN;
    switch (kind) {
    case Kind::Sum:
    case Kind::Mean: {
        double s = 0.0;
        for (double v : w)
            s += v;
        return kind == Kind::Sum ? s : s / double(w.size());
    }
    case Kind::Max: return *std::max_element(w.begin(), w.end());
    case Kind::Min: return *std::min_element(w.begin(), w.end());
    case Kind::Median: {
        std::vector<double> v = w;
        std::sort(v.begin(), v.end());
        const std::size_t m = v.size() / 2;
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
    }
    }
    return kNaN;
}

Slice run(Kind kind, const Slice& x, Reach r, bool omitNaN, bool padZeros)
{
    switch (kind) {
    case Kind::Sum: return RunningWindow::sums(x, r, false, omitNaN);
    case Kind::Mean: return RunningWindow::sums(x, r, true, omitNaN);
    case Kind::Max: return RunningWindow::extremes(x, r, true, omitNaN);
    case Kind::Min: return RunningWindow::extremes(x, r, false, omitNaN);
    case Kind::Median: return RunningWindow::medians(x, r, omitNaN, padZeros);
    }
    return {};
}

struct Shape {
    const char* name;
    int length;
    Reach reach;
    double nanShare;  // share of NaN elements
    double infShare;  // share of infinities (half of each sign)
};

inline void PrintTo(const Shape& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

std::string shapeName(const Shape& s) { return s.name; }

Slice data(const Shape& s, unsigned seed)
{
    std::mt19937 gen(seed);
    std::uniform_real_distribution<double> value(-100.0, 100.0);
    std::uniform_real_distribution<double> pick(0.0, 1.0);
    std::uniform_int_distribution<int> small(-3, 3);
    Slice x(std::size_t(s.length));
    for (double& v : x) {
        const double p = pick(gen);
        if (p < s.nanShare)
            v = kNaN;
        else if (p < s.nanShare + s.infShare)
            v = pick(gen) < 0.5 ? kInf : -kInf;
        else
            v = pick(gen) < 0.3 ? double(small(gen)) : value(gen);  // ties and exact zeros too
    }
    return x;
}

bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

class RunningWindowMatchesDefinition : public ::testing::TestWithParam<Shape> {};

TEST_P(RunningWindowMatchesDefinition, OnRandomData)
{
    const Shape& s = GetParam();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const Slice x = data(s, seed);
        for (Kind kind : {Kind::Sum, Kind::Mean, Kind::Max, Kind::Min, Kind::Median})
            for (bool omitNaN : {false, true})
                for (bool padZeros : {false, true}) {
                    if (padZeros && kind != Kind::Median)
                        continue;
                    const Slice got = run(kind, x, s.reach, omitNaN, padZeros);
                    ASSERT_EQ(got.size(), x.size());
                    for (int i = 0; i < s.length; ++i) {
                        bool sawNaN = false;
                        const std::vector<double> w = windowOf(x, i, s.reach, padZeros, &sawNaN);
                        const double want = reference(kind, w, sawNaN, omitNaN);
                        ASSERT_TRUE(same(got[std::size_t(i)], want))
                            << "kind " << int(kind) << " omit " << omitNaN << " pad " << padZeros << " seed " << seed
                            << " at " << i << ": " << got[std::size_t(i)] << " expected " << want;
                    }
                }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, RunningWindowMatchesDefinition,
    ::testing::Values(Shape{"odd_3", 200, {1, 1}, 0.0, 0.0}, Shape{"even_4", 200, {2, 1}, 0.0, 0.0},
                      Shape{"odd_51_with_nan", 400, {25, 25}, 0.05, 0.0},
                      Shape{"even_50_with_inf", 400, {25, 24}, 0.0, 0.03},
                      Shape{"nan_and_inf", 300, {4, 4}, 0.1, 0.05}, Shape{"longer_than_data", 20, {30, 30}, 0.1, 0.0},
                      Shape{"back_only", 150, {7, 0}, 0.02, 0.0}, Shape{"ahead_only", 150, {0, 9}, 0.02, 0.0},
                      Shape{"single", 1, {2, 2}, 0.0, 0.0}, Shape{"width_one", 50, {0, 0}, 0.1, 0.0},
                      // Past 256 the median counts ranks in a tree.
                      Shape{"long_median_window", 1500, {300, 299}, 0.02, 0.01},
                      Shape{"all_nan", 30, {3, 3}, 1.0, 0.0},
                      // Windows cut at both ends, and many whole blocks.
                      Shape{"back_past_data", 40, {100, 3}, 0.05, 0.02},
                      Shape{"blocks_of_201", 1005, {100, 100}, 0.01, 0.01}),
    [](const ::testing::TestParamInfo<Shape>& info) { return shapeName(info.param); });

// Sums keep full precision after large values leave the window.
TEST(RunningWindow, SumsForgetLargeValuesExactly)
{
    const Slice x{1e20, 1, 2, 3, -1e20, 4, 5};
    const Slice got = RunningWindow::sums(x, {0, 1}, false, false);
    const Slice want{1e20 + 1, 3, 5, 3 - 1e20, -1e20 + 4, 9, 5};
    for (std::size_t k = 0; k < x.size(); ++k)
        EXPECT_TRUE(same(got[k], want[k])) << k << ": " << got[k];
    EXPECT_EQ(RunningWindow::sums(x, {1, 0}, false, false)[3], 5.0);
}

// movmean(1:200000, 50000): whole numbers add exactly, so the means are
// numpy's (a cumulative sum of the integers) to the last bit.
TEST(RunningWindow, LongWindowMeansOfIntegersAreExact)
{
    Slice x(200000);
    for (std::size_t k = 0; k < x.size(); ++k)
        x[k] = double(k + 1);
    const Slice got = RunningWindow::sums(x, {25000, 24999}, true, false);
    const std::pair<int, double> want[] = {{0, 12500.5},       {1, 12501.0},       {24999, 25000.0},
                                           {25000, 25000.5},   {100000, 100000.5}, {175000, 175000.5},
                                           {175001, 175001.0}, {199999, 187500.0}};
    for (const auto& [i, mean] : want)
        EXPECT_EQ(got[std::size_t(i)], mean) << i;
}

}  // namespace
