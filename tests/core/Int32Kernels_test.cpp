// int32 arithmetic typed as statements, worked by the one-pass kernels
// (Int32Kernels): each element's double result rounded half away from
// zero, held to [intmin, intmax], NaN as 0, with no negative zero (results
// are compared bit for bit). numpy is the oracle: the same operation in
// float64, then the language's rule applied in exact rational arithmetic
// (numpy's int32 wraps around and its round goes to even, so neither
// stands in for the rule); for the long operands numpy's int64 sums of the
// answer, plain and weighted by position, with numpy's int32 arithmetic
// agreeing wherever nothing saturates. Short rows are sized so the four-
// and two-lane loops and the single tail all work; the long ones exceed
// the sizes from which the work is split over the cores and the result
// written past the caches, with saturating pairs at every 65536th element
// and the one before it.
#include "evaluator/EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/Int32Values.h"
#include "core/InterruptPoll.h"

#include <cstring>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double kMax = 2147483647.0;
constexpr double kMin = -2147483648.0;

bool sameBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct ShortCase {
    const char* line;
    std::vector<double> expected;  // a row
};

inline void PrintTo(const ShortCase& c, std::ostream* os) { *os << c.line; }

class Int32KernelRows : public EvaluatorFixture, public ::testing::WithParamInterface<ShortCase> {};

TEST_P(Int32KernelRows, EveryElementByTheRule)
{
    const ShortCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.line));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    ASSERT_TRUE(Int32Values::isInt32(r.value));
    const NVRMatrixDouble m = matrixOf(r);
    ASSERT_EQ(m.rows(), 1);
    ASSERT_EQ(std::size_t(m.cols()), c.expected.size());
    for (int k = 0; k < m.cols(); ++k)
        EXPECT_TRUE(sameBits(m(0, k), c.expected[std::size_t(k)]))
            << "element " << k + 1 << ": " << m(0, k) << ", expected " << c.expected[std::size_t(k)];
}

INSTANTIATE_TEST_SUITE_P(
    Numpy, Int32KernelRows,
    ::testing::Values(
        ShortCase{"int32([1 -2 2147483647 -2147483648 0 100 -7]) + int32([2 -3 1 -1 0 -50 7])",
                  {3, -5, kMax, kMin, 0, 50, 0}},
        ShortCase{"int32([5 -2147483648 0 7 9]) - int32([9 1 0 -7 -2147483648])", {-4, kMin, 0, 14, kMax}},
        ShortCase{"int32([46341 -46341 3 0 -7]) .* int32([46341 46341 -4 -5 0])", {kMax, kMin, -12, 0, 0}},
        ShortCase{"int32([5 -5 7 -7 1 0 0 -3 3]) ./ int32([2 2 2 2 0 0 5 0 -2])",
                  {3, -3, 4, -4, kMax, 0, 0, kMin, -2}},
        ShortCase{"int32([1 2 3 -1 -2]) * 2.5", {3, 5, 8, -3, -5}},
        ShortCase{"2.5 * int32([1 2 3 -1 -2])", {3, 5, 8, -3, -5}},
        ShortCase{"int32([1 2 3 -1 -2]) / 4", {0, 1, 1, 0, -1}},
        ShortCase{"10 ./ int32([3 4 -4 0 -3])", {3, 3, -3, kMax, -3}},
        ShortCase{"int32([1 -1 0 2 -2]) + 0.5", {2, -1, 1, 3, -2}},
        ShortCase{"int32([1 -1 0 2 -2]) - 0.5", {1, -2, -1, 2, -3}},
        // The sums round to halves before the rule sees them.
        ShortCase{"0.49999999999999994 + int32([0 1 -1 2 -2])", {0, 2, -1, 3, -2}},
        ShortCase{"int32([1 -1 0 5 7]) + NaN", {0, 0, 0, 0, 0}},
        ShortCase{"int32([1 -1 0 5 7]) * Inf", {kMax, kMin, 0, kMax, kMax}},
        ShortCase{"int32([1 -1 0 5 7]) - Inf", {kMin, kMin, kMin, kMin, kMin}},
        ShortCase{"int32([0 5 0 -3 2]) * -0", {0, 0, 0, 0, 0}},
        ShortCase{"int32([2147483647 -2147483648 0 1 -1]) + 1", {kMax, kMin + 1, 1, 2, 0}},
        ShortCase{"int32([2147483647 -2147483648 0 1 -1]) - 2147483649", {-2, kMin, kMin, kMin, kMin}},
        ShortCase{"int32([2147483648 -2147483649 2147483647.5 -2147483648.5 -0 0.5 -0.5 2.5 -2.5 NaN Inf -Inf "
                  "1.4999999999999998])",
                  {kMax, kMin, kMax, kMin, 0, 1, -1, 3, -3, 0, kMax, kMin, 1}},
        ShortCase{"int32([1 2147483647 -5 0 -2147483648]) + [true true false true false]", {2, kMax, -5, 1, kMin}},
        ShortCase{"[true false true false true] .* int32([7 7 7 7 -7])", {7, 0, 7, 0, -7}},
        ShortCase{"int32([1 2 3 4 5]) ./ [2 4 -2 8 -8]", {1, 1, -2, 1, -1}},
        ShortCase{"-int32([-2147483648 0 5 -7 2147483647])", {kMax, 0, -5, 7, -kMax}}),
    nvrtest::namedBy(&ShortCase::line));

