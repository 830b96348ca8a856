/*
 * Checks the gamma, error, beta and Bessel functions along two paths. The two tables hold typed
 * expressions for the macros from BuiltinCaseTables.h, so they also cover argument handling:
 * matrices, a scalar paired with a matrix, wrong argument counts and sizes that do not fit. The
 * tests after them call SpecialFunctions directly with plain doubles, which lets a bound follow
 * the size of the expected value and lets the sign of a zero be checked. For the inverse error
 * functions, fixed rows pin the accuracy, a second test pins the ends of the domain, and a sorted
 * grid leads the answers back through the standard library's erfc and erf. These direct tests
 * share no state.
 */
#include "BuiltinCaseTables.h"

#include "builtins/special/SpecialFunctions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

// Expected values from scipy.special (gamma, gammaln, erf, erfc, erfinv,
// erfcinv, beta, jv, yv, iv, kv) under /usr/bin/python3. scipy answers
// with NaN where the value is complex (negative x of Y and K, of J and I
// with a non-integer order).

namespace {

using builtincases::ErrorCase;
using builtincases::kInf;
using builtincases::kNaN;
using builtincases::ValueCase;

// Several tiny or huge results appear twice, plain and scaled: erfc(5) is about 1.5e-12, and 1e12
// * erfc(5) brings it near 1, where a tolerance of 1e-13 tests the digits whether it is read as
// absolute or relative. Keep the scaled row when changing the plain one. The -0.0 expected of
// erfcinv(1) fits with the test further down, which wants a positive zero there, only while the
// table compares zeros by value.
NVR_VALUE_TABLE(SpecialFunctionValues,
    ValueCase{"gamma(5)", {{24.0}}, 1e-13},
    ValueCase{"gamma(0.5)", {{1.7724538509055159}}, 1e-13},
    ValueCase{"gamma(-2.5)", {{-0.9453087204829419}}, 1e-13},
    ValueCase{"gamma([0 -1 -2])", {{kInf, kInf, kInf}}, 1e-13},
    ValueCase{"gamma(172)", {{kInf}}, 1e-13},
    ValueCase{"gamma(171.5)", {{9.483367566824803e+307}}, 1e-13},
    ValueCase{"gamma([1.5; NaN])", {{0.8862269254527579}, {kNaN}}, 1e-13},
    ValueCase{"gammaln([0.5 10 1000])", {{0.5723649429247, 12.801827480081469, 5905.220423209181}}, 1e-13},
    ValueCase{"gammaln(-0.5)", {{1.2655121234846454}}, 1e-13},
    ValueCase{"gammaln(0)", {{kInf}}, 1e-13},
    ValueCase{"erf(0.5)", {{0.5204998778130465}}, 1e-13},
    ValueCase{"erf([-1 0 2])", {{-0.8427007929497148, 0.0, 0.9953222650189527}}, 1e-13},
    ValueCase{"erfc(5)", {{1.5374597944280347e-12}}, 1e-13},
    ValueCase{"erfc([-1; 0.3])", {{1.8427007929497148}, {0.6713732405408726}}, 1e-13},
    ValueCase{"erfinv([-0.9 0 0.5 0.999999])", {{-1.1630871536766743, 0.0, 0.4769362762044699, 3.458910737275499}}, 1e-13},
    ValueCase{"erfinv(1e-10)", {{8.862269254527581e-11}}, 1e-13},
    ValueCase{"erfinv([1 -1 1.5])", {{kInf, -kInf, kNaN}}, 1e-13},
    ValueCase{"erfcinv([1e-300 1e-20 0.01 1 1.7])", {{26.209469960516124, 6.601580622355143, 1.8213863677184499, -0.0, -0.7328690779592171}}, 1e-13},
    ValueCase{"erfcinv([0 2 -1])", {{kInf, -kInf, kNaN}}, 1e-13},
    ValueCase{"1e10 * erfinv(1e-10)", {{0.886226925452758}}, 1e-13},
    ValueCase{"1e12 * erfc(5)", {{1.5374597944280348}}, 1e-13},
    ValueCase{"beta(2, 3)", {{0.08333333333333333}}, 1e-13},
    ValueCase{"beta([0.5 1 300], 400)", {{0.08865039145718753, 0.002499999999999754, 4.7201161088326125e-209}}, 1e-13},
    ValueCase{"beta(-0.5, 1)", {{-1.9999999999999998}}, 1e-13},
    ValueCase{"beta(0, 1)", {{kInf}}, 1e-13},
    ValueCase{"1e209 * beta(300, 400)", {{4.720116108832613}}, 1e-12},
    ValueCase{"besselj(0, [0 0.5 1 2.5 10])", {{1.0, 0.938469807240813, 0.7651976865579666, -0.04838377646819789, -0.24593576445134824}}, 1e-13},
    ValueCase{"besselj(1.5, 2)", {{0.49129377868716273}}, 1e-13},
    ValueCase{"besselj([0 1 2 3], 1)", {{0.7651976865579666, 0.44005058574493355, 0.1149034849319005, 0.019563353982668414}}, 1e-13},
    ValueCase{"besselj(-2.5, 2)", {{0.8282206324443036}}, 1e-13},
    ValueCase{"besselj(2, [-1 NaN])", {{0.1149034849319005, kNaN}}, 1e-13},
    ValueCase{"bessely(0, [0 0.5 1 2.5 10])", {{-kInf, -0.44451873350670656, 0.088256964215677, 0.4980703596152321, 0.05567116728359938}}, 1e-13},
    ValueCase{"bessely(1.5, 2)", {{-0.3956232813587034}}, 1e-13},
    ValueCase{"bessely([0 1 2 3], 1)", {{0.088256964215677, -0.7812128213002889, -1.6506826068162548, -5.821517605964731}}, 1e-13},
    ValueCase{"bessely(-2.5, 2)", {{0.22392453146891597}}, 1e-13},
    ValueCase{"bessely(2, [-1 NaN])", {{kNaN, kNaN}}, 1e-13},
    // Orders far above x answer at once with scipy's limits (the library's
    // time grows with the order): yv, iv, kv of (2**31, 5).
    ValueCase{"[bessely(2^31, 5), besseli(2^31, 5), besselk(2^31, 5), besselj(2^31, 5)]", {{-kInf, 0, kInf, 0}}, 1e-13},
    ValueCase{"besseli(0, [0 0.5 1 2.5 10])", {{1.0, 1.0634833707413236, 1.2660658777520084, 3.2898391440501262, 2815.7166284662544}}, 1e-13},
    ValueCase{"besseli(1.5, 2)", {{1.0994731886331102}}, 1e-13},
    ValueCase{"besseli([0 1 2 3], 1)", {{1.2660658777520084, 0.565159103992485, 0.1357476697670383, 0.022168424924331905}}, 1e-13},
    ValueCase{"besseli(-2.5, 2)", {{0.6451800406772824}}, 1e-13},
    ValueCase{"besseli(2, [-1 NaN])", {{0.1357476697670383, kNaN}}, 1e-13},
    ValueCase{"besselk(0, [0 0.5 1 2.5 10])", {{kInf, 0.9244190712276656, 0.42102443824070834, 0.062347553200366196, 1.778006231616765e-05}}, 1e-13},
    ValueCase{"besselk(1.5, 2)", {{0.1799066579520922}}, 1e-13},
    ValueCase{"besselk([0 1 2 3], 1)", {{0.42102443824070834, 0.6019072301972346, 1.6248388986351774, 7.101262824737944}}, 1e-13},
    ValueCase{"besselk(-2.5, 2)", {{0.3897977588961997}}, 1e-13},
    ValueCase{"besselk(2, [-1 NaN])", {{kNaN, kNaN}}, 1e-13},
    ValueCase{"besselj(1, -2)", {{-0.5767248077568736}}, 1e-13},
    ValueCase{"besseli(3, -2)", {{-0.21273995923985264}}, 1e-13},
    ValueCase{"besselj(0.5, -1)", {{kNaN}}, 1e-13},
    ValueCase{"besselj(0, 100)", {{0.01998585030422312}}, 1e-13},
    ValueCase{"1e5 * besselk(0, 10)", {{1.778006231616765}}, 1e-13},
    ValueCase{"besselj([0 1; 2 3], [1 2; 3 4])", {{0.7651976865579666, 0.5767248077568736}, {0.4860912605858912, 0.43017147387562193}}, 1e-13},

    // A workspace value as argument, and a call inside an expression.
    ValueCase{"2 * gamma(3) + erf(0)", {{4.0}}, 1e-15});

// The beta row pairs three elements with two. Neither side is a scalar, so nothing can be expanded
// and the call must fail, while beta([0.5 1 300], 400) in the table above succeeds because 400 is
// paired with each of the three elements.
NVR_ERROR_TABLE(SpecialFunctionErrors,
    ErrorCase{"besselj(1)", 4, "besselj函数需要2个参数"},
    ErrorCase{"gamma(1, 2)", 4, "gamma函数需要1个参数"},
    ErrorCase{"beta([1 2 3], [1 2])", 4, "矩阵维度不匹配"});

// High orders over x on both sides of the turning point x = nu: where scipy
// says the value is past a double's range (Inf, 0) the answer is the same
// without walking the order; elsewhere the value itself. scipy.special
// jv, yv, iv, kv.
TEST(SpecialFunctionHighOrders, AgreeWithScipyOnBothSidesOfTheTurningPoint)
{
    struct Row {
        double nu;
        double x;
        double expected[4]; // J, Y, I, K
    };
    const Row rows[] = {
        {1000.0, 10.0, {0.0, -kInf, 0.0, kInf}},
        {1000.0, 300.0, {0.0, -kInf, 0.0, kInf}},
        {1000.0, 800.0, {5.730614915324569e-43, -9.257657449343683e+38, 1.7850006513555342e+99, 2.1873066580241917e-103}},
        {1000.0, 1500.0, {0.022929733509150122, -0.0066058189102269505, kInf, 0.0}},
        {1000.0, 5000.0, {-0.008363382016105278, -0.007746180173038521, kInf, 0.0}},
        {5000.0, 50.0, {0.0, -kInf, 0.0, kInf}},
        {5000.0, 1500.0, {0.0, -kInf, 0.0, kInf}},
        {5000.0, 4000.0, {3.942314042072018e-205, -2.6913971852388682e+200, kInf, 0.0}},
        {5000.0, 7500.0, {-0.0018009854054078065, 0.010518481564204327, kInf, 0.0}},
        {5000.0, 25000.0, {-0.004224611651962052, -0.002853515333366827, kInf, 0.0}},
        {100000.0, 1000.0, {0.0, -kInf, 0.0, kInf}},
        {100000.0, 30000.0, {0.0, -kInf, 0.0, kInf}},
        {100000.0, 80000.0, {0.0, -kInf, kInf, 0.0}},
        {100000.0, 150000.0, {0.002053509411060765, -0.0012154009401657187, kInf, 0.0}},
        {100000.0, 500000.0, {-0.00011416380028416512, 0.0011342227714820742, kInf, 0.0}},
        {500.0, 100.0, {1.6616492023456236e-287, -3.910256104500459e+283, 3.590051431470047e-283, 2.731383171990469e+279}},
        {600.5, 590.0, {0.009684323644925028, -0.30446254797077776, 4.189228814552191e+130, 1.4177660458545452e-134}},
        {1000.0, 500.0, {1.9704922060100413e-198, -1.8652837678768638e+194, 4.6745252365948986e-144, 9.567037207674755e+139}},
        {1000.0, 999.0, {0.040643307875358727, -0.08463824228301937, 6.620483568852321e+228, 5.342966131902042e-233}},
        {3000.25, 2000.0, {1.0179557311356433e-285, -1.398206013519291e+281, 8442900.211686287, 1.6424101250191577e-11}},
        {5000.0, 4900.0, {1.8046959076698026e-08, -17733.586196250308, kInf, 0.0}},
        {20000.0, 19000.0, {1.0287597080898235e-96, -4.9545535318156324e+91, kInf, 0.0}},
        {1000.0, 0.001, {0.0, -kInf, 0.0, kInf}},
        {2.5, 800.0, {-0.025170894550621922, -0.012735953564315953, kInf, 0.0}},
        {0.5, 100000.0, {9.019895478632316e-05, 0.00252151975447968, kInf, 0.0}},
    };
    const char* names[] = {"besselj", "bessely", "besseli", "besselk"};
    // The index f runs through names, fns and Row::expected together, so the three must keep the
    // order J, Y, I, K. Each function takes the order first and the argument second, as the rows
    // do.
    double (*fns[])(double, double) = {SpecialFunctions::besselj, SpecialFunctions::bessely,
                                       SpecialFunctions::besseli, SpecialFunctions::besselk};
    for (const Row& r : rows) {
        for (int f = 0; f < 4; ++f) {
            SCOPED_TRACE(std::string(names[f]) + "(" + std::to_string(r.nu) + ", " + std::to_string(r.x) + ")");
            const double got = fns[f](r.nu, r.x);
            const double want = r.expected[f];
            // The bound below is a share of the expected value, which fails at the limits: an
            // infinite want would make it infinite and let a finite answer pass. Zero and infinity
            // are therefore compared exactly. For an ordinary value such as Y(1000, 800) =
            // -9.26e38 the permitted error is about 9.26e30.
            if (std::isinf(want) || want == 0.0)
                EXPECT_EQ(got, want);
            else
                EXPECT_NEAR(got, want, 1e-8 * std::fabs(want));
        }
    }
}

// erfcinv and erfinv against the exact values (mpmath at enough digits,
// which scipy's agree with to within 2 ulps except below 1e-308, where
// scipy's erfcinv loses digits): across the central form, both tails,
// the points where the forms meet and their neighbours, and subnormals.
TEST(InverseErrorFunctions, WithinFourUlpsOfTheExactValue)
{
    struct Row {
        double in;
        // This belongs to the double stored in the field above, not to the decimal number as
        // typed. So erfcinv(0.9) ends in ...767 and erfcinv(1.1) in ...777: the doubles nearest
        // 0.9 and 1.1 do not lie at exactly the same distance from 1. Computing a new row from the
        // typed decimal would put an error into the last digits.
        double exact;
    };
    // The three rows around 2.7775887729928042e-11 are 2 * exp(-25) and its neighbours, and 0.15
    // and 1.85 also come with theirs; the grid test below uses the same points as edges. Close to
    // 1 the answer is nearly (1 - y) * sqrt(pi) / 2: the double just above 1 is 2.22e-16 away and
    // gives -1.97e-16, the one just below is 1.11e-16 away and gives 9.84e-17.
    const Row erfcinvRows[] = {
        {5e-324, 27.21329321081295},
        {1e-320, 27.073153719853043},
        {8.7494e-320, 27.033093309765253},
        {2.2250738585072014e-308, 26.54325845425098},
        {4.450147717014404e-308, 26.530207562276377},
        {1e-300, 26.209469960516124},
        {1e-200, 21.37478304902626},
        {1e-100, 15.065574702592645},
        {1e-50, 10.592090169527365},
        {1e-20, 6.601580622355143},
        {1e-16, 5.8723700904539635},
        {1.1102230246251565e-16, 5.8635847487551676},
        {1e-10, 4.572824967389486},
        {1e-05, 3.123413274340875},
        {0.001, 2.3267537655135246},
        {2.777588772992804e-11, 4.707849521913033},
        {2.7775887729928042e-11, 4.707849521913033},
        {2.7775887729928045e-11, 4.707849521913033},
        {0.01, 1.8213863677184496},
        {0.05, 1.385903824349678},
        {0.1, 1.163087153676674},
        {0.14999999999999997, 1.0179024648320276},
        {0.15, 1.0179024648320276},
        {0.15000000000000002, 1.0179024648320276},
        {0.2, 0.9061938024368232},
        {0.3, 0.7328690779592169},
        {0.4999999999999999, 0.47693627620447},
        {0.5, 0.4769362762044699},
        {0.7, 0.2724627147267544},
        {0.9, 0.08885599049425767},
        {0.99, 0.008862501280950607},
        {0.9999999999999999, 9.839095376804142e-17},
        {1.0, 0.0},
        {1.0000000000000002, -1.9678190753608283e-16},
        {1.000001, -8.862269253800831e-07},
        {1.1, -0.08885599049425777},
        {1.3, -0.2724627147267544},
        {1.5, -0.4769362762044699},
        {1.7, -0.7328690779592167},
        {1.8499999999999999, -1.0179024648320274},
        {1.85, -1.0179024648320278},
        {1.8500000000000003, -1.0179024648320285},
        {1.9, -1.1630871536766738},
        {1.99, -1.8213863677184494},
        {1.999, -2.3267537655135464},
        {1.99999, -3.1234132743398733},
        {1.9999999999, -4.572824958544925},
        {1.9999999999999998, -5.805018683193453},
        {1.9999999999999998, -5.805018683193453},
    };
    // The largest argument below 1 is 1 - 2^-53, so its answer 5.86358... is the one erfcinv has
    // at 1.1102230246251565e-16 above. At the other end, 5e-324 times 0.886 rounds back to 5e-324,
    // the smallest positive double, so the answer equals the argument.
    const Row erfinvRows[] = {
        {-0.9999999999999999, -5.8635847487551676},
        {-0.99999, -3.123413274341571},
        {-0.9, -1.1630871536766743},
        {-0.85, -1.0179024648320276},
        {-0.5, -0.4769362762044699},
        {-1e-05, -8.862269254759594e-06},
        {-5e-324, -5e-324},
        {5e-324, 5e-324},
        {1e-310, 8.8622692545277e-311},
        {1e-200, 8.86226925452758e-201},
        {9.313225746154785e-10, 8.253631419062224e-10},
        {1e-08, 8.86226925452758e-09},
        {0.001, 0.0008862271574665521},
        {0.1, 0.08885599049425769},
        {0.3, 0.2724627147267543},
        {0.5, 0.4769362762044699},
        {0.7, 0.7328690779592167},
        {0.8, 0.9061938024368233},
        {0.8499999999999999, 1.0179024648320274},
        {0.85, 1.0179024648320276},
        {0.8500000000000001, 1.0179024648320278},
        {0.9, 1.1630871536766743},
        {0.95, 1.3859038243496777},
        {0.99, 1.8213863677184494},
        {0.999, 2.3267537655135246},
        {0.999999, 3.458910737275499},
        {0.9999999999, 4.572824958544925},
        {0.9999999999990905, 5.05125408524939},
        {0.9999999999999998, 5.805018683193453},
        {0.9999999999999999, 5.8635847487551676},
    };
    auto check = [](const char* name, double (*f)(double), const Row& r) {
        // std::to_string writes six decimals, so an argument such as 1e-300 shows up as 0.000000;
        // the two values printed on failure help to find the row.
        SCOPED_TRACE(std::string(name) + "(" + std::to_string(r.in) + ")");
        const double got = f(r.in);
        // The bound is relative: near 2.3 it permits about 2.0e-15. For a zero or subnormal exact
        // value the product underflows to 0, so those rows demand the very same number. A NaN
        // answer fails too, since a comparison with NaN is false.
        EXPECT_LE(std::fabs(got - r.exact), 4.0 * std::numeric_limits<double>::epsilon() * std::fabs(r.exact))
            << got << " vs " << r.exact;
        // The difference above cannot tell -0.0 from 0.0, so the sign is checked by itself; this
        // is what makes erfcinv(1.0) a positive zero.
        EXPECT_EQ(std::signbit(got), std::signbit(r.exact));
    };
    for (const Row& r : erfcinvRows)
        check("erfcinv", SpecialFunctions::erfcinv, r);
    for (const Row& r : erfinvRows)
        check("erfinv", SpecialFunctions::erfinv, r);
}

TEST(InverseErrorFunctions, EndsAndOutsideTheDomain)
{
    EXPECT_EQ(SpecialFunctions::erfcinv(0.0), kInf);
    // -0.0 compares equal to 0.0, so it counts as the end of the domain and not as a negative
    // argument, while -1e-300 below must give NaN.
    EXPECT_EQ(SpecialFunctions::erfcinv(-0.0), kInf);
    EXPECT_EQ(SpecialFunctions::erfcinv(2.0), -kInf);
    EXPECT_EQ(SpecialFunctions::erfcinv(1.0), 0.0);
    EXPECT_FALSE(std::signbit(SpecialFunctions::erfcinv(1.0)));
    EXPECT_EQ(SpecialFunctions::erfinv(1.0), kInf);
    EXPECT_EQ(SpecialFunctions::erfinv(-1.0), -kInf);
    EXPECT_EQ(SpecialFunctions::erfinv(0.0), 0.0);
    EXPECT_FALSE(std::signbit(SpecialFunctions::erfinv(0.0)));
    // erfinv is odd and has to keep the sign of a zero argument. EXPECT_EQ would accept either
    // zero, hence signbit.
    EXPECT_TRUE(std::signbit(SpecialFunctions::erfinv(-0.0)));
    // Doubles just above 2 are 4.44e-16 apart, so 2.0 + 4e-16 rounds to the first one past the
    // end, not back to 2, where the answer is -Inf.
    for (double v : {kNaN, -kInf, kInf, -1e-300, -1.0, 2.0 + 4e-16, 3.0}) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(std::isnan(SpecialFunctions::erfcinv(v)));
    }
    // Here the spacing is 2.22e-16, so 1.0 + 2e-16 is likewise the first double beyond 1.
    for (double v : {kNaN, -kInf, kInf, 1.0 + 2e-16, -1.0 - 2e-16, 2.0, -5.0}) {
        SCOPED_TRACE(v);
        EXPECT_TRUE(std::isnan(SpecialFunctions::erfinv(v)));
    }
}

