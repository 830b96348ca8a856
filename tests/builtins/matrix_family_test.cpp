/*
 * Expressions in the interpreted language are run as text through the evaluator, and the matrices
 * they build or rearrange are checked against literal tables, error texts or rules worked out in
 * C++. Two parameterized fixtures take table rows, one for successful answers and one for
 * refusals, and a third holds tests that loop over their own cases. In those, given() first puts
 * variables in the workspace, run() evaluates one expression against it, and matrixOf() takes the
 * matrix out of the answer, so the order of the lines matters. The random generator is shared
 * state outside the workspace, and a test that needs repeatable draws seeds it just before each
 * one.
 */
#include "../core/evaluator/EvaluatorTestSupport.h"

#include "builtins/matrices/RandomSource.h"

#include <cmath>
#include <cstring>
#include <ostream>
#include <set>
#include <tuple>
#include <utility>
#include <vector>

// Expected matrices were computed once with numpy/scipy under
// /usr/bin/python3 (scipy.linalg.hadamard, invhilbert, pascal, companion,
// toeplitz, hankel, block_diag; np.vander, np.kron, np.reshape(order='F'),
// np.roll, np.repeat, np.tile, np.logspace); magic squares are the
// language's own.

namespace {

using Rows = std::vector<std::vector<double>>;

// The expected matrix is written row by row, so an empty one cannot carry its other dimension: {}
// would not tell 0x1 from 0x0. Rows for empty answers therefore ask for size(...) and expect, say,
// {{0, 1}}.
struct MatrixCase {
    const char* text;
    Rows expected;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// MatrixCase; without it a failing parameter is printed as raw bytes. The null check is there
// because streaming a null char pointer is undefined.
inline void PrintTo(const MatrixCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// The evaluator fixture already brings the GoogleTest base class, so the parameter comes in
// through WithParamInterface; TestWithParam would add a second Test base.
class MatrixFamily : public EvaluatorFixture, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(MatrixFamily, MatchesOracle)
{
    const MatrixCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // Stops here on failure, since an answer that failed has no matrix to compare, and prints the
    // evaluator's own message beside the expression.
    ASSERT_EQ(r.status, Success) << c.text << ": " << r.errorMessage.toStdString();
    // Even a single element has to come back as a matrix: hadamard(1) and diag([1 2; 3 4], 1) are
    // held to this type and not to DoubleType.
    ASSERT_EQ(r.valueType, MatrixType) << c.text;
    // The tolerance leaves room for rounding: in colon(0, 0.1, 0.3), 3 * 0.1 in doubles is
    // 0.30000000000000004 and not 0.3.
    EXPECT_TRUE(matrixNear(matrixOf(r), rows(c.expected), 1e-12)) << c.text;
}

// Where two vectors share a corner, these rows fix which one wins. toeplitz([1 2 3], [9 4 5])
// keeps the column's 1 and drops the 9, and hankel([1, 2, 3], [9, 4, 5]) keeps the column's last
// 3. Tests are named by position, so a row put in the middle renames those after it.
INSTANTIATE_TEST_SUITE_P(
    Structured, MatrixFamily,
    ::testing::Values(
        MatrixCase{"magic(3)", {{8, 1, 6}, {3, 5, 7}, {4, 9, 2}}},
        MatrixCase{"magic(4)", {{16, 2, 3, 13}, {5, 11, 10, 8}, {9, 7, 6, 12}, {4, 14, 15, 1}}},
        MatrixCase{"magic(2)", {{4, 3}, {1, 2}}},
        MatrixCase{"magic(6)", {{35, 1, 6, 26, 19, 24}, {3, 32, 7, 21, 23, 25}, {31, 9, 2, 22, 27, 20},
                                {8, 28, 33, 17, 10, 15}, {30, 5, 34, 12, 14, 16}, {4, 36, 29, 13, 18, 11}}},
        MatrixCase{"hadamard(4)", {{1, 1, 1, 1}, {1, -1, 1, -1}, {1, 1, -1, -1}, {1, -1, -1, 1}}},
        MatrixCase{"hadamard(8)", {{1, 1, 1, 1, 1, 1, 1, 1}, {1, -1, 1, -1, 1, -1, 1, -1}, {1, 1, -1, -1, 1, 1, -1, -1}, {1, -1, -1, 1, 1, -1, -1, 1}, {1, 1, 1, 1, -1, -1, -1, -1}, {1, -1, 1, -1, -1, 1, -1, 1}, {1, 1, -1, -1, -1, -1, 1, 1}, {1, -1, -1, 1, -1, 1, 1, -1}}},
        MatrixCase{"hadamard(1)", {{1}}},
        MatrixCase{"hilb(3)", {{1, 1.0 / 2, 1.0 / 3}, {1.0 / 2, 1.0 / 3, 1.0 / 4}, {1.0 / 3, 1.0 / 4, 1.0 / 5}}},
        MatrixCase{"invhilb(4)",
                   {{16, -120, 240, -140}, {-120, 1200, -2700, 1680}, {240, -2700, 6480, -4200}, {-140, 1680, -4200, 2800}}},
        MatrixCase{"pascal(4)", {{1, 1, 1, 1}, {1, 2, 3, 4}, {1, 3, 6, 10}, {1, 4, 10, 20}}},
        MatrixCase{"wilkinson(3)", {{1, 1, 0}, {1, 0, 1}, {0, 1, 1}}},
        MatrixCase{"compan([1 2 3])", {{-2, -3}, {1, 0}}},
        // One coefficient or none: no companion, [].
        MatrixCase{"size(compan(5))", {{0, 0}}}, MatrixCase{"size(compan(zeros(1, 0)))", {{0, 0}}},
        MatrixCase{"vander([1 2 3])", {{1, 1, 1}, {4, 2, 1}, {9, 3, 1}}},
        MatrixCase{"vander([1; 2; 3])", {{1, 1, 1}, {4, 2, 1}, {9, 3, 1}}},
        MatrixCase{"hankel([1 2 3])", {{1, 2, 3}, {2, 3, 0}, {3, 0, 0}}},
        MatrixCase{"hankel([1, 2, 3], [9, 4, 5])", {{1, 2, 3}, {2, 3, 4}, {3, 4, 5}}},
        MatrixCase{"toeplitz([1 2 3], [1 4 5])", {{1, 4, 5}, {2, 1, 4}, {3, 2, 1}}},
        MatrixCase{"toeplitz([1 2 3], [9 4 5])", {{1, 4, 5}, {2, 1, 4}, {3, 2, 1}}},
        MatrixCase{"toeplitz([1 2 3])", {{1, 2, 3}, {2, 1, 2}, {3, 2, 1}}},
        MatrixCase{"diag([1 2], 1)", {{0, 1, 0}, {0, 0, 2}, {0, 0, 0}}},
        MatrixCase{"diag([1 2], -1)", {{0, 0, 0}, {1, 0, 0}, {0, 2, 0}}},
        MatrixCase{"diag([1 2; 3 4])", {{1}, {4}}},
        MatrixCase{"diag([1 2; 3 4], 1)", {{2}}},
        // A wide and a tall matrix, each diagonal up to past the corner.
        MatrixCase{"diag([1 2 3 4; 5 6 7 8])", {{1}, {6}}},
        MatrixCase{"diag([1 2 3 4; 5 6 7 8], 2)", {{3}, {8}}},
        MatrixCase{"diag([1 2 3 4; 5 6 7 8], 3)", {{4}}},
        MatrixCase{"diag([1 2 3 4; 5 6 7 8], -1)", {{5}}},
        MatrixCase{"size(diag([1 2 3 4; 5 6 7 8], 4))", {{0, 1}}},
        MatrixCase{"size(diag([1 2 3 4; 5 6 7 8], -2))", {{0, 1}}},
        MatrixCase{"diag([1 2; 3 4; 5 6], -1)", {{3}, {6}}},
        MatrixCase{"diag([1 2; 3 4; 5 6], 1)", {{2}}},
        MatrixCase{"blkdiag(1, [2 3; 4 5])", {{1, 0, 0}, {0, 2, 3}, {0, 4, 5}}},
        MatrixCase{"gallery('MAGIC', 3)", {{8, 1, 6}, {3, 5, 7}, {4, 9, 2}}},
        MatrixCase{"gallery('eye', 2)", {{1, 0}, {0, 1}}}),
    [](const ::testing::TestParamInfo<MatrixCase>& info) { return "case" + std::to_string(info.index); });

// Elements are taken and laid down column by column: [1 2 3; 4 5 6] reads as 1 4 2 5 3 6, which
// fills 3x2 as {1, 5}, {4, 3}, {2, 6}. Repeated subscripts in sparse add up, 5 + 6 = 11 at (1, 1),
// and a count of 0 in repelem drops its element.
INSTANTIATE_TEST_SUITE_P(
    RangesAndArrangement, MatrixFamily,
    ::testing::Values(
        MatrixCase{"colon(1, 5)", {{1, 2, 3, 4, 5}}}, MatrixCase{"colon(5, -2, 1)", {{5, 3, 1}}},
        MatrixCase{"colon(0, 0.1, 0.3)", {{0, 0.1, 0.2, 0.3}}}, MatrixCase{"colon(1, 2+1)", {{1, 2, 3}}},
        MatrixCase{"logspace(0, 2, 3)", {{1, 10, 100}}},
        MatrixCase{"meshgrid([1 2 3], [4 5])", {{1, 2, 3}, {1, 2, 3}}},
        MatrixCase{"kron([1 2; 3 4], [0 1; 1 0])", {{0, 1, 0, 2}, {1, 0, 2, 0}, {0, 3, 0, 4}, {3, 0, 4, 0}}},
        MatrixCase{"horzcat([1; 2], [3; 4])", {{1, 3}, {2, 4}}}, MatrixCase{"horzcat([], [1 2])", {{1, 2}}},
        MatrixCase{"vertcat([1 2], [], [3 4])", {{1, 2}, {3, 4}}}, MatrixCase{"cat(2, [1 2], [3 4])", {{1, 2, 3, 4}}},
        MatrixCase{"reshape([1 2 3; 4 5 6], 3, 2)", {{1, 5}, {4, 3}, {2, 6}}},
        MatrixCase{"reshape([1 2 3; 4 5 6], [3 2])", {{1, 5}, {4, 3}, {2, 6}}},
        // np.reshape(A, (-1, 3), order='F') and (3, -1): [] takes what is left
        MatrixCase{"reshape([1 2 3; 4 5 6], [], 3)", {{1, 2, 3}, {4, 5, 6}}},
        MatrixCase{"reshape([1 2 3; 4 5 6], 3, [])", {{1, 5}, {4, 3}, {2, 6}}},
        MatrixCase{"reshape([1 2 3; 4 5 6], 1, [ ])", {{1, 4, 2, 5, 3, 6}}},
        MatrixCase{"repmat([1 2; 3 4], 2, 3)",
                   {{1, 2, 1, 2, 1, 2}, {3, 4, 3, 4, 3, 4}, {1, 2, 1, 2, 1, 2}, {3, 4, 3, 4, 3, 4}}},
        MatrixCase{"repelem([1 2 3], [1 0 2])", {{1, 3, 3}}}, MatrixCase{"repelem([1; 2], 2)", {{1}, {1}, {2}, {2}}},
        // numpy.repeat along each axis in turn.
        MatrixCase{"repelem([1 2 3], 2)", {{1, 1, 2, 2, 3, 3}}},
        MatrixCase{"repelem([1 2; 3 4], 2, 3)", {{1, 1, 1, 2, 2, 2}, {1, 1, 1, 2, 2, 2}, {3, 3, 3, 4, 4, 4}, {3, 3, 3, 4, 4, 4}}},
        MatrixCase{"repelem([1 2; 3 4], [1 2], [2 1])", {{1, 1, 2}, {3, 3, 4}, {3, 3, 4}}},
        MatrixCase{"repelem([1 2; 3 4], 1, [2 1])", {{1, 1, 2}, {3, 3, 4}}},
        MatrixCase{"permute([1 2; 3 4], [2 1])", {{1, 3}, {2, 4}}},
        MatrixCase{"ipermute([1 2; 3 4], [2 1])", {{1, 3}, {2, 4}}},
        MatrixCase{"circshift([1 2 3; 4 5 6], [0 1])", {{3, 1, 2}, {6, 4, 5}}},
        MatrixCase{"circshift([1 2 3], 1)", {{3, 1, 2}}}, MatrixCase{"circshift([1; 2; 3], -1)", {{2}, {3}, {1}}},
        MatrixCase{"shiftdim([1 2 3])", {{1}, {2}, {3}}}, MatrixCase{"squeeze([1 2 3])", {{1, 2, 3}}},
        MatrixCase{"sparse([1 1 2], [1 1 3], [5 6 7])", {{11, 0, 0}, {0, 0, 7}}},
        MatrixCase{"sparse([1 2], [1 2], [5 6], 3, 3)", {{5, 0, 0}, {0, 6, 0}, {0, 0, 0}}},
        MatrixCase{"speye(2, 3)", {{1, 0, 0}, {0, 1, 0}}}, MatrixCase{"speye([2 3])", {{1, 0, 0}, {0, 1, 0}}},
        MatrixCase{"full([1 2])", {{1, 2}}}),
    [](const ::testing::TestParamInfo<MatrixCase>& info) { return "case" + std::to_string(info.index); });

// The message is UTF-8 and is compared whole, so rewording one in a built-in means changing its
// row in the table too.
struct ErrorCase {
    const char* text;
    int status;
    const char* message;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.text ? c.text : ""); }

// A parameterized suite has one parameter type, so the refusals need a fixture of their own beside
// MatrixFamily.
class MatrixFamilyErrors : public EvaluatorFixture, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(MatrixFamilyErrors, AnswerStatusAndMessage)
{
    const ErrorCase& c = GetParam();
    const EvaluationResult r = run(QString::fromUtf8(c.text));
    // Both checks are EXPECT, so a wrong status does not hide a wrong message, or the other way
    // round.
    EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
    EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
}

// The text alone does not settle the status: the same message about size comes with 4 from
// colon(1, 1e300) but with 5 from repmat and randi. In reshape([1 2 3], [], 2) the open dimension
// cannot be filled, as 3 elements do not divide by 2, and the answer is the one given for a plain
// mismatch.
INSTANTIATE_TEST_SUITE_P(
    Refusals, MatrixFamilyErrors,
    ::testing::Values(
        ErrorCase{"magic(0)", 4, "magic函数参数必须是正整数"},
        ErrorCase{"magic(3.5)", 4, "magic函数参数必须是正整数"},
        ErrorCase{"magic(NaN)", 4, "magic函数参数必须是正整数"},
        ErrorCase{"magic()", 4, "magic函数需要1个参数"},
        ErrorCase{"hadamard(0)", 4, "Hadamard矩阵参数错误：参数必须是正整数"},
        ErrorCase{"hilb(0)", 4, "hilb函数参数必须是正整数"},
        ErrorCase{"invhilb(1e10)", 4, "hilb函数参数必须是正整数"},
        ErrorCase{"rosser(8)", 4, "rosser函数不需要参数"},
        ErrorCase{"compan([0 0 5])", 4, "常数多项式不存在伴随矩阵"},
        ErrorCase{"vander([1 2; 3 4; 5 6])", 4, "vander函数需要向量参数"},
        ErrorCase{"diag([1 2], 0.5)", 4, "diag函数的第二个参数必须是整数"},
        ErrorCase{"gallery('foo')", 4, "暂不支持的gallery类型: foo"},
        ErrorCase{"gallery(3)", 4, "暂不支持的gallery类型: 3"},
        ErrorCase{"colon(1, 0, 5)", 4, "步长不能为零"},
        ErrorCase{"colon(1, 1e300)", 4, "矩阵尺寸过大，无法分配内存"},
        ErrorCase{"logspace(0, 2, 1e10)", 4, "logspace函数参数错误"},
        ErrorCase{"meshgrid([1 2; 3 4], 1)", 4, "x必须是向量"},
        ErrorCase{"horzcat([1 2], [3; 4])", 4, "Horizontal dimensions mismatch (1x2 vs 2x1)"},
        ErrorCase{"cat(3, [1 2], [3 4])", 4, "cat函数的第一个参数必须是1或2"},
        ErrorCase{"reshape([1 2 3], 2, 2)", 4, "reshape前后元素总数必须相同"},
        ErrorCase{"toeplitz([1 2], [1 3], 5)", 4, "toeplitz函数需要1或2个参数"},
        ErrorCase{"hankel([1 2], [2 3], 5)", 4, "hankel函数需要1或2个参数"},
        ErrorCase{"reshape([1 2 3], [], 2)", 4, "reshape前后元素总数必须相同"},
        ErrorCase{"reshape([1 2 3 4], [], [])", 4, "reshape只能有一个维度为[]"},
        ErrorCase{"reshape([1 2], 2, 0)", 4, "reshape前后元素总数必须相同"},
        ErrorCase{"repmat([1 2], 1e6, 1e6)", 5, "矩阵尺寸过大，无法分配内存"},
        ErrorCase{"repelem([1 2 3], [1 2])", 4, "重复次数的元素个数必须为3"},
        ErrorCase{"repelem([1 2; 3 4], [1 2 3], 1)", 4, "行重复次数的元素个数必须为2"},
        ErrorCase{"permute([1 2], [1 1])", 4, "permute函数的排列向量元素必须是1或2"},
        ErrorCase{"circshift([1 2], 0.5)", 4, "circshift函数的移位参数必须是整数"},
        ErrorCase{"shiftdim([1 2], -1)", 4, "当前仅支持非负移位"},
        ErrorCase{"randi(2.5)", 4, "最大值必须是整数"},
        ErrorCase{"randi([7 5])", 4, "最小值不能大于最大值"},
        ErrorCase{"randi(10, 1e5, 1e5)", 5, "矩阵尺寸过大，无法分配内存"},
        ErrorCase{"randperm(3, 4)", 4, "k必须是正整数且不超过n"},
        ErrorCase{"sparse([1 2], [1 2], [5 6 7])", 4, "i、j、s的长度必须相同"},
        ErrorCase{"sparse([0 1], [1 1], [1 2])", 4, "sparse的下标必须是正整数"},
        ErrorCase{"sprand(3, 4, 1.5)", 4, "密度必须在[0,1]范围内"},
        ErrorCase{"full(undefined_name_q)", 1, "Undefined function or variable 'undefined_name_q'"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return "case" + std::to_string(info.index); });

class MatrixFamilyProperties : public EvaluatorFixture {};

// Orders begin at 3 because 2 has no magic square: magic(2) is [4 3; 1 2], whose rows add up to 7
// and 3. The range takes in odd orders, multiples of four and the other even orders.
TEST_F(MatrixFamilyProperties, MagicSquaresOfEveryOrderAddUp)
{
    for (int n = 3; n <= 20; ++n) {
        const NVRMatrixDouble m = matrixOf(run(QStringLiteral("magic(%1)").arg(n)));
        // The numbers 1 to n*n add up to n*n*(n*n + 1)/2, shared among n rows; for n = 3 that is 3
        // * 10 / 2 = 15. Whole numbers this small add exactly in doubles, so the sums below are
        // compared with no tolerance.
        const double total = n * (n * n + 1.0) / 2.0;
        ASSERT_EQ(m.rows(), n);
        // Equal values fold together in a set, so n*n members means that no value occurs twice.
        // Equal sums alone would not show this, as a constant matrix has them too.
        std::set<double> seen(m.eigen().data(), m.eigen().data() + m.eigen().size());
        EXPECT_EQ(seen.size(), std::size_t(n * n)) << n;
        for (int k = 0; k < n; ++k) {
            EXPECT_EQ(m.eigen().row(k).sum(), total) << "order " << n << " row " << k;
            EXPECT_EQ(m.eigen().col(k).sum(), total) << "order " << n << " column " << k;
        }
        EXPECT_EQ(m.eigen().diagonal().sum(), total) << n;
        // Reversing each row brings the anti-diagonal onto the main diagonal, where diagonal() can
        // read it.
        EXPECT_EQ(m.eigen().rowwise().reverse().diagonal().sum(), total) << n;
    }
}

// A call writes only its outputs: meshgrid leaves no X or Y behind.
// Every shift from -9 to 9 in both directions over rows, columns and
// matrices of several shapes: element (i, j) lands at ((i + r) mod m,
// (j + c) mod n), as np.roll places it.
TEST_F(MatrixFamilyProperties, CircshiftPlacesEveryElementByTheModuloRule)
{
    // The elements within each operand are all different, so one that lands in the wrong place
    // cannot pass for another.
    given({"A = reshape(1:24, 4, 6)", "v = 1:7", "w = (1:5)'"});
    for (const char* name : {"A", "v", "w"}) {
        const NVRMatrixDouble a = matrixOf(run(QString::fromLatin1(name)));
        const int m = a.rows();
        const int n = a.cols();
        // Shifts run past the longest dimension, 7, in both directions, so wrapping round is tried
        // too: over 4 rows a shift of 9 goes round twice and then moves by 1.
        for (int r = -9; r <= 9; ++r) {
            for (int c = -9; c <= 9; ++c) {
                const QString line = QStringLiteral("circshift(%1, [%2 %3])").arg(QLatin1String(name)).arg(r).arg(c);
                const NVRMatrixDouble z = matrixOf(run(line));
                ASSERT_EQ(z.rows(), m) << line.toStdString();
                ASSERT_EQ(z.cols(), n) << line.toStdString();
                // The remainder in C++ takes the sign of the dividend, hence the second step. For
                // i = 0, r = -9 and m = 4, -9 % 4 is -1, adding 4 gives 3, and the last % 4 keeps
                // it at 3; without it the index would be negative.
                for (int i = 0; i < m; ++i)
                    for (int j = 0; j < n; ++j)
                        ASSERT_EQ(z(((i + r) % m + m) % m, ((j + c) % n + n) % n), a(i, j)) << line.toStdString();
            }
        }
    }
}

// A large value turns tile by tile over the cores: every element lands
// where the transpose puts it, for permute, ipermute and shiftdim alike.
TEST_F(MatrixFamilyProperties, LargeTurnsPlaceEveryElement)
{
    // The dimensions of A are odd, so tiles with an even side cannot cover it evenly, and the
    // partial ones at the edges are tried as well.
    given({"A = rand(701, 903);", "v = rand(1, 300001);"});
    // shiftdim(v) belongs here because dropping the leading dimension of length 1 turns a row into
    // a column, which is its transpose.
    for (const char* line : {"permute(A, [2 1])", "ipermute(A, [2 1])", "shiftdim(A, 1)", "shiftdim(v)"}) {
        // The operand is told from the text: "(v" occurs only in the call on v. A call on another
        // variable added to the list would be compared with A.
        const bool row = std::strstr(line, "(v") != nullptr;
        const NVRMatrixDouble a = matrixOf(run(QLatin1String(row ? "v" : "A")));
        const EvaluationResult r = run(QString::fromLatin1(line));
        ASSERT_EQ(r.status, Success) << line << ": " << r.errorMessage.toStdString();
        const NVRMatrixDouble z = matrixOf(r);
        ASSERT_EQ(z.rows(), a.cols()) << line;
        ASSERT_EQ(z.cols(), a.rows()) << line;
        for (int i = 0; i < a.rows(); ++i)
            for (int j = 0; j < a.cols(); ++j)
                ASSERT_EQ(z(j, i), a(i, j)) << line;
    }
}

// Past a million elements the fill runs in blocks over the cores, and a
// block may start in the middle of a column: every element still follows
// scipy.linalg's definitions (hankel: c[i+j], then r[i+j-m+1]; toeplitz:
// r[j-i] above the diagonal, c[i-j] on and below).
TEST_F(MatrixFamilyProperties, LargeStructuredMatricesFollowTheDefinitionInEveryBlock)
{
    // Each shape holds more than a million elements: 1,204,603, then 2,100,007, then 1,500,005.
    // The last two are very wide and very tall, so columns are far shorter or far longer than in
    // the first.
    for (const auto& shape : {std::pair<int, int>{1201, 1003}, {7, 300001}, {300001, 5}}) {
        const int m = shape.first;
        const int n = shape.second;
        // The column is positive and the row negative, so the sign of an element tells which
        // vector it was taken from.
        const NVRMatrixDouble h = matrixOf(run(QStringLiteral("hankel(1:%1, -(1:%2))").arg(m).arg(n)));
        const NVRMatrixDouble t = matrixOf(run(QStringLiteral("toeplitz(1:%1, -(1:%2))").arg(m).arg(n)));
        ASSERT_EQ(h.rows(), m);
        ASSERT_EQ(h.cols(), n);
        ASSERT_EQ(t.rows(), m);
        ASSERT_EQ(t.cols(), n);
        // Mismatches are counted and checked once for each shape, as an assertion for each of
        // millions of elements would be slow and could flood the output.
        long long wrong = 0;
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < m; ++i) {
                // With m = 7, element (6, 0) is the last of the column, 7, and (6, 1) is -(7 - 7 +
                // 2) = -2. The row's first element, -1, must not appear, because the column owns
                // the shared corner.
                const double hankel = i + j < m ? i + j + 1 : -(i + j - m + 2);
                // Just right of the diagonal, at (0, 1), the row gives -(1 - 0 + 1) = -2. The
                // diagonal itself is 1, from the column, so here too -1 must not appear.
                const double toeplitz = i < j ? -(j - i + 1) : i - j + 1;
                wrong += (h(i, j) != hankel) + (t(i, j) != toeplitz);
            }
        EXPECT_EQ(wrong, 0) << m << "x" << n;
    }
}

// Results of 18 MB and more start as zeros the system hands in lazily and
// then take a few elements: each holds exactly what was set and +0.0
// everywhere else (the second zeros reuses the memory ones had).
struct SparseResult {
    const char* text;
    int rows;
    int cols;
    // An empty list means zeros throughout. Entries are assigned and not added, so where a
    // built-in adds up duplicates the list must hold the sum: accumarray puts 5 and 7 on (1, 1),
    // written here as 12 at (0, 0).
    std::vector<std::tuple<int, int, double>> set;  // zero-based
};

TEST_F(MatrixFamilyProperties, LargeZeroResultsHoldOnlyTheElementsSet)
{
    // Element i of a diagonal is i + 1, or `value` when one is given.
    const auto diagonal = [](int n, int shift, int rowShift, double value = 0.0) {
        // shift moves the diagonal to the right and rowShift moves it down, so diag(1:1500, -2) is
        // written with rowShift 2 and puts 1 at (2, 0). A value of 0.0 means that none was given,
        // so a diagonal of zeros cannot be asked for.
        std::vector<std::tuple<int, int, double>> set;
        for (int i = 0; i < n; ++i)
            set.emplace_back(i + rowShift, i + shift, value != 0.0 ? value : i + 1);
        return set;
    };
    // G and H grow from a scalar by a write far outside it, so the gap has to be filled with
    // zeros. Setting O to 0 lets go of a 1600x1600 matrix of ones, so that a zeros of the same
    // size may be handed memory that is not clear.
    given({"G = 1; G(1500, 1600) = 2;", "H = 7; H(30000) = 8;", "O = ones(1600); O = 0;"});
    // The order counts: zeros(1600) stands first and last, so it is tried again after the other
    // results have written to their memory and been released. The smallest diag result, 1500 x
    // 1500 doubles, takes 18,000,000 bytes.
    const std::vector<SparseResult> cases = {
        {"zeros(1600)", 1600, 1600, {}},
        {"diag(1:1500)", 1500, 1500, diagonal(1500, 0, 0)},
        {"diag(1:1500, 3)", 1503, 1503, diagonal(1500, 3, 0)},
        {"diag(1:1500, -2)", 1502, 1502, diagonal(1500, 0, 2)},
        {"diag(1:2100, -2)", 2102, 2102, diagonal(2100, 0, 2)},
        {"diag(1:2100, 5)", 2105, 2105, diagonal(2100, 5, 0)},
        {"eye(1500, 1700)", 1500, 1700, diagonal(1500, 0, 0, 1.0)},
        {"eye(2200, 2100)", 2200, 2100, diagonal(2100, 0, 0, 1.0)},
        {"blkdiag(3, zeros(1400), 4)", 1402, 1402, {{0, 0, 3.0}, {1401, 1401, 4.0}}},
        {"accumarray([1 1; 1500 1600; 1 1], [5 6 7])", 1500, 1600, {{0, 0, 12.0}, {1499, 1599, 6.0}}},
        {"full(sparse([2 1500], [1600 3], [-1 9], 1500, 1600))", 1500, 1600, {{1, 1599, -1.0}, {1499, 2, 9.0}}},
        {"G", 1500, 1600, {{0, 0, 1.0}, {1499, 1599, 2.0}}},
        {"H", 1, 30000, {{0, 0, 7.0}, {0, 29999, 8.0}}},
        {"zeros(1600)", 1600, 1600, {}},
    };
    for (const SparseResult& c : cases) {
        const NVRMatrixDouble m = matrixOf(run(QString::fromUtf8(c.text)));
        ASSERT_EQ(m.rows(), c.rows) << c.text;
        ASSERT_EQ(m.cols(), c.cols) << c.text;
        Eigen::MatrixXd expected = Eigen::MatrixXd::Zero(c.rows, c.cols);
        for (const auto& [i, j, v] : c.set)
            expected(i, j) = v;
        const Eigen::MatrixXd& got = m.eigen();
        long long wrong = 0;
        // Bytes are compared and not values, because == takes -0.0 and +0.0 as equal and the zeros
        // here must be +0.0.
        for (Eigen::Index k = 0; k < got.size(); ++k)
            wrong += std::memcmp(got.data() + k, expected.data() + k, sizeof(double)) != 0;
        EXPECT_EQ(wrong, 0) << c.text;
    }
}

TEST_F(MatrixFamilyProperties, MeshgridWritesOnlyItsOutputs)
{
    // The outputs are named P and Q so that an X or Y found afterwards could only have been left
    // by the call.
    given({"[P, Q] = meshgrid([1 2 3], [4 5]);"});
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("Q"))), rows({{4, 4, 4}, {5, 5, 5}})));
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("P"))), rows({{1, 2, 3}, {1, 2, 3}})));
    // Reading an undefined name fails, so a status other than Success shows that the name was not
    // written.
    EXPECT_NE(run(QStringLiteral("X")).status, Success);
    EXPECT_NE(run(QStringLiteral("Y")).status, Success);
}

