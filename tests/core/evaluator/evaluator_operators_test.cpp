/*
 * Exercises the operators and literals of the expression language: precedence, element-wise and
 * matrix arithmetic, comparisons, logic, linear solving, and the messages of refused lines. Two
 * parameterized suites carry the long tables, one of scalar results and one of errors, so that a
 * row runs as a test of its own; the other tests loop over local tables or look at one rule
 * closely. Expressions go through run(), and the setup lines given to given() define the variables
 * they use. The later tests cover the limits: zero divisors, skipped operands, deep nesting, very
 * long chains, empty operands and NaN.
 */
#include "EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include <cmath>
#include <limits>
#include <ostream>

namespace {

// One row of the scalar table. A true or false result is expected as 1 or 0.
struct ScalarCase {
    const char* text;
    double expected;
};

// GoogleTest finds this overload through the argument's type and prints the expression for a
// failing row, where it would otherwise dump the struct's bytes. A null text prints as nothing,
// since streaming a null char pointer is undefined.
inline void PrintTo(const ScalarCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// Combines the evaluator fixture with the parameter interface, so a row gets a freshly built
// fixture and nothing assigned in one row is seen by the next.
class ScalarTable : public EvaluatorFixture, public ::testing::WithParamInterface<ScalarCase> {};

TEST_P(ScalarTable, GivesNumber)
{
    given({"a = 3", "b = 4"});
    const ScalarCase c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
    bool ok = false;
    // Comparisons may return a bool, which QVariant also converts to 1 or 0. The ok flag separates
    // a true zero from a value that is no number.
    const double x = r.value.toDouble(&ok);
    ASSERT_TRUE(ok) << c.text;
    // NaN equals nothing, itself included, and the difference of two infinities is NaN, so neither
    // can go through EXPECT_NEAR. The tolerance for finite values grows with their size: 2000 is
    // allowed 2e-9, while anything up to 1 is allowed 1e-12.
    if (std::isnan(c.expected))
        EXPECT_TRUE(std::isnan(x)) << c.text << " = " << x;
    else if (std::isinf(c.expected))
        EXPECT_EQ(x, c.expected) << c.text;
    else
        EXPECT_NEAR(x, c.expected, 1e-12 * std::max(1.0, std::abs(c.expected))) << c.text;
}

INSTANTIATE_TEST_SUITE_P(
    LiteralsAndPrecedence, ScalarTable,
    ::testing::Values(
        ScalarCase{"42", 42}, ScalarCase{"-3.5", -3.5}, ScalarCase{"+2e3", 2000},
        ScalarCase{"1e-3", 0.001}, ScalarCase{"pi", M_PI}, ScalarCase{"Inf", INFINITY},
        ScalarCase{"eps", 2.220446049250313e-16}, ScalarCase{"1 + 2 * 3", 7},
        ScalarCase{"(1 + 2) * 3", 9}, ScalarCase{"((1 + 2)) * (3 - 1)", 6},
        ScalarCase{"10 - 4 - 3", 3}, ScalarCase{"8 / 2 / 2", 2}, ScalarCase{"2 ^ 3 ^ 2", 64},
        ScalarCase{"-2 ^ 2", -4}, ScalarCase{"2 ^ -2", 0.25}, ScalarCase{"2*-3", -6},
        ScalarCase{"2 * -3", -6}, ScalarCase{"a - 1e-3", 2.999}, ScalarCase{"-a", -3},
        ScalarCase{"-(a + b)", -7}, ScalarCase{"a * b + a / b", 12.75},
        ScalarCase{"2 \\ 4", 2}, ScalarCase{"(a + b) ^ 2", 49}, ScalarCase{"a'", 3},
        ScalarCase{"3 > 2", 1}, ScalarCase{"1 ~= 2", 1}, ScalarCase{"1 != 2", 1},
        ScalarCase{"NaN == NaN", 0}, ScalarCase{"NaN != NaN", 1},
        ScalarCase{"1 + 1 == 2", 1}, ScalarCase{"a < b == 1", 1},
        ScalarCase{"1 && 0", 0}, ScalarCase{"0 || 2", 1}, ScalarCase{"!0", 1}, ScalarCase{"~a", 0},
        ScalarCase{"~a == 0", 1}, ScalarCase{"a > 2 && b < 5", 1}, ScalarCase{"a > 5 || b == 4", 1},
        ScalarCase{"'a' + 1", 98}, ScalarCase{"sum_of = 2; sum_of * 5", 10},
        // IEEE quotients by a zero divisor.
        ScalarCase{"1 / 0", INFINITY}, ScalarCase{"-1 / 0", -INFINITY}, ScalarCase{"0 / 0", NAN},
        ScalarCase{"1 / -0", -INFINITY}, ScalarCase{"0 \\ 1", INFINITY}, ScalarCase{"(1 + 2i) / 0 == Inf", 0},
        // Keywords are lower case: other spellings are names.
        ScalarCase{"iF = 3; iF + 1", 4}, ScalarCase{"End2 = 1; End2", 1}, ScalarCase{"FOR = 2; FOR * 2", 4},
        ScalarCase{"End = 3; End", 3}),
    nvrtest::namedBy(&ScalarCase::text));

TEST_F(EvaluatorFixture, QuotedLiteralIsStringAndProtectsContents)
{
    // Each text holds something that would mean more outside quotes: separators, an assignment, an
    // imaginary literal, a range.
    for (const char* text : {"'a,b;c'", "\"x = 1; y\"", "'3i'", "'1:3'"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        ASSERT_EQ(r.status, 0) << text;
        EXPECT_EQ(r.valueType, 2) << text;
        const QString t = QString::fromUtf8(text);
        // Dropping the first and last character of the source leaves exactly what the value must
        // be.
        EXPECT_EQ(r.value.toString(), t.mid(1, t.size() - 2)) << text;
    }
    // A doubled quote inside a quoted text stands for one.
    const EvaluationResult escaped = run(QStringLiteral("'it''s'"));
    EXPECT_EQ(escaped.value.toString(), QStringLiteral("it's"));
    // Neither the semicolon nor the second equals sign may split the line, or s would end up
    // shorter or the line would fail.
    const EvaluationResult assigned = run(QStringLiteral("s = 'a;b=c'"));
    ASSERT_EQ(assigned.status, 0);
    EXPECT_EQ(store.getVariable("s").type, 2);
    EXPECT_EQ(store.getVariable("s").data.toString(), QStringLiteral("a;b=c"));
}

TEST_F(EvaluatorFixture, ImaginaryLiteralsAreComplex)
{
    // Assigning i must not affect the literal 4i, which is one token and not 4 times the variable.
    // j is left unassigned and keeps its meaning as the imaginary unit.
    given({"i = 5"});
    const EvaluationResult r = run(QStringLiteral("3 + 4i"));
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    EXPECT_EQ(r.valueType, 5);
    const NVRComplex z = r.value.value<NVRComplex>();
    EXPECT_DOUBLE_EQ(z.real, 3);
    EXPECT_DOUBLE_EQ(z.imag, 4);
    const EvaluationResult unit = run(QStringLiteral("j * j"));
    ASSERT_EQ(unit.status, 0);
    EXPECT_DOUBLE_EQ(unit.value.value<NVRComplex>().real, -1);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("i")).value.toDouble(), 5);  // a variable wins
}

TEST_F(EvaluatorFixture, ElementWiseAndMatrixOperators)
{
    given({"A = [1 2; 3 4]", "B = [5 6; 7 8]", "C = [1 0; 0 2]"});
    struct Case {
        const char* text;
        NVRMatrixDouble expected;
    };

    // Element-wise and matrix products rank equally and run from the left. A * B .* C is [19 22;
    // 43 50] .* C = [19 0; 0 100]; taking .* first would give [5 32; 15 64]. A / D solves X * D =
    // A, so the first row is -0.5 and 2, since -0.5*2 + 2*1 = 1 and 2*1 = 2. With a matrix as
    // exponent, ^ is the matrix function and differs from the element-wise .^ above it.
    const Case cases[] = {
        {"A * A", rows({{7, 10}, {15, 22}})},
        {"A .* A", rows({{1, 4}, {9, 16}})},
        {"A .* B * C", rows({{5, 24}, {21, 64}})},
        {"A * B .* C", rows({{19, 0}, {0, 100}})},
        {"A ^ 2", rows({{7, 10}, {15, 22}})},
        {"A ^ 0", rows({{1, 0}, {0, 1}})},
        {"A^-1", rows({{-2, 1}, {1.5, -0.5}})},
        {"A .^ 2", rows({{1, 4}, {9, 16}})},
        {"2 .^ A", rows({{2, 4}, {8, 16}})},
        {"2 ^ A", rows({{10.48273939, 14.15187883}, {21.22781824, 31.71055763}})},
        {"A / [2 0; 1 1]", rows({{-0.5, 2}, {-0.5, 4}})},
        {"1 ./ A", rows({{1, 0.5}, {1.0 / 3, 0.25}})},
        {"A + 1", rows({{2, 3}, {4, 5}})},
        {"10 - A", rows({{9, 8}, {7, 6}})},
        {"-A", rows({{-1, -2}, {-3, -4}})},
        {"A'", rows({{1, 3}, {2, 4}})},
        {"A' * B'", rows({{23, 31}, {34, 46}})},
        {"(A + B)'", rows({{6, 10}, {8, 12}})},
        {"[1 2 3]'", rows({{1}, {2}, {3}})},
        {"[1 2 3] > 2", rows({{0, 0, 1}})},
        {"2 < [1 2 3]", rows({{0, 0, 1}})},
        {"A == [1 0; 3 0]", rows({{1, 0}, {1, 0}})},
        {"[1 0 1] & 1", rows({{1, 0, 1}})},
        {"~[1 0 2]", rows({{0, 1, 0}})},
        {"A > 1 & A < 4", rows({{0, 1}, {1, 0}})},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        // The expected values of 2 ^ A are written to eight decimals, which is why the tolerance
        // is no tighter than 1e-8.
        EXPECT_TRUE(matrixNear(matrixOf(r), c.expected, 1e-8)) << c.text;
    }
}

// x.^2 and x.^-1 are numpy's square and reciprocal, correctly rounded:
// 360.48976914523143^2 is where pow is one ulp off.
TEST_F(EvaluatorFixture, SquareAndReciprocalAreCorrectlyRounded)
{
    given({"x = [360.48976914523143 -239.61200685988916 489.515905173452]"});
    const NVRMatrixDouble sq = matrixOf(run(QStringLiteral("x .^ 2")));
    const NVRMatrixDouble inv = matrixOf(run(QStringLiteral("x .^ -1")));
    // The same decimal literals as in the expression, so both sides start from the same doubles
    // and the comparisons below can be exact. A tolerance would hide the last-bit error this test
    // is about.
    const double x[] = {360.48976914523143, -239.61200685988916, 489.515905173452};
    ASSERT_EQ(sq.cols(), 3);
    ASSERT_EQ(inv.cols(), 3);
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(sq(0, k), x[k] * x[k]) << k;
        EXPECT_EQ(inv(0, k), 1.0 / x[k]) << k;
    }
    // Pins the product to a written value as well, so the check does not rest only on the
    // arithmetic of the test itself.
    EXPECT_EQ(sq(0, 0), 129952.87365838225);
}