// Shapes pass through: a matrix, empty operands, an n-d value negated.
class Int32KernelShapes : public EvaluatorFixture {};

TEST_F(Int32KernelShapes, KeptByEveryForm)
{
    given({"m = int32([1 2; 3 4; 5 6]) .* int32([2 2; 2 2; 2 -2]);", "e = int32([]) + 1;",
           "c = int32(zeros(0, 3)) .* 2;", "r = -int32(zeros(2, 0));", "n = -reshape(int32(1:8), 2, 2, 2);"});
    const NVRMatrixDouble m = matrixOf(run("m"));
    EXPECT_TRUE(m.isInt32());
    EXPECT_EQ(m.toStdVector(), (std::vector<double>{2, 6, 10, 4, 8, -12}));
    EXPECT_EQ(m.rows(), 3);
    const struct {
        const char* name;
        int rows;
        int cols;
    } empties[] = {{"e", 0, 0}, {"c", 0, 3}, {"r", 2, 0}};
    for (const auto& e : empties) {
        const EvaluationResult r = run(QString::fromUtf8(e.name));
        ASSERT_TRUE(Int32Values::isInt32(r.value)) << e.name;
        EXPECT_EQ(matrixOf(r).rows(), e.rows) << e.name;
        EXPECT_EQ(matrixOf(r).cols(), e.cols) << e.name;
    }
    const NVRMatrixDouble n = matrixOf(run("n"));
    EXPECT_TRUE(n.isInt32());
    EXPECT_EQ(n.shape(), (std::vector<int>{2, 2, 2}));
    EXPECT_EQ(n.toStdVector(), (std::vector<double>{-1, -2, -3, -4, -5, -6, -7, -8}));
}

// Pairs the kernels leave alone are refused in the words the same pair of
// doubles gets.
struct RefusedCase {
    const char* int32Line;
    const char* doubleLine;
};

inline void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.int32Line; }

class Int32KernelRefusals : public EvaluatorFixture, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(Int32KernelRefusals, AsForDoubles)
{
    const EvaluationResult mine = run(QString::fromUtf8(GetParam().int32Line));
    const EvaluationResult plain = run(QString::fromUtf8(GetParam().doubleLine));
    ASSERT_NE(plain.status, Success);
    EXPECT_EQ(mine.status, plain.status);
    EXPECT_EQ(mine.errorMessage.toStdString(), plain.errorMessage.toStdString());
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, Int32KernelRefusals,
    ::testing::Values(RefusedCase{"int32([1 2]) + int32([1 2 3])", "[1 2] + [1 2 3]"},
                      RefusedCase{"int32([1 2 3]) .* [1 2]", "[1 2 3] .* [1 2]"},
                      RefusedCase{"int32([1 2; 3 4]) ./ int32([1 2 3])", "[1 2; 3 4] ./ [1 2 3]"},
                      RefusedCase{"int32(ones(2, 3)) - ones(3, 2)", "ones(2, 3) - ones(3, 2)"},
                      RefusedCase{"[true false] .* int32([1 2 3])", "[true false] .* [1 2 3]"}),
    nvrtest::namedBy(&RefusedCase::int32Line));

// Long operands: 600001 elements, the last one outside every lane group.
const char* const kLongOperands[] = {
    "k = 0:600000;",
    "a = int32(mod(k*7919, 40001) - 20000);",
    "b = int32(mod(k*104729, 30011) - 15005);",
    "a(1:65536:end) = 2147483647; b(1:65536:end) = 1;",
    "a(65536:65536:end) = -2147483648; b(65536:65536:end) = -1;",
    "a(end) = -2147483648; b(end) = 1;",
};

// Zero-based positions whose values the table lists: the lanes' first
// groups, both sides of the block and split sizes, the last two.
const long long kProbes[] = {0, 1, 2, 3, 4, 5, 15, 16, 17, 65535, 65536, 65537, 262143, 262144, 524287, 524288,
                             599999, 600000};

struct LongCase {
    const char* line;
    long long sum;       // numpy: z.sum()
    long long weighted;  // numpy: (z * (k % 997 + 1)).sum()
    std::vector<double> probes;
};

inline void PrintTo(const LongCase& c, std::ostream* os) { *os << c.line; }

class Int32KernelLong : public EvaluatorFixture, public ::testing::WithParamInterface<LongCase> {};