TEST_F(MatrixFamilyProperties, RandomBuiltinsShareOneSeedableGenerator)
{
    // The same seed is set before each of the two calls, with nothing drawn in between; a draw
    // from elsewhere would move the generator on and the matrices would differ.
    RandomSource::seed(42);
    const NVRMatrixDouble first = matrixOf(run(QStringLiteral("randi([5 7], 2, 3)")));
    RandomSource::seed(42);
    const NVRMatrixDouble again = matrixOf(run(QStringLiteral("randi([5 7], 2, 3)")));
    ASSERT_EQ(first.rows(), 2);
    ASSERT_EQ(first.cols(), 3);
    // A tolerance of zero asks for the very same draws, not just similar ones.
    EXPECT_TRUE(matrixNear(first, again, 0.0));
    // Both ends of [5 7] belong to the range.
    EXPECT_GE(first.eigen().minCoeff(), 5);
    EXPECT_LE(first.eigen().maxCoeff(), 7);

    const NVRMatrixDouble p = matrixOf(run(QStringLiteral("randperm(6)")));
    std::set<double> values(p.eigen().data(), p.eigen().data() + p.eigen().size());
    EXPECT_EQ(values, (std::set<double>{1, 2, 3, 4, 5, 6}));
    // Without a size the answer is a plain number, not a 1x1 matrix.
    EXPECT_EQ(run(QStringLiteral("randi(10)")).valueType, DoubleType);
    // At density 1 all 3 * 4 = 12 places must be filled, so a value drawn as zero would count as
    // missing.
    const NVRMatrixDouble dense = matrixOf(run(QStringLiteral("sprand(3, 4, 1)")));
    EXPECT_EQ((dense.eigen().array() != 0).count(), 12);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("spdensity([1 0; 0 0])")).value.toDouble(), 0.25);
    // With no step given the colon counts upwards, so a start past the end gives no columns and no
    // error.
    EXPECT_EQ(matrixOf(run(QStringLiteral("colon(5, 1)"))).cols(), 0);
}

