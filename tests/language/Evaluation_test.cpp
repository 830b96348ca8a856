/*
 * Runs short programs through a session and compares the last value with a known result. Tables of
 * text and expected value feed parameterised tests, with one fixture each for double, bool and
 * real matrix results; the shared body checks the kind of value first, since QVariant conversions
 * could hide a wrong one, and the value after it. Logical and matrix cases also check the type
 * code the workspace keeps for ans, 4 and 3 respectively. Complex and text results have
 * hand-written tests at the end, which run several statements in one session, so later ones can
 * use variables set by earlier ones.
 */
#include "LanguageTestHelpers.h"
#include "core/LogicalValues.h"
#include "core/NVRComplexMatrix.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

using langtest::Session;

namespace {

struct ScalarCase {
    const char* text;
    double expected;
};

// Makes a failing case show its expression in place of a dump of the struct's bytes.
inline void PrintTo(const ScalarCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class ScalarValues : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(ScalarValues, MatchesExactValue)
{
    Session s;
    ASSERT_TRUE(s.run(QString::fromUtf8(GetParam().text))) << GetParam().text << ": " << s.error.toStdString();
    ASSERT_EQ(s.value.metaType(), QMetaType::fromType<double>()) << GetParam().text << " " << s.value.typeName();
    const double expected = GetParam().expected;
    // Exact equality comes first because infinities can pass only here: inf minus inf is NaN,
    // which EXPECT_NEAR rejects.
    if (s.value.toDouble() == expected)
        return;
    // NaN is unequal even to itself and needs its own test. Other values get a tolerance that
    // grows with their size but stays at least 1e-12: about 1e-7 for 100000.5, and 1e-12 for 0.25.
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(s.value.toDouble())) << GetParam().text;
    else
        EXPECT_NEAR(s.value.toDouble(), expected, 1e-12 * std::max(1.0, std::abs(expected))) << GetParam().text;
}

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

INSTANTIATE_TEST_SUITE_P(
    Arithmetic, ScalarValues,
    ::testing::Values(
        ScalarCase{"1 + 2 * 3", 7}, ScalarCase{"(1 + 2) * 3", 9}, ScalarCase{"10 - 4 - 3", 3},
        ScalarCase{"8 / 2 / 2", 2}, ScalarCase{"2 ^ 10", 1024}, ScalarCase{"-2^2", -4},
        ScalarCase{"- - 2", 2}, ScalarCase{"2 .* 3", 6}, ScalarCase{"6 ./ 2", 3},
        ScalarCase{"8 .\\ 2", 0.25}, ScalarCase{"2 .^ 3", 8}, ScalarCase{"2 \\ 8", 4},
        ScalarCase{"1/0", kInf}, ScalarCase{"1./0", kInf}, ScalarCase{"0/0", kNaN},
        ScalarCase{"'5' + 1", 6},
        ScalarCase{"1e5 + .5", 100000.5}, ScalarCase{"i * i", -1}, ScalarCase{"(1 < 2) + 1", 2},
        ScalarCase{"-(1 < 2)", -1}, ScalarCase{"x = 3; y = x * 2", 6}),
    nvrtest::namedBy(&ScalarCase::text));

// Negation answers a logical value: true for zero, false for anything else.
TEST(LogicalNegation, AnswersLogicalValues)
{
    const struct {
        const char* text;
        double expected;
    } cases[] = {{"~0", 1}, {"~5", 0}, {"~-0.5", 0}, {"~(1 > 2)", 1}};
    for (const auto& c : cases) {
        Session s;
        ASSERT_TRUE(s.run(QString::fromUtf8(c.text))) << c.text << ": " << s.error.toStdString();
        EXPECT_TRUE(LogicalValues::isLogical(s.value)) << c.text << " " << s.value.typeName();
        EXPECT_EQ(s.value.toDouble(), c.expected) << c.text;
    }
}

// Halves round away from zero, so 2.5 gives 3 and -2.5 gives -3. The sign of zero survives
// negation, which sends cot(-0) to minus infinity. Variance divides by n - 1: for 1 to 4 the
// squared deviations from 2.5 add up to 5, and 5 / 3 is 1.667. A single value has deviation 0
// although n - 1 would be 0 there. On empty input sum gives 0, while mean and median give NaN.
INSTANTIATE_TEST_SUITE_P(
    Functions, ScalarValues,
    ::testing::Values(
        ScalarCase{"sin(0)", 0}, ScalarCase{"cos(0) + exp(0)", 2}, ScalarCase{"sqrt(16)", 4},
        ScalarCase{"abs(-3)", 3}, ScalarCase{"log(1)", 0}, ScalarCase{"log10(100)", 2},
        ScalarCase{"log2(8)", 3}, ScalarCase{"floor(2.5)", 2}, ScalarCase{"round(2.5)", 3},
        ScalarCase{"round(-2.5)", -3}, ScalarCase{"fix(-2.7)", -2}, ScalarCase{"ceil(2.1)", 3},
        ScalarCase{"sign(-4)", -1}, ScalarCase{"sign(0/0)", kNaN}, ScalarCase{"sinh(0)", 0},
        ScalarCase{"cot(0)", kInf}, ScalarCase{"cot(-0)", -kInf}, ScalarCase{"acot(0)", 1.5707963267948966},
        ScalarCase{"acotd(0)", 90}, ScalarCase{"real(asind(2))", 90}, ScalarCase{"imag(asind(2))", 75.4561292902169},
        ScalarCase{"atand(1)", 45}, ScalarCase{"atan2d(1, 1)", 45},
        ScalarCase{"sin(1 == 1)", 0.8414709848078965}, ScalarCase{"cot(1 == 1)", 1.0 / std::tan(1.0)},
        ScalarCase{"mean([1, 2; 3, 4](:))", 2.5}, ScalarCase{"sum([1, 2, 3, 4])", 10},
        ScalarCase{"prod([1, 2, 3, 4])", 24}, ScalarCase{"median([3, 1, 4, 2])", 2.5},
        ScalarCase{"var([1, 2, 3, 4])", 1.6666666666666667},
        ScalarCase{"std([1, 2, 3, 4])", 1.2909944487358056}, ScalarCase{"mean(5)", 5},
        ScalarCase{"std(7)", 0}, ScalarCase{"median([])", kNaN}, ScalarCase{"mean([])", kNaN},
        ScalarCase{"sum([])", 0}, ScalarCase{"det([4, -2; 1, 1])", 6}, ScalarCase{"inv(4)", 0.25}),
    nvrtest::namedBy(&ScalarCase::text));

// A single index counts down the columns. The elements run 1, 4, 2, 5, so A(4) is 5; counting
// along the rows would give 4.
INSTANTIATE_TEST_SUITE_P(
    Indexing, ScalarValues,
    ::testing::Values(
        ScalarCase{"A = [1, 2, 3; 4, 5, 6]; A(2, 3)", 6}, ScalarCase{"A = [1, 2, 3; 4, 5, 6]; A(4)", 5}),
    nvrtest::namedBy(&ScalarCase::text));

struct LogicalCase {
    const char* text;
    bool expected;
};

inline void PrintTo(const LogicalCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// Inside this namespace the class hides the LogicalValues that provides isLogical, so the negation
// test that calls it has to stay above this declaration.
class LogicalValues : public ::testing::TestWithParam<LogicalCase> {};

TEST_P(LogicalValues, MatchesExactValue)
{
    Session s;
    ASSERT_TRUE(s.run(QString::fromUtf8(GetParam().text))) << GetParam().text << ": " << s.error.toStdString();
    ASSERT_EQ(s.value.metaType(), QMetaType::fromType<bool>()) << GetParam().text;
    EXPECT_EQ(s.value.toBool(), GetParam().expected) << GetParam().text;
    // The texts assign nothing to ans themselves; the run stores its result there, and 4 is the
    // type code for a logical value.
    EXPECT_EQ(s.store.getVariable(QStringLiteral("ans")).type, 4);
}

// Comparisons group from the left: 1 < 2 < 3 becomes true < 3, which is 1 < 3. Truth has no
// tolerance, so 1e-13 counts as true. When the left operand settles && or ||, a NaN on the right
// is not an error, as in 1 || 0/0. Complex values can be tested for equality, so i == i is true.
INSTANTIATE_TEST_SUITE_P(
    Comparisons, LogicalValues,
    ::testing::Values(
        LogicalCase{"3 < 5", true}, LogicalCase{"5 < 3", false}, LogicalCase{"2 ~= 2", false},
        LogicalCase{"0/0 == 0/0", false}, LogicalCase{"0/0 ~= 0/0", true}, LogicalCase{"1 < 2 < 3", true},
        LogicalCase{"(1 < 2) == 1", true}, LogicalCase{"1 && 1e-13", true}, LogicalCase{"1 || 0/0", true},
        LogicalCase{"0 && 0/0", false}, LogicalCase{"0 && 1", false}, LogicalCase{"i == i", true},
        LogicalCase{"2 >= 2 && 3 <= 2", false}),
    nvrtest::namedBy(&LogicalCase::text));

struct MatrixCase {
    const char* text;
    // Outer vector holds the rows, which must all have the same length; an empty outer vector
    // stands for a 0x0 matrix.
    std::vector<std::vector<double>> expected;
    // Absolute, and applied to each element; 0 demands an exact match.
    double tolerance;
};

inline void PrintTo(const MatrixCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class MatrixValues : public ::testing::TestWithParam<MatrixCase> {};

TEST_P(MatrixValues, MatchesNumpy)
{
    Session s;
    ASSERT_TRUE(s.run(QString::fromUtf8(GetParam().text))) << GetParam().text << ": " << s.error.toStdString();
    // QVariant::value hands back a default-constructed object when it can't convert, so without
    // this check a wrong type would show up only as a puzzling size mismatch.
    ASSERT_TRUE(langtest::isMatrix(s.value)) << GetParam().text << " gave " << s.value.typeName();
    const NVRMatrixDouble m = s.value.value<NVRMatrixDouble>();
    const auto& e = GetParam().expected;
    // Both sizes are asserted before the loops because e[i][j] is not bounds-checked; a mismatch
    // must end the test here.
    ASSERT_EQ(m.rows(), static_cast<int>(e.size())) << GetParam().text;
    ASSERT_EQ(m.cols(), e.empty() ? 0 : static_cast<int>(e[0].size())) << GetParam().text;
    for (int i = 0; i < m.rows(); ++i) {
        for (int j = 0; j < m.cols(); ++j) {
            // Equal infinities and pairs of NaN have to be skipped, since EXPECT_NEAR would fail
            // on both.
            if (m(i, j) == e[i][j] || (std::isnan(m(i, j)) && std::isnan(e[i][j])))
                continue;
            EXPECT_NEAR(m(i, j), e[i][j], GetParam().tolerance) << GetParam().text << " (" << i << "," << j << ")";
        }
    }
    EXPECT_EQ(s.store.getVariable(QStringLiteral("ans")).type, 3);
}

// Blocks inside brackets are joined side by side, so two columns make the rows 1, 3 and 2, 4, and
// a range such as 1:2 fills as many columns as it has elements. The fractional range needs a small
// tolerance because 3 times 0.1 is not exactly 0.3 in binary; its end point must still be
// included.
INSTANTIATE_TEST_SUITE_P(
    Literals, MatrixValues,
    ::testing::Values(
        MatrixCase{"[1, 2; 3, 4]", {{1, 2}, {3, 4}}, 0}, MatrixCase{"[1, -1]", {{1, -1}}, 0},
        MatrixCase{"[[1; 2], [3; 4]]", {{1, 3}, {2, 4}}, 0}, MatrixCase{"[]", {}, 0},
        MatrixCase{"1:3", {{1, 2, 3}}, 0}, MatrixCase{"3:-1:1", {{3, 2, 1}}, 0},
        MatrixCase{"0:0.1:0.3", {{0, 0.1, 0.2, 0.3}}, 1e-15}, MatrixCase{"[1, 2]'", {{1}, {2}}, 0},
        MatrixCase{"x = 2; [x, x^2; 1:2]", {{2, 4}, {1, 2}}, 0}),
    nvrtest::namedBy(&MatrixCase::text));

// Oracles: numpy.linalg.matrix_power, numpy.linalg.solve / lstsq, scipy.linalg.expm and
// scipy.linalg.fractional_matrix_power on A = [[4, -2], [1, 1]].
INSTANTIATE_TEST_SUITE_P(
    LinearAlgebra, MatrixValues,
    ::testing::Values(
        MatrixCase{"A = [4, -2; 1, 1]; A ^ 3", {{46, -38}, {19, -11}}, 1e-12},
        MatrixCase{"A = [4, -2; 1, 1]; A ^ (-2)",
                   {{-0.02777777777777777, 0.27777777777777773}, {-0.13888888888888887, 0.38888888888888884}}, 1e-14},
        MatrixCase{"A = [4, -2; 1, 1]; A \\ [1; 2]", {{0.8333333333333334}, {1.1666666666666667}}, 1e-14},
        MatrixCase{"A = [4, -2; 1, 1]; 2 ^ A", {{12, -8}, {4, 0}}, 1e-12},
        MatrixCase{"A = [4, -2; 1, 1]; A ^ 0.5",
                   {{2.0498880527646604, -0.6356744903915635}, {0.31783724519578327, 1.096376317177312}}, 1e-12},
        MatrixCase{"[1, 2; 3, 5; 5, 7] \\ [1; 2; 4]", {{1.0}, {-2.0 / 13.0}}, 1e-12},
        MatrixCase{"[1, 2; 3, 4] * [5; 6]", {{17}, {39}}, 0},
        MatrixCase{"[4, 2; 6, 8] / [2, 0; 0, 2]", {{2, 1}, {3, 4}}, 1e-14},
        MatrixCase{"A = [1, 2; 3, 4]; A'", {{1, 3}, {2, 4}}, 0},
        MatrixCase{"A = [1, 2; 3, 4]; A(2, :)", {{3, 4}}, 0},
        MatrixCase{"A = [1, 2; 3, 4]; A(:)", {{1}, {3}, {2}, {4}}, 0},
        MatrixCase{"A = [1, 2; 3, 4]; A(:, [2, 1])", {{2, 1}, {4, 3}}, 0},
        MatrixCase{"v = 10:10:50; v(2:3)", {{20, 30}}, 0}),
    nvrtest::namedBy(&MatrixCase::text));

// Comparing or negating a matrix gives a matrix of 0 and 1 that still passes as a real matrix of
// type 3. sum, mean and std work down each column: the columns of [1, 2; 3, 4] add up to 4 and 6,
// and each has a deviation of sqrt(2). Dividing by zero fails no run; 0/0 gives NaN and 1/0
// infinity, element by element.
INSTANTIATE_TEST_SUITE_P(
    ElementWise, MatrixValues,
    ::testing::Values(
        MatrixCase{"A = [1, 2, 3; 4, 5, 6]; A + 1", {{2, 3, 4}, {5, 6, 7}}, 0},
        MatrixCase{"A = [1, 2, 3; 4, 5, 6]; 1 - A", {{0, -1, -2}, {-3, -4, -5}}, 0},
        MatrixCase{"A = [1, 2; 4, 5]; A .^ 2", {{1, 4}, {16, 25}}, 0},
        MatrixCase{"A = [1, 2; 4, 0]; A ./ A", {{1, 1}, {1, std::nan("")}}, 0},
        MatrixCase{"[1, 2] ./ [0, 4]", {{std::numeric_limits<double>::infinity(), 0.5}}, 0},
        MatrixCase{"A = [1, 2; 3, 4]; A == [1, 0; 3, 0]", {{1, 0}, {1, 0}}, 0},
        MatrixCase{"A = [1, 2; 3, 4]; A > 2", {{0, 0}, {1, 1}}, 0},
        MatrixCase{"A = [1, 2; 3, 4]; -A", {{-1, -2}, {-3, -4}}, 0},
        MatrixCase{"A = [1, 0; 3, 0]; ~A", {{0, 1}, {0, 1}}, 0},
        MatrixCase{"sin([0, 0; 0, 0])", {{0, 0}, {0, 0}}, 0},
        MatrixCase{"round([2.5, -2.5])", {{3, -3}}, 0},
        MatrixCase{"sum([1, 2; 3, 4])", {{4, 6}}, 0},
        MatrixCase{"mean([1, 2; 3, 4])", {{2, 3}}, 0},
        MatrixCase{"std([1, 2; 3, 4])", {{1.4142135623730951, 1.4142135623730951}}, 1e-15},
        MatrixCase{"ones(2, 3)", {{1, 1, 1}, {1, 1, 1}}, 0},
        MatrixCase{"zeros(2)", {{0, 0}, {0, 0}}, 0},
        MatrixCase{"eye(2, 3)", {{1, 0, 0}, {0, 1, 0}}, 0},
        MatrixCase{"inv([4, -2; 1, 1])", {{1.0 / 6, 2.0 / 6}, {-1.0 / 6, 4.0 / 6}}, 1e-15},
        MatrixCase{"atan2d([1, -1], [1, 1])", {{45, -45}}, 1e-12}),
    nvrtest::namedBy(&MatrixCase::text));

TEST(Evaluation, ComplexResults)
{
    Session s;
    ASSERT_TRUE(s.run(QStringLiteral("z = 3 + 4*i")));
    ASSERT_TRUE(langtest::isComplex(s.value));
    EXPECT_EQ(s.store.getVariable(QStringLiteral("z")).type, 5);
    // An assignment also leaves its value in ans, not just in the named variable.
    EXPECT_EQ(s.store.getVariable(QStringLiteral("ans")).type, 5);

    // Uses the z stored by the previous run: the square root of 9 + 16 is 5.
    ASSERT_TRUE(s.run(QStringLiteral("abs(z)")));
    EXPECT_DOUBLE_EQ(s.value.toDouble(), 5.0);

    // numpy: sqrt(-4+0j) = 2j, log(-1+0j) = pi j, sin(1+2j), (-8+0j)**(1/3)
    ASSERT_TRUE(s.run(QStringLiteral("sqrt(-4)")));
    NVRComplex c = s.value.value<NVRComplex>();
    EXPECT_NEAR(c.real, 0.0, 1e-15);
    EXPECT_NEAR(c.imag, 2.0, 1e-15);
    ASSERT_TRUE(s.run(QStringLiteral("log(-1)")));
    EXPECT_NEAR(s.value.value<NVRComplex>().imag, M_PI, 1e-15);
    ASSERT_TRUE(s.run(QStringLiteral("sin(1 + 2*i)")));
    c = s.value.value<NVRComplex>();
    EXPECT_NEAR(c.real, 3.165778513216168, 1e-14);
    EXPECT_NEAR(c.imag, 1.9596010414216063, 1e-14);
    // The principal root is expected, 1 + sqrt(3) i, and not the real cube root -2.
    ASSERT_TRUE(s.run(QStringLiteral("(-8) ^ (1/3)")));
    c = s.value.value<NVRComplex>();
    EXPECT_NEAR(c.real, 1.0, 1e-14);
    EXPECT_NEAR(c.imag, 1.7320508075688772, 1e-14);
    ASSERT_TRUE(s.run(QStringLiteral("(1 + 2*i)'")));
    // With a tolerance of 0 this is an exact comparison; conjugation only flips a sign and brings
    // in no rounding.
    EXPECT_NEAR(s.value.value<NVRComplex>().imag, -2.0, 0);
    // .' transposes without conjugating; ' conjugates too.
    ASSERT_TRUE(s.run(QStringLiteral("(1 + 2*i).'")));
    EXPECT_NEAR(s.value.value<NVRComplex>().imag, 2.0, 0);
    ASSERT_TRUE(s.run(QStringLiteral("w = [1 + 2*i, 3 - i]")));
    // rows tells a column (2) from a row (1), and sign is -1 where an odd number of conjugations
    // was applied.
    struct Transposed {
        const char* text;
        int rows;
        double sign; // of the imaginary parts
    };
    // In (w.')' the two transposes restore the single row, but only the outer one conjugates,
    // hence 1 row and sign -1. The last text checks that the postfix operator can be chained.
    for (const Transposed& t : {Transposed{"w.'", 2, 1.0}, Transposed{"w'", 2, -1.0}, Transposed{"(w.')'", 1, -1.0},
                                Transposed{"w.'.'", 1, 1.0}}) {
        ASSERT_TRUE(s.run(QString::fromUtf8(t.text))) << t.text;
        NVRComplexMatrix m;
        ASSERT_TRUE(toComplexMatrix(s.value, &m)) << t.text;
        EXPECT_EQ(m.rows(), t.rows) << t.text;
        // Linear positions 0 and 1 name the same two elements in a 1x2 row and a 2x1 column, so
        // one pair of checks serves both shapes.
        EXPECT_EQ(m.linear(0), std::complex<double>(1.0, 2.0 * t.sign)) << t.text;
        EXPECT_EQ(m.linear(1), std::complex<double>(3.0, -1.0 * t.sign)) << t.text;
    }
}

TEST(Evaluation, TextValues)
{
    Session s;
    ASSERT_TRUE(s.run(QStringLiteral("s = 'abc'")));
    EXPECT_EQ(s.value.toString(), QStringLiteral("abc"));
    EXPECT_EQ(s.store.getVariable(QStringLiteral("s")).type, 2);
    ASSERT_TRUE(s.run(QStringLiteral("t = \"x y\"")));
    EXPECT_EQ(s.value.toString(), QStringLiteral("x y"));
    // A variable holding text can be called like a function: f(0) evaluates cos(0), which is 1.
    ASSERT_TRUE(s.run(QStringLiteral("f = 'cos'; f(0)")));
    EXPECT_DOUBLE_EQ(s.value.toDouble(), 1.0);
    // A bare colon on the right-hand side is kept as the text ":".
    ASSERT_TRUE(s.run(QStringLiteral("x = :")));
    EXPECT_EQ(s.value.toString(), QStringLiteral(":"));
}

} // namespace
