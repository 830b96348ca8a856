// The moving product, variance and median absolute deviation of long
// windows give what computing every window afresh gives: random data with
// ties, NaN and infinities, data far from zero, windows longer than the
// data, even and odd widths, one-sided reaches.
#include "builtins/statistics/RankWindow.h"
#include "builtins/statistics/WindowFolds.h"
#include "SampleValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using Reach = RunningWindow::Reach;
using Values = std::vector<double>;

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One generated case. The window at i runs from i - reach.back to i + reach.ahead, so its full
// width is back + ahead + 1: {2, 1} is 4 wide and {50, 50} is 101.
struct Shape {
    const char* name;
    int length;
    Reach reach;
    double nanShare;
    double infShare;
    double offset;  // added to every finite value
};

// GoogleTest finds this overload through the argument's namespace and shows the case name in
// failures instead of the struct's raw bytes.
inline void PrintTo(const Shape& c, std::ostream* os) { *os << c.name; }

Values data(const Shape& s, unsigned seed)
{
    return samplevalues::slice(s.length, seed, {s.nanShare, s.infShare, 0.5, 1.5, s.offset});
}

// The non-NaN values of window i, and whether it held a NaN.
Values windowOf(const Values& x, long long i, Reach r, bool* sawNaN)
{
    const long long n = static_cast<long long>(x.size());
    Values w;
    *sawNaN = false;
    // Both ends are clamped to the data, so edge windows are shorter. With reach {2, 2} and 200
    // values, window 0 covers 0 to 2 and window 199 covers 197 to 199. The indices are signed
    // because i - r.back goes below zero.
    for (long long k = std::max(0LL, i - r.back); k <= std::min(n - 1, i + r.ahead); ++k) {
        if (std::isnan(x[std::size_t(k)]))
            *sawNaN = true;
        else
            w.push_back(x[std::size_t(k)]);
    }
    return w;
}

// Takes a copy, so sorting leaves the caller's order alone. The input must hold at least one value
// and no NaN: v[m - 1] needs m > 0, and NaN has no place in a sort order. {1, 2, 3, 4} gives m = 2
// and (2 + 3) / 2 = 2.5.
double medianOf(Values v)
{
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
}

double madOf(const Values& w)
{
    const double c = medianOf(w);
    Values d;
    for (double v : w)
        d.push_back(std::abs(v - c));
    // An infinite median makes inf - inf, which is NaN, so this must answer before medianOf sorts
    // the distances. {1, inf, inf} ends here, while {1, 2, inf} has median 2, distances 1, 0, inf,
    // and gives 1.
    if (std::any_of(d.begin(), d.end(), [](double v) { return std::isnan(v); }))
        return kNaN;
    return medianOf(d);
}

double varianceOf(const Values& w)
{
    double mean = 0.0;
    for (double v : w)
        mean += v;
    mean /= double(w.size());
    // With one value the divisor below would be 0, so the answer is set here: 0 for a finite
    // value, NaN for an infinite one.
    if (w.size() == 1)
        return std::isfinite(mean) ? 0.0 : kNaN;
    double ss = 0.0;
    for (double v : w)
        ss += (v - mean) * (v - mean);
    // Sample variance, dividing by one less than the count: {1, 2, 3, 4} has mean 2.5, squares
    // summing to 5, and gives 5 / 3.
    return ss / double(w.size() - 1);
}

double productOf(const Values& w)
{
    double p = 1.0;
    for (double v : w)
        p *= v;
    return p;
}

// The tolerance is relative for expected values above 1 in size and absolute below. Infinities
// need their own branch: a finite result against an infinite one would otherwise compare inf <=
// inf and pass.
bool close(double got, double want, double tolerance)
{
    if (std::isnan(got) || std::isnan(want))
        return std::isnan(got) && std::isnan(want);
    if (std::isinf(got) || std::isinf(want))
        return got == want;
    return std::fabs(got - want) <= tolerance * std::max(1.0, std::fabs(want));
}

class WindowFoldsMatchDefinition : public ::testing::TestWithParam<Shape> {};

