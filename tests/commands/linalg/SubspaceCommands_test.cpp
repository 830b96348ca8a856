// null, orth, rref, eigs and svds typed as commands. Bases are compared with
// scipy.linalg.null_space/orth through their projectors (signs are free);
// echelon forms with sympy's Matrix.rref; spectra with numpy.
#include "tests/commands/linalg/LinalgTestSupport.h"

#include <cmath>
#include <ostream>

using namespace linalgtest;

namespace {

// Checks commands that describe the subspaces and spectrum of a matrix against reference values. A
// basis is unique only up to signs and rotation, so this helper forms B*B', which is the same for
// every orthonormal basis B of one subspace; the columns must be orthonormal for that to hold.
// Echelon forms, eigenvalues and singular values have a fixed form or order and are compared
// element by element. RrefCase and ErrorCase rows drive the two parameterized tests, and each run
// reads its result from "ans" or its message from the error list.
Eigen::MatrixXd projector(const NVRMatrixDouble& basis)
{
    return basis.eigen() * basis.eigen().transpose();
}

TEST(NullCommand, GivesAnOrthonormalBasisOfTheNullSpace)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QStringLiteral("null([1 2 3])"), &c));
    const NVRMatrixDouble n = c.matrix("ans");
    ASSERT_EQ(n.rows(), 3);
    // Three columns less rank 1 leave a null space of dimension 2.
    ASSERT_EQ(n.cols(), 2);
    EXPECT_TRUE(orthonormalColumns(n, 1e-14));
    // scipy.linalg.null_space([[1.,2,3]])
    const NVRMatrixDouble scipy = rows({{-0.53452248, -0.80178373}, {0.77454192, -0.33818712}, {-0.33818712, 0.49271932}});
    // The reference is written with eight decimals, which limits the agreement that can be asked
    // for.
    EXPECT_LT((projector(n) - projector(scipy)).cwiseAbs().maxCoeff(), 1e-8);

    RecordingConsole rank1;
    ASSERT_TRUE(run(QStringLiteral("null [1 1; 1 1]"), &rank1));
    const NVRMatrixDouble v = rank1.matrix("ans");
    ASSERT_EQ(v.cols(), 1);
    // The null space is spanned by (1, -1)/sqrt(2) with either sign, so the size of one element
    // and the opposite sign of the other are checked, not the values themselves.
    EXPECT_NEAR(std::abs(v(0, 0)), M_SQRT1_2, 1e-15);
    EXPECT_NEAR(v(0, 0), -v(1, 0), 1e-15);

    RecordingConsole full;
    ASSERT_TRUE(run(QStringLiteral("null(eye(3))"), &full));
    // Full rank leaves no basis vectors. The answer is still stored, as a 3×0 matrix that keeps
    // the length its columns would have.
    EXPECT_EQ(full.matrix("ans").rows(), 3);
    EXPECT_EQ(full.matrix("ans").cols(), 0);
}

TEST(OrthCommand, GivesAnOrthonormalBasisOfTheColumnSpace)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QStringLiteral("orth([1 1; 1 1])"), &c));
    const NVRMatrixDouble q = c.matrix("ans");
    ASSERT_EQ(q.cols(), 1);
    // scipy.linalg.orth([[1.,1],[1,1]]) = [[-0.70710678], [-0.70710678]]
    EXPECT_LT((projector(q) - projector(rows({{-M_SQRT1_2}, {-M_SQRT1_2}}))).cwiseAbs().maxCoeff(), 1e-15);

    RecordingConsole zero;
    ASSERT_TRUE(run(QStringLiteral("orth(zeros(2, 3))"), &zero));
    // The column space of a 2×3 matrix lies in two dimensions, so the empty basis has 2 rows and
    // not 3.
    EXPECT_EQ(zero.matrix("ans").rows(), 2);
    EXPECT_EQ(zero.matrix("ans").cols(), 0);

    RecordingConsole invertible;
    // The determinant is 18, so the rank is 3 and the basis must have as many columns as the
    // input.
    ASSERT_TRUE(run(QStringLiteral("orth([2 1 0; 1 3 1; 0 1 4])"), &invertible));
    EXPECT_EQ(invertible.matrix("ans").cols(), 3);
    EXPECT_TRUE(orthonormalColumns(invertible.matrix("ans"), 1e-14));
}

