/*
 * Runs built-in calls for searching, indexing, set operations and polynomial division through the
 * evaluator and checks the answers against fixed tables. Each table row becomes one test: its text
 * is evaluated, one output is picked, brought to matrix form and compared in size and then by
 * element. A second table holds calls that must be refused, with the exact status and message.
 * Plain tests after the tables cover what a row cannot express: the type of a scalar answer,
 * assignment to several variables, and text results.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "core/EvaluatorResults.h"
#include "core/OutputCount.h"

#include <cmath>
#include <limits>
#include <ostream>

// Expected values were computed with numpy under /usr/bin/python3:
// np.flatnonzero(A.flatten(order='F')) + 1 and np.nonzero in F order (find),
// np.unravel_index / np.ravel_multi_index(order='F') (ind2sub, sub2ind),
// np.unique(return_index, return_inverse), np.intersect1d(return_indices),
// np.isin, np.setxor1d.

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
using Rows = std::vector<std::vector<double>>;

// One output of a call: the primary value (output 0) or an entry of the
// output list (1, 2, ...).
struct OutputCase {
    // Evaluated as typed. The pointer is kept without a copy, so it must outlive the test; the
    // tables pass string literals.
    const char* text;
    // 0 and 1 are different routes, not neighbouring outputs: 0 reads the primary value, while 1
    // reads the first entry of the list, so the first output of a call can be checked both ways.
    int output;
    // Outer entries are rows. {{2}, {3}} is a 2 x 1 column, {{2, 3}} a 1 x 2 row, and {{}} one row
    // without elements, which shaped() turns into 1 x 0.
    Rows expected;
};

// GoogleTest finds this by argument type when it prints a parameter; without it the struct would
// be shown as raw bytes. The null check is needed because streaming a null char pointer is
// undefined.
inline void PrintTo(const OutputCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class SearchAndSetOutputs : public EvaluatorFixture, public ::testing::WithParamInterface<OutputCase> {};

// Brings an answer to one form, so that a table row need not say whether the built-in returned a
// plain number or a matrix. The price is that 5 and [5] look alike here; tests that care about the
// difference look at valueType instead.
NVRMatrixDouble asMatrix(const QVariant& v)
{
    if (v.metaType().id() == nvrMatrixDoubleTypeId())
        return v.value<NVRMatrixDouble>();
    return NVRMatrixDouble(1, 1, v.toDouble());
}

::testing::AssertionResult sameWithNaN(const NVRMatrixDouble& a, const NVRMatrixDouble& e)
{
    // Sizes come first because the loop below indexes both matrices with the same k. It is also
    // the only check an empty answer gets: 1 x 0 against 0 x 0 fails here, while the loop would
    // have nothing to compare.
    if (a.rows() != e.rows() || a.cols() != e.cols())
        return ::testing::AssertionFailure() << "size " << a.rows() << "x" << a.cols() << " expected " << e.rows()
                                             << "x" << e.cols();
    for (Eigen::Index k = 0; k < a.eigen().size(); ++k) {
        const double x = a.eigen()(k), y = e.eigen()(k);
        // The tolerance is absolute up to an expected magnitude of 1 and relative above it: an
        // expected 0.25 allows 1e-12, an expected -137 allows 1.37e-10. The signs of zeros are not
        // told apart, which is why some rows wrap a call in atan2.
        if (!(std::isnan(x) && std::isnan(y)) && std::abs(x - y) > 1e-12 * std::max(1.0, std::abs(y)))
            return ::testing::AssertionFailure() << "element " << k << " = " << x << " expected " << y;
    }
    return ::testing::AssertionSuccess();
}

// Empty shapes are built by hand because nested lists without elements carry no column count to
// take over.
NVRMatrixDouble shaped(const Rows& rows)
{
    if (rows.empty())
        return NVRMatrixDouble(0, 0);
    if (rows.size() == 1 && rows.front().empty())
        return NVRMatrixDouble(1, 0);
    return NVRMatrixDouble(rows);
}

TEST_P(SearchAndSetOutputs, MatchOracle)
{
    const OutputCase& c = GetParam();
    // As [o1, ..., ok] = call asks them: find lists rows, columns and
    // values only when they are asked for.
    const OutputCount::Request asked(c.output + 1);
    // The request above has to be in place before this call. With output 1 it asks for two
    // outputs, so find([0 3; 4 0]) lists the rows 2 and 1; with output 0 it asks for one and gets
    // the linear indices 2 and 3.
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // Stops the test here, so that the value of a failed call is not compared and reported as a
    // second, misleading difference.
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    const QVariant v = c.output == 0 ? r.value : r.values.value(c.output - 1);
    EXPECT_TRUE(sameWithNaN(asMatrix(v), shaped(c.expected))) << c.text << " output " << c.output;
}

// Linear indices count from 1 down the columns. For ind2sub([3 4], 5), 5 - 1 = 4 gives row 4 mod 3
// + 1 = 2 and column 4 / 3 + 1 = 2; back again, sub2ind([3 4], 2, 3) is 2 + (3 - 1) * 3 = 8. NaN
// counts as nonzero. The expected 1e-16 lies below the comparison tolerance, so it is the row
// count of three that shows the tiny element was kept. Test names carry the row's index, so a row
// inserted in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Search, SearchAndSetOutputs,
    ::testing::Values(
        OutputCase{"find([0 3; 4 0])", 0, {{2}, {3}}},  // linear indices, column-major
        OutputCase{"find([0 3; 4 0])", 1, {{2}, {1}}},  // rows
        OutputCase{"find([0 3; 4 0])", 2, {{1}, {2}}},  // cols
        OutputCase{"find([0 3; 4 0])", 3, {{4}, {3}}},  // values
        OutputCase{"find([0 7 0 9])", 0, {{2, 4}}},
        OutputCase{"find([0 7 0 9], 1)", 0, {{2}}},
        OutputCase{"find([5 7 0 9], 2, 'last')", 0, {{2, 4}}},
        OutputCase{"find(NaN)", 0, {{1}}},
        OutputCase{"find([0 0])", 0, {{}}},
        OutputCase{"ind2sub([3 4], [5 12])", 1, {{2, 3}}},
        OutputCase{"ind2sub([3 4], [5 12])", 2, {{2, 4}}},
        OutputCase{"ind2sub([2 3 4], 24)", 3, {{4}}},
        OutputCase{"ind2sub([3 4 2], [5 17])", 0, {{5, 17}}},
        OutputCase{"ind2sub(ones(1000, 1000), 1)", 0, {{1}}},
        OutputCase{"sub2ind([3 4], 2, 3)", 0, {{8}}},
        OutputCase{"sub2ind([3 4], [1 2 3], 2)", 0, {{4, 5, 6}}},
        OutputCase{"nnz([0 NaN 2])", 0, {{2}}},
        OutputCase{"nonzeros([0 NaN; 2 1e-16])", 0, {{2}, {NaN}, {1e-16}}},
        OutputCase{"numel(ones(2, 3))", 0, {{6}}},
        OutputCase{"numel('abc')", 0, {{3}}},
        OutputCase{"ndims(5)", 0, {{2}}}),
    [](const ::testing::TestParamInfo<OutputCase>& info) { return "case" + std::to_string(info.index); });

// In unique([3 1 2 1 3]), output 2 holds the first positions of 1, 2 and 3, namely 2, 3, 1, and
// output 3 maps each input element to its place in the result. The atan2(0, v) rows make the sign
// of a zero visible: the answer is pi for -0 and 0 for +0. NaN equals nothing, itself included, so
// intersect drops it and setxor keeps both. For deconv([1 4 6 5], [1 2]) the quotient grows as 1,
// 4 - 2 = 2, 6 - 4 = 2, and 5 - 4 = 1 remains.
INSTANTIATE_TEST_SUITE_P(
    Sets, SearchAndSetOutputs,
    ::testing::Values(
        OutputCase{"unique([3 1 2 1 3])", 0, {{1, 2, 3}}},
        OutputCase{"unique([3 1 2 1 3])", 2, {{2}, {3}, {1}}},
        OutputCase{"unique([3 1 2 1 3])", 3, {{3}, {1}, {2}, {1}, {3}}},
        OutputCase{"unique([2; NaN; 1; NaN])", 0, {{1}, {2}, {NaN}, {NaN}}},  // NaN last, each distinct
        OutputCase{"unique([3 1; 1 2])", 2, {{2}, {4}, {1}}},
        OutputCase{"unique([3 1; 1 2])", 0, {{1}, {2}, {3}}},
        // +0 and -0 are one value, the one met first.
        OutputCase{"atan2(0, unique([2 -0 0]))", 0, {{M_PI, 0}}},
        OutputCase{"atan2(0, unique([0 2 -0]))", 0, {{0, 0}}},
        OutputCase{"unique(zeros(1, 0))", 0, {{}}},
        OutputCase{"uniquetol([1 1.0000004 2])", 0, {{1, 2}}},
        OutputCase{"uniquetol([1 1.0000004 2])", 3, {{1}, {1}, {2}}},
        OutputCase{"intersect([3 1 2 2], [2 3 5])", 0, {{2, 3}}},
        OutputCase{"intersect([3 1 2 2], [2 3 5])", 2, {{3}, {1}}},
        OutputCase{"intersect([3 1 2 2], [2 3 5])", 3, {{1}, {2}}},
        OutputCase{"intersect([1 NaN], [NaN 1])", 0, {{1}}},
        OutputCase{"atan2(0, intersect([-0 1 5], [4 1 0]))", 0, {{M_PI, 0}}},
        OutputCase{"intersect([5; 2; 2; 9], [9 2 7])", 0, {{2}, {9}}},
        OutputCase{"ismember([1 2; 3 4], [4 1])", 1, {{1, 0}, {0, 1}}},
        OutputCase{"ismember([1 2; 3 4], [4 1])", 2, {{2, 0}, {0, 1}}},
        OutputCase{"ismember(2, [5 2 2])", 2, {{2}}},
        OutputCase{"ismember(NaN, NaN)", 0, {{0}}},
        OutputCase{"ismembertol(1 + 1e-13, [5 1])", 2, {{2}}},
        OutputCase{"ismembertol(1.5, 1, 0.5)", 0, {{1}}},
        OutputCase{"setxor([1 2 3 3], [3 4])", 0, {{1, 2, 4}}},
        OutputCase{"setxor([1 2 3 3], [3 4])", 2, {{1}, {2}}},
        OutputCase{"setxor([1 2 3 3], [3 4])", 3, {{2}}},
        OutputCase{"setxor([1 NaN], [NaN 2])", 0, {{1, 2, NaN, NaN}}},
        // np.setdiff1d, np.union1d; the index outputs are first positions.
        OutputCase{"setdiff([5 1 3 1], 1)", 0, {{3, 5}}},
        OutputCase{"setdiff([5 1 3 1], 1)", 2, {{3}, {1}}},
        OutputCase{"setdiff([5; 1; 3], [1 7])", 0, {{3}, {5}}},
        OutputCase{"union([3 1], [2 1])", 0, {{1, 2, 3}}},
        OutputCase{"union([3 1], [2 1])", 2, {{2}, {1}}},
        OutputCase{"union([3 1], [2 1])", 3, {{1}}},
        // np.polydiv: b = conv(a, q) + r, r as long as b
        OutputCase{"deconv([1 4 6 5], [1 2])", 1, {{1, 2, 2}}},
        OutputCase{"deconv([1 4 6 5], [1 2])", 2, {{0, 0, 0, 1}}},
        OutputCase{"deconv([2 0 0 1], [2 1])", 1, {{1, -0.5, 0.25}}},
        OutputCase{"deconv([2 0 0 1], [2 1])", 2, {{0, 0, 0, 0.75}}},
        OutputCase{"deconv([1; 5; 6], [1 2])", 2, {{0}, {0}, {0}}},
        OutputCase{"deconv([1 2], [1 2 3])", 1, {{0}}},
        OutputCase{"deconv([1 2], [1 2 3])", 2, {{1, 2}}},
        // np.polydiv: a quotient longer than the divisor, and a column.
        OutputCase{"deconv([1 -3 0 5 2 -1 4], [1 2 -1])", 1, {{1, -5, 11, -22, 57}}},
        OutputCase{"deconv([1 -3 0 5 2 -1 4], [1 2 -1])", 2, {{0, 0, 0, 0, 0, -137, 61}}},
        OutputCase{"deconv([2; 3; 4; 5], 2)", 1, {{1}, {1.5}, {2}, {2.5}}},
        OutputCase{"deconv([2; 3; 4; 5], 2)", 2, {{0}, {0}, {0}, {0}}}),
    [](const ::testing::TestParamInfo<OutputCase>& info) { return "case" + std::to_string(info.index); });

struct ErrorCase {
    const char* text;
    int status;
    // UTF-8 text compared in full, so a reworded message in a built-in needs the same change in
    // the table.
    const char* message;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

class SearchAndSetErrors : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(SearchAndSetErrors, AnswerStatusAndMessage)
{
    const ErrorCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // Both checks are non-fatal, so a wrong status still shows whether the message differs too.
    EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
}

// In these rows status 4 goes with arguments the function itself refuses, and status 1 with a name
// that cannot be resolved. The index 13 is one past 3 * 4 = 12. A size of [3 0] has no elements,
// so even index 1 is refused, and 1e9 cubed is 1e27, far beyond a 64-bit integer.
INSTANTIATE_TEST_SUITE_P(
    Refusals, SearchAndSetErrors,
    ::testing::Values(
        ErrorCase{"find()", 4, "find函数需要1-3个参数"},
        ErrorCase{"ind2sub([3 4])", 4, "ind2sub函数需要2个参数: ind2sub(size, indices)"},
        ErrorCase{"ind2sub([3 4], 13)", 4, "线性索引13超出范围1:12"},
        ErrorCase{"ind2sub([3 4], 0)", 4, "线性索引必须是正整数"},
        ErrorCase{"ind2sub([3 0], 1)", 4, "尺寸包含零，无法计算有效下标"},
        ErrorCase{"ind2sub([1e9 1e9 1e9], 1)", 4, "尺寸过大，无法计算下标"},
        ErrorCase{"sub2ind([3 4], 4, 1)", 4, "第1维索引4超出范围1:3"},
        ErrorCase{"sub2ind([3 4], 1)", 4, "sub2ind函数需要2个下标参数"},
        ErrorCase{"sub2ind([3 4], [1 2], [1 2 3])", 4, "所有下标参数必须具有相同的长度或为标量"},
        // An empty subscript never stands for 1.
        ErrorCase{"sub2ind([3 4], [], 2)", 4, "所有下标参数必须具有相同的长度或为标量"},
        ErrorCase{"sub2ind([3 4], [1 2], [])", 4, "所有下标参数必须具有相同的长度或为标量"},
        ErrorCase{"sub2ind(3)", 4, "sub2ind函数至少需要尺寸和一个下标参数"},
        ErrorCase{"nnz(1, 2)", 4, "nnz函数需要1个参数"},
        ErrorCase{"nonzeros('ab')", 4, "nonzeros函数只支持数值和矩阵"},
        ErrorCase{"unique()", 4, "unique函数需要1或2个参数: unique(A) 或 unique(A, 'stable')"},
        ErrorCase{"unique([1 2], 'rows2')", 4, "unique的选项必须是'stable'或'sorted'"},
        ErrorCase{"uniquetol([1 2], -1)", 4, "容差必须是非负数"},
        ErrorCase{"uniquetol('ab')", 4, "uniquetol仅支持数值输入"},
        ErrorCase{"intersect([1 2], nosuchname)", 1, "Undefined function or variable 'nosuchname'"},
        ErrorCase{"ismember(1)", 4, "ismember函数需要2个参数: ismember(A, B)"},
        ErrorCase{"ismember(nosuchname, 1)", 1, "Undefined function or variable 'nosuchname'"},
        ErrorCase{"ismembertol(1, 2, -1)", 4, "容差必须是非负数"},
        ErrorCase{"setxor(1)", 4, "setxor函数需要2个参数: setxor(A, B)"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return "case" + std::to_string(info.index); });

class SearchScalars : public EvaluatorFixture {};

TEST_F(SearchScalars, ShapesOfEmptyAndScalarResults)
{
    EXPECT_EQ(matrixOf(run("find(0)")).rows(), 0);
    // A column without nonzeros gives an empty answer that still has one column, unlike the row
    // find([0 0]) in the table, which gives 1 x 0.
    EXPECT_EQ(matrixOf(run("find(zeros(3, 1))")).cols(), 1);
    EXPECT_EQ(matrixOf(run("nonzeros(0)")).rows(), 0);
    const EvaluationResult five = run("nonzeros(5)");
    // Checks the type as well as the value, since a 1 x 1 matrix would pass a comparison made
    // through asMatrix.
    EXPECT_EQ(five.valueType, DoubleType);
    EXPECT_EQ(five.value.toDouble(), 5.0);
    const EvaluationResult one = run("sub2ind([3 4], 2, 3)");
    EXPECT_EQ(one.valueType, DoubleType);
}

TEST_F(SearchScalars, MultipleAssignmentTakesTheOutputList)
{
    given({"[r, c] = find([0 3; 4 0]);", "[i, j] = ind2sub([3 4], 12);", "[C, ia, ic] = unique([3 1 2 1 3]);"});
    EXPECT_TRUE(matrixNear(asMatrix(store.getVariable("r").data), rows({{2}, {1}})));
    EXPECT_TRUE(matrixNear(asMatrix(store.getVariable("c").data), rows({{1}, {2}})));
    // Index 12 is the last element of a 3 x 4 matrix, hence row 3 and column 4.
    EXPECT_EQ(asMatrix(store.getVariable("i").data)(0, 0), 3.0);
    EXPECT_EQ(asMatrix(store.getVariable("j").data)(0, 0), 4.0);
    EXPECT_TRUE(matrixNear(asMatrix(store.getVariable("ia").data), rows({{2}, {3}, {1}})));
}

// 'stable' keeps first appearances in order: a[np.sort(np.unique(a, return_index=True)[1])]
TEST_F(SearchScalars, UniqueStableKeepsTheOrderOfAppearance)
{
    given({"[C, ia, ic] = unique([3 1 2 1 3], 'stable');", "S = unique([3 1 2 1 3], 'sorted');",
           "T = unique('hello', 'stable');"});
    EXPECT_TRUE(matrixNear(asMatrix(store.getVariable("C").data), rows({{3, 1, 2}})));
    EXPECT_TRUE(matrixNear(asMatrix(store.getVariable("ia").data), rows({{1}, {2}, {3}})));
    // Positions refer to the stable order 3, 1, 2, so the input 3 1 2 1 3 reads 1, 2, 3, 2, 1;
    // under sorted order it would be 3, 1, 2, 1, 3.
    EXPECT_TRUE(matrixNear(asMatrix(store.getVariable("ic").data), rows({{1}, {2}, {3}, {2}, {1}})));
    EXPECT_TRUE(matrixNear(asMatrix(store.getVariable("S").data), rows({{1, 2, 3}})));
    EXPECT_EQ(store.getVariable("T").data.toString(), QStringLiteral("helo"));
}

// Fewer outputs than dimensions fold the trailing ones into the last:
// np.unravel_index(12, (3, 8), order='F') -> (0, 4); more outputs are 1.
TEST_F(SearchScalars, Ind2subFoldsTrailingDimensions)
{
    // Index 13 is 12 from zero: row 12 mod 3 + 1 = 1, with 12 / 3 = 4 left over. Two outputs give
    // all of that to the column, 5; three split it by the 4 columns into column 1 and page 2.
    // Index 7 leaves 6 / 3 = 2, so column 3, and the surplus third output is 1.
    given({"[r, c] = ind2sub([3 4 2], 13);", "[a, b, d] = ind2sub([3 4 2], 13);", "[p, q, u] = ind2sub([3 4], 7);"});
    EXPECT_EQ(asMatrix(store.getVariable("r").data)(0, 0), 1.0);
    EXPECT_EQ(asMatrix(store.getVariable("c").data)(0, 0), 5.0);
    EXPECT_EQ(asMatrix(store.getVariable("a").data)(0, 0), 1.0);
    EXPECT_EQ(asMatrix(store.getVariable("b").data)(0, 0), 1.0);
    EXPECT_EQ(asMatrix(store.getVariable("d").data)(0, 0), 2.0);
    EXPECT_EQ(asMatrix(store.getVariable("p").data)(0, 0), 1.0);
    EXPECT_EQ(asMatrix(store.getVariable("q").data)(0, 0), 3.0);
    EXPECT_EQ(asMatrix(store.getVariable("u").data)(0, 0), 1.0);
}

TEST_F(SearchScalars, UniqueOfTextIsText)
{
    const EvaluationResult r = run("unique('hello')");
    ASSERT_EQ(r.status, Success);
    // The repeated l appears once and the letters come back in character order, as a string and
    // not as character codes.
    EXPECT_EQ(r.value.toString(), QStringLiteral("ehlo"));
}

}  // namespace