TEST_F(EvaluatorFixture, AssignmentInsideABracketIsRefused)
{
    // `=` is no operator inside a matrix literal: the line is an error and
    // nothing is assigned.
    given({"a_ = 0"});
    // a_ already holds 0, so an assignment that slipped through would show up as 1.
    const EvaluationResult r = run(QStringLiteral("[a_=1, 2]"));
    EXPECT_NE(r.status, 0);
    EXPECT_DOUBLE_EQ(store.getVariable(QStringLiteral("a_")).data.toDouble(), 0.0);
}

TEST_F(EvaluatorFixture, BackslashSolvesWithoutTemporaries)
{
    given({"A = [4 1 2; 1 5 3; 2 3 6]", "b = [1; 2; 3]"});
    // The names are recorded before solving and compared afterwards, because a solver that parked
    // its operands in the workspace would leave extra variables behind.
    const QStringList before = store.getVariableNames();
    const EvaluationResult r = run(QStringLiteral("A \\ b"));
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    // The solution is 0, 1/7, 3/7; the first equation checks as 0 + 1/7 + 6/7 = 1.
    EXPECT_TRUE(matrixNear(matrixOf(r), rows({{0}, {0.14285714285714285}, {0.42857142857142855}}), 1e-12));
    EXPECT_EQ(store.getVariableNames(), before);
    const EvaluationResult ls = run(QStringLiteral("[1 1; 1 2; 1 3] \\ [1; 2; 2]"));
    ASSERT_EQ(ls.status, 0);
    EXPECT_TRUE(matrixNear(matrixOf(ls), rows({{0.6666666666666666}, {0.5}}), 1e-12));
    // The second row is twice the first, so the matrix is singular. It is refused even though this
    // right side does have solutions, such as [1; 0].
    EXPECT_EQ(run(QStringLiteral("[1 2; 2 4] \\ [1; 2]")).status, 5);
    // Tiny pivots that still give a finite solution solve; a matrix or a
    // solution that is not all finite is judged by the condition estimate.
    const EvaluationResult tiny = run(QStringLiteral("(1e-20 * [1 0; 0 2]) \\ [1; 1]"));
    ASSERT_EQ(tiny.status, 0) << tiny.errorMessage.toStdString();
    EXPECT_TRUE(matrixNear(matrixOf(tiny), rows({{1e20}, {5e19}}), 1e-12));
    EXPECT_EQ(run(QStringLiteral("[NaN 1; 1 2] \\ [1; 2]")).status, 5);
    EXPECT_EQ(run(QStringLiteral("[Inf 1; 1 2] \\ [1; 2]")).status, 5);
    // An Inf the solution does not show (x = [1; 0]) is found in the
    // matrix.
    EXPECT_EQ(run(QStringLiteral("[1 0; 0 Inf] \\ [1; 1]")).status, 5);
}

