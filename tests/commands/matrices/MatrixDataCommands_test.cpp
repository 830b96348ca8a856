// Matrix operations and transforms, sets, polynomials, interpolation,
// vectors and arrays: values against numpy/scipy and every refusal text.
#include "core/NVRComplexMatrix.h"
#include "MatricesTestSupport.h"

using namespace matricestest;

namespace {

// Marks expected elements that must be NaN. near() accepts a NaN only against another NaN; an
// ordinary comparison would fail even then, because NaN is unequal to itself.
const double kNaN = std::nan("");

// Expected values are written row by row, but the commands count elements down the columns:
// reshape of 1 to 6 into 2 x 3 gives rows 1 3 5 and 2 4 6, and find on [0 1; 1 0] gives 2 and 3.
// Edge cases fixed here include NaNs sorted last and kept apart by union, points outside the
// interpolation range giving NaN, nnz counting 1e-11 as nonzero, linspace cutting 2.9 points to 2,
// and circshift by 4 on three elements acting as a shift by 1. The explicit 1e-14 tolerances are
// tighter than the default.
NVR_VALUE_TABLE(MatrixDataValues,
    Valued{"transpose([1 2 3])", rows(3, 1, {1, 2, 3})},
    Valued{"ctranspose [1 2; 3 4]", rows(2, 2, {1, 3, 2, 4})},
    // numpy.linalg.inv([[4,7],[2,6]])
    Valued{"inv([4 7; 2 6])", rows(2, 2, {0.6, -0.7, -0.2, 0.4}), 1e-14},
    Valued{"inv([2 0; 0 4])", rows(2, 2, {0.5, 0, 0, 0.25})},
    // numpy.linalg.det([[1,2],[3,4]])
    Valued{"det([1 2; 3 4])", rows(1, 1, {-2.0000000000000004}), 1e-14},
    Valued{"rank([1 2; 2 4])", rows(1, 1, {1})},
    Valued{"trace([1 2; 3 4])", rows(1, 1, {5})},
    Valued{"size([1 2 3; 4 5 6])", rows(1, 2, {2, 3})},
    Valued{"reshape([1 2 3 4 5 6], 2, 3)", rows(2, 3, {1, 3, 5, 2, 4, 6})},
    Valued{"reshape [1 2 3 4 5 6] 2 3", rows(2, 3, {1, 3, 5, 2, 4, 6})},
    Valued{"tril([1 2 3; 4 5 6; 7 8 9])", rows(3, 3, {1, 0, 0, 4, 5, 0, 7, 8, 9})},
    Valued{"tril([1 2 3; 4 5 6; 7 8 9], -1)", rows(3, 3, {0, 0, 0, 4, 0, 0, 7, 8, 0})},
    Valued{"triu([1 2 3; 4 5 6; 7 8 9], 1)", rows(3, 3, {0, 2, 3, 0, 0, 6, 0, 0, 0})},
    Valued{"fliplr([1 2 3])", rows(1, 3, {3, 2, 1})},
    Valued{"flipud([1 2; 3 4])", rows(2, 2, {3, 4, 1, 2})},
    Valued{"rot90([1 2; 3 4])", rows(2, 2, {2, 4, 1, 3})},
    Valued{"rot90([1 2; 3 4], -1)", rows(2, 2, {3, 1, 4, 2})},
    Valued{"rot90([1 2; 3 4], 2)", rows(2, 2, {4, 3, 2, 1})},
    Valued{"repmat([1 2], 2, 2)", rows(2, 4, {1, 2, 1, 2, 1, 2, 1, 2})},
    Valued{"cat(1, [1 2], [3 4])", rows(2, 2, {1, 2, 3, 4})},
    Valued{"cat(2, [1 2], [3 4])", rows(1, 4, {1, 2, 3, 4})},
    Valued{"nnz [1 0 2; 0 1e-11 3]", rows(1, 1, {4})},
    Valued{"nonzeros [1 0; 2 3]", rows(3, 1, {1, 2, 3})},
    Valued{"sortrows([3 1; 1 2; 2 0])", rows(3, 2, {1, 2, 2, 0, 3, 1})},
    Valued{"sortrows([3 1; 1 2; 2 0], 2)", rows(3, 2, {2, 0, 3, 1, 1, 2})},
    // numpy.union1d([3,1,1],[2,1]), setdiff1d([5,1,3,1],[1]), intersect1d([1,2,3],[2,3,4])
    Valued{"union [3 1 1] [2 1]", rows(1, 3, {1, 2, 3})},
    Valued{"union([3; 1], [2 1])", rows(3, 1, {1, 2, 3})},
    Valued{"setdiff [5 1 3 1] [1]", rows(1, 2, {3, 5})},
    Valued{"intersect [1 2 3] [2 3 4]", rows(1, 2, {2, 3})},
    Valued{"union [NaN 2] [1 NaN]", rows(1, 4, {1, 2, kNaN, kNaN})},
    Valued{"polyder [3 0 -2 2]", rows(1, 3, {9, 0, -2})},
    Valued{"polyder [5]", rows(1, 1, {0})},
    Valued{"polyder([3; 0; 1])", rows(2, 1, {6, 0})},
    Valued{"polyint [3 0 -2]", rows(1, 4, {1, 0, -2, 0})},
    Valued{"polyint [3 0 -2] 5", rows(1, 4, {1, 0, -2, 5})},
    Valued{"roots [0 0 1 -2]", rows(1, 1, {2})},
    Valued{"compan [1 -6 11 -6]", rows(3, 3, {6, -11, 6, 1, 0, 0, 0, 1, 0})},
    // numpy.poly([1, 2, 3]) and numpy.poly([[1,2],[3,4]])
    Valued{"poly [1 2 3]", rows(1, 4, {1, -6, 11, -6}), 1e-14},
    Valued{"poly [1; 2]", rows(1, 3, {1, -3, 2})},
    Valued{"poly([1 2; 3 4])", rows(1, 3, {1, -5, -1.9999999999999998}), 1e-14},
    // numpy.polydiv([1,5,7],[1,2])
    Valued{"deconv [1 5 7] [1 2]", rows(1, 2, {1, 3})},
    Valued{"deconv [1 2] [1 2 3]", rows(1, 1, {0})},
    // numpy.interp([1.5,2.5],[1,2,3,4,5],[1,4,9,16,25])
    Valued{"interp1([1 2 3 4 5], [1 4 9 16 25], [1.5 2.5])", rows(1, 2, {2.5, 6.5})},
    Valued{"interp1([1 2 3 4 5], [1 4 9 16 25], [1.5; 2.5])", rows(2, 1, {2.5, 6.5})},
    Valued{"interp1([1 2 3], [10 20 30], [0 4])", rows(1, 2, {kNaN, kNaN})},
    Valued{"interp1([1 2 3], [10 20 30], 2, 'previous')", rows(1, 1, {20})},
    Valued{"interp1([1 2 3], [10 20 30], 2.5, 'PREV')", rows(1, 1, {20})},
    Valued{"interp1([1 2 3], [10 20 30], 2.5, 'next')", rows(1, 1, {30})},
    Valued{"interp1([1 2 3], [10 20 30], 1.4, 'nearest')", rows(1, 1, {10})},
    Valued{"interp1([1 2 3], [10 20 30], 2.5, 'cubic')", rows(1, 1, {25})},
    // scipy RegularGridInterpolator(([1,2],[1,2]), [[1,2],[3,4]])([1.5,1.5])
    Valued{"interp2([1 2; 3 4], 1.5, 1.5)", rows(1, 1, {2.5})},
    Valued{"interp2([1 2; 3 4], 2, 2)", rows(1, 1, {4})},
    Valued{"interp2([1 2; 3 4], 3, 1)", rows(1, 1, {kNaN})},
    Valued{"interp2([0 10], [0 1], [1 2; 3 4], 5, 0.5)", rows(1, 1, {2.5})},
    // numpy.linspace(0,1,5), numpy.logspace(0,2,3)
    Valued{"linspace 0 1 5", rows(1, 5, {0, 0.25, 0.5, 0.75, 1})},
    Valued{"linspace(0, 1, 2.9)", rows(1, 2, {0, 1})},
    Valued{"linspace 3 7 1", rows(1, 1, {7})},
    Valued{"logspace 0 2 3", rows(1, 3, {1, 10, 100})},
    Valued{"dot [1 2 3] [4 5 6]", rows(1, 1, {32})},
    // numpy.cross([1,2,3],[4,5,6])
    Valued{"cross [1 2 3] [4 5 6]", rows(1, 3, {-3, 6, -3})},
    // (v - mean(v)) / std(v, ddof=1) for v = [3, 4]
    Valued{"normalize [3 4]", rows(1, 2, {-0.7071067811865475, 0.7071067811865475}), 1e-14},
    Valued{"sort [3 1 2]", rows(1, 3, {1, 2, 3})},
    Valued{"sort [3 1 2] desc", rows(1, 3, {3, 2, 1})},
    Valued{"sort([3 NaN 1])", rows(1, 3, {1, 3, kNaN})},
    Valued{"sort []", NVRMatrixDouble(1, 0)},
    Valued{"unique [3 1 3 2 1]", rows(1, 3, {1, 2, 3})},
    Valued{"unique [1; 2; 2]", rows(2, 1, {1, 2})},
    // numpy.roll([1,2,3], 1) and roll([[1,2],[3,4]], 1, axis=0)
    Valued{"circshift [1,2,3] 1", rows(1, 3, {3, 1, 2})},
    Valued{"circshift([1 2 3], -1)", rows(1, 3, {2, 3, 1})},
    Valued{"circshift [1,2;3,4] 1", rows(2, 2, {3, 4, 1, 2})},
    Valued{"circshift [1,2;3,4] 1 1", rows(2, 2, {4, 3, 2, 1})},
    Valued{"circshift [1,2,3] 4", rows(1, 3, {3, 1, 2})},
    Valued{"horzcat [1;2] [3;4]", rows(2, 2, {1, 3, 2, 4})},
    Valued{"vertcat [1,2] [3,4] [5,6]", rows(3, 2, {1, 2, 3, 4, 5, 6})},
    Valued{"permute [1,2;3,4] [2,1]", rows(2, 2, {1, 3, 2, 4})},
    Valued{"permute [1,2;3,4] [1,2]", rows(2, 2, {1, 2, 3, 4})},
    Valued{"shiftdim [1,2,3]", rows(3, 1, {1, 2, 3})},
    Valued{"shiftdim [1,2;3,4] 1", rows(2, 2, {1, 3, 2, 4})},
    Valued{"squeeze [1 2 3]", rows(1, 3, {1, 2, 3})},
    Valued{"find [0 1; 1 0]", rows(2, 1, {2, 3})},
    Valued{"numel2 [1 2 3]", rows(1, 1, {3})});

// Rows ending in true belong to commands that report failure as an ordinary printed line; their
// message must equal one entry of console.lines, while the other rows are compared with the first
// error. Both kinds must make run() return false and leave ans at 42. Messages are decoded as
// UTF-8, so the Chinese texts rely on that encoding. The two interp1 rows with x = [1 3 2] and [1
// 1 2] show that x must increase strictly: a repeated value is refused just like a falling one.
NVR_REFUSAL_TABLE(MatrixDataRefusals,
    Refused{"transpose", "Error in transpose: Invalid arguments"},
    Refused{"det([1 2 3])", "Error in det: Matrix must be square for determinant"},
    Refused{"det B", "Error in det: Determinant failed: Cannot parse matrix input: B"},
    Refused{"det([1 2; 3])", "Error in det: Determinant failed: Matrix rows must have same number of columns"},
    Refused{"trace([1 2])", "Error in trace: Matrix must be square for trace"},
    Refused{"inv([1 2 3])", "Error in inv: Matrix must be square for inverse"},
    Refused{"inv B", "Error in inv: Inverse failed: Cannot parse matrix input: B"},
    Refused{"reshape([1 2 3 4], 3, 2)", "Error in reshape: New dimensions must preserve total number of elements"},
    Refused{"reshape([1 2], 0, 2)", "Error in reshape: New dimensions must be positive integers"},
    Refused{"reshape([1 2], 2)", "Error in reshape: Invalid arguments"},
    Refused{"tril([1 2; 3 4], x)", "Error in tril: Second argument (k) must be an integer"},
    Refused{"tril A", "Error in tril: tril failed: Cannot parse matrix input: A"},
    Refused{"repmat([1 2], 0, 2)", "Error in repmat: Repeat factors must be positive integers"},
    Refused{"repmat([1 2], 2)", "Error in repmat: Invalid arguments"},
    Refused{"cat(1, [1 2], [3 4 5])", "Error in cat: cat failed: All matrices must have same number of columns for row concatenation"},
    Refused{"cat(3, [1], [2])", "Error in cat: First argument (dimension) must be 1 or 2"},
    Refused{"cat(1, [1 2])", "Error in cat: Invalid arguments"},
    Refused{"union [1 2]", "Error in union: 参数错误"},
    Refused{"sortrows([1 2], 3)", "Error in sortrows: 列索引无效"},
    Refused{"sortrows([1 2], 1.5)", "Error in sortrows: 列索引无效"},
    Refused{"intersect [1 2] q", "Error in intersect: intersect错误: Cannot resolve matrix input: q (not a matrix literal or workspace variable)"},
    Refused{"polyder [1 2; 3 4]", "Error in polyder: 输入必须是向量（多项式系数）"},
    Refused{"polyint [1] [1 2]", "Error in polyint: 常数项必须是标量"},
    Refused{"roots []", "Error in roots: 多项式系数不能为空"},
    Refused{"compan [0 3]", "Error in compan: 常数多项式不存在伴随矩阵"},
    Refused{"compan [2]", "Error in compan: compan 需要至少两个多项式系数"},
    Refused{"deconv [1 2] [0]", "Error in deconv: 除式不能为零"},
    Refused{"interp1([1 3 2], [1 2 3], 2)", "Error in interp1: x 必须是单调递增的"},
    Refused{"interp1([1 1 2], [1 2 3], 1.5)", "Error in interp1: x 必须是单调递增的"},
    Refused{"interp1([1 2; 3 4], [1 2], 1)", "Error in interp1: x 必须是向量"},
    Refused{"interp1([1 2 3], [1 2], 1)", "Error in interp1: x 和 y 的长度必须相同"},
    Refused{"interp1([1 2], [1 2])", "Error in interp1: 参数错误"},
    Refused{"interp2([0 10 20], [0 1], [1 2; 3 4], 5, 0.5)", "Error in interp2: X/Y 与 Z 的尺寸不匹配"},
    Refused{"interp2([1 2 3], 1, 1)", "Error in interp2: Z 必须至少为 2x2 的矩阵"},
    Refused{"interp2([1 2; 3 4], [1 2], [1; 2])", "Error in interp2: XI 和 YI 的尺寸必须一致"},
    Refused{"interp2([1 2; 3 4], 1, 1, 'cubic')", "Error in interp2: 当前仅支持线性插值 (linear)"},
    Refused{"interp2([1 2; 3 4], 1, 1) xyz", "Error in interp2:  Unexpected characters after closing parenthesis: xyz"},
    Refused{"interp2([1 2; 3 4], 1)", "Error in interp2: 参数数量不正确"},
    Refused{"linspace 0 1 0", "Error in linspace: Number of points must be a positive integer"},
    Refused{"logspace 0 1 -3", "Error in logspace: Number of points must be a positive integer"},
    Refused{"dot [1 2] [1 2 3]", "Error in dot: dot product failed: Vectors must have the same length for dot product"},
    Refused{"cross [1 2] [3 4]", "Error in cross: cross product failed: Cross product requires 3D vectors"},
    Refused{"normalize []", "Error in normalize: normalize failed: Cannot normalize zero vector"},
    Refused{"sort [3 1 2] up", "Error in sort: Direction must be 'ascend' or 'descend'"},
    Refused{"sort x", "Error in sort: sort failed: Cannot parse vector input: x"},
    Refused{"unique [1 a 2]", "Error in unique: unique failed: Invalid vector element: a"},
    Refused{"sort", "Error in sort: sort: Invalid arguments"},
    Refused{"circshift [1,2,3]", "Error: Operation 'circshift 需要数组和移位参数' failed", true},
    Refused{"circshift [1,2,3] x", "Error: Operation '移位数量必须是整数' failed", true},
    Refused{"circshift q 1", "Error: Operation '无法解析输入数组' failed", true},
    Refused{"horzcat [1,2] [3;4]", "Error: Operation '水平连接失败，检查矩阵行数是否一致' failed", true},
    Refused{"horzcat [1,2]", "Error: Operation 'horzcat 需要至少两个数组参数' failed", true},
    Refused{"horzcat [1,2] [3,x]", "Error: Operation '无法解析第2个数组参数' failed", true},
    Refused{"vertcat [1,2] [3]", "Error: Operation '垂直连接失败，检查矩阵列数是否一致' failed", true},
    Refused{"permute [1,2] [1,1]", "Error: Operation '对于2D矩阵，维度顺序必须是 [1,2] 或 [2,1]' failed", true},
    Refused{"permute [1,2] [2]", "Error: Operation '对于2D矩阵，维度顺序必须是 [1,2] 或 [2,1]' failed", true},
    Refused{"permute [1,2] [3,1]", "Error: Operation '维度顺序必须是1或2' failed", true},
    Refused{"permute [1,2] 2", "Error: Operation '维度顺序必须是数组格式，如 [2,1]' failed", true},
    Refused{"shiftdim [1,2] -1", "Error: Operation '当前仅支持非负移位' failed", true},
    Refused{"shiftdim [1,2] a", "Error: Operation '移位数量必须是整数' failed", true},
    Refused{"squeeze", "Error: Operation 'squeeze 需要一个数组参数' failed", true});

} // namespace

