// spsolve, spcg, spbicg, spchol and sparse_gen typed as commands. Solutions
// checked against np.linalg.solve (the oracle call is in each comment).
#include "tests/commands/linalg/LinalgTestSupport.h"

#include <ostream>

using namespace linalgtest;

namespace {

// Runs the sparse solvers and the matrix generator as typed lines, both blank-separated and in
// call form. SolveCase rows compare "ans" with a reference solution, each within its own
// tolerance, while ErrorCase rows demand an exact error text and an untouched workspace. Reports
// go to the console's printed lines and refusals to its separate error list, so the tests look in
// the matching place. The remaining tests cover the printed statistics, the iteration limits and
// the generated matrices, one of which is fed back into spchol.
struct SolveCase {
    const char* name;
    const char* line;
    NVRMatrixDouble x;
    double tol;
};

inline void PrintTo(const SolveCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class SparseSolveTest : public ::testing::TestWithParam<SolveCase> {};

// Runs once per SolveCase in a console of its own, so "ans" can come from no other case.
TEST_P(SparseSolveTest, MatchesNumpySolve)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QString::fromUtf8(GetParam().line), &c)) << c.errors.join('\n').toStdString();
    EXPECT_TRUE(c.errors.isEmpty());
    EXPECT_TRUE(near(c.matrix("ans"), GetParam().x, GetParam().tol));
    // The elapsed time differs from run to run, so just its label is checked.
    EXPECT_TRUE(c.all().contains(QStringLiteral("求解时间: ")));
    // The size is fixed here, so a new SolveCase must use a 3×3 matrix or this line has to change.
    EXPECT_TRUE(c.printed(QStringLiteral("矩阵大小: 3×3")));
}

// np.linalg.solve([[4.,-1,0],[-1,4,-1],[0,-1,4]], [1,2,3])
const NVRMatrixDouble kSpd = rows({{0.4642857142857143}, {0.8571428571428571}, {0.9642857142857143}});
// np.linalg.solve([[4.,1,0],[2,5,1],[0,1,3]], [1,2,3])
const NVRMatrixDouble kGeneral = rows({{0.22}, {0.12}, {0.96}});

// Conjugate gradients and Cholesky need a symmetric positive definite matrix, so spcg and spchol
// get the symmetric one; the other has 1 and 2 in mirrored places and goes to LU and BiCG. The
// iterative solvers are given 1e-12 explicitly, because the default 1e-6 that spcg prints would
// not by itself ensure the 1e-10 checked here.
INSTANTIATE_TEST_SUITE_P(
    Oracle, SparseSolveTest,
    ::testing::Values(SolveCase{"spsolve", "spsolve [4 1 0; 2 5 1; 0 1 3] [1; 2; 3]", kGeneral, 1e-14},
                      SolveCase{"spchol", "spchol([4 -1 0; -1 4 -1; 0 -1 4], [1; 2; 3])", kSpd, 1e-14},
                      SolveCase{"spcg", "spcg([4 -1 0; -1 4 -1; 0 -1 4], [1; 2; 3], 1e-12)", kSpd, 1e-10},
                      SolveCase{"spbicg", "spbicg([4 1 0; 2 5 1; 0 1 3], [1; 2; 3], 1e-12)", kGeneral, 1e-10}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SparseSolverCommands, ReportTheStructureOfA)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QStringLiteral("spsolve [4 1 0; 2 5 1; 0 1 3] [1; 2; 3]"), &c));
    EXPECT_TRUE(c.printed(QStringLiteral("=== SparseLU 求解器 ===")));
    // A has 7 nonzero elements out of 9, so the zero share is 2/9 = 22.22%. The memory saving
    // below is expected to show the same share.
    EXPECT_TRUE(c.printed(QStringLiteral("非零元素: 7 (稀疏度: 22.22%)")));
    EXPECT_TRUE(c.printed(QStringLiteral("内存节省: 22.22%")));
    EXPECT_TRUE(c.all().contains(QStringLiteral("残差范数: ")));
}