TEST_F(EvaluatorFixture, MatrixLiteralsWithExpressions)
{
    given({"x = 2", "v = [1 2]"});
    struct Case {
        const char* text;
        NVRMatrixDouble expected;
    };

    // Blanks decide the meaning inside brackets: [1 -2] has two elements, [1 - 2] is a single
    // difference. A quote straight after a name is a transpose, so [v' v'] must not be read as the
    // text ' v'. A line break ends a row just as a semicolon does.
    const Case cases[] = {
        {"[1 -2]", rows({{1, -2}})},
        {"[1 - 2]", rows({{-1}})},
        {"[x, x^2; x+1 3]", rows({{2, 4}, {3, 3}})},
        {"[v v]", rows({{1, 2, 1, 2}})},
        {"[v; v * 2]", rows({{1, 2}, {2, 4}})},
        {"[v' v']", rows({{1, 1}, {2, 2}})},
        {"[1, 2\n3, 4]", rows({{1, 2}, {3, 4}})},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        EXPECT_TRUE(matrixNear(matrixOf(r), c.expected)) << c.text;
    }
    // Texts side by side join into one text.
    EXPECT_EQ(run(QStringLiteral("['ab' 'cd']")).value.toString(), QStringLiteral("abcd"));
    // Rows of different length are refused rather than padded.
    EXPECT_EQ(run(QStringLiteral("[1 2; 3]")).status, 4);
}