// Compares printed text, which the value tables never look at. Rounding shows here: det([1 2; 3
// 4]) has to print as -2 although the table above expects -2.0000000000000004.
TEST(MatrixDataOutput, PrintedLayoutsOfTheFamilies)
{
    // Each string must equal one whole console entry. Some commands print a block in a single
    // entry with its tabs and newlines inside, as circshift and squeeze do, while tril prints one
    // entry per row; splitting or joining entries therefore breaks a case even if the screen would
    // look alike.
    const std::vector<std::pair<const char*, std::vector<const char*>>> cases = {
        {"size([1 2 3; 4 5 6])", {"ans = [2  3]"}},
        {"det([1 2; 3 4])", {"ans = -2"}},
        {"tril([1 2; 3 4])", {"ans =", "       1     0", "       3     4"}},
        {"fliplr(5)", {"ans = 5"}},
        {"nnz [1 0 2]", {"ans = ", "2"}},
        {"roots [1 0 1]", {"ans =", "    0.0000 + 1.0000i", "    0.0000 - 1.0000i"}},
        {"roots [5]", {"常数多项式没有有限根"}},
        {"deconv [1 5 6] [1 2]", {"ans = [1  3]"}},
        {"linspace 0 1 5", {"ans = [0  0.2500  0.5000  0.7500  1.0000]"}},
        {"sort []", {"ans = []"}},
        {"circshift [1,2;3,4] 1 1", {"4\t3\n2\t1\n"}},
        {"shiftdim [1,2,3]", {"1\n2\n3\n", "nshifts = 1"}},
        {"squeeze [1,3]", {"1\t3\n"}},
        {"horzcat [1,2] [0.333333333]", {"1\t2\t0.333333\n"}},
    };
    for (const auto& [line, shown] : cases) {
        SCOPED_TRACE(line);
        // A new console per case keeps the lines of one command from satisfying the next.
        RecordingConsole console;
        ASSERT_TRUE(run(QString::fromUtf8(line), &console)) << console.errors.join(QLatin1Char('\n')).toStdString();
        // Position from which the next wanted entry is searched. It makes the order of the entries
        // count, while still allowing other output between them.
        int at = 0;
        for (const char* want : shown) {
            // indexOf() returns -1 when no entry from this position on matches, and the check
            // below reports it.
            const int found = static_cast<int>(console.lines.indexOf(QString::fromUtf8(want), at));
            EXPECT_GE(found, 0) << want << " in\n" << console.all().toStdString();
            // Moves past the match, so a text wanted twice must be printed twice. For tril the
            // matches at 0, 1 and 2 move the position to 1, 2 and 3. After a miss, found + 1 is 0
            // and max() keeps the old position, so the remaining entries are still checked
            // sensibly.
            at = std::max(at, found + 1);
        }
    }
}

