// int32 values keep their class: arithmetic with an int32 operand is worked
// in double, then rounded half away from zero and held to the int32 range;
// comparisons give logical values; indexing, joining and sum/abs/max/min
// keep the class. Exact numbers come from numpy as
// np.clip(round_half_away(a op b), -2147483648, 2147483647), NaN as 0.
#include "EvaluatorTestSupport.h"

#include "core/Int32Values.h"
#include "core/LogicalValues.h"
#include "core/ValueFormatter.h"
#include "core/VariantValues.h"
#include "tests/support/ParamNames.h"

#include <cmath>
#include <ostream>
#include <string>

namespace {

// One expression with its exact int32 answer. Scalars can leave out the shape, which defaults to
// 1x1; otherwise values must hold rows * cols numbers, because the test indexes it by the size of
// the result.
struct ExactCase {
    const char* text;
    std::vector<double> values; // column-major
    int rows = 1;
    int cols = 1;
};

// Found by googletest through argument-dependent lookup, so a failing parameter is shown as its
// expression.
inline void PrintTo(const ExactCase& c, std::ostream* os) { *os << c.text; }

class Int32Exact : public EvaluatorFixture, public ::testing::WithParamInterface<ExactCase> {};

// Checks the class before the numbers, as a plain double 4 would otherwise pass for
// int32(7)/int32(2), where 3.5 rounds to 4. The second example in the list, -3.5, goes to -4, away
// from zero. In the matrix product case [3 3; 7 7]/3 becomes 1 and 2.33, which rounds to 2, so the
// column-major list is 1, 2, 1, 2.
TEST_P(Int32Exact, RoundsAndHoldsTheRange)
{
    const ExactCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    ASSERT_TRUE(Int32Values::isInt32(r.value)) << c.text << " is not int32";
    const NVRMatrixDouble m = matrixOf(r);
    ASSERT_EQ(m.rows(), c.rows) << c.text;
    ASSERT_EQ(m.cols(), c.cols) << c.text;
    const std::vector<double> got = m.toStdVector();
    // Every int32 value is exact in a double, so no tolerance is needed.
    for (std::size_t k = 0; k < got.size(); ++k)
        EXPECT_EQ(got[k], c.values[k]) << c.text << " element " << k + 1;
}

// numpy: np.clip(round_half_away(a op b), int32 range).
INSTANTIATE_TEST_SUITE_P(
    Numpy, Int32Exact,
    ::testing::Values(
        ExactCase{"int32(7)/int32(2)", {4}}, ExactCase{"int32(-7)/2", {-4}},
        ExactCase{"int32(2147483647)+1", {2147483647}}, ExactCase{"int32(5)/0", {2147483647}},
        ExactCase{"-int32(5)/0", {-2147483648.0}}, ExactCase{"int32(0)/0", {0}},
        ExactCase{"int32(10)/int32(4)", {3}}, ExactCase{"int32(-10)/4", {-3}},
        ExactCase{"int32(5)^2", {25}}, ExactCase{"int32(2)^31", {2147483647}},
        ExactCase{"-int32(-2147483648)", {2147483647}}, ExactCase{"int32(100000)*int32(100000)", {2147483647}},
        ExactCase{"int32([1 2 3]).*2.6", {3, 5, 8}, 1, 3}, ExactCase{"int32([5 -5 7])./[2 2 2]", {3, -3, 4}, 1, 3},
        ExactCase{"int32([5 -5 7])/2", {3, -3, 4}, 1, 3}, ExactCase{"2\\int32([5 -5 7])", {3, -3, 4}, 1, 3},
        ExactCase{"int32([2 3]).^[0.5 2]", {1, 9}, 1, 2}, ExactCase{"int32(-2147483648)-1", {-2147483648.0}},
        ExactCase{"int32([1 2; 3 4])*int32([1 1; 1 1])/3", {1, 2, 1, 2}, 2, 2},
        ExactCase{"int32(7)-0.5", {7}}, ExactCase{"0.5-int32(7)", {-7}},
        ExactCase{"int32([1 2; 3 4])'", {1, 2, 3, 4}, 2, 2}, ExactCase{"int32(2.5)", {3}},
        ExactCase{"[int32(1) 2.5 -3.5]", {1, 3, -4}, 1, 3},
        ExactCase{"sum(int32([2147483647 1]))", {2147483647}}, ExactCase{"sum(int32([1 2; 3 4]))", {4, 6}, 1, 2},
        ExactCase{"abs(int32(-2147483648))", {2147483647}}, ExactCase{"abs(int32([-3 4]))", {3, 4}, 1, 2},
        ExactCase{"max(int32([3 9 -2]))", {9}}, ExactCase{"min(int32([3 9 -2]))", {-2}},
        ExactCase{"max(int32([1 5]), 2.6)", {3, 5}, 1, 2}, ExactCase{"int32(7)/true", {7}}),
    nvrtest::namedBy(&ExactCase::text));

// The double twin of an int32 operand, and what an int32 result must hold:
// the twin's answer rounded and held to the range.
struct Operand {
    // This and the twin are workspace variable names, and must match those the fixture assigns in
    // its SetUp.
    const char* name;
    const char* twin;
    // True when the operand itself is int32. A double operand is its own twin, so the same text
    // stands on that side of both expressions.
    bool int32;
};

const Operand kOperands[] = {
    {"is", "js", true},   // int32 scalar
    {"im", "jm", true},   // int32 matrix
    {"ds", "ds", false},  // double scalar
    {"dm", "dm", false},  // double matrix
};

struct OperatorCase {
    QString op;
    Operand left;
    Operand right;
};

// Used both for failure messages and for building the test names.
std::string caseText(const OperatorCase& c)
{
    return std::string(c.left.name) + " " + c.op.toStdString() + " " + c.right.name;
}

inline void PrintTo(const OperatorCase& c, std::ostream* os) { *os << caseText(c); }

// Pairs every operand with every other for each operator and drops the pairs of two doubles: 16
// pairs less 4 leaves 12 cases per operator. The operators come from Int32Values, so one added to
// that list is tested here without a change to this code.
std::vector<OperatorCase> operatorCases()
{
    std::vector<OperatorCase> cases;
    for (const QString& op : Int32Values::arithmeticOperators())
        for (const Operand& l : kOperands)
            for (const Operand& r : kOperands)
                if (l.int32 || r.int32)
                    cases.push_back({op, l, r});
    return cases;
}

class Int32Operators : public EvaluatorFixture, public ::testing::WithParamInterface<OperatorCase> {
protected:
    void SetUp() override
    {
        // Each int32 variable needs a twin with the very same numbers, or the comparison means
        // nothing. The matrices are all 2x2, so both elementwise operators and matrix products
        // have matching sizes.
        given({"is = int32(7);", "js = 7;", "im = int32([3 -4; 5 2]);", "jm = [3 -4; 5 2];", "ds = 2.5;",
               "dm = [1.5 -2; 0.5 4];"});
    }
};

// Runs the expression twice, once with the int32 operands and once with their double twins, and
// derives the expected answer from the double one. No table of numbers is needed, but the double
// operators are taken as the reference.
TEST_P(Int32Operators, AgreeWithTheDoubleAnswerRoundedAndHeld)
{
    const OperatorCase& c = GetParam();
    const QString text = QStringLiteral("%1 %2 %3").arg(QLatin1String(c.left.name), c.op, QLatin1String(c.right.name));
    const QString twin = QStringLiteral("%1 %2 %3").arg(QLatin1String(c.left.twin), c.op, QLatin1String(c.right.twin));
    const EvaluationResult r = run(text);
    const EvaluationResult d = run(twin);
    NVRMatrixDouble expected;
    // A size the operator refuses, or an answer with an imaginary part
    // (a negative base to a fractional power), has no int32 form.
    if (d.status != Success || !d.toMatrixOrScalar(&expected)) {
        // When the twin has no real answer, the int32 expression must fail too rather than return
        // a rounded part of it.
        EXPECT_NE(r.status, Success) << caseText(c) << " gave a value where " << twin.toStdString() << " has none";
        // Leaves before the comparison, as there are no expected numbers to compare with.
        return;
    }
    ASSERT_EQ(r.status, Success) << caseText(c) << ": " << r.errorMessage.toStdString();
    ASSERT_TRUE(Int32Values::isInt32(r.value)) << caseText(c) << " is not int32";
    const NVRMatrixDouble got = matrixOf(r);
    ASSERT_EQ(got.rows(), expected.rows()) << caseText(c);
    ASSERT_EQ(got.cols(), expected.cols()) << caseText(c);
    for (int i = 0; i < got.rows(); ++i)
        for (int j = 0; j < got.cols(); ++j) {
            const double x = expected(i, j);
            // NaN is handled first because std::clamp would hand it back unchanged. std::round
            // takes halves away from zero, and an infinity survives rounding and is then held to
            // the nearer limit. For 7 / 2.5 the twin gives 2.8 and the expected value is 3.
            const double held = std::isnan(x) ? 0.0 : std::clamp(std::round(x), -2147483648.0, 2147483647.0);
            EXPECT_EQ(got(i, j), held) << caseText(c) << " at (" << i + 1 << "," << j + 1 << ")";
        }
}

INSTANTIATE_TEST_SUITE_P(Shapes, Int32Operators, ::testing::ValuesIn(operatorCases()),
                         [](const ::testing::TestParamInfo<OperatorCase>& info) {
                             // The temporary string behind c_str() lives until the end of this
                             // full expression, so the pointer is valid during the call.
                             return nvrtest::caseName(info.index, caseText(info.param).c_str());
                         });

TEST_F(EvaluatorFixture, Int32ClassNamesAndTests)
{
    given({"x = int32(5);", "m = int32([1 2; 3 4]);"});
    // Indexing, negation, transpose, sum and joining with a double keep int32. A comparison gives
    // logical, while mean and an explicit double() give double.
    const std::pair<const char*, const char*> classes[] = {
        {"class(int32(5))", "int32"},      {"class(x)", "int32"},        {"class(m)", "int32"},
        {"class(m(2, :))", "int32"},       {"class(x + 1)", "int32"},    {"class(x > 2)", "logical"},
        {"class(double(x))", "double"},    {"class(-x)", "int32"},       {"class(m')", "int32"},
        {"class(sum(m))", "int32"},        {"class(mean(m))", "double"}, {"class([x 1])", "int32"},
    };
    for (const auto& [text, name] : classes) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        ASSERT_EQ(r.status, Success) << text << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(r.value.toString(), QString::fromUtf8(name)) << text;
    }
    // An int32 value belongs to its own class and to the groups integer and numeric, but not to
    // float; after double() it answers to double.
    const std::pair<const char*, bool> tests[] = {
        {"isa(x, 'int32')", true},   {"isa(x, 'integer')", true}, {"isa(x, 'numeric')", true},
        {"isa(x, 'float')", false},  {"isa(x, 'double')", false}, {"isa(double(x), 'double')", true},
    };
    for (const auto& [text, truth] : tests) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        ASSERT_EQ(r.status, Success) << text << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(r.value.toBool(), truth) << text;
    }
}

