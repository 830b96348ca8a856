/*
 * Runs the array kernels of PackedMath directly, then through the evaluator. Two tables drive the
 * direct tests: one pairs sin, cos and exp with a column of numpy references, the other pairs each
 * rounding with its C library function. Accuracy is measured on calls of length one, and a second
 * test ties longer calls to those answers bit for bit, so the two together cover long operands.
 * The last group types expressions in the language and checks what surrounds the kernels: matrix
 * shape, empty operands, logical input and complex values.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/elementary/PackedMath.h"
#include "SampleValues.h"
#include "core/NVRComplex.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

// sin, cos and exp over many elements (vector lanes where the processor has
// them): within two ulps of numpy on ordinary and edge values, the same
// answer for an element whatever the length of the operand or its place in
// it, and the language's shapes, logicals and complex values around them.
// Expected values were computed with numpy under /usr/bin/python3.
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One argument with its three answers. The kernels reach their column through a pointer to member,
// so a new function needs a new field here and a value for it in every row.
struct Reference {
    double x, sin, cos, exp;
};

const Reference kReferences[] = {
    // x, sin(x), cos(x), exp(x) from numpy 1.24.2
    {0.1, 0.09983341664682817, 0.9950041652780256, 1.1051709180756477},
    {0.5, 0.47942553860420295, 0.8775825618903725, 1.6487212707001282},
    {0.7853981633974483, 0.7071067811865476, 0.7071067811865477, 2.1932800507380152},
    {1.0, 0.8414709848078965, 0.5403023058681397, 2.718281828459045},
    {1.5707963267948966, 1.0, 6.123233995736766e-17, 4.810477380965351},
    {2.0, 0.9092974268256816, -0.4161468365471424, 7.38905609893065},
    {3.141592653589793, 1.2246467991473532e-16, -1.0, 23.140692632779267},
    {-3.141592653589793, -1.2246467991473532e-16, -1.0, 0.04321391826377225},
    {6.283185307179586, -2.4492935982947064e-16, 1.0, 535.4916555247646},
    {-0.25, -0.24740395925452296, 0.968912421710645, 0.7788007830714049},
    {-1.0, -0.8414709848078965, 0.5403023058681397, 0.3678794411714424},
    {-2.5, -0.5984721441039564, -0.8011436155469338, 0.0820849986238988},
    {10.0, -0.5440211108893698, -0.8390715290764524, 22026.465794806718},
    {-17.75, 0.8910058399248533, 0.45399184267980686, 1.9555681087850496e-08},
    {100.0, -0.5063656411097587, 0.8623188722876839, 2.6881171418161356e+43},
    {1000.5, 0.9952739571052134, 0.09710690144438527, kInf},
    {12345.678, -0.7040813137533817, 0.7101193587160629, kInf},
    {-98765.4321, -0.04224386964079158, 0.9991073293084043, 0.0},
    {1000000.0, -0.349993502171293, 0.9367521275331447, kInf},
    {1000000000.0, 0.5458434494486996, 0.8378871813639024, kInf},
    {1000000000000000.0, 0.8582727931702359, -0.5131937377869703, kInf},
    {1e+22, -0.8522008497671888, 0.523214785395139, kInf},
    {-1e+22, 0.8522008497671888, 0.523214785395139, 0.0},
    {1e+300, -0.8178819121159085, -0.5753861119575491, kInf},
    {1e-08, 1e-08, 0.9999999999999999, 1.00000001},
    {-1e-08, -1e-08, 0.9999999999999999, 0.9999999900000001},
    {1e-300, 1e-300, 1.0, 1.0},
    {5e-324, 5e-324, 1.0, 1.0},
    {2.2250738585072014e-308, 2.2250738585072014e-308, 1.0, 1.0},
    {20.0, 0.9129452507276276, 0.40808206181339196, 485165195.4097903},
    {-20.0, -0.9129452507276276, 0.40808206181339196, 2.061153622438558e-09},
    {50.0, -0.2623748537039288, 0.9649660284921133, 5.184705528587073e+21},
    {-50.0, 0.2623748537039288, 0.9649660284921133, 1.9287498479639178e-22},
    {300.0, -0.9997558399011497, -0.022096619278683942, 1.9424263952412558e+130},
    {-300.0, 0.9997558399011497, -0.022096619278683942, 5.148200222412013e-131},
    {700.0, 0.5439705233633756, -0.8391043258807425, 1.0142320547350045e+304},
    {-700.0, -0.5439705233633756, -0.8391043258807425, 9.85967654375977e-305},
    {707.9, -0.8632398015988212, -0.5047940619060686, 2.7356701980001243e+307},
    {-707.9, 0.8632398015988212, -0.5047940619060686, 3.655411389615008e-308},
    {708.5, -0.9974907201368393, 0.07079733922182135, 4.984716099444166e+307},
    {-708.5, 0.9974907201368393, 0.07079733922182135, 2.006132305331306e-308},
    {709.78, -0.21817078708920953, 0.975910604338776, 1.7928227943945155e+308},
    {709.79, -0.20840093524833453, 0.9780434807244613, kInf},
    {710.0, 6.0288706691585265e-05, 0.9999999981826359, kInf},
    {-720.0, 0.544071696437995, -0.8390387292223656, 2.0322308024e-313},
    {-745.0, 0.42823715115227945, -0.9036663888697972, 5e-324},
    {-745.2, 0.5992317159730856, -0.800575637008741, 0.0},
    {-746.0, 0.9917865664060435, -0.12790389633044993, 0.0},
    {0.12857020276919962, 0.12821627814612355, 0.9917462306549774, 1.137201253166083},
    {0.49927786244011496, 0.4787916783233961, 0.8779285442268437, 1.6475310969310861},
    {0.6014983576233575, 0.5658784870103436, 0.8244886524015261, 1.8248510324048985},
    {0.028689008371944547, 0.028685073075177384, 0.999588498624645, 1.0291045018201825},
    {0.14792608457745593, 0.1473871849797608, 0.9890788733481984, 1.1594271936447091},
    {0.9282110229603695, 0.8005491474189804, 0.5992671045258062, 2.529979052245701},
    {0.07042057615419683, 0.07036238730257022, 0.9975214957348454, 1.0729593474886625},
    {0.12977394939929798, 0.12940999614781698, 0.991591172256501, 1.1385709795787067},
    {0.9483284532917751, 0.8124420584197205, 0.5830419382091889, 2.5813911351593313},
    {0.6218835927963828, 0.5825671444955445, 0.8127825798787197, 1.8624328050521028},
    {0.368993123729791, 0.3606765105404047, 0.9326909749452909, 1.4462776586445694},
    {0.5113900218032627, 0.4893899087682027, 0.8720650877061011, 1.6676075955663547},
    {9.770577151007956, -0.3389486674792615, -0.9408048686173096, 17510.87071914669},
    {-13.481471054332243, -0.792623830225966, 0.6097109673918611, 1.3965983131906582e-06},
    {-21.721915627982682, -0.2659920950761457, -0.9639752099286594, 3.6837649077538623e-10},
    {17.28237567023951, -0.999993462006129, 0.0036160676150174347, 32036155.11272242},
    {10.221635046149025, -0.7151628618141775, -0.6989578535804257, 27491.579757957734},
    {0.7429388089896278, 0.6764552147684024, 0.7364837692798359, 2.1021041283753514},
    {19.004186158179486, 0.1540147582830437, 0.988068547334149, 179231022.14653352},
    {2.944516132201578, 0.19580328221228674, -0.9806431943754547, 19.001465964218678},
    {28.854818357838326, -0.5484291181466799, -0.8361970475724337, 3400074155786.7275},
    {-17.729432320197308, 0.900154286235626, 0.4355711893268774, 1.996206089386863e-08},
    {3.22382177191367, -0.08213648253108197, -0.9966210906043586, 25.12395496078663},
    {-0.982518184596735, -0.8318974214109526, 0.5549294371808077, 0.3743671851965011},
};

using samplevalues::sameBits;
// Taking the address with auto works only while ulpsApart names a single function; an overload
// would make the type ambiguous.
constexpr auto ulps = &samplevalues::ulpsApart;

// A row of the parameter table: the function under test and the reference column it is held to.
struct Kernel {
    const char* name;
    void (*many)(const double*, double*, long long);
    // A pointer to member, read as r.*expected, so that one test body can pick the sin, cos or exp
    // column of any row.
    double Reference::*expected;

    // The kernel's answer for a single element, got by a call of length 1. It is what the accuracy
    // test measures and what the longer calls are compared with.
    double one(double x) const
    {
        double y = 0.0;
        many(&x, &y, 1);
        return y;
    }
};

// A new row runs through all the PackedMathKernel tests. EdgeValues chooses its checks by name and
// treats whatever is neither exp nor sin as cos, so another function needs a branch of its own
// there.
const Kernel kKernels[] = {
    {"sin", PackedMath::sin, &Reference::sin},
    {"cos", PackedMath::cos, &Reference::cos},
    {"exp", PackedMath::exp, &Reference::exp},
};

class PackedMathKernel : public ::testing::TestWithParam<Kernel> {};

TEST_P(PackedMathKernel, WithinTwoUlpsOfNumpy)
{
    const Kernel& k = GetParam();
    for (const Reference& r : kReferences) {
        // Only calls of length 1 are measured against numpy. SameAnswerAtAnyLengthAndPlace carries
        // the bound over to longer operands by asking for identical bits.
        const double got = k.one(r.x);
        EXPECT_LE(ulps(got, r.*k.expected), 2) << k.name << "(" << r.x << ") gave " << got << ", numpy "
                                               << r.*k.expected;
    }
}

TEST_P(PackedMathKernel, EdgeValues)
{
    const Kernel& k = GetParam();
    // Copied into a std::string because == on two const char* would compare addresses, not
    // letters.
    const std::string name = k.name;
    EXPECT_TRUE(std::isnan(k.one(kNaN))) << name;
    if (name == "exp") {
        EXPECT_EQ(k.one(0.0), 1.0);
        EXPECT_EQ(k.one(-0.0), 1.0);
        EXPECT_EQ(k.one(kInf), kInf);
        // Compared by bits since 0.0 == -0.0 holds: exp(-Inf) has to be +0, and EXPECT_EQ would
        // let -0 through.
        EXPECT_TRUE(sameBits(k.one(-kInf), 0.0));
        EXPECT_EQ(k.one(710.0), kInf);
        EXPECT_LE(ulps(k.one(1.0), 2.718281828459045), 2);
        // A kernel that flushed subnormal results to zero would give 0 here and fail.
        EXPECT_EQ(k.one(-745.0), 5e-324);  // numpy.exp(-745.0): the least subnormal
    } else {
        EXPECT_TRUE(std::isnan(k.one(kInf))) << name;
        EXPECT_TRUE(std::isnan(k.one(-kInf))) << name;
        if (name == "sin") {
            // sin keeps the sign of a zero, which only a comparison of bits can show; cos gives 1
            // for both zeros, so plain equality is enough below.
            EXPECT_TRUE(sameBits(k.one(0.0), 0.0));
            EXPECT_TRUE(sameBits(k.one(-0.0), -0.0));
        } else {
            EXPECT_EQ(k.one(0.0), 1.0);
            EXPECT_EQ(k.one(-0.0), 1.0);
        }
    }
}

// Every length up to two lane widths and beyond, each element in every
// place: the answer is the one element's answer, bit for bit.
TEST_P(PackedMathKernel, SameAnswerAtAnyLengthAndPlace)
{
    const Kernel& k = GetParam();
    std::vector<double> pool;
    for (const Reference& r : kReferences)
        pool.push_back(r.x);
    // The special values go into the same pool so that they sit beside ordinary ones in a lane
    // group: a NaN or an infinity must not change its neighbours' answers.
    pool.push_back(kNaN);
    pool.push_back(-kInf);
    pool.push_back(-0.0);
    for (long long n : {0LL, 1LL, 2LL, 3LL, 4LL, 5LL, 7LL, 8LL, 9LL, 13LL, 1001LL}) {
        // The pool has 75 values, an odd count, so in a long operand its repeats fall on different
        // lanes. With n = 1001 and shift 0, pool[0] stands at 0, 75, 150 and 225, which are places
        // 0, 3, 2 and 1 within groups of four. The shift moves the start as well, so short
        // operands see other values.
        for (std::size_t shift = 0; shift < pool.size(); shift += 5) {
            std::vector<double> x(static_cast<std::size_t>(n));
            for (long long j = 0; j < n; ++j)
                x[j] = pool[(shift + j) % pool.size()];
            // No kernel here can give -7 as an answer, so an element the call failed to write
            // shows up as a mismatch. For n = 0 nothing is compared; the call only has to return.
            std::vector<double> out(x.size(), -7.0);
            k.many(x.data(), out.data(), n);
            // The assertion ends the test at the first mismatch, which keeps one bad lane from
            // printing a line for each of its elements.
            for (long long j = 0; j < n; ++j)
                ASSERT_TRUE(sameBits(out[j], k.one(x[j])))
                    << k.name << "(" << x[j] << ") at " << j << " of " << n << " gave " << out[j];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, PackedMathKernel, ::testing::ValuesIn(kKernels),
                         [](const ::testing::TestParamInfo<Kernel>& info) { return std::string(info.param.name); });

// The roundings are exact: the C library's answer bit for bit, signed zeros
// and halves included, at every length and place (where there are lanes).
struct Rounding {
    const char* name;
    // Returns whether it did the work; on false the test reads nothing from the output and skips.
    bool (*many)(const double*, double*, long long);
    double (*one)(double);
};

// std::round and its siblings are overloaded for several types, so these wrappers give the table
// plain double(double) functions to point at. round takes halves away from zero: -2.5 becomes -3,
// not -2.
double roundOne(double x) { return std::round(x); }
double truncOne(double x) { return std::trunc(x); }
double floorOne(double x) { return std::floor(x); }
double ceilOne(double x) { return std::ceil(x); }

const Rounding kRoundings[] = {
    {"round", PackedMath::round, roundOne},
    {"trunc", PackedMath::trunc, truncOne},
    {"floor", PackedMath::floor, floorOne},
    {"ceil", PackedMath::ceil, ceilOne},
};

class PackedMathRounding : public ::testing::TestWithParam<Rounding> {};

TEST_P(PackedMathRounding, ExactlyTheLibrary)
{
    const Rounding& r = GetParam();
    // Values that defeat shortcuts. 0.49999999999999994 is the last double below 0.5, and adding
    // 0.5 to it gives 1.0, so floor(x + 0.5) would answer 1 instead of 0. 4503599627370495.5 lies
    // just under 2^52, from where doubles have no fraction left. The literal 9007199254740993.0 is
    // not representable and is stored as 2^53. 1e300 would not fit a 64-bit integer on the way.
    const std::vector<double> pool = {-2.5, -1.5, -0.5, -0.3, -0.0, 0.0, 0.3, 0.5, 0.49999999999999994,
                                      -0.49999999999999994, 1.5, 2.5, 0.7, -0.7, 4503599627370495.5,
                                      -4503599627370495.5, 4503599627370496.0, 9007199254740993.0, 1e300,
                                      -1e300, kInf, -kInf, kNaN, 5e-324, -5e-324, 123456.5, -98765.25};
    for (long long n : {0LL, 1LL, 3LL, 4LL, 5LL, 8LL, 27LL, 101LL}) {
        // A step of 4 alone would keep a value on the same lane of four; the odd pool size of 27
        // moves it. At n = 101 and shift 0, pool[0] stands at 0, 27, 54 and 81, places 0, 3, 2 and
        // 1 within such groups.
        for (std::size_t shift = 0; shift < pool.size(); shift += 4) {
            std::vector<double> x(static_cast<std::size_t>(n));
            for (long long j = 0; j < n; ++j)
                x[j] = pool[(shift + j) % pool.size()];
            std::vector<double> out(x.size(), -7.0);
            // The skip leaves the whole test for this function, not just one length. The first
            // call has n = 0, so a function that answered false for an empty operand would skip
            // everything after it.
            if (!r.many(x.data(), out.data(), n))
                GTEST_SKIP() << "no vector lanes on this processor";
            // Bits are compared because == would take 0 for the -0 that ceil(-0.3) gives, and
            // would reject a NaN even where both sides give one.
            for (long long j = 0; j < n; ++j)
                ASSERT_TRUE(sameBits(out[j], r.one(x[j])))
                    << r.name << "(" << x[j] << ") at " << j << " of " << n << " gave " << out[j];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Functions, PackedMathRounding, ::testing::ValuesIn(kRoundings),
                         [](const ::testing::TestParamInfo<Rounding>& info) { return std::string(info.param.name); });

// The built-ins around the kernel: shapes, logicals, complex operands.
class PackedMathLanguage : public EvaluatorFixture {};

TEST_F(PackedMathLanguage, ShapesKeepTheirSizeAndElements)
{
    // No two elements are alike and the matrix is not square, so a result with rows and columns
    // swapped cannot pass the element checks.
    given({"x = [0.5 -1 2; 3 -0 700];"});
    for (const char* line : {"sin(x)", "cos(x)", "exp(x)"}) {
        const EvaluationResult r = run(QString::fromUtf8(line));
        ASSERT_EQ(r.status, Success) << line;
        const NVRMatrixDouble m = matrixOf(r);
        ASSERT_EQ(m.rows(), 2);
        ASSERT_EQ(m.cols(), 3);
        // Takes the first three characters, "sin" from "sin(x)"; it holds only for function names
        // of three letters.
        const std::string name(line, 3);
        for (int i = 0; i < 2; ++i)
            for (int j = 0; j < 3; ++j) {
                // The language counts from 1: i = 0 and j = 2 ask for sin(x(1, 3)), the sine of 2.
                const QString one = QStringLiteral("%1(x(%2, %3))").arg(QString::fromStdString(name)).arg(i + 1).arg(j + 1);
                const EvaluationResult e = run(one);
                ASSERT_EQ(e.status, Success);
                // Two ulps are allowed instead of equal bits, since a lone value may be computed
                // by the library and the matrix by the kernel.
                EXPECT_LE(ulps(m(i, j), e.value.toDouble()), 2) << one.toStdString();
            }
    }
    // Only the element count is checked, so these lines do not pin whether a 0 by 3 operand keeps
    // its 3 columns.
    for (const char* line : {"sin(zeros(0, 3))", "exp([])", "cos(zeros(3, 0))"}) {
        const EvaluationResult r = run(QString::fromUtf8(line));
        ASSERT_EQ(r.status, Success) << line;
        EXPECT_EQ(matrixOf(r).numel(), 0) << line;
    }
    const EvaluationResult column = run(QStringLiteral("exp((1:5)')"));
    ASSERT_EQ(column.status, Success);
    EXPECT_EQ(matrixOf(column).rows(), 5);
    EXPECT_EQ(matrixOf(column).cols(), 1);
    // The last element, index 4 from zero, stands past a full group of four lanes, and it is held
    // to the exact double here.
    EXPECT_EQ(matrixOf(column)(4, 0), 148.4131591025766);  // numpy.exp(5.0)
}

TEST_F(PackedMathLanguage, SingleAndLogicalOperands)
{
    const EvaluationResult one = run(QStringLiteral("sin(-0)"));
    ASSERT_EQ(one.status, Success);
    EXPECT_TRUE(sameBits(one.value.toDouble(), -0.0));
    const EvaluationResult logical = run(QStringLiteral("exp([true false true])"));
    ASSERT_EQ(logical.status, Success);
    const NVRMatrixDouble m = matrixOf(logical);
    ASSERT_EQ(m.numel(), 3);
    // The operand is logical but the result holds 2.718..., so the logical mark must not be
    // carried over with the shape.
    EXPECT_FALSE(m.isLogical());
    EXPECT_LE(ulps(m(0, 0), 2.718281828459045), 2);
    EXPECT_EQ(m(0, 1), 1.0);
    const EvaluationResult flag = run(QStringLiteral("cos(true)"));
    ASSERT_EQ(flag.status, Success);
    EXPECT_LE(ulps(flag.value.toDouble(), 0.5403023058681397), 2);  // numpy.cos(1.0)
    // One value alone keeps the library's answer, e to the last bit.
    const EvaluationResult e = run(QStringLiteral("exp(1)"));
    ASSERT_EQ(e.status, Success);
    EXPECT_EQ(e.value.toDouble(), 2.718281828459045);
    // A matrix of one element has to agree with the scalar call above to the last bit, not just
    // within two ulps.
    const EvaluationResult single = run(QStringLiteral("exp([1])"));
    ASSERT_EQ(single.status, Success);
    EXPECT_EQ(matrixOf(single)(0, 0), 2.718281828459045);
}

TEST_F(PackedMathLanguage, ComplexOperandsKeepTheComplexForm)
{
    // numpy.sin(1+2j), numpy.exp(1j*numpy.pi/2)
    const EvaluationResult s = run(QStringLiteral("sin(1 + 2i)"));
    ASSERT_EQ(s.status, Success);
    const NVRComplex z = s.value.value<NVRComplex>();
    // An absolute tolerance of 4e-15, about nine ulps at 3.17.
    EXPECT_NEAR(z.real, 3.165778513216168, 1e-15 * 4);
    EXPECT_NEAR(z.imag, 1.9596010414216063, 1e-15 * 4);
    const EvaluationResult e = run(QStringLiteral("exp(1i*pi/2)"));
    ASSERT_EQ(e.status, Success);
    const NVRComplex w = e.value.value<NVRComplex>();
    // The real part is the cosine of the double nearest to pi/2, hence 6.1e-17 and not 0; with a
    // tolerance of 1e-30, an answer rounded to zero fails.
    EXPECT_NEAR(w.real, 6.123233995736766e-17, 1e-30);
    // The nearest double below 1 is about 1.1e-16 away, so this tolerance accepts 1.0 alone.
    EXPECT_NEAR(w.imag, 1.0, 1e-16);
}

}  // namespace