// One row of the error table. Both the status and the complete message must match, so a change of
// wording in the evaluator needs the same change here.
struct ErrorCase {
    const char* text;
    int status;
    const char* message;
};

// Serves failing rows of the error table as the overload for ScalarCase does for its own.
inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class ErrorTable : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ErrorTable, GivesStatusAndMessage)
{
    // A is 2x2 and B is 1x3, so they fit neither for addition nor for a product.
    given({"A = [1 2; 3 4]", "B = [1 2 3]", "z = 1 + 2i"});
    const ErrorCase c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
}

// Status 1 covers lines that cannot be parsed and names that are unknown or not allowed, 4
// operands that do not fit, 5 a singular matrix or a range too long to build. In the row with an
// empty left operand, the operand itself is the error, so the undefined name on the right is not
// reported. The range 0:0.5:1e10 has 1e10 / 0.5 + 1 = 20000000001 elements, which the message
// rounds to 2e+10.
INSTANTIATE_TEST_SUITE_P(
    Messages, ErrorTable,
    ::testing::Values(
        ErrorCase{"", 1, "Empty expression"}, ErrorCase{"   ", 1, "Empty expression"},
        ErrorCase{"#?", 1, "Cannot parse expression: #?"},
        ErrorCase{"undefinedname", 1, "Undefined function or variable 'undefinedname'"},
        ErrorCase{"x = undefinedname", 1, "Undefined function or variable 'undefinedname'"},
        ErrorCase{"2x = 3", 1,
                  "Invalid variable name: 2x\nVariable names must start with a letter or underscore, "
                  "followed by letters, numbers, or underscores."},
        ErrorCase{"break = 3", 1,
                  "Invalid variable name: break\nVariable names must start with a letter or underscore, "
                  "followed by letters, numbers, or underscores."},
        ErrorCase{"A + B", 4, "Matrix dimensions must agree: 2x2 + 1x3"},
        ErrorCase{"A * B", 4, "Inner matrix dimensions must agree: 2x2 * 1x3"},
        ErrorCase{"A || 1", 4, "Operands to the || and && operators must be convertible to logical scalar values."},
        ErrorCase{"[] && undefinedname", 4,
                  "Operands to the || and && operators must be convertible to logical scalar values."},
        ErrorCase{"NaN || 1", 4, "NaN's cannot be converted to logicals."},
        ErrorCase{"A .* B", 4, "Matrix dimensions must agree: 2x2 .* 1x3"},
        ErrorCase{"B / A", 4, "Matrix dimensions must agree: 1x3 / 2x2"},
        ErrorCase{"[1 2] ^ 2", 4, "矩阵幂要求方阵"},
        ErrorCase{"[1 2; 2 4]^-1", 5, "矩阵奇异，无法计算负整数幂"},
        ErrorCase{"[1 2] > [1 2 3]", 4, "比较运算的矩阵维度必须相同"},
        ErrorCase{"(1 + 2", 1, "Cannot parse expression: (1 + 2"},
        // Past what one dimension can index (memory decides below that).
        ErrorCase{"x = 1:1e10", 5, "Range has too many elements: 1e+10"},
        ErrorCase{"r = 0:0.5:1e10", 5, "Range has too many elements: 2e+10"},
        ErrorCase{"[q, r] = A", 4, "Function does not support multiple outputs. Expected 2 outputs."},
        ErrorCase{"[] = f(x)", 1,
                  "Invalid multi-output assignment syntax. Use: [var1,var2,...] = func(...)"}),
    nvrtest::namedBy(&ErrorCase::text));