// No fixed caps: orders past the old limits build, and one that memory
// cannot hold is refused before anything is allocated.
TEST_F(MatrixFamilyProperties, OrdersAreLimitedByMemoryOnly)
{
    EXPECT_EQ(matrixOf(run(QStringLiteral("magic(30)"))).rows(), 30);
    // Each column of magic(30) adds up to 30 * 901 / 2 = 13515.
    EXPECT_DOUBLE_EQ(matrixOf(run(QStringLiteral("sum(magic(30))")))(0, 0), 13515.0);
    EXPECT_EQ(matrixOf(run(QStringLiteral("hilb(60)"))).cols(), 60);
    EXPECT_EQ(matrixOf(run(QStringLiteral("pascal(60)"))).cols(), 60);
    EXPECT_EQ(matrixOf(run(QStringLiteral("hadamard(64)"))).rows(), 64);
    // Orthogonal: H * H' = n * I (scipy.linalg.hadamard(64) is so, exactly).
    EXPECT_DOUBLE_EQ(run(QStringLiteral("max(max(abs(hadamard(64) * hadamard(64)' - 64 * eye(64))))")).value.toDouble(), 0.0);
    EXPECT_EQ(matrixOf(run(QStringLiteral("logspace(0, 2, 20000)"))).cols(), 20000);
    // These must stay too large for the machine that runs the test. hilb(2e5) needs 4e10 doubles,
    // or 320 GB, and magic(1e6) needs 8 TB. hadamard(2^30) needs 2^63 bytes, one more than a
    // signed 64-bit number holds, so the size calculation itself must not wrap round.
    for (const char* text : {"magic(1e6)", "hadamard(2^30)", "hilb(2e5)"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        EXPECT_EQ(r.status, ComputationError) << text;
        EXPECT_FALSE(r.errorMessage.isEmpty()) << text;
    }
}

// A text as a size is the number QString::toDouble reads in it (0 when it
// holds none), as it always was; a long one holding no number is refused
// without Qt's walk over it, and reads as 0 just the same.
TEST_F(MatrixFamilyProperties, TextSizesReadAsTheNumberTheyHold)
{
    // Two of the long texts do hold a number, 4 after 300000 zeros and 2 after 100000 spaces, so
    // length alone must not get a text refused.
    const QStringList texts{QStringLiteral("3"), QStringLiteral(" 2 "), QStringLiteral("2.9"), QStringLiteral("ab"),
                            QStringLiteral("1e1"), QStringLiteral("-4"), QStringLiteral(""), QStringLiteral("+1"),
                            QStringLiteral("\u22121"), QStringLiteral("3x"), QString(300000, QLatin1Char('0')) + QStringLiteral("4"),
                            QStringLiteral("abcd").repeated(100000), QString(100000, QLatin1Char(' ')) + QStringLiteral("2")};
    for (const QString& t : texts) {
        // The text goes straight into the store, so its odd characters and great length do not
        // pass through the reader of the language.
        store.setVariable(QStringLiteral("t"), StringType, t, QString());
        const double x = t.toDouble();
        // The fraction is cut off first and negatives then become 0: "2.9" gives 2 and "-4" gives
        // 0. The cast to int needs a finite number within range, so infinite and NaN texts stay
        // out of this list and are tried in the last loop.
        const int n = int(std::max(std::trunc(x), 0.0));
        for (const char* line : {"zeros(t)", "eye(t)", "rand(t)", "true(t)", "false(t)", "nan(t)", "ones(t, 2)"}) {
            const EvaluationResult r = run(QStringLiteral("size(%1)").arg(QString::fromLatin1(line)));
            ASSERT_EQ(r.status, Success) << line << " " << t.left(20).toStdString();
            const NVRMatrixDouble size = matrixOf(r);
            EXPECT_EQ(size(0, 0), n) << line << " " << t.left(20).toStdString();
            // Of these calls only ones(t, 2) has a fixed second dimension; the others are square.
            // The line is matched by its whole text, so an edit to it in the list has to be made
            // here too.
            EXPECT_EQ(size(0, 1), std::strcmp(line, "ones(t, 2)") == 0 ? 2 : n) << line << " " << t.left(20).toStdString();
        }
        // As an end point the number is used as it is, not cut or raised to zero: "2.9" starts at
        // 2.9 and "-4" at -4.
        const EvaluationResult span = run(QStringLiteral("linspace(t, 4, 5)"));
        ASSERT_EQ(span.status, Success) << t.left(20).toStdString();
        EXPECT_DOUBLE_EQ(matrixOf(span)(0, 0), x) << t.left(20).toStdString();
    }
    // Texts that read as infinite or NaN are refused and not taken as 0. This goes for ' -Inf'
    // too, although a finite negative such as "-4" gives an empty size.
    for (const char* line : {"zeros('inf')", "eye('nan')", "rand(' -Inf')"}) {
        EXPECT_EQ(run(QString::fromLatin1(line)).status, ArgumentError) << line;
    }
}

// An option word held in a variable is the word typed: the built-in reads
// the value, not the text of the argument.
TEST_F(MatrixFamilyProperties, OptionWordsHeldInVariablesAnswerAsTyped)
{
    given({"t = 'magic';", "k = 'Eye';", "w = 'wilkinson';", "n = 3;", "d = 1;", "c = 'int32';"});
    // The left side holds its options in variables and the right side is what it must equal.
    // double() lets the int32 results be compared with plain matrices, but it hides their class,
    // which is checked on its own after the loop.
    const std::vector<std::pair<const char*, const char*>> pairs = {
        {"gallery(t, 3)", "gallery('magic', 3)"},   {"gallery(t, n)", "magic(3)"},
        {"gallery(k, 2)", "gallery('eye', 2)"},      {"gallery(w, n)", "wilkinson(3)"},
        {"cat(d, [1 2], [3 4])", "[1 2; 3 4]"},      {"double(zeros(2, c))", "zeros(2)"},
        {"double(ones(n, 1, c))", "ones(3, 1)"},
    };
    for (const auto& [held, typed] : pairs) {
        const EvaluationResult a = run(QString::fromUtf8(held));
        const EvaluationResult b = run(QString::fromUtf8(typed));
        ASSERT_EQ(a.status, Success) << held << ": " << a.errorMessage.toStdString();
        ASSERT_EQ(b.status, Success) << typed << ": " << b.errorMessage.toStdString();
        EXPECT_TRUE(matrixNear(matrixOf(a), matrixOf(b))) << held;
    }
    EXPECT_EQ(run(QStringLiteral("class(zeros(2, c))")).value.toString(), QStringLiteral("int32"));
}

// Where the numbers are coarser than the step, the count is still the
// span's (numpy: len(np.arange(1e16, 1e16 + 11)) == 11) and the values
// never step back.
TEST_F(MatrixFamilyProperties, ColonOfCoarseNumbersIsMonotone)
{
    // Doubles near 1e16 lie 2 apart, so 1e16 + 1 cannot be held and some of the 11 values must
    // repeat. The end, 1e16 + 10, is exact.
    for (const char* text : {"colon(1e16, 1e16+10)", "1e16:1e16+10", "colon(1e16+10, -1, 1e16)"}) {
        const NVRMatrixDouble r = matrixOf(run(QString::fromUtf8(text)));
        ASSERT_EQ(r.cols(), 11) << text;
        // A descending range is turned round by the sign, so one check serves both directions. It
        // allows equal neighbours, since repeats are expected here.
        const double sign = r(0, 10) >= r(0, 0) ? 1 : -1;
        for (int k = 1; k < r.cols(); ++k)
            EXPECT_GE(sign * (r(0, k) - r(0, k - 1)), 0) << text << " at " << k;
        EXPECT_EQ(std::abs(r(0, 10) - r(0, 0)), 10) << text;
    }
}

// reshape hands its elements on in place: the variable it read keeps its
// own shape and values, and a later write to either leaves the other be.
TEST_F(MatrixFamilyProperties, ReshapeLeavesItsOperandAlone)
{
    // The order of the writes is the test: y is changed before z reads x, so z would show a 10 if
    // y still shared x's elements, and x is changed last, so a 60 in z would show the same fault
    // the other way.
    given({"x = 1:6;", "y = reshape(x, 2, 3);", "y(1, 1) = 10;", "z = reshape(x, 3, []);", "x(6) = 60;"});
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("x"))), rows({{1, 2, 3, 4, 5, 60}})));
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("y"))), rows({{10, 3, 5}, {2, 4, 6}})));
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("z"))), rows({{1, 4}, {2, 5}, {3, 6}})));
    // The operand here is a temporary that no variable holds: x' + 1 is 2 3 4 5 6 61, laid down
    // column by column.
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("reshape(x' + 1, 2, 3)"))), rows({{2, 4, 6}, {3, 5, 61}})));
}