// Over a grid of the whole domain, each answer taken back through erfc
// (erf) gives its argument within what a few ulps of the answer move it,
// and the answers never rise (erfcinv) or fall (erfinv) along the grid,
// also across the points where the forms meet.
TEST(InverseErrorFunctions, RoundTripAndMonotoneOverAGrid)
{
    const double eps = std::numeric_limits<double>::epsilon();
    std::vector<double> ys;
    // Starting at 1 and stopping at 19999 leaves out 0 and 2, whose answers are infinite.
    for (int k = 1; k < 20000; ++k)
        ys.push_back(k / 10000.0);
    for (double e = -300.0; e < -1.0; e += 0.25) {
        ys.push_back(std::pow(10.0, e));
        // Without the floor at -15.5 the small powers would vanish in the subtraction and leave
        // 2.0 itself. 10^-15.5 is about 3.2e-16, which still gives 1.9999999999999998. The many e
        // below the floor repeat that value, so the grid holds duplicates.
        ys.push_back(2.0 - std::pow(10.0, std::max(e, -15.5)));
    }
    // For 0.15 this adds the edge, the seven doubles below it and the eight above it: y steps
    // down, and its mirror image edge + (edge - y) is moved one double up so that the edge is not
    // added twice. k is a double as well, because it shares y's declaration.
    for (double edge : {0.15, 1.85, 1.0, 2.0 * std::exp(-25.0), 2.0 - 2.0 * std::exp(-25.0)})
        for (double y = edge, k = 0; k < 8; ++k, y = std::nextafter(y, 0.0))
            ys.push_back(y), ys.push_back(std::nextafter(edge + (edge - y), 3.0));
    // The values were added in three overlapping batches, and the comparison with the previous
    // answer means something only in rising order.
    std::sort(ys.begin(), ys.end());
    double previous = kInf;
    for (double y : ys) {
        SCOPED_TRACE("erfcinv(" + std::to_string(y) + ")");
        const double z = SpecialFunctions::erfcinv(y);
        // Equal answers must pass, since the grid has duplicates and neighbouring arguments can
        // round to the same z. The infinite start lets the first one through.
        EXPECT_LE(z, previous);
        previous = z;
        // erfc moves by about 2z^2 + 1 times the relative change of z.
        const double moved = (2.0 * z * z + 1.0) * 4.0 * eps * y + 4.0 * eps * y;
        // At y = 1e-300, z is 26.2 and 2z^2 + 1 about 1375, so the permitted error is some 1.2e-12
        // of y. That is near 1.2e-312, already a subnormal number.
        if (y >= 1e-300) {
            EXPECT_NEAR(std::erfc(z), y, moved);
        }
        const double x = 1.0 - y;
        // In this range 1 - y is exact, so x carries no rounding error of its own. For tiny y it
        // would round to 1, where erfinv is infinite. The 1e-300 keeps the bound above zero at x =
        // 0.
        if (y >= 0.5 && y <= 1.5) {
            EXPECT_NEAR(std::erf(SpecialFunctions::erfinv(x)), x, 8.0 * eps * std::fabs(x) + 1e-300);
        }
    }
}

} // namespace