// Checks what is stored beside the value: the label kept with ans, and that no extra variable
// appears in the workspace.
TEST(MatrixDataOutput, DisplayTextsAndFixedVariables)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("union [1 2] [2 3]"), &console));
    // The label is a fixed text of the command, here the Chinese word for a set union, and does
    // not depend on the operands.
    EXPECT_EQ(console.workspace.getVariable(QStringLiteral("ans")).displayText, QStringLiteral("并集"));
    ASSERT_TRUE(run(QStringLiteral("interp1([1 2], [1 2], 1.5)"), &console));
    EXPECT_EQ(console.workspace.getVariable(QStringLiteral("ans")).displayText, QStringLiteral("插值结果"));
    // This division leaves a remainder: 1 5 7 by 1 2 gives the quotient 1 3 and 7 - 3 * 2 = 1 left
    // over, so there is a nonzero value that must not turn up as r.
    ASSERT_TRUE(run(QStringLiteral("deconv [1 5 7] [1 2]"), &console));
    // Tolerance 0 asks for the exact quotient. The assertions inside expectNear return only from
    // that helper, so the check on r below runs even if the shape is wrong.
    expectNear(ans(console), rows(1, 2, {1, 3}), 0);
    // the remainder is an output of [q, r] = deconv(...) only
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("r")));
}