// Past a quarter million elements a shared operand is copied in blocks
// over the cores: reshape and squeeze of a variable keep every element in
// its place and leave the variable alone, as of a value nothing else holds.
TEST_F(MatrixFamilyProperties, LargeReshapesKeepEveryElementInOrder)
{
    // The NaN and the negative values are there for the byte comparison below: NaN is not equal to
    // itself, so == would report it as changed. D has a leading dimension of 1 for squeeze to
    // remove.
    given({"v = rand(1, 600001) - 0.5;", "v(7) = NaN;", "D = reshape(v(1:600000), 1, 600, 1000);"});
    const NVRMatrixDouble v = matrixOf(run(QStringLiteral("v")));
    struct Case {
        const char* line;
        int rows;
        int cols;
    };
    // For the three-dimensional answer 1x1x600001, cols() is expected to take in the trailing
    // dimension as well. squeeze(D + 0) works on a temporary, squeeze(D) on a value that the
    // variable still holds.
    for (const Case& c : {Case{"reshape(v(1:600000), 600, 1000)", 600, 1000}, Case{"reshape(D, 1000, [])", 1000, 600},
                          Case{"squeeze(D)", 600, 1000}, Case{"squeeze(D + 0)", 600, 1000},
                          Case{"reshape(v, 1, 1, 600001)", 1, 600001}}) {
        const EvaluationResult r = run(QString::fromLatin1(c.line));
        ASSERT_EQ(r.status, Success) << c.line << ": " << r.errorMessage.toStdString();
        const NVRMatrixDouble z = matrixOf(r);
        ASSERT_EQ(z.rows(), c.rows) << c.line;
        ASSERT_EQ(z.cols(), c.cols) << c.line;
        // Every case keeps the column-by-column order of v, so the raw buffers can be compared
        // from the start whatever the shapes. D and the slices hold the first 600000 elements, so
        // no result is longer than v.
        const double* in = v.eigen().data();
        const double* out = z.eigen().data();
        long long differ = 0;
        for (long long k = 0; k < z.numel(); ++k)
            differ += std::memcmp(in + k, out + k, sizeof(double)) != 0;
        EXPECT_EQ(differ, 0) << c.line;
    }
    // v(7) counts from one, so it is element 6 here; the variable must still hold its NaN after
    // all the calls.
    EXPECT_TRUE(std::isnan(matrixOf(run(QStringLiteral("v"))).eigen().data()[6]));
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("squeeze(reshape(1:3, 1, 1, 3))"))), rows({{1}, {2}, {3}})));
    // No elements is a valid total too: 0 * 4 equals 2 * 0, and the new shape must keep its 2
    // rows.
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("size(reshape(zeros(0, 4), 2, 0))"))), rows({{2, 0}})));
}