TEST_F(EvaluatorFixture, Int32ComparesAsLogical)
{
    given({"m = int32([1 5 3]);"});
    const EvaluationResult r = run(QStringLiteral("m > 2"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    EXPECT_TRUE(LogicalValues::isLogical(r.value));
    // Checked apart from the logical test above, so that a result carrying both marks would fail.
    EXPECT_FALSE(Int32Values::isInt32(r.value));
    EXPECT_TRUE(matrixNear(matrixOf(r), rows({{0, 1, 1}})));
    const EvaluationResult e = run(QStringLiteral("int32(7) == 7"));
    ASSERT_EQ(e.status, Success);
    // A scalar comparison may come back either as a logical value or as a plain BoolType result;
    // both are accepted.
    EXPECT_TRUE(LogicalValues::isLogical(e.value) || e.valueType == BoolType);
}

TEST_F(EvaluatorFixture, Int32RefusesComplexPartners)
{
    // The first two have a complex operand. The last has only real ones, but the square root of -8
    // is imaginary, so it must be refused as well.
    for (const char* text : {"int32(5) + 1i", "[1i 2] .* int32([1 2])", "int32(-8)^0.5"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        EXPECT_NE(r.status, Success) << text;
        // The wording is left open; the test only asks that a refusal explains itself.
        EXPECT_FALSE(r.errorMessage.isEmpty()) << text;
    }
}

TEST_F(EvaluatorFixture, Int32DoubleGivesThePlainNumber)
{
    // Shows that the conversion really drops the class: were it still int32, 5 / 2 would round to
    // 3.
    const EvaluationResult r = run(QStringLiteral("double(int32(5)) / 2"));
    ASSERT_EQ(r.status, Success);
    EXPECT_EQ(r.valueType, DoubleType);
    EXPECT_EQ(r.value.toDouble(), 2.5);
}

TEST_F(EvaluatorFixture, Int32IndexedWriteStaysInt32)
{
    // The assigned values are converted, not the variable: 7.6 is stored as 8 and -1e10 is held at
    // the lower limit. Writing element 5 of a three-element row also grows it, and the skipped
    // element 4 is filled with 0.
    given({"m = int32([1 2 3]);", "m(2) = 7.6;", "m(5) = -1e10;"});
    const NVRMatrixDouble m = store.getVariable(QStringLiteral("m")).value.toMatrix();
    EXPECT_TRUE(m.isInt32());
    EXPECT_TRUE(matrixNear(m, rows({{1, 8, 3, 0, -2147483648.0}})));
}

// Each pass rounds: a compiled loop would keep the fractions, so loops over
// int32 values run the general way (numpy, rounding after every pass).
TEST_F(EvaluatorFixture, Int32LoopsRoundEveryPass)
{
    // Rounded on every pass, s runs 0, 1, 2, 3, 5, 7, 9, 12, 15, 18. For t, the halves 0.5, 1 and
    // 1.5 become 1, 1 and 2 and add up to 4, where plain double arithmetic gives 3; t also turns
    // from double into int32 on its first pass. The elements of m go from 2.6, 5.2 and 7.8 to 3, 5
    // and 8.
    given({"s = int32(0);", "for k = 1:10, s = s + k/3; end", "v = int32([1 2 3]);", "t = 0;",
           "for k = 1:3, t = t + v(k)/2; end", "m = int32([1 2 3]);", "for k = 1:3, m(k) = m(k) * 2.6; end"});
    const std::pair<const char*, NVRMatrixDouble> expected[] = {
        {"s", rows({{18}})}, {"t", rows({{4}})}, {"m", rows({{3, 5, 8}})}};
    for (const auto& [name, values] : expected) {
        const WorkspaceVariable v = store.getVariable(QString::fromUtf8(name));
        NVRMatrixDouble m;
        // A stored variable can carry its content in data or in value, so data is used when it is
        // valid and value is converted otherwise.
        ASSERT_TRUE(VariantValues::toMatrix(v.data.isValid() ? v.data : v.value.toQVariant(), &m)) << name;
        EXPECT_TRUE(m.isInt32()) << name << " is not int32";
        EXPECT_TRUE(matrixNear(m, values)) << name;
    }
}

TEST(Int32Display, WholeNumbersRightAligned)
{
    NVRMatrixDouble row({{7, -2147483648.0, 300}});
    // The elements are stored as doubles and this flag makes them int32, so it has to be set
    // before formatting.
    row.setInt32(true);
    QString text;
    ASSERT_TRUE(ValueFormatter::inlineRow(row, &text));
    // A row is bracketed with two spaces between its elements, while the 1x1 matrix below is
    // printed as a bare number.
    EXPECT_EQ(text, QStringLiteral("[7  -2147483648  300]"));
    NVRMatrixDouble one(1, 1, 2147483647.0);
    one.setInt32(true);
    ASSERT_TRUE(ValueFormatter::inlineRow(one, &text));
    EXPECT_EQ(text, QStringLiteral("2147483647"));
    NVRMatrixDouble square({{1, -20}, {300, 4}});
    square.setInt32(true);
    const QStringList lines = ValueFormatter::dispLines(square);
    ASSERT_EQ(lines.size(), 2);
    // The widest entries, 300 and -20, both take three characters, so 1 and 4 are padded on the
    // left to three. Four spaces lead each line and two separate the columns.
    EXPECT_EQ(lines.at(0), QStringLiteral("      1  -20"));
    EXPECT_EQ(lines.at(1), QStringLiteral("    300    4"));
}

} // namespace