// Covers one polynomial with real roots and one with a complex pair, whose ans is read through
// toComplexMatrix instead of ans().
TEST(MatrixDataOutput, RootsAgreeWithNumpy)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("roots [1 -6 11 -6]"), &console));
    NVRMatrixDouble r = ans(console);
    // The shape is asserted first because the elements are then read by fixed index.
    ASSERT_EQ(r.rows(), 3);
    ASSERT_EQ(r.cols(), 1);
    // numpy.roots([1,-6,11,-6]) = [3, 2, 1]
    std::vector<double> re = {r(0, 0), r(1, 0), r(2, 0)};
    // Sorting makes the test independent of the order in which the roots are returned; the
    // comparisons below expect them ascending.
    std::sort(re.begin(), re.end());
    EXPECT_NEAR(re[0], 1.0, 1e-12);
    EXPECT_NEAR(re[1], 2.0, 1e-12);
    EXPECT_NEAR(re[2], 3.0, 1e-12);
    ASSERT_TRUE(run(QStringLiteral("roots [1 0 1]"), &console));
    // numpy.roots([1,0,1]) = [1j, -1j]: one complex column
    NVRComplexMatrix c;
    // The assertion guards the reads that follow, since c is only filled when the stored value
    // converts.
    ASSERT_TRUE(toComplexMatrix(console.workspace.getVariable(QStringLiteral("ans")).data, &c));
    ASSERT_EQ(c.rows(), 2);
    ASSERT_EQ(c.cols(), 1);
    EXPECT_NEAR(c.real()(0, 0), 0.0, 1e-15);
    // The sign is left open here and the sum below has to vanish, so +i, -i and -i, +i both pass
    // while two equal roots fail. The bound of 1e-15 is only a few rounding steps at magnitude 1.
    EXPECT_NEAR(std::fabs(c.imag()(0, 0)), 1.0, 1e-15);
    EXPECT_NEAR(c.imag()(0, 0) + c.imag()(1, 0), 0.0, 1e-15);
}