// A matrix divided by zeros gives IEEE values element by element.
TEST_F(EvaluatorFixture, ZeroDivisorsOfMatricesGiveIeeeValues)
{
    given({"A = [1 2; 3 4]"});
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("A / 0"))), rows({{INFINITY, INFINITY}, {INFINITY, INFINITY}})));
    // The last divisor is -0 written inside a matrix literal. The literal has to keep that sign,
    // or 4 / -0 would come out as +Inf.
    const NVRMatrixDouble q = matrixOf(run(QStringLiteral("A ./ [1 0; 1 -0]")));
    ASSERT_EQ(q.rows(), 2);
    ASSERT_EQ(q.cols(), 2);
    EXPECT_EQ(q(0, 0), 1.0);
    EXPECT_EQ(q(0, 1), INFINITY);
    EXPECT_EQ(q(1, 0), 3.0);
    EXPECT_EQ(q(1, 1), -INFINITY);
    // One row with the three outcomes of dividing by zero: positive, negative and 0 / 0, which is
    // NaN.
    const NVRMatrixDouble r = matrixOf(run(QStringLiteral("[1 -1 0] ./ 0")));
    ASSERT_EQ(r.cols(), 3);
    EXPECT_EQ(r(0, 0), INFINITY);
    EXPECT_EQ(r(0, 1), -INFINITY);
    EXPECT_TRUE(std::isnan(r(0, 2)));
}