TEST(ConjugateGradientCommand, ShowsItsLimits)
{
    RecordingConsole c;
    // For twice the identity and a vector of ones, one conjugate gradient step from zero lands on
    // the solution 0.5 everywhere, so no convergence warning may appear.
    c.setMatrix("A", NVRMatrixDouble::identity(50) * 2.0);
    c.setMatrix("b", NVRMatrixDouble::ones(50, 1));
    ASSERT_TRUE(run(QStringLiteral("spcg A b"), &c));
    EXPECT_TRUE(c.printed(QStringLiteral("=== 共轭梯度法 (CG) ===")));
    EXPECT_TRUE(c.printed(QStringLiteral("收敛容差: 1.0e-06")));
    EXPECT_TRUE(c.printed(QStringLiteral("最大迭代: 100")));
    EXPECT_FALSE(c.all().contains(QStringLiteral("警告")));

    RecordingConsole given;
    given.setMatrix("A", NVRMatrixDouble::identity(50) * 2.0);
    given.setMatrix("b", NVRMatrixDouble::ones(50, 1));
    // The optional arguments come in the order tolerance, then iteration limit; both must show up
    // in the report in place of the defaults above.
    ASSERT_TRUE(run(QStringLiteral("spcg A b 1e-8 5000"), &given));
    EXPECT_TRUE(given.printed(QStringLiteral("收敛容差: 1.0e-08")));
    EXPECT_TRUE(given.printed(QStringLiteral("最大迭代: 5000")));
}

TEST(IterativeSolvers, SayWhenTheyStopShortAndKeepTheBestSolution)
{
    // One iteration is too few by design. A*b is (2, 4, 6, 13), no multiple of b, so a single
    // conjugate gradient step from zero cannot reach the solution.
    for (const char* line : {"spcg A b 1e-14 1", "spbicg A b 1e-14 1"}) {
        RecordingConsole c;
        c.setMatrix("A", rows({{4, -1, 0, 0}, {-1, 4, -1, 0}, {0, -1, 4, -1}, {0, 0, -1, 4}}));
        c.setMatrix("b", rows({{1}, {2}, {3}, {4}}));
        // Stopping short is a warning and not a failure: the command still succeeds and stores its
        // approximation, of which just the length is checked below.
        ASSERT_TRUE(run(QString::fromUtf8(line), &c)) << line;
        EXPECT_TRUE(c.printed(QStringLiteral("警告: 未完全收敛"))) << line << "\n" << c.all().toStdString();
        EXPECT_EQ(c.matrix("ans").rows(), 4) << line;
    }
}

// One refused line with the full text of its first error. The unnamed namespace keeps this type
// apart from the ErrorCase of the subspace tests, which would otherwise clash under the
// one-definition rule.
struct ErrorCase {
    const char* name;
    const char* line;
    const char* error;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class SparseErrors : public ::testing::TestWithParam<ErrorCase> {};

// The comparison is exact, so an added prefix or frame around the message breaks it. The last two
// checks make sure that a refused command stores neither an answer nor a variable "A".
TEST_P(SparseErrors, AreRedLinesWithoutFrame)
{
    RecordingConsole c;
    EXPECT_FALSE(run(QString::fromUtf8(GetParam().line), &c));
    ASSERT_FALSE(c.errors.isEmpty()) << c.all().toStdString();
    EXPECT_EQ(c.errors.first(), QString::fromUtf8(GetParam().error));
    EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("ans")));
    EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("A")));
}