// A size test for the root finder. It compares the largest and smallest magnitude and the product,
// none of which depends on the order of the roots, so no matching against a reference list is
// needed.
TEST(MatrixDataOutput, RootsOfADegreeHundredPolynomialAgreeWithNumpy)
{
    RecordingConsole console;
    // The range supplies the 101 coefficients 1, 2, ..., 101, highest power first, which means
    // degree 100 and thus 100 roots.
    ASSERT_TRUE(run(QStringLiteral("roots(1:101)"), &console));
    NVRComplexMatrix c;
    ASSERT_TRUE(toComplexMatrix(console.workspace.getVariable(QStringLiteral("ans")).data, &c));
    ASSERT_EQ(c.rows(), 100);
    // r = numpy.roots(arange(1., 102.)): max |r| 1.0537448284178865, min |r| 1.020791124714489,
    // the product of the roots 101 (= p(101) / p(1) for an even degree).
    double largest = 0.0;
    // Starts far above any magnitude expected here, so the first root replaces it, just as 0 does
    // for the largest.
    double smallest = 1e300;
    // Starts at 1 because it is a running product; 0 would stay 0.
    std::complex<double> product = 1.0;
    for (int i = 0; i < 100; ++i) {
        const std::complex<double> z = c.at(i, 0);
        largest = std::max(largest, std::abs(z));
        smallest = std::min(smallest, std::abs(z));
        product *= z;
    }
    EXPECT_NEAR(largest, 1.0537448284178865, 1e-10);
    EXPECT_NEAR(smallest, 1.020791124714489, 1e-10);
    // The bound is looser than for the magnitudes because the errors of 100 factors add up: 1e-8
    // on 101 is a relative error of about 1e-10.
    EXPECT_NEAR(product.real(), 101.0, 1e-8);
    // Real coefficients give complex roots in conjugate pairs, and each pair multiplies to a real
    // number, so the imaginary part must cancel up to rounding.
    EXPECT_NEAR(product.imag(), 0.0, 1e-8);
}