// && and || read their right operand only when the left one leaves the
// answer open, and answer a logical scalar.
TEST_F(EvaluatorFixture, ShortCircuitOperatorsSkipTheirRightOperand)
{
    // A skipped operand is neither looked up, run nor checked for being a scalar. The isempty row
    // is the usual guard: v(1) would fail on an empty v. In the last row && binds tighter than ||,
    // so all of 0 && undefinedname is the right operand; grouped from the left it would need the
    // undefined name.
    for (const char* text : {"1 || undefinedname", "0 && undefinedname", "0 && error('x')", "1 || [1 2 3]",
                             "v = []; ~isempty(v) && v(1) > 0", "1 || 0 && undefinedname"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        ASSERT_EQ(r.status, 0) << text << ": " << r.errorMessage.toStdString();
        // The type is checked, not just the truth, because a number 1 or 0 would convert to the
        // same bool.
        EXPECT_EQ(r.value.metaType().id(), QMetaType::Bool) << text;
    }
    EXPECT_TRUE(run(QStringLiteral("1 || undefinedname")).value.toBool());
    EXPECT_FALSE(run(QStringLiteral("0 && undefinedname")).value.toBool());
    EXPECT_FALSE(run(QStringLiteral("1 && 0")).value.toBool());
    // A left operand of 0 leaves || open, so the right side decides: the text 'a' is a nonzero
    // character and counts as true.
    EXPECT_TRUE(run(QStringLiteral("0 || 'a'")).value.toBool());
    // The counterpart of the skipped cases: when the right side is needed, its error must come
    // through.
    EXPECT_NE(run(QStringLiteral("0 || undefinedname")).status, 0);
}

TEST_F(EvaluatorFixture, DeepNestingIsRefusedWithAMessage)
{
    // Five thousand parentheses around a 1 form a valid expression, so the refusal is about depth
    // alone and not about syntax.
    const QString deep = QString(5000, u'(') + QStringLiteral("1") + QString(5000, u')');
    const EvaluationResult r = run(deep);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errorMessage, NVRExpressionEvaluator::nestingMessage());
    // Ordinary nesting must still work after a refusal.
    EXPECT_EQ(run(QStringLiteral("((1 + 2) * 3)")).value.toDouble(), 9);
}

// A long flat chain is no nesting: assigned or bare, it sums (left to right).
TEST_F(EvaluatorFixture, LongFlatChainsAreNotNesting)
{
    // 1 plus three thousand additions gives 3001. Treating each + as one more level would run into
    // the nesting limit that the previous test checks.
    QString chain = QStringLiteral("1");
    for (int k = 0; k < 3000; ++k)
        chain += QStringLiteral("+1");
    EXPECT_EQ(run(chain).value.toDouble(), 3001);
    QString sum = QStringLiteral("y = 1");
    for (int k = 0; k < 199; ++k)
        sum += QStringLiteral(" + 1");
    const EvaluationResult r = run(sum);
    EXPECT_EQ(r.status, 0) << r.errorMessage.toStdString();
    EXPECT_EQ(r.value.toDouble(), 200);
    // From the left: 10 - 1 - 2 is 7, minus 3 * 2 / 4 = 1.5 is 5.5, minus 1 is 4.5. Grouping the
    // subtractions from the right would give another value.
    EXPECT_EQ(run(QStringLiteral("z = 10 - 1 - 2 - 3 * 2 / 4 - 1")).value.toDouble(), 4.5);
    EXPECT_EQ(run(QStringLiteral("w = 2 ^ 3 ^ 2")).value.toDouble(), 64);
    // Fifty thousand terms: one scan of the line finds every joint.
    const QString long50k = QStringLiteral("y = 1") + QStringLiteral("+1").repeated(50000);
    const EvaluationResult big = run(long50k);
    EXPECT_EQ(big.status, 0) << big.errorMessage.toStdString();
    EXPECT_EQ(big.value.toDouble(), 50001);
    // Signs, exponents, looser and tighter operators among the joints.
    const struct {
        const char* text;
        // For a range this is its first element: 1 + 2 : 5 + 0 is 3:5, so 3 is expected. In the
        // first row the signs inside 2e-3 and 1e+2 belong to the numbers and must not be taken for
        // places to split: 1 + 1 + 0.002 - 100 = -97.998. The last row runs 3 > 2 is 1, 1 > 0 is
        // 1, 1 < 1 is 0.
        double value;
    } mixed[] = {{"1 - -1 + 2e-3 - 1e+2", -97.998}, {"2*3 - 4/2 + 1 - 2^2", 1}, {"1 + 2 == 3 == 1", 1},
                 {"'a' + 1 + 1", 99},          {"8 / 2 / 2 * 3", 6},        {"(1 + 2) * (3 - 1) - [4] + 1", 3},
                 {"1 + 2 : 5 + 0", 3},         {"3 > 2 > 0 < 1", 0}};
    for (const auto& c : mixed) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        EXPECT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        const NVRMatrixDouble m = matrixOf(r);
        // The range gives a matrix and most rows give a plain number, so the first element is used
        // if there is one and the value itself otherwise.
        EXPECT_DOUBLE_EQ(m.rows() * m.cols() > 0 ? m(0, 0) : r.value.toDouble(), c.value) << c.text;
    }
}