TEST_P(WindowFoldsMatchDefinition, OnRandomData)
{
    const Shape& s = GetParam();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const Values x = data(s, seed);
        const long long n = static_cast<long long>(x.size());
        for (bool omitNaN : {false, true}) {
            Values var(x.size()), sd(x.size()), prod(x.size()), mad(x.size());
            WindowFolds::variances(x.data(), n, s.reach, omitNaN, false, var.data());
            WindowFolds::variances(x.data(), n, s.reach, omitNaN, true, sd.data());
            WindowFolds::products(x.data(), n, s.reach, omitNaN, prod.data());
            RankWindow::deviations(x.data(), n, s.reach, omitNaN, mad.data());
            for (long long i = 0; i < n; ++i) {
                bool sawNaN = false;
                const Values w = windowOf(x, i, s.reach, &sawNaN);
                // The expected answer is NaN when a NaN counts, or when leaving NaN out empties
                // the window. The reference functions need at least one value, so they run only
                // when this is false.
                const bool none = (sawNaN && !omitNaN) || w.empty();
                const double v = none ? kNaN : varianceOf(w);
                const std::string at = "seed " + std::to_string(seed) + (omitNaN ? " omitnan" : "") + " window "
                                       + std::to_string(i);
                // The spread of values far from zero loses digits in any
                // order of sums; the scale is the offset's.
                const double scale = 1.0 + s.offset * s.offset;
                EXPECT_TRUE(close(var[std::size_t(i)], v, 1e-12 * scale)) << at << ": " << var[std::size_t(i)] << " vs " << v;
                // The root gets a wider tolerance because it magnifies errors near zero: an error
                // of 1e-12 in a variance of 0 becomes 1e-6 in its root.
                EXPECT_TRUE(close(sd[std::size_t(i)], std::sqrt(v), 1e-6 * scale)) << at;
                EXPECT_TRUE(close(prod[std::size_t(i)], none ? kNaN : productOf(w), 1e-12)) << at;
                // The deviations come out exactly as sorting the window gives.
                const double want = none ? kNaN : madOf(w);
                // NaN never equals itself, so an expected NaN is tested apart from the exact
                // comparison.
                EXPECT_TRUE(std::isnan(want) ? std::isnan(mad[std::size_t(i)]) : mad[std::size_t(i)] == want)
                    << at << ": " << mad[std::size_t(i)] << " vs " << want;
            }
        }
    }
}

// Shape names become part of the test names, so they must be unique and made of letters, digits or
// underscores. In LongerThanData each window covers all 90 values.
INSTANTIATE_TEST_SUITE_P(Shapes, WindowFoldsMatchDefinition,
                         ::testing::Values(Shape{"OneValue", 1, {2, 2}, 0, 0, 0}, Shape{"TwoValues", 2, {1, 0}, 0, 0, 0},
                                           Shape{"PointWindow", 40, {0, 0}, 0.1, 0.05, 0},
                                           Shape{"Odd5", 200, {2, 2}, 0, 0, 0}, Shape{"Even4", 200, {2, 1}, 0, 0, 0},
                                           Shape{"BackOnly", 150, {7, 0}, 0.05, 0, 0},
                                           Shape{"AheadOnly", 150, {0, 9}, 0.05, 0, 0},
                                           Shape{"Long101", 600, {50, 50}, 0, 0, 0},
                                           Shape{"Long100WithNaN", 600, {50, 49}, 0.05, 0, 0},
                                           Shape{"LongWithInf", 400, {40, 40}, 0.02, 0.02, 0},
                                           Shape{"LongerThanData", 90, {100, 100}, 0.03, 0, 0},
                                           Shape{"FarFromZero", 500, {30, 30}, 0, 0, 1e6},
                                           Shape{"AllNaN", 30, {40, 40}, 1.0, 0, 0}),
                         [](const ::testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// A window of a tenth of a long slice: the deviations of sampled windows
// against sorting them.
TEST(RankWindow, LongWindowsOfALongSlice)
{
    const Shape s{"Long", 200000, {10000, 9999}, 0.001, 0, 0};
    const Values x = data(s, 7);
    Values mad(x.size());
    RankWindow::deviations(x.data(), static_cast<long long>(x.size()), s.reach, true, mad.data());
    // The indices sit around the edges. Window 10000 is the first with its full back reach, 10001
    // the first to drop value 0, and 190001 the first cut short at the end, since 190001 + 9999
    // passes the last index 199999.
    for (long long i : {0LL, 1LL, 5000LL, 9999LL, 10000LL, 10001LL, 77777LL, 150000LL, 190001LL, 199999LL}) {
        bool sawNaN = false;
        EXPECT_EQ(mad[std::size_t(i)], madOf(windowOf(x, i, s.reach, &sawNaN))) << "window " << i;
    }
}

} // namespace
