/*
 * Feeds short expressions to the evaluator and compares type, value, status or message with tables
 * of expected answers. Scalar, matrix and refusal cases each have a struct for the table row, a
 * parameterised fixture and one test body that runs for each row, so most new cases need only a
 * new row. Plain fixtures then cover complex answers, empty input, calls nested in larger
 * statements, and the constants pi, e, inf and nan filled to a size. Reference values are
 * literals, so no Python runs during these tests.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/NVRComplex.h"

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

// Expected values were computed once with numpy (np.sqrt, np.mod, np.fmod,
// np.expm1, np.arctan2, np.power …) under /usr/bin/python3.

namespace {

// NaN compares unequal to everything, itself included, so a table entry holding it needs a
// std::isnan branch in the test body.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

struct ScalarCase {
    // UTF-8 source text, converted with fromUtf8 before it is evaluated.
    const char* text;
    double expected;
};

// Lets GoogleTest name a failing row by its expression; the null check avoids streaming a null
// char pointer.
inline void PrintTo(const ScalarCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class ElementaryScalar : public EvaluatorFixture, public ::testing::WithParamInterface<ScalarCase> {};

TEST_P(ElementaryScalar, MatchesOracle)
{
    const ScalarCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    const double x = r.value.toDouble();
    // NaN and infinity are split off because a distance cannot judge them: Inf - Inf is NaN, which
    // lies within no tolerance. Infinities are compared exactly, so log(0) must give the negative
    // one.
    if (std::isnan(c.expected))
        EXPECT_TRUE(std::isnan(x)) << c.text << " gave " << x;
    else if (std::isinf(c.expected))
        EXPECT_EQ(x, c.expected) << c.text;
    else
        EXPECT_NEAR(x, c.expected, 1e-14 * std::max(1.0, std::abs(c.expected))) << c.text;
}

// Worked rows: mod(-7, 3) is -7 - 3 * floor(-7/3) = -7 + 9 = 2, while rem truncates the quotient,
// giving -7 + 6 = -1. With a zero divisor, mod returns the dividend and rem gives NaN. For
// round(-0.125, 2), -12.5 goes away from zero to -13, hence -0.13; rounding halves to even would
// give -0.12.
INSTANTIATE_TEST_SUITE_P(
    Functions, ElementaryScalar,
    ::testing::Values(
        ScalarCase{"sqrt(2)", 1.4142135623730951}, ScalarCase{"sin(pi/4)", 0.7071067811865476},
        ScalarCase{"sin(1)", 0.8414709848078965}, ScalarCase{"cos(0)", 1}, ScalarCase{"tan(0)", 0},
        ScalarCase{"exp(1)", 2.718281828459045}, ScalarCase{"log(1)", 0}, ScalarCase{"log(0)", -kInf},
        ScalarCase{"log10(1000)", 3}, ScalarCase{"log2(8)", 3}, ScalarCase{"log1p(1e-10)", 9.999999999500001e-11},
        ScalarCase{"reallog(1)", 0}, ScalarCase{"realsqrt(16)", 4}, ScalarCase{"expm1(0.05)", 0.05127109637602404},
        ScalarCase{"expm1(1)", 1.7182818284590453}, ScalarCase{"pow2(10)", 1024}, ScalarCase{"abs(-3)", 3},
        ScalarCase{"abs('a')", 97}, ScalarCase{"ceil(-2.5)", -2}, ScalarCase{"floor(-2.5)", -3},
        ScalarCase{"round(2.5)", 3}, ScalarCase{"round(-2.5)", -3}, ScalarCase{"fix(-2.7)", -2},
        // numpy.round(3.14159, 2), numpy.round(1234.5678, -2); halves away from zero
        ScalarCase{"round(3.14159, 2)", 3.14}, ScalarCase{"round(1234.5678, -2)", 1200},
        ScalarCase{"round(-0.125, 2)", -0.13}, ScalarCase{"round(7, 0)", 7},
        ScalarCase{"sign(-0.5)", -1}, ScalarCase{"sign(NaN)", kNaN}, ScalarCase{"sqrt(NaN)", kNaN},
        ScalarCase{"acos(1/2)", 1.0471975511965976}, ScalarCase{"asin(1)", 1.5707963267948966},
        ScalarCase{"atan(1)", 0.7853981633974483}, ScalarCase{"cosh(1)", 1.5430806348152437},
        ScalarCase{"sinh(1)", 1.1752011936438014}, ScalarCase{"tanh(0.5)", 0.46211715726000974},
        ScalarCase{"atan2(1, 1)", 0.7853981633974483}, ScalarCase{"atan2(1, -1)", 2.356194490192345},
        ScalarCase{"pi()", 3.141592653589793}, ScalarCase{"e()", 2.718281828459045}, ScalarCase{"inf()", kInf},
        ScalarCase{"nan()", kNaN},
        // mod takes the sign of the divisor, rem of the dividend (np.mod, np.fmod).
        ScalarCase{"mod(-7, 3)", 2}, ScalarCase{"mod(7, -3)", -2}, ScalarCase{"mod(5, 0)", 5},
        ScalarCase{"mod(5.5, 2)", 1.5}, ScalarCase{"rem(-7, 3)", -1}, ScalarCase{"rem(7, -3)", 1},
        ScalarCase{"rem(5, 3)", 2}, ScalarCase{"rem(5, 0)", kNaN}, ScalarCase{"mod(10, 2+1)", 1},
        ScalarCase{"power(2, 10)", 1024}, ScalarCase{"realpow(-2, 2)", 4}, ScalarCase{"realpow(2, 0.5)", 1.4142135623730951},
        ScalarCase{"nthroot(-8, 3)", -2}, ScalarCase{"nthroot(27, 3)", 3}, ScalarCase{"nthroot(16, 4)", 2}),
    [](const ::testing::TestParamInfo<ScalarCase>& info) { return "case" + std::to_string(info.index); });

struct MatrixCase {
    const char* text;
    // One inner list per row: {{1}, {-2}} is a 2 by 1 column and {{2, 3}} a 1 by 2 row.
    std::vector<std::vector<double>> expected;
};

inline void PrintTo(const MatrixCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class ElementaryMatrix : public EvaluatorFixture, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(ElementaryMatrix, MatchesOracleElementwise)
{
    const MatrixCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    // The type is checked apart from the values, so an elementwise call cannot pass by answering
    // some other kind of value.
    EXPECT_EQ(r.valueType, MatrixType) << c.text;
    EXPECT_TRUE(matrixNear(matrixOf(r), rows(c.expected))) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    Functions, ElementaryMatrix,
    ::testing::Values(MatrixCase{"sqrt([4 9])", {{2, 3}}}, MatrixCase{"abs([-1 2; -3 4])", {{1, 2}, {3, 4}}},
                      // np.sin, np.exp of real matrices: read as they are, answered real
                      MatrixCase{"sin([0 1; 2 3])", {{0.0, 0.8414709848078965}, {0.9092974268256816, 0.1411200080598672}}},
                      MatrixCase{"exp([0.5 -1 2])", {{1.6487212707001282, 0.3678794411714424, 7.38905609893065}}},
                      MatrixCase{"mod([5 7 -1], 3)", {{2, 1, 2}}}, MatrixCase{"mod(3, [2 4])", {{1, 3}}},
                      MatrixCase{"rem([-5 5], 3)", {{-2, 2}}}, MatrixCase{"mod([5 7], [3 4])", {{2, 3}}},
                      MatrixCase{"power([1 2 3], 2)", {{1, 4, 9}}}, MatrixCase{"power(2, [1 2 3])", {{2, 4, 8}}},
                      MatrixCase{"power([1 2], [3 2])", {{1, 4}}}, MatrixCase{"realpow([-2 3], 2)", {{4, 9}}},
                      MatrixCase{"nthroot([-27 8], 3)", {{-3, 2}}}, MatrixCase{"atan2([1 0], 1)", {{0.7853981633974483, 0}}},
                      MatrixCase{"acos([1 0])", {{0, 1.5707963267948966}}}, MatrixCase{"abs('ab')", {{97, 98}}},
                      MatrixCase{"sign([-2 0 3])", {{-1, 0, 1}}}, MatrixCase{"floor([1.5; -1.5])", {{1}, {-2}}},
                      MatrixCase{"round([0.5 -0.5 1.4])", {{1, -1, 1}}}, MatrixCase{"log([1 0])", {{0, -kInf}}},
                      // numpy.round([1.2344, -2.3456], 3)
                      MatrixCase{"round([1.2344 -2.3456], 3)", {{1.234, -2.346}}},
                      // numpy.round; halves away from zero, Inf kept.
                      MatrixCase{"round([1.256 -2500; Inf 0.3333333], 2)", {{1.26, -2500}, {kInf, 0.33}}},
                      MatrixCase{"round([1.256 -2560; Inf 0.3333333], -2)", {{0, -2600}, {kInf, 0}}},
                      MatrixCase{"nan(2, 3) * 0 + 1", {{1, 1, 1}, {1, 1, 1}}},
                      MatrixCase{"pi(1, 2)", {{3.141592653589793, 3.141592653589793}}},
                      MatrixCase{"size(inf(3, 2))", {{3, 2}}},
                      MatrixCase{"realsqrt([4 9; 16 0])", {{2, 3}, {4, 0}}}),
    [](const ::testing::TestParamInfo<MatrixCase>& info) { return "case" + std::to_string(info.index); });

struct ErrorCase {
    const char* text;
    // Numeric form of the evaluator's status. In this table 4 goes with a wrong argument count or
    // mismatched sizes, 5 with a value outside the function's domain, and 1 with an undefined
    // name.
    int status;
    const char* message;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class ElementaryErrors : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ElementaryErrors, AnswerStatusAndMessage)
{
    const ErrorCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
    // The whole message must match, so rewording one in a builtin means changing its row here too.
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
}

// The real-only functions refuse what their general forms answer with a complex number:
// realsqrt(-1), reallog(-1) and realpow(-8, 1/3) fail here, while sqrt(-4), log(-1) and power(-8,
// 1/3) succeed in ElementaryComplex.
INSTANTIATE_TEST_SUITE_P(
    Refusals, ElementaryErrors,
    ::testing::Values(ErrorCase{"reallog(-1)", 5, "reallog函数输入必须为正数"},
                      ErrorCase{"realsqrt(-1)", 5, "realsqrt不支持负数"},
                      ErrorCase{"abs(1, 2)", 4, "abs函数需要1个参数"},
                      ErrorCase{"acos(1, 2)", 4, "acos函数需要1个参数"},
                      ErrorCase{"atan2(1)", 4, "atan2函数需要2个参数"},
                      ErrorCase{"rosser(1)", 4, "rosser函数不需要参数"},
                      ErrorCase{"mod(1)", 4, "mod函数需要2个参数"},
                      ErrorCase{"mod([1 2], [1 2 3])", 4, "矩阵维度不匹配"},
                      ErrorCase{"power([1 2 3], [1 2])", 4, "矩阵维度不匹配"},
                      ErrorCase{"power(1)", 4, "power函数需要2个参数: power(base, exponent)"},
                      ErrorCase{"hypot(1)", 4, "hypot函数需要2个参数"},
                      ErrorCase{"hypot([1 2], [1 2 3])", 4, "矩阵维度不匹配"},
                      ErrorCase{"asinh(1, 2)", 4, "asinh函数需要1个参数"},
                      ErrorCase{"sec('x', 'y')", 4, "sec函数需要1个参数"},
                      ErrorCase{"realpow(-8, 1/3)", 5, "realpow: 负数不能进行实数幂运算"},
                      ErrorCase{"realpow([1 2], [1 2 3])", 4, "矩阵维度不匹配"},
                      ErrorCase{"realpow(1)", 4, "realpow函数需要两个参数"},
                      ErrorCase{"realpow(undefined_name_q, 2)", 1, "Undefined function or variable 'undefined_name_q'"},
                      ErrorCase{"nthroot(-16, 4)", 5, "偶数根不支持负数"},
                      ErrorCase{"nthroot(-8, 3.5)", 5, "偶数根不支持负数"},
                      ErrorCase{"nthroot(8)", 4, "nthroot函数需要2个参数: nthroot(X, N)"},
                      ErrorCase{"sqrt()", 4, "sqrt function requires at least 1 parameter"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return "case" + std::to_string(info.index); });

class ElementaryComplex : public EvaluatorFixture {};

// A single value outside the real domain is complex, as in the language.
TEST_F(ElementaryComplex, SingleValuesLeaveTheRealDomain)
{
    struct Case {
        const char* text;
        double re;
        double im;
    };

    // power takes the principal root: -8 has modulus 8 and angle pi, so its cube root has modulus
    // 2 and angle pi/3, which is 1 + 1.732i. nthroot(-8, 3) picks the real root -2 instead.
    const Case cases[] = {{"sqrt(-4)", 0, 2}, {"log(-1)", 0, 3.141592653589793},
                          {"power(-8, 1/3)", 1.0000000000000002, 1.732050807568877}};
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
        // The type has to be confirmed before the value is unpacked, because QVariant::value
        // returns a default-constructed object when the stored type does not convert.
        ASSERT_EQ(r.valueType, ComplexType) << c.text;
        const NVRComplex z = r.value.value<NVRComplex>();
        EXPECT_NEAR(z.real, c.re, 1e-14) << c.text;
        EXPECT_NEAR(z.imag, c.im, 1e-14) << c.text;
    }
}

TEST_F(ElementaryComplex, EmptyOperandGivesEmptyResult)
{
    const EvaluationResult r = run(QStringLiteral("sqrt([])"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    // The product is zero when either dimension is, so the test accepts an empty result of any
    // shape.
    EXPECT_EQ(matrixOf(r).rows() * matrixOf(r).cols(), 0);
}

class ElementaryRoutes : public EvaluatorFixture {};

// Calls inside expressions, with variables, and in statement lists.
TEST_F(ElementaryRoutes, CallsWorkInsideExpressionsAndLists)
{
    given({"x = 0.5;"});
    EXPECT_NEAR(run(QStringLiteral("acos(x)")).value.toDouble(), 1.0471975511965976, 1e-15);
    EXPECT_NEAR(run(QStringLiteral("sqrt(2) + 1")).value.toDouble(), 2.4142135623730951, 1e-15);
    // Doubles between 4 and 8 are about 8.9e-16 apart, so a bound of 1e-15 admits an error of one
    // step at most.
    EXPECT_NEAR(run(QStringLiteral("mod(-7, 3) * 2")).value.toDouble(), 4, 1e-15);
    given({"y = nthroot(-27, 3); z = mod(y, 4);"});
    // y is -3, and mod(-3, 4) is -3 + 4 = 1. The second statement in the list has to see the
    // variable assigned by the first.
    EXPECT_NEAR(run(QStringLiteral("z")).value.toDouble(), 1, 1e-15);
    // The newlines inside the string separate the loop header, body and end. The sum runs 1 + 2 +
    // 3 = 6, with abs called on a negated loop variable.
    given({"s = 0; for k = 1:3\ns = s + abs(-k);\nend"});
    EXPECT_NEAR(run(QStringLiteral("s")).value.toDouble(), 6, 1e-15);
}

}  // namespace

// Declared after the unnamed namespace closes; kInf and kNaN remain visible because they belong to
// the same translation unit.
class ConstantFills : public EvaluatorFixture {};

// pi, e, inf and nan of sizes: every element the constant, in the size and
// shape ones(...) gives, a large block (fresh pages) as a small one; the
// refusals are ones' own.
TEST_F(ConstantFills, EveryElementIsTheConstantInOnesShape)
{
    struct Case {
        const char* text;
        std::vector<int> shape;
        double value;
    };
    // The rows fix how sizes are read: one number n means n by n, a vector such as [2 3] lists the
    // dimensions, a trailing 1 is dropped so that (2, 3, 1) has shape {2, 3}, and a zero dimension
    // is kept. A class name is accepted without changing the values: pi(2, 'int32') still holds
    // 3.14159 in doubles.
    const Case cases[] = {
        {"inf(2048)", {2048, 2048}, kInf},
        {"nan(1000, 1)", {1000, 1}, kNaN},
        {"pi(2, 3, 1)", {2, 3}, 3.141592653589793},
        {"e(1, 5)", {1, 5}, 2.718281828459045},
        {"nan(0, 3)", {0, 3}, kNaN},
        {"inf([2 3])", {2, 3}, kInf},
        {"pi(2, 'int32')", {2, 2}, 3.141592653589793},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
        const NVRMatrixDouble m = matrixOf(r);
        EXPECT_EQ(m.shape(), c.shape) << c.text;
        EXPECT_FALSE(m.isInt32()) << c.text;
        const double* data = m.eigen().data();
        // Mismatches are counted and asserted once, since inf(2048) has 4194304 elements and a
        // separate assertion for each would be slow and flood the log.
        long long wrong = 0;
        // Each comparison adds 0 or 1. NaN needs its own test, because data[k] != NaN holds even
        // for a correct element. For nan(0, 3) the loop body does not run, and the shape check
        // carries the case.
        for (long long k = 0; k < m.numel(); ++k)
            wrong += std::isnan(c.value) ? !std::isnan(data[k]) : data[k] != c.value;
        EXPECT_EQ(wrong, 0) << c.text;
    }
    // A third dimension above 1 and an unknown class name must both be refused. The expected text
    // is taken from ones at run time, so the two stay in step if the message is reworded.
    for (const char* size : {"2, 3, 4", "2, 3, 'x'"}) {
        const EvaluationResult mine = run(QStringLiteral("nan(%1)").arg(QLatin1String(size)));
        EXPECT_NE(mine.status, Success) << size;
        EXPECT_EQ(mine.errorMessage, run(QStringLiteral("ones(%1)").arg(QLatin1String(size))).errorMessage) << size;
    }
    // A complex size is refused as well; only the failure is checked here, not its message.
    EXPECT_NE(run(QStringLiteral("inf(-1i)")).status, Success);
}
