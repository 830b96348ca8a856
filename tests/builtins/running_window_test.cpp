// The running-window kernels give what computing every window afresh gives
// (the definitions the moving statistics and medfilt1 had before): random
// data with NaN and infinities, windows longer than the data, even and odd
// widths, one-sided reaches, zero padding at the ends.
#include "builtins/statistics/RunningWindow.h"
#include "SampleValues.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using Slice = RunningWindow::Slice;
using Reach = RunningWindow::Reach;

// Stands for both a missing element and an undefined result. It equals nothing, itself included,
// so the checks below go through std::isnan or same() rather than ==.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Picks one pairing of a kernel call in run() with its plain definition in reference(); a new kind
// needs a branch in both, or the comparison fails.
enum class Kind { Sum, Mean, Max, Min, Median };

// The values of window i: NaN-free unless kept, zeros for positions
// outside the slice when padded.
std::vector<double> windowOf(const Slice& x, int i, Reach r, bool padZeros, bool* sawNaN)
{
    // Builds the window from scratch by walking positions i - back to i + ahead, so no state
    // carries over from one i to the next. NaN elements are only reported through sawNaN and never
    // stored, which means w can be shorter than back + 1 + ahead even away from the ends.
    // reference() relies on this, since sorting or comparing values with NaN among them would give
    // no meaningful order.
    std::vector<double> w;
    *sawNaN = false;
    const int n = static_cast<int>(x.size());
    // The position is signed and 64 bits wide because it goes below 0 near the start: i = 0 with
    // back = 100 begins at -100.
    for (long long k = (long long)i - r.back; k <= (long long)i + r.ahead; ++k) {
        if (k < 0 || k >= n) {
            // A padded zero counts as a real element. For a slice of one element and reach {2, 2},
            // padding gives five values, four of them zero, so the median is 0; without padding
            // the window is that element alone.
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

// Computes the expected value from what windowOf() collected. The order of the two early returns
// matters: a NaN that is not to be left out decides the result first, and only then does an empty
// window get its own answer.
double reference(Kind kind, const std::vector<double>& w, bool sawNaN, bool omitNaN)
{
    if (sawNaN && !omitNaN)
        return kNaN;
    // A window always covers its own position i, so w is empty here only when every element in it
    // was NaN and left out. The sum of nothing is 0, while the other kinds have no value and give
    // NaN. The return also protects the code below, which dereferences the largest element and
    // reads v[m - 1].
    if (w.empty())
        return kind == Kind::Sum ? 0.0 : kNaN;
    switch (kind) {
    case Kind::Sum:
    case Kind::Mean: {
        double s = 0.0;
        for (double v : w)
            s += v;
        // The divisor is the number of values kept, not the window's width: elements 2, NaN, 4
        // with NaN left out give 6 / 2 = 3. Infinities of opposite sign in one window make the sum
        // NaN, which same() accepts if the kernel gives NaN too.
        return kind == Kind::Sum ? s : s / double(w.size());
    }
    case Kind::Max: return *std::max_element(w.begin(), w.end());
    case Kind::Min: return *std::min_element(w.begin(), w.end());
    case Kind::Median: {
        std::vector<double> v = w;
        std::sort(v.begin(), v.end());
        const std::size_t m = v.size() / 2;
        // With an even count the median is halfway between the two middle values: for 1, 2, 4, 9,
        // m is 2 and the result is (2 + 4) / 2 = 3. With five values m is still 2, the exact
        // middle.
        return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2.0;
    }
    }
    return kNaN;
}

// Maps a kind to its kernel. Sum and mean share sums(), max and min share extremes(), and the
// third argument tells each pair apart. Only medians() takes padZeros; for the other kinds the
// flag is dropped.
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

// One set of random data and one window. The width is reach.back + 1 + reach.ahead, so {1, 1} is
// three wide, {2, 1} is four wide with the extra element behind, and {0, 0} is the element alone.
struct Shape {
    const char* name;
    int length;
    Reach reach;
    double nanShare;  // share of NaN elements
    double infShare;  // share of infinities (half of each sign)
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it the
// struct would be shown as raw bytes, pointer included.
inline void PrintTo(const Shape& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

// The name becomes part of the test's name, so it must be unique in the suite and hold only
// letters, digits and underscores.
std::string shapeName(const Shape& s) { return s.name; }

// Uses only the length and the two shares. The reach plays no part, so LongSlicesMatchDefinition
// can pass one shape and try several reaches on the same data.
Slice data(const Shape& s, unsigned seed)
{
    return samplevalues::slice(s.length, seed, {s.nanShare, s.infShare, -100.0, 100.0});
}

// Equality for results that were added up in different orders. The argument b is the expected
// value and sets the scale, so the order of arguments matters.
bool same(double a, double b)
{
    if (std::isnan(a) || std::isnan(b))
        return std::isnan(a) && std::isnan(b);
    // Infinities must match exactly, sign included. The difference of two equal infinities is NaN,
    // and the tolerance test below would reject it.
    if (std::isinf(a) || std::isinf(b))
        return a == b;
    // The tolerance is relative for large values and absolute below 1: an expected 0.001 allows
    // 1e-9, an expected 1e6 allows 1e-3.
    return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b));
}

class RunningWindowMatchesDefinition : public ::testing::TestWithParam<Shape> {};

// Compares every element of the kernel's result with the window recomputed at that place, for
// three seeds and each combination of kind and NaN handling. The first mismatch ends the test for
// that shape, and its message gives the seed and index needed to repeat it.
TEST_P(RunningWindowMatchesDefinition, OnRandomData)
{
    const Shape& s = GetParam();
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const Slice x = data(s, seed);
        for (Kind kind : {Kind::Sum, Kind::Mean, Kind::Max, Kind::Min, Kind::Median})
            for (bool omitNaN : {false, true})
                for (bool padZeros : {false, true}) {
                    // run() ignores padding for the other kinds while windowOf() would add the
                    // zeros, so the two sides would disagree at the ends.
                    if (padZeros && kind != Kind::Median)
                        continue;
                    const Slice got = run(kind, x, s.reach, omitNaN, padZeros);
                    // Must hold before the loop below, which indexes the result by positions of x.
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

// Each shape aims at a different way a window meets the data. For longer_than_data, a reach of 30
// both ways over 20 elements makes every window the whole slice, and back_past_data never drops an
// element from the front. The slice of blocks_of_201 is exactly five widths long, 5 * 201 = 1005.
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
    // Neighbours near 1e20 are 16384 apart, so 1e20 + 1 rounds to 1e20. A sum kept by adding the
    // entering element and subtracting the leaving one would then give 1e20 + 2 - 1e20 = 0 for the
    // second window, where 1 + 2 = 3 is wanted.
    const Slice x{1e20, 1, 2, 3, -1e20, 4, 5};
    const Slice got = RunningWindow::sums(x, {0, 1}, false, false);
    const Slice want{1e20 + 1, 3, 5, 3 - 1e20, -1e20 + 4, 9, 5};
    for (std::size_t k = 0; k < x.size(); ++k)
        EXPECT_TRUE(same(got[k], want[k])) << k << ": " << got[k];
    // Looking back instead of ahead, window 3 is 2 + 3, right after the window that still reached
    // no further than the 1. It has to be exactly 5, with no tolerance.
    EXPECT_EQ(RunningWindow::sums(x, {1, 0}, false, false)[3], 5.0);
}

// movmean(1:200000, 50000): whole numbers add exactly, so the means are
// numpy's (a cumulative sum of the integers) to the last bit.
TEST(RunningWindow, LongWindowMeansOfIntegersAreExact)
{
    // Even the sum of the whole slice, 200000 * 200001 / 2 = 20000100000, is far below 2^53, so
    // partial sums are exact in any order and the results can be compared with EXPECT_EQ.
    Slice x(200000);
    for (std::size_t k = 0; k < x.size(); ++k)
        x[k] = double(k + 1);
    const Slice got = RunningWindow::sums(x, {25000, 24999}, true, false);
    // The places lie where the cut at an end begins or stops. Window 0 holds 1 to 25000, mean
    // 12500.5; window 25000 is the first full one, 1 to 50000, mean 25000.5; window 175000 is the
    // last full one; window 199999 holds 175000 to 200000, mean 187500.
    const std::pair<int, double> want[] = {{0, 12500.5},       {1, 12501.0},       {24999, 25000.0},
                                           {25000, 25000.5},   {100000, 100000.5}, {175000, 175000.5},
                                           {175001, 175001.0}, {199999, 187500.0}};
    for (const auto& [i, mean] : want)
        EXPECT_EQ(got[std::size_t(i)], mean) << i;
}


// Long slices run in groups of blocks over the cores: every window as on one
// thread, whatever group or thread computes it.
enum class Data { Plain, Offset, Omitnan };

// Must stay the same formula as the one that produced the means in the table below; a change to
// the length, the constants or the NaN spacing makes those numbers stale. Element 1 is 7919 /
// 10007 = 0.7913..., element 2 is (15838 - 10007) / 10007 = 0.5826....
Slice longData(Data d)
{
    Slice x(200003);
    for (std::size_t k = 0; k < x.size(); ++k) {
        x[k] = double((k * 7919) % 10007) / 10007.0;
        if (d == Data::Offset)
            x[k] += 1e8;
        // Element 0 is a multiple of 1009 too, so the slice starts with NaN and its first window
        // of width one has nothing left to average.
        if (d == Data::Omitnan && k % 1009 == 0)
            x[k] = kNaN;
    }
    return x;
}

// The means are pairs of a zero-based index and the expected mean there; only these places are
// checked, not the whole result.
struct LongCase {
    const char* name;
    Data data;
    Reach reach;
    std::vector<std::pair<int, double>> means;
};

inline void PrintTo(const LongCase& c, std::ostream* os) { *os << c.name; }

class LongSliceMeans : public ::testing::TestWithParam<LongCase> {};

TEST_P(LongSliceMeans, MatchNumpy)
{
    const LongCase& c = GetParam();
    const Slice x = longData(c.data);
    const Slice got = RunningWindow::sums(x, c.reach, true, c.data == Data::Omitnan);
    for (const auto& [i, mean] : c.means) {
        // A NaN expectation needs its own branch, because EXPECT_NEAR fails whenever either side
        // is NaN.
        if (std::isnan(mean)) {
            EXPECT_TRUE(std::isnan(got[std::size_t(i)])) << i;
            continue;
        }
        // The tolerance scales with the mean: about 5e-13 for means near 0.5 and 1e-4 for those
        // near 1e8. An expected 0 leaves no tolerance at all.
        EXPECT_NEAR(got[std::size_t(i)], mean, 1e-12 * std::fabs(mean)) << i;
    }
}

// The indices sit at the ends, in the middle and around the first and last full window. With reach
// {25, 24}, window 25 is the first full one and 199978 the last, as 199978 + 24 = 200002. With
// 150000 both ways, windows 50002 to 150000 all hold the whole slice and share one mean. In the
// omitnan case, window 150001 loses only the NaN at 0, so its mean differs just in the last digit.
INSTANTIATE_TEST_SUITE_P(
    Windows, LongSliceMeans,
    ::testing::Values(
    // numpy: x[k] = ((k * 7919) mod 10007) / 10007 (+ 1e8; NaN where k mod 1009 == 0), n = 200003,
    // the mean of x[max(0, i - back) .. min(n - 1, i + ahead)] by np.mean / np.nanmean.
        LongCase{"width_1_plain", Data::Plain, {0, 0}, {{0, 0.0}, {1, 0.7913460577595683}, {2, 0.5826921155191366}, {100, 0.1346057759568302}, {100001, 0.39712201458978713}, {200001, 0.0028979714200059957}, {200002, 0.7942440291795743}}},
        LongCase{"odd_3_plain", Data::Plain, {1, 1}, {{0, 0.39567302887978417}, {1, 0.4580127244262349}, {2, 0.5826921155191366}, {100, 0.4679391092901635}, {100001, 0.3971220145897872}, {200000, 0.21155191366043768}, {200001, 0.33623130475333934}, {200002, 0.39857100029979015}}},
        LongCase{"even_50_plain", Data::Plain, {25, 24}, {{0, 0.4961526931148196}, {1, 0.5072103373792192}, {2, 0.5097209730966101}, {25, 0.5079784151094233}, {26, 0.5193244728689916}, {100, 0.4789327470770461}, {100001, 0.5014489857100028}, {199977, 0.4749195563105825}, {199978, 0.48626561407015084}, {200001, 0.4697082412681493}, {200002, 0.47934138410804744}}},
        LongCase{"odd_4097_plain", Data::Plain, {2048, 2048}, {{0, 0.5003934044607037}, {1, 0.5003776380923598}, {2, 0.5002601543132387}, {100, 0.5003612408494137}, {2048, 0.5002557033605888}, {2049, 0.5002910459627249}, {100001, 0.4996360492492941}, {197953, 0.4994692146056706}, {197954, 0.4995045572078066}, {200001, 0.4992322447457511}, {200002, 0.49931670573399983}}},
        LongCase{"even_50000_plain", Data::Plain, {25000, 24999}, {{0, 0.5000089657239931}, {1, 0.5000150228826461}, {2, 0.5000127340667148}, {100, 0.4999813357741214}, {25000, 0.4999709603277705}, {25001, 0.49997701808733885}, {100001, 0.49994898571000296}, {175002, 0.4999270110922354}, {175003, 0.4999330688518038}, {200001, 0.4998948420291061}, {200002, 0.499900779426003}}},
        LongCase{"longer_than_data_plain", Data::Plain, {150000, 150000}, {{0, 0.49995499680246963}, {1, 0.49995633048466187}, {2, 0.4999562731506105}, {100, 0.49994945710273486}, {50001, 0.49994900070985315}, {50002, 0.4999504721629237}, {100001, 0.4999504721629237}, {150000, 0.4999504721629237}, {150001, 0.49995297189028703}, {200001, 0.49994495659814037}, {200002, 0.49994766131957846}}},
        LongCase{"width_1_offset", Data::Offset, {0, 0}, {{0, 100000000.0}, {1, 100000000.79134606}, {2, 100000000.58269212}, {100, 100000000.13460578}, {100001, 100000000.39712201}, {200001, 100000000.00289798}, {200002, 100000000.79424404}}},
        LongCase{"odd_3_offset", Data::Offset, {1, 1}, {{0, 100000000.39567304}, {1, 100000000.45801274}, {2, 100000000.5826921}, {100, 100000000.46793912}, {100001, 100000000.39712203}, {200000, 100000000.21155192}, {200001, 100000000.3362313}, {200002, 100000000.39857101}}},
        LongCase{"even_50_offset", Data::Offset, {25, 24}, {{0, 100000000.49615268}, {1, 100000000.50721033}, {2, 100000000.50972097}, {25, 100000000.50797842}, {26, 100000000.5193245}, {100, 100000000.47893277}, {100001, 100000000.50144899}, {199977, 100000000.47491957}, {199978, 100000000.48626561}, {200001, 100000000.46970823}, {200002, 100000000.4793414}}},
        LongCase{"odd_4097_offset", Data::Offset, {2048, 2048}, {{0, 100000000.5003934}, {1, 100000000.50037764}, {2, 100000000.50026014}, {100, 100000000.50036123}, {2048, 100000000.5002557}, {2049, 100000000.50029105}, {100001, 100000000.49963605}, {197953, 100000000.4994692}, {197954, 100000000.49950457}, {200001, 100000000.49923223}, {200002, 100000000.4993167}}},
        LongCase{"even_50000_offset", Data::Offset, {25000, 24999}, {{0, 100000000.50000899}, {1, 100000000.50001504}, {2, 100000000.50001276}, {100, 100000000.49998134}, {25000, 100000000.49997096}, {25001, 100000000.49997701}, {100001, 100000000.49994898}, {175002, 100000000.49992703}, {175003, 100000000.49993306}, {200001, 100000000.49989483}, {200002, 100000000.49990079}}},
        LongCase{"longer_than_data_offset", Data::Offset, {150000, 150000}, {{0, 100000000.49995497}, {1, 100000000.49995631}, {2, 100000000.49995625}, {100, 100000000.49994944}, {50001, 100000000.49994898}, {50002, 100000000.49995047}, {100001, 100000000.49995047}, {150000, 100000000.49995047}, {150001, 100000000.49995297}, {200001, 100000000.49994497}, {200002, 100000000.49994765}}},
        LongCase{"width_1_omitnan", Data::Omitnan, {0, 0}, {{0, kNaN}, {1, 0.7913460577595683}, {2, 0.5826921155191366}, {100, 0.1346057759568302}, {100001, 0.39712201458978713}, {200001, 0.0028979714200059957}, {200002, 0.7942440291795743}}},
        LongCase{"odd_3_omitnan", Data::Omitnan, {1, 1}, {{0, 0.7913460577595683}, {1, 0.6870190866393524}, {2, 0.5826921155191366}, {100, 0.4679391092901635}, {100001, 0.3971220145897872}, {200000, 0.21155191366043768}, {200001, 0.33623130475333934}, {200002, 0.39857100029979015}}},
        LongCase{"even_50_omitnan", Data::Omitnan, {25, 24}, {{0, 0.5168257219946037}, {1, 0.5274987508743879}, {2, 0.5293256259080181}, {25, 0.5183453215402279}, {26, 0.5193244728689916}, {100, 0.4789327470770461}, {100001, 0.5014489857100028}, {199977, 0.4749195563105825}, {199978, 0.48626561407015084}, {200001, 0.4697082412681493}, {200002, 0.47934138410804744}}},
        LongCase{"odd_4097_omitnan", Data::Omitnan, {2048, 2048}, {{0, 0.500440649512106}, {1, 0.500424836957071}, {2, 0.5003071580362496}, {100, 0.5004062393975661}, {2048, 0.5002116065186433}, {2049, 0.5001247721757243}, {100001, 0.49955444089210843}, {197953, 0.4994727487484878}, {197954, 0.4995081258901813}, {200001, 0.49926662664260013}, {200002, 0.4993511869488134}}},
        LongCase{"even_50000_omitnan", Data::Omitnan, {25000, 24999}, {{0, 0.5000109092804206}, {1, 0.5000169724242357}, {2, 0.5000146812393274}, {100, 0.4999832440322681}, {25000, 0.49998072020256495}, {25001, 0.499976774480922}, {100001, 0.49995686889370233}, {175002, 0.49991903965522433}, {175003, 0.4999251034786161}, {200001, 0.49987467434764676}, {200002, 0.49988061688016344}}},
        LongCase{"longer_than_data_omitnan", Data::Omitnan, {150000, 150000}, {{0, 0.4999578378844069}, {1, 0.49995917287373065}, {2, 0.4999591154637041}, {100, 0.4999522907854813}, {50001, 0.49994913971975197}, {50002, 0.4999506126376588}, {100001, 0.4999506126376588}, {150000, 0.4999506126376588}, {150001, 0.49995061263765894}, {200001, 0.49994189202323774}, {200002, 0.4999445994135685}}}),
    [](const ::testing::TestParamInfo<LongCase>& info) { return std::string(info.param.name); });

// Short windows over a slice long enough for several threads: each window
// as computing it afresh gives, NaN and infinities included.
TEST(RunningWindow, LongSlicesMatchDefinition)
{
    // The reach here is unused; the loop supplies its own. The reaches stay short because the
    // reference walks the full window at each of the 70001 places, for 32 combinations of reach,
    // kind and NaN handling.
    const Shape s{"long", 70001, {0, 0}, 0.01, 0.01};
    const Slice x = data(s, 7);
    for (Reach r : {Reach{0, 0}, Reach{1, 1}, Reach{25, 24}, Reach{0, 40}})
        for (Kind kind : {Kind::Sum, Kind::Mean, Kind::Max, Kind::Min})
            for (bool omitNaN : {false, true}) {
                const Slice got = run(kind, x, r, omitNaN, false);
                for (int i = 0; i < s.length; ++i) {
                    bool sawNaN = false;
                    const std::vector<double> w = windowOf(x, i, r, false, &sawNaN);
                    const double want = reference(kind, w, sawNaN, omitNaN);
                    ASSERT_TRUE(same(got[std::size_t(i)], want))
                        << "kind " << int(kind) << " reach " << r.back << "," << r.ahead << " omit " << omitNaN
                        << " at " << i << ": " << got[std::size_t(i)] << " expected " << want;
                }
            }
}

}  // namespace