// A typed rref line and the echelon form expected in "ans".
struct RrefCase {
    const char* name;
    const char* line;
    NVRMatrixDouble expected;
};

inline void PrintTo(const RrefCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class RrefTest : public ::testing::TestWithParam<RrefCase> {};

TEST_P(RrefTest, MatchesSympy)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QString::fromUtf8(GetParam().line), &c)) << c.errors.join('\n').toStdString();
    EXPECT_TRUE(near(c.matrix("ans"), GetParam().expected, 1e-12));
}

// The swap case has a zero where the first pivot belongs, so rows must be exchanged. In
// rank_deficient the last column equals c1 + 3*c2 - 3*c3, for the first row 16 + 6 - 9 = 13, and
// that gives the 1, 3, -3 in the result. The scaled case is invertible despite its tiny elements,
// so a fixed cutoff above them would wrongly reduce it to zeros.
INSTANTIATE_TEST_SUITE_P(
    Oracle, RrefTest,
    ::testing::Values(
        // sympy.Matrix([[1,2,3],[4,5,6]]).rref()[0]
        RrefCase{"wide", "rref([1 2 3; 4 5 6])", rows({{1, 0, -1}, {0, 1, 2}})},
        RrefCase{"swap", "rref([0 1; 1 0])", rows({{1, 0}, {0, 1}})},
        // sympy.Matrix([[16,2,3,13],[5,11,10,8],[9,7,6,12],[4,14,15,1]]).rref()[0]
        RrefCase{"rank_deficient", "rref([16 2 3 13; 5 11 10 8; 9 7 6 12; 4 14 15 1])",
                 rows({{1, 0, 0, 1}, {0, 1, 0, 3}, {0, 0, 1, -3}, {0, 0, 0, 0}})},
        // sympy.Matrix([[Rational(1, 10**11), 1], [0, 0]]).rref()[0]: the
        // tolerance is relative, so a small pivot of a small matrix counts
        RrefCase{"small_pivot", "rref([1e-11 1; 0 0])", rows({{1, 1e11}, {0, 0}})},
        RrefCase{"scaled", "rref(1e-12*[1 2; 3 4])", rows({{1, 0}, {0, 1}})},
        RrefCase{"zero", "rref(zeros(2, 3))", rows({{0, 0, 0}, {0, 0, 0}})},
        // rounding-level remainders vanish: rank 2 of [1 2 3; 4 5 6; 7 8 9]
        RrefCase{"singular", "rref([1 2 3; 4 5 6; 7 8 9])", rows({{1, 0, -1}, {0, 1, 2}, {0, 0, 0}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(EigsCommand, ListsTheLargestEigenvaluesWithTheirParts)
{
    RecordingConsole c;
    // The eigenvalue listing is expected below even though output is suppressed.
    c.suppressed = true;
    ASSERT_TRUE(run(QStringLiteral("eigs([2 0 0; 0 -5 0; 0 0 1])"), &c));
    // The order is by modulus, so -5 comes before 2. Each row holds the real part and then the
    // imaginary part, also when the eigenvalues are real.
    EXPECT_TRUE(near(c.matrix("ans"), rows({{-5, 0}, {2, 0}, {1, 0}}), 1e-14));
    EXPECT_TRUE(c.printed(QStringLiteral("结果: 列1为实部，列2为虚部")));
    EXPECT_TRUE(c.printed(QStringLiteral("  λ1 = -5\n  λ2 = 2\n  λ3 = 1"))) << c.all().toStdString();

    RecordingConsole two;
    ASSERT_TRUE(run(QStringLiteral("eigs([2 0 0; 0 -5 0; 0 0 1], 2)"), &two));
    EXPECT_TRUE(near(two.matrix("ans"), rows({{-5, 0}, {2, 0}}), 1e-14));
    RecordingConsole many;
    // Asking for more eigenvalues than the matrix has is no error; the count is cut down to 3.
    ASSERT_TRUE(run(QStringLiteral("eigs([2 0 0; 0 -5 0; 0 0 1], 10)"), &many));
    EXPECT_EQ(many.matrix("ans").rows(), 3);

    RecordingConsole pair;
    ASSERT_TRUE(run(QStringLiteral("eigs([0 -1; 1 0])"), &pair));
    // Both eigenvalues have modulus 1, and the one with the positive imaginary part must come
    // first.
    EXPECT_TRUE(near(pair.matrix("ans"), rows({{0, 1}, {0, -1}}), 1e-15));
    EXPECT_TRUE(pair.printed(QStringLiteral("  λ1 = 0 + 1i\n  λ2 = 0 - 1i"))) << pair.all().toStdString();

    RecordingConsole eight;
    ASSERT_TRUE(run(QStringLiteral("eigs(magic(8))"), &eight));
    // Without a count, six of the eight eigenvalues are returned. The largest is the common row
    // sum of the magic square, 8*65/2 = 260.
    EXPECT_EQ(eight.matrix("ans").rows(), 6);
    // np.linalg.eigvals(magic(8)) largest modulus: 260
    EXPECT_NEAR(eight.matrix("ans")(0, 0), 260, 1e-10);
}

TEST(SvdsCommand, GivesTheLargestSingularValues)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QStringLiteral("svds([3 0; 0 4])"), &c));
    // Values come in descending order, whatever their place on the diagonal.
    EXPECT_TRUE(near(c.matrix("ans"), rows({{4}, {3}}), 1e-15));
    RecordingConsole one;
    ASSERT_TRUE(run(QStringLiteral("svds([3 0; 0 4], 1)"), &one));
    EXPECT_TRUE(near(one.matrix("ans"), rows({{4}}), 1e-15));
    RecordingConsole row;
    ASSERT_TRUE(run(QStringLiteral("svds [1 2 3]"), &row));
    // A single row has one singular value, its length: sqrt(1 + 4 + 9).
    EXPECT_TRUE(near(row.matrix("ans"), rows({{std::sqrt(14.0)}}), 1e-14));
}

struct ErrorCase {
    const char* name;
    const char* line;
    const char* error;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class SubspaceErrors : public ::testing::TestWithParam<ErrorCase> {};

// The first error must match in full, and no answer may be stored.
TEST_P(SubspaceErrors, ReportsBeforeComputing)
{
    RecordingConsole c;
    EXPECT_FALSE(run(QString::fromUtf8(GetParam().line), &c));
    ASSERT_FALSE(c.errors.isEmpty());
    EXPECT_EQ(c.errors.first(), QString::fromUtf8(GetParam().error));
    EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("ans")));
}

// An infinite count has its own message, apart from the one shared by zero, negative and
// fractional counts. In the rref case the message of the argument lookup is carried inside the
// command's own, so a change to either wording breaks it.
INSTANTIATE_TEST_SUITE_P(
    Messages, SubspaceErrors,
    ::testing::Values(ErrorCase{"eigs_k_zero", "eigs(eye(3), 0)", "Error in eigs: k 必须是正整数"},
                      ErrorCase{"eigs_k_negative", "eigs(eye(3), -1)", "Error in eigs: k 必须是正整数"},
                      ErrorCase{"eigs_k_fraction", "eigs(eye(3), 2.5)", "Error in eigs: k 必须是正整数"},
                      ErrorCase{"eigs_k_infinite", "eigs(eye(3), Inf)", "Error in eigs: k 必须是有限实数"},
                      ErrorCase{"eigs_not_square", "eigs([1 2 3])", "Error in eigs: 矩阵必须为方阵"},
                      ErrorCase{"svds_empty", "svds([])", "Error in svds: 输入矩阵不能为空"},
                      ErrorCase{"null_count", "null", "Error in null: 参数错误"},
                      ErrorCase{"rref_unresolved", "rref(nosuch)",
                                "Error in rref: rref 失败: Cannot resolve matrix input: nosuch (not a matrix "
                                "literal or workspace variable)"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
