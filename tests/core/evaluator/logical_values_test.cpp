// Comparison and logical results are logical values: held in a variable they
// stay masks, and arithmetic or joining with numbers gives doubles again.
#include "EvaluatorTestSupport.h"
#include "tests/support/ParamNames.h"

#include "core/LogicalValues.h"
#include "core/VariantValues.h"

namespace {

// Runs each text on the same small workspace and compares value, shape and the logical flag with
// the table. LogicalTable inherits the workspace from LogicalMasks, so the table and the single
// tests below read the same x, m, n and A. The single tests cover what a table row cannot show:
// class names, assignment through a mask and refused indices.
struct Row {
    const char* text;
    std::vector<double> values; // column-major
    int rows;
    int cols;
    bool logical;
};

void PrintTo(const Row& r, std::ostream* os) { *os << r.text; }

class LogicalMasks : public EvaluatorFixture {
protected:
    // x must come first, since m and n are computed from it. They become m = 0 1 1 1 0 and n = 1 1
    // 1 0 1, from which the expected rows follow.
    void SetUp() override { given({"x = [1 5 3 7 2]", "m = x > 2", "n = x < 6", "A = [1 2; 3 4]"}); }
};

class LogicalTable : public LogicalMasks, public ::testing::WithParamInterface<Row> {};

TEST_P(LogicalTable, ValueShapeAndClass)
{
    const Row& row = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(row.text));
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    NVRMatrixDouble got;
    // A value that does not convert to a matrix is read as a number and wrapped as 1 by 1, so
    // scalar results pass the same shape checks.
    if (!VariantValues::toMatrix(r.value, &got))
        got = NVRMatrixDouble(1, 1, r.value.toDouble());
    EXPECT_EQ(got.rows(), row.rows);
    EXPECT_EQ(got.cols(), row.cols);
    // The comparison is exact, but -0.0 equals 0.0, so the "-m" row does not pin the sign of its
    // zeros.
    EXPECT_EQ(got.toStdVector(), row.values);
    EXPECT_EQ(LogicalValues::isLogical(r.value), row.logical);
}

// Masks select in column order: A is stored as 1 3 2 4, so A > 1 picks 3, 2, 4 as a column.
INSTANTIATE_TEST_SUITE_P(
    Rows, LogicalTable,
    ::testing::ValuesIn(std::vector<Row>{
        {"m", {0, 1, 1, 1, 0}, 1, 5, true},
        {"x(m)", {5, 3, 7}, 1, 3, false},
        {"x(~m)", {1, 2}, 1, 2, false},
        {"x(m & n)", {5, 3}, 1, 2, false},
        {"x(m | ~n)", {5, 3, 7}, 1, 3, false},
        {"x(logical([1 0 1 0 0]))", {1, 3}, 1, 2, false},
        {"x([1 1 2])", {1, 1, 5}, 1, 3, false},
        {"A(A > 1)", {3, 2, 4}, 3, 1, false},
        {"A(logical([1 0; 0 1]))", {1, 4}, 2, 1, false},
        {"~m", {1, 0, 0, 0, 1}, 1, 5, true},
        {"m & n", {0, 1, 1, 0, 0}, 1, 5, true},
        {"logical([1 0 2])", {1, 0, 1}, 1, 3, true},
        {"true(2)", {1, 1, 1, 1}, 2, 2, true},
        {"false(1, 3)", {0, 0, 0}, 1, 3, true},
        {"true", {1}, 1, 1, true},
        {"3 > 2", {1}, 1, 1, true},
        {"any(m)", {1}, 1, 1, true},
        {"all(m)", {0}, 1, 1, true},
        {"m(2)", {1}, 1, 1, true},
        {"m(2:3)", {1, 1}, 1, 2, true},
        {"[m m]", {0, 1, 1, 1, 0, 0, 1, 1, 1, 0}, 1, 10, true},
        {"sum(m)", {3}, 1, 1, false},
        {"m + 1", {1, 2, 2, 2, 1}, 1, 5, false},
        {"m * 2", {0, 2, 2, 2, 0}, 1, 5, false},
        {"-m", {-0.0, -1, -1, -1, -0.0}, 1, 5, false},
        {"[m 1]", {0, 1, 1, 1, 0, 1}, 1, 6, false},
        {"double(m)", {0, 1, 1, 1, 0}, 1, 5, false},
        {"islogical(m)", {1}, 1, 1, true},
        {"islogical(x)", {0}, 1, 1, true},
        {"islogical(3 > 2)", {1}, 1, 1, true},
    }),
    nvrtest::namedBy(&Row::text));

TEST_F(LogicalMasks, ClassNamesTheLogical)
{
    for (const char* text : {"class(m)", "class(3 > 2)", "class(true(2))", "class(logical([1 0]))", "class(~m)"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        ASSERT_EQ(r.status, 0) << text;
        EXPECT_EQ(r.value.toString(), QStringLiteral("logical")) << text;
    }
    // Indexing with a mask gives the class of the indexed value: x holds doubles, so x(m) is
    // double.
    for (const char* text : {"class(m + 1)", "class(sum(m))", "class([m 1])", "class(double(m))", "class(x(m))"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        ASSERT_EQ(r.status, 0) << text;
        EXPECT_EQ(r.value.toString(), QStringLiteral("double")) << text;
    }
}

TEST_F(LogicalMasks, AssignmentByMask)
{
    // Values on the right fill the true positions in order: positions 2 and 5 of z take 10 and 20.
    given({"y = x", "y(m) = 0", "z = x", "z(logical([0 1 0 0 1])) = [10 20]"});
    EXPECT_TRUE(matrixNear(store.getVariable("y").value.toMatrix(), rows({{1, 0, 0, 0, 2}})));
    EXPECT_TRUE(matrixNear(store.getVariable("z").value.toMatrix(), rows({{1, 10, 3, 7, 20}})));
    // The mask itself is unchanged and still logical.
    EXPECT_TRUE(LogicalValues::isLogical(store.getVariable("m").data));
}

TEST_F(LogicalMasks, ZeroOrDoubleZeroOneIndexIsNoMask)
{
    // Here [1 0 1] is a list of positions, so its 0 is an error.
    for (const char* text : {"x(0)", "x([1 0 1])"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        EXPECT_EQ(r.status, 4) << text;
        EXPECT_EQ(r.errorMessage, QStringLiteral("索引 0 无效：数组索引必须是正整数或逻辑值")) << text;
    }
    const EvaluationResult r = run(QStringLiteral("x(0) = 1"));
    EXPECT_EQ(r.errorMessage, QStringLiteral("索引 0 无效：数组索引必须是正整数或逻辑值"));
}

TEST_F(LogicalMasks, MaskLongerThanTheValueIsRefused)
{
    // A has four elements, and the fifth mask element is true.
    const EvaluationResult r = run(QStringLiteral("A(logical([1 0 1 1 1]))"));
    EXPECT_EQ(r.status, 4);
}

} // namespace