// Powers with an empty operand give an empty result, never a crash.
TEST_F(EvaluatorFixture, PowersOfEmptyOperands)
{
    // The empty operand appears on either side, as an empty text and as an empty matrix, with
    // whole and fractional numbers opposite it.
    for (const char* text : {"2.5 ^ \"\"", "2 ^ []", "[] ^ 0.5", "[] ^ 2"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        EXPECT_EQ(r.status, 0) << text << ": " << r.errorMessage.toStdString();
        // A zero product accepts an empty result of any shape, since either dimension may be the
        // zero one.
        EXPECT_EQ(matrixOf(r).rows() * matrixOf(r).cols(), 0) << text;
    }
}

// Comparisons and logical operators of matrices, element by element, for
// every operator and with NaN (which compares false, except by ~=, and has
// no truth: the logical operators refuse it); expected rows worked out by
// hand.
TEST_F(EvaluatorFixture, ElementwiseComparisonsOfEveryOperator)
{
    // p and q have NaN in third place for the comparisons. s and u are free of NaN, as the logical
    // operators need for an answer.
    given({"p = [1 2 NaN 4]", "q = [1 3 NaN 2]", "s = [1 2 0 4]", "u = [1 3 5 2]"});
    // NaN is refused even where the other operand would settle the answer: in (p - 1) & 0 the
    // result could only be false, and in s & q the NaN stands opposite a 0. Unlike && and ||,
    // these operators look at every element.
    for (const char* refused : {"~p", "~(p - 1)", "(p - 1) & q", "(p - 1) | 0", "(p - 1) & 0", "s & q", "q | s"}) {
        const EvaluationResult r = run(QString::fromUtf8(refused));
        EXPECT_NE(r.status, 0) << refused;
        EXPECT_EQ(r.errorMessage, QStringLiteral("NaN's cannot be converted to logicals.")) << refused;
    }
    // The logical rows count any nonzero value as true, negatives included: s - 1 is [0 1 -1 3],
    // so with u, which has no zero, & gives 0 1 1 1.
    const struct {
        const char* text;
        std::vector<double> expected;
    } cases[] = {
        {"p == q", {1, 0, 0, 0}}, {"p ~= q", {0, 1, 1, 1}}, {"p != q", {0, 1, 1, 1}},
        {"p < q", {0, 1, 0, 0}},  {"p <= q", {1, 1, 0, 0}}, {"p > q", {0, 0, 0, 1}},
        {"p >= q", {1, 0, 0, 1}}, {"p > 1", {0, 1, 0, 1}},  {"3 > p", {1, 1, 0, 0}},
        {"p <= 2", {1, 1, 0, 0}}, {"2 <= p", {0, 1, 0, 1}}, {"p == 4", {0, 0, 0, 1}},
        {"p ~= 4", {1, 1, 1, 0}}, {"~s", {0, 0, 1, 0}},     {"~(s - 1)", {1, 0, 0, 0}},
        {"(s - 1) & u", {0, 1, 1, 1}}, {"(s - 1) | 0", {0, 1, 1, 1}}, {"(s - 1) & 0", {0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        const NVRMatrixDouble m = matrixOf(r);
        // The shape is asserted before the loop reads four elements, so a result of the wrong size
        // ends the test rather than being read out of range.
        ASSERT_EQ(m.rows(), 1) << c.text;
        ASSERT_EQ(m.cols(), 4) << c.text;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(m(0, k), c.expected[std::size_t(k)]) << c.text << " element " << k + 1;
    }
}

}  // namespace