TEST_F(MatrixFamilyProperties, ReshapeToThreeDimensionsKeepsTheShape)
{
    const EvaluationResult r = run(QStringLiteral("reshape(colon(1, 24), 2, 3, 4)"));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    // shape() gives all three dimensions, which rows() and cols() alone could not tell from a flat
    // 2x12 matrix.
    EXPECT_EQ(matrixOf(r).shape(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(matrixOf(r).rows(), 2);
}

// horzcat/vertcat join as a literal does: a lone block is handed on (a
// later write to either leaves the other be), logical blocks stay logical,
// and blocks large enough to be copied over the cores land in place.
TEST_F(MatrixFamilyProperties, ConcatenationBuiltinsJoinAsALiteralDoes)
{
    // vertcat(x) has a single block, so y may start out sharing x's elements; the write to y(1)
    // must not reach x.
    given({"x = 1:6;", "y = vertcat(x);", "y(1) = 10;", "b = horzcat(true(2));", "n = 300000;",
           "c = (1:n)';", "h = horzcat(c, 2 * c, c(1:n));", "v = vertcat(c, -c);"});
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("x"))), rows({{1, 2, 3, 4, 5, 6}})));
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("y"))), rows({{10, 2, 3, 4, 5, 6}})));
    EXPECT_EQ(run(QStringLiteral("class(b)")).value.toString(), QStringLiteral("logical"));
    // The last row of h is 300000, 600000, 300000. Its second column adds up to 2 * 300000 *
    // 300001 / 2 = 90000300000, which a double holds exactly, so a lost or doubled block would
    // change the sum.
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("[size(h), h(1, :), h(end, :), sum(h(:, 2))]"))),
                           rows({{300000, 3, 1, 2, 1, 300000, 600000, 300000, 90000300000.0}})));
    // Elements 300000 and 300001 lie on either side of the seam between the two blocks: the last
    // of c and the first of -c. The blocks cancel, so the sum is exactly 0.
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("[size(v), v(300000), v(300001), sum(v)]"))),
                           rows({{600000, 1, 300000, -1, 0}})));
}

}  // namespace