// The lines are drawn from commands with different output styles, among them one-entry blocks such
// as circshift and the complex column of roots [1 0 1], so that each style is seen to respect
// suppression.
TEST(MatrixDataOutput, SemicolonStoresButPrintsNothing)
{
    RecordingConsole console;
    // Set once for the whole loop; clearing the lines below does not touch it.
    console.suppressed = true;
    for (const char* line : {"size([1 2])", "tril([1 2; 3 4])", "union [1] [2]", "polyder [1 2]", "interp1([1 2], [1 2], 1.5)",
                             "linspace 0 1 3", "circshift [1,2] 1", "find [1 0]", "roots [1 0 1]", "deconv [1 2] [1]"}) {
        SCOPED_TRACE(line);
        console.lines.clear();
        // ans has to be gone before each run, otherwise the value of the previous line would hide
        // a command that stores nothing.
        console.workspace.removeVariable(QStringLiteral("ans"));
        ASSERT_TRUE(run(QString::fromUtf8(line), &console));
        EXPECT_TRUE(console.lines.isEmpty()) << console.all().toStdString();
        // Only the presence of ans is tested, which also works for the complex result of roots;
        // the numbers are checked elsewhere.
        EXPECT_TRUE(console.workspace.hasVariable(QStringLiteral("ans")));
    }
}

// The value table types its matrices as literals; here the operand is a name that has to be looked
// up in the workspace. An unknown name is refused, as the det B row shows.
TEST(MatrixDataOutput, WorkspaceMatricesAreArguments)
{
    RecordingConsole console;
    // A is set once and shared by all the lines, so a command that replaced or removed it could
    // upset the ones after it.
    console.workspace.addMatrixVariable(QStringLiteral("A"), rows(2, 2, {1, 2, 3, 4}));
    // The last line passes an indexed element, A(1), as the integration constant, so that argument
    // has to be evaluated and not merely looked up by name.
    for (const char* line : {"tril A", "flipud A", "det A", "sortrows A 2", "circshift A 1", "sort A", "polyint [1 2] A(1)"}) {
        SCOPED_TRACE(line);
        // Success is all that is asked for here, and a failing line does not stop the others from
        // running.
        EXPECT_TRUE(run(QString::fromUtf8(line), &console)) << console.errors.join(QLatin1Char('\n')).toStdString();
    }
}