// The not-square cases have matching row counts, so the shape alone is at fault. The values 0 and
// 2001 sit just outside the allowed 1 to 2000, and a word in place of the number gets the same
// message. The matrix [-4 1; 1 -4] has eigenvalues -3 and -5, so Cholesky must fail on it.
INSTANTIATE_TEST_SUITE_P(
    Messages, SparseErrors,
    ::testing::Values(
        ErrorCase{"spsolve_rows", "spsolve(eye(3), [1; 2])", "维度不匹配: A为3×3，b为2×1"},
        ErrorCase{"spsolve_singular", "spsolve([1 2; 2 4], [1; 2])", "LU分解失败"},
        ErrorCase{"spcg_not_square", "spcg([1 2 3], 1)", "A必须是方阵"},
        ErrorCase{"spbicg_rows", "spbicg(eye(2), [1; 2; 3])", "维度不匹配: A为2×2，b为3×1"},
        ErrorCase{"spchol_not_square", "spchol([1 2], 1)", "A必须是方阵"},
        ErrorCase{"spchol_negative_definite", "spchol([-4 1; 1 -4], [1; 1])", "Cholesky分解失败 - 矩阵可能不是正定的"},
        ErrorCase{"sparse_gen_zero", "sparse_gen laplacian 0", "n必须在1-2000之间"},
        ErrorCase{"sparse_gen_large", "sparse_gen laplacian 2001", "n必须在1-2000之间"},
        ErrorCase{"sparse_gen_word", "sparse_gen laplacian abc", "n必须在1-2000之间"},
        ErrorCase{"sparse_gen_density", "sparse_gen rand 10 10 0", "密度必须在(0, 1]之间"},
        ErrorCase{"sparse_gen_dims_first", "sparse_gen rand 0 10 0.5", "矩阵维度必须是正整数"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SparseSolverCommands, WrongCountShowsTheUsageInRed)
{
    RecordingConsole c;
    EXPECT_FALSE(run(QStringLiteral("spchol A"), &c));
    // The usage text spans several lines but has to arrive as one error entry.
    ASSERT_EQ(c.errors.size(), 1);
    EXPECT_TRUE(c.errors.first().startsWith(QStringLiteral("用法: spchol A b\n")));
    RecordingConsole gen;
    EXPECT_FALSE(run(QStringLiteral("sparse_gen laplacian"), &gen));
    ASSERT_EQ(gen.errors.size(), 1);
    EXPECT_TRUE(gen.errors.first().startsWith(QStringLiteral("用法: sparse_gen <type> <args>")));
}

TEST(SparseMatrixGenCommand, BuildsTheFivePointLaplacian)
{
    RecordingConsole c;
    // The argument is the side of the grid, so 3 gives 9 unknowns. With 9 diagonal elements and 12
    // neighbour pairs counted twice, 33 of 81 are nonzero, which leaves 48/81 = 59.26% zeros.
    ASSERT_TRUE(run(QStringLiteral("sparse_gen laplacian 3"), &c));
    EXPECT_TRUE(c.printed(QStringLiteral("生成 9×9 2D拉普拉斯矩阵")));
    EXPECT_TRUE(c.printed(QStringLiteral("稀疏度: 59.26%")));
    // The answer is "ans" alone: no other variable is written.
    EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("A")));
    const NVRMatrixDouble a = c.matrix("ans");
    ASSERT_EQ(a.rows(), 9);
    EXPECT_EQ(a(4, 4), -4);
    // Element 4 is the centre of the 3×3 grid when counted row by row: 1 and 7 lie above and below
    // it, 3 and 5 to its sides.
    for (int j : {1, 3, 5, 7})
        EXPECT_EQ(a(4, j), 1) << j;
    EXPECT_EQ(a(2, 3), 0); // no coupling across a grid row's end
    EXPECT_TRUE(near(a, a.transpose(), 0));

    // Its negative definiteness is what spchol refuses.
    RecordingConsole chol;
    chol.setMatrix("A", a);
    chol.setMatrix("b", NVRMatrixDouble::ones(9, 1));
    EXPECT_FALSE(run(QStringLiteral("spchol A b"), &chol));
    EXPECT_EQ(chol.errors.value(0), QStringLiteral("Cholesky分解失败 - 矩阵可能不是正定的"));
}

TEST(SparseMatrixGenCommand, RefusesADenseResultThatCannotBeHeld)
{
    RecordingConsole c;
    // 400 is within the allowed range, so the argument check lets it pass. The result would have
    // 160000 rows and columns, about 2.56e10 doubles or 205 GB, and this must end in an error
    // message and not a crash.
    EXPECT_FALSE(run(QStringLiteral("sparse_gen laplacian 400"), &c));
    ASSERT_EQ(c.errors.size(), 1);
    EXPECT_TRUE(c.errors.first().startsWith(QStringLiteral("生成失败: "))) << c.errors.first().toStdString();
    EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("A")));
}

TEST(SparseMatrixGenCommand, RandomKeepsEachElementWithTheDensity)
{
    RecordingConsole c;
    // An old 1×1 answer, so the size checks below prove that the command replaced it.
    c.setMatrix("ans", rows({{5}}));
    // Density 1 is the closed end of the range (0, 1]: it is accepted and keeps every element,
    // hence the 0.00% zeros.
    ASSERT_TRUE(run(QStringLiteral("sparse_gen rand 10 10 1"), &c));
    EXPECT_TRUE(c.printed(QStringLiteral("生成 10×10 随机稀疏矩阵 (密度=1)")));
    EXPECT_TRUE(c.printed(QStringLiteral("实际稀疏度: 0.00%")));
    EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("A")));
    const NVRMatrixDouble a = c.matrix("ans");
    ASSERT_EQ(a.rows(), 10);
    ASSERT_EQ(a.cols(), 10);
    EXPECT_LE(a.eigen().cwiseAbs().maxCoeff(), 1.0);

    RecordingConsole sparse;
    ASSERT_TRUE(run(QStringLiteral("sparse_gen rand 200 200 0.1"), &sparse));
    const double kept = (sparse.matrix("ans").eigen().array() != 0.0).count() / 40000.0;
    // The margin of 0.02 is 800 elements, more than 13 standard deviations, so chance alone will
    // practically not fail this test.
    EXPECT_NEAR(kept, 0.1, 0.02); // 4000 expected of 40000, sd 60
}

} // namespace