TEST_P(Int32KernelLong, SumsAndProbesAsNumpy)
{
    for (const char* s : kLongOperands)
        ASSERT_EQ(run(QString::fromUtf8(s)).status, Success) << s;
    const LongCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.line));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    ASSERT_TRUE(Int32Values::isInt32(r.value));
    const NVRMatrixDouble m = matrixOf(r);
    ASSERT_EQ(m.rows(), 1);
    ASSERT_EQ(m.cols(), 600001);
    const double* z = m.eigen().data();
    long long sum = 0;
    long long weighted = 0;
    int negativeZeros = 0;
    for (long long k = 0; k < 600001; ++k) {
        sum += static_cast<long long>(z[k]);
        weighted += static_cast<long long>(z[k]) * (k % 997 + 1);
        negativeZeros += sameBits(z[k], -0.0) ? 1 : 0;
    }
    EXPECT_EQ(sum, c.sum);
    EXPECT_EQ(weighted, c.weighted);
    EXPECT_EQ(negativeZeros, 0);
    for (std::size_t p = 0; p < std::size(kProbes); ++p)
        EXPECT_EQ(z[kProbes[p]], c.probes[p]) << "element " << kProbes[p] + 1;
}

INSTANTIATE_TEST_SUITE_P(
    Numpy, Int32KernelLong,
    ::testing::Values(
        LongCase{"a + b", 188743, -1704910320882,
                 {kMax, -12390, 10225, 2829, 25444, 18048, 14141, -3245, -10641, kMin, kMax, -1736, kMin, kMax, kMin,
                  kMax, 21678, -2147483647}},
        LongCase{"a - b", -55513, -1705111575402,
                 {2147483646, -11772, -18549, 4685, -2092, 21142, 23425, -23353, -119, -2147483647, 2147483646,
                  -9206, -2147483647, 2147483646, -2147483647, 2147483646, 4922, kMin}},
        LongCase{"a .* b", 37157819810, 14596071741919,
                 {kMax, 3733029, -59878694, -3486496, 160755168, -30313465, -87190686, -133708146, 28304180, kMax,
                  kMax, -20434185, kMax, kMax, kMax, kMax, 111427400, kMin}},
        LongCase{"a ./ b", 42949724609, 25013909012765,
                 {kMax, 39, 0, -4, 1, -13, -4, -1, 1, kMax, kMax, -1, kMax, kMax, kMax, kMax, 2, kMin}},
        LongCase{"a * 2.5", 166554, -1704874333944,
                 {kMax, -30203, -10405, 9393, 29190, 48988, 46958, -33248, -13450, kMin, kMax, -13678, kMin, kMax,
                  kMin, kMax, 33250, kMin}},
        LongCase{"a ./ 4", 16658, -426252734950,
                 {536870912, -3020, -1041, 939, 2919, 4899, 4696, -3325, -1345, -536870912, 536870912, -1368,
                  -536870912, 536870912, -536870912, 536870912, 3325, -536870912}},
        LongCase{"a - 0.5", -233379, -1705160602377,
                 {kMax, -12082, -4163, 3757, 11676, 19595, 18783, -13300, -5381, kMin, kMax, -5472, kMin, kMax, kMin,
                  kMax, 13300, kMin}},
        LongCase{"3.5 - a", 2033387, 1706058570030,
                 {-2147483644, 12085, 4166, -3754, -11673, -19592, -18780, 13303, 5384, kMax, -2147483644, 5475, kMax,
                  -2147483644, kMax, -2147483644, -13297, kMax}},
        LongCase{"-a", -66625, 1705010942756,
                 {-2147483647, 12081, 4162, -3757, -11676, -19595, -18783, 13299, 5380, kMax, -2147483647, 5471, kMax,
                  -2147483647, kMax, -2147483647, -13300, kMax}},
        LongCase{"a + (b > 0)", 366597, -1704861296024,
                 {kMax, -12081, -4161, 3757, 11677, 19595, 18783, -13298, -5380, kMin, kMax, -5470, kMin, kMax, kMin,
                  kMax, 13301, -2147483647}},
        LongCase{"a + double(b) / 2", 127684, -1704960629980,
                 {kMax, -12236, 3032, 3293, 18560, 18822, 16462, -8272, -8011, kMin, kMax, -3604, kMin, kMax, kMin,
                  kMax, 17489, kMin}},
        LongCase{"int32((k - 300000) / 4)", 0, 6608137497,
                 {-75000, -75000, -75000, -74999, -74999, -74999, -74996, -74996, -74996, -58616, -58616, -58616,
                  -9464, -9464, 56072, 56072, 75000, 75000}}),
    nvrtest::namedBy(&LongCase::line));

// Ctrl+C between blocks stops a long pair: nothing is answered, and the
// next statement works it whole.
TEST(Int32KernelInterrupt, LongPairStopsOnCtrlC)
{
    NVRMatrixDouble a(1, 600001, 3.0);
    a.setInt32(true);
    const QVariant left = QVariant::fromValue(a);
    const QVariant right(2.5);
    QVariant out;
    NVRExpressionEvaluator::requestInterrupt();
    EXPECT_THROW(Int32Values::elementwise(left, QStringLiteral(".*"), right, &out), InterruptPoll::Stopped);
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_FALSE(out.isValid());
    ASSERT_TRUE(Int32Values::elementwise(left, QStringLiteral(".*"), right, &out));
    const NVRMatrixDouble m = out.value<NVRMatrixDouble>();
    EXPECT_EQ(m.eigen().minCoeff(), 8.0);
    EXPECT_EQ(m.eigen().maxCoeff(), 8.0);
}

}  // namespace
