// schur, hess, qz, ordschur, ordqz, balance, rsf2csf and cdf2rdf typed as
// commands. Values from scipy.linalg (the oracle call is in each comment);
// factors whose signs are free are checked by reconstruction.
#include "tests/commands/linalg/LinalgTestSupport.h"

#include "core/NVRComplexMatrix.h"

#include <ostream>

using namespace linalgtest;

namespace {

// Returns a matrix by value, so the result stays valid even when the argument is a temporary, as
// in e(c.matrix("ans")).
Eigen::MatrixXd e(const NVRMatrixDouble& m)
{
    return m.eigen();
}

// Largest absolute value below the diagonal after leaving out the first "below" subdiagonals. With
// 0 it tests for upper triangular form; with 1 it allows one subdiagonal, as Hessenberg form does,
// and in a 3 x 3 matrix looks only at (2, 0). It returns 0 when there is nothing to look at.
double strictlyLowerMax(const Eigen::MatrixXd& m, int below)
{
    double worst = 0.0;
    for (int j = 0; j < m.cols(); ++j)
        for (int i = j + 1 + below; i < m.rows(); ++i)
            worst = std::max(worst, std::abs(m(i, j)));
    return worst;
}

// The commands show the first output of the call and write only "ans".
TEST(SchurCommand, MatchesScipyAndWritesOnlyAns)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QStringLiteral("schur([1 2; 3 4])"), &c)) << c.errors.join('\n').toStdString();
    // scipy.linalg.schur([[1.,2],[3,4]]) -> T, Z (the same LAPACK routine)
    EXPECT_TRUE(near(c.matrix("ans"), rows({{-0.37228132326901431, -1}, {0, 5.3722813232690143}}), 1e-10));
    // Shows that the orthogonal factor is not left behind as a variable of its own.
    EXPECT_EQ(c.workspace.getVariableNames(), QStringList{QStringLiteral("ans")});

    // A quarter turn has the eigenvalues +i and -i, so no real triangular form exists. The trace
    // must stay 0 and the determinant 1. This line also uses the form without parentheses, with
    // the argument after a blank.
    RecordingConsole rotation;
    ASSERT_TRUE(run(QStringLiteral("schur [0 -1; 1 0]"), &rotation));
    const NVRMatrixDouble t = rotation.matrix("ans");
    EXPECT_GT(std::abs(t(1, 0)), 0.5); // the complex pair stays a 2 x 2 block
    // an orthogonal similarity keeps the trace and the determinant
    EXPECT_NEAR(t(0, 0) + t(1, 1), 0.0, 1e-14);
    EXPECT_NEAR(e(t).determinant(), 1.0, 1e-14);
}

TEST(HessCommand, GivesTheHessenbergFormAndItsSimilarity)
{
    RecordingConsole c;
    const NVRMatrixDouble a = rows({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    c.setMatrix("A", a);
    ASSERT_TRUE(run(QStringLiteral("hess A"), &c));
    const Eigen::MatrixXd h = e(c.matrix("ans"));
    // Compared with exactly 0.0: the entry at (2, 0) must be set to zero, not merely be small from
    // rounding.
    EXPECT_EQ(strictlyLowerMax(h, 1), 0.0);
    // The trace is 1 + 5 + 10 = 16, which the diagonal 1, 14.8, 0.2 of the result adds up to. The
    // subdiagonal entry is the length of the column part (4, 7), the square root of 65, or about
    // 8.0623; its sign is free, hence the absolute value.
    EXPECT_NEAR(h.trace(), e(a).trace(), 1e-12);
    // scipy.linalg.hessenberg(A) up to signs
    EXPECT_NEAR(std::abs(h(1, 0)), 8.06225775, 1e-8);
    // Diagonal entries need no absolute value, because flipping the sign of a basis vector changes
    // its row and its column and the two cancel.
    EXPECT_NEAR(h(1, 1), 14.8, 1e-12);
    EXPECT_NEAR(h(2, 2), 0.2, 1e-12);
    EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("hess_Q")));
}

TEST(QzCommand, MatchesScipyQzAndWritesOnlyAns)
{
    RecordingConsole c;
    // With the identity as B the pencil has the eigenvalues of A itself, so the expected matrix is
    // the one the schur test uses.
    ASSERT_TRUE(run(QStringLiteral("qz([1 2; 3 4], [1 0; 0 1])"), &c)) << c.errors.join('\n').toStdString();
    // AA, BB, Q, Z = scipy.linalg.qz([[1.,2],[3,4]], np.eye(2))
    EXPECT_TRUE(near(c.matrix("ans"), rows({{-0.37228132326901431, -1}, {0, 5.3722813232690143}}), 1e-10));
    EXPECT_EQ(c.workspace.getVariableNames(), QStringList{QStringLiteral("ans")});

    RecordingConsole general;
    const NVRMatrixDouble a = rows({{1, 2, 0}, {3, -1, 4}, {2, 2, 2}});
    const NVRMatrixDouble b = rows({{2, 0, 1}, {1, 3, 0}, {0, 1, 1}});
    general.setMatrix("A", a);
    general.setMatrix("B", b);
    // The real form may keep a 2 x 2 block for a complex pair, so only entries below the first
    // subdiagonal are required to vanish.
    ASSERT_TRUE(run(QStringLiteral("qz A B"), &general));
    // AA of scipy.linalg.qz(A, B) up to the signs of its rows and columns:
    // its entries below the first subdiagonal are zero.
    EXPECT_LT(strictlyLowerMax(e(general.matrix("ans")), 1), 1e-12);
    EXPECT_FALSE(general.workspace.hasVariable(QStringLiteral("qz_Q")));
}

// The command shows the first output of [US, TS] = ordschur(U, T, select):
// TS is US' * T0 * US for the T0 it was given.
TEST(OrdSchurCommand, SwapsEigenvaluesByOrthogonalRotations)
{
    RecordingConsole c;
    // The select vector marks the eigenvalue 2 in second place, which must move to the front. T
    // changes from diag(1, 2) to diag(2, 1), and U becomes a swap of the two axes.
    ASSERT_TRUE(run(QStringLiteral("ordschur([1 0; 0 1], [1 0; 0 2], [0 1])"), &c)) << c.errors.join('\n').toStdString();
    const Eigen::MatrixXd u = e(c.matrix("ans"));
    // The command gives only US, so the reordered T is rebuilt as US' * T * US. This product does
    // not depend on the signs of the columns of US, whereas US itself must be compared through
    // absolute values on the next line.
    EXPECT_TRUE(near(NVRMatrixDouble(Eigen::MatrixXd(u.transpose() * e(rows({{1, 0}, {0, 2}})) * u)), rows({{2, 0}, {0, 1}}), 1e-14));
    EXPECT_TRUE(near(NVRMatrixDouble(Eigen::MatrixXd(u.cwiseAbs())), rows({{0, 1}, {1, 0}}), 1e-14));
    EXPECT_EQ(c.workspace.getVariableNames(), QStringList{QStringLiteral("ans")});
}

TEST(OrdSchurCommand, KeepsUpperTriangularFormWhenTheOffDiagonalIsFull)
{
    RecordingConsole c;
    // The eigenvalues 1, 2 and 3 stand on the diagonal and the select vector picks the last. With
    // nonzero entries above the diagonal a plain permutation would not keep the form triangular,
    // so real rotations are needed.
    const NVRMatrixDouble t = rows({{1, 4, 2}, {0, 2, 5}, {0, 0, 3}});
    c.setMatrix("T", t);
    c.setMatrix("U", NVRMatrixDouble::identity(3));
    ASSERT_TRUE(run(QStringLiteral("ordschur U T [0 0 1]"), &c));
    const Eigen::MatrixXd u = e(c.matrix("ans"));
    const Eigen::MatrixXd nt = u.transpose() * e(t) * u;
    EXPECT_NEAR(nt(0, 0), 3.0, 1e-12);
    EXPECT_LT(strictlyLowerMax(nt, 0), 1e-12);
    // US' * T * US has the eigenvalues of T only if US is orthogonal, so this check is what gives
    // the two above their meaning.
    EXPECT_LT((u.transpose() * u - Eigen::MatrixXd::Identity(3, 3)).norm(), 1e-12);
}

TEST(OrdSchurCommand, MovesAComplexPairAsOneBlock)
{
    // scipy.linalg.schur([[2.,1,0],[-1,2,0],[0,0,3]]) is the matrix itself:
    // eigenvalues 2 +- 1i in a block, then 3.
    RecordingConsole c;
    const NVRMatrixDouble t = rows({{2, 1, 0}, {-1, 2, 0}, {0, 0, 3}});
    c.setMatrix("T", t);
    c.setMatrix("U", NVRMatrixDouble::identity(3));
    // The select vector is a column here and a row in the other tests; both shapes have to work.
    ASSERT_TRUE(run(QStringLiteral("ordschur U T [0; 0; 1]"), &c)) << c.errors.join('\n').toStdString();
    const Eigen::MatrixXd u = e(c.matrix("ans"));
    const Eigen::MatrixXd nt = u.transpose() * e(t) * u;
    // The single eigenvalue 3 moves ahead of the pair, so the block slides down to rows 1 and 2.
    // Its diagonal entries may differ from 2 one by one, but their sum must remain 2 + 2 = 4.
    EXPECT_NEAR(nt(0, 0), 3.0, 1e-12);
    EXPECT_LT(std::abs(nt(1, 0)), 1e-12);
    EXPECT_NEAR(nt(1, 1) + nt(2, 2), 4.0, 1e-12); // the pair's real parts
}

TEST(OrdSchurCommand, RefusesATThatIsNotASchurForm)
{
    // [1 2; 3 4] has real eigenvalues (numpy: -0.372, 5.372): as a 2x2
    // block it is not reduced, so there is nothing to reorder.
    for (const char* line : {"ordschur(eye(2), [1 2; 3 4], [0 1])", "ordschur(eye(3), [1 2 0; 3 4 0; 0 0 5], [0 0 1])",
                             "ordschur(eye(3), [1 0 0; 1 2 0; 1 1 3], [0 0 1])"}) {
        // The first two lines hold an unreduced block with real eigenvalues, alone and inside a 3
        // x 3 matrix. The third is full below the diagonal, so its two neighbouring subdiagonal
        // entries cannot belong to separate 2 x 2 blocks.
        RecordingConsole c;
        EXPECT_FALSE(run(QString::fromUtf8(line), &c)) << line;
        EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("ordschur_U"))) << line;
        // The expected words say that T must be in real Schur form. contains is used since the
        // full message goes on with an explanation, which the error table below pins exactly.
        EXPECT_TRUE(c.errors.join('\n').contains(QStringLiteral("T 必须是实 Schur 形式"))) << line;
    }
}

TEST(OrdSchurCommand, LeavesTUnchangedWhenNothingMoves)
{
    // Selecting both eigenvalues or neither leaves no order to change. U must come back exactly,
    // hence the tolerance 0, and the printed hint says that the original U is returned.
    for (const char* line : {"ordschur([1 0; 0 1], [1 0; 0 2], [1 1])", "ordschur([1 0; 0 1], [1 0; 0 2], [0 0])"}) {
        RecordingConsole c;
        ASSERT_TRUE(run(QString::fromUtf8(line), &c));
        EXPECT_TRUE(near(c.matrix("ans"), rows({{1, 0}, {0, 1}}), 0));
        EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("ordschur_U")));
        EXPECT_TRUE(c.printed(QStringLiteral("提示: select 未引起重排，返回原 U")));
    }
}

TEST(OrdQzCommand, ReordersTheGeneralizedEigenvalues)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QStringLiteral("ordqz([3 0; 0 1], [1 0; 0 1], [0 1])"), &c)) << c.errors.join('\n').toStdString();
    // With B = I, T stays the identity up to signs: S holds the eigenvalues.
    const Eigen::MatrixXd s = e(c.matrix("ans"));
    // The eigenvalue 1 moves ahead of 3, so diag(3, 1) becomes diag(1, 3). Signs are free in S,
    // which is why absolute values are compared.
    EXPECT_TRUE(near(NVRMatrixDouble(Eigen::MatrixXd(s.cwiseAbs())), rows({{1, 0}, {0, 3}}), 1e-14));
    EXPECT_EQ(c.workspace.getVariableNames(), QStringList{QStringLiteral("ans")});

    // scipy.linalg.ordqz([[1.,2],[0,3]], [[1.,1],[0,2]], sort=lambda a, b: abs(a/b) > 1.2):
    // generalized eigenvalues 1.5 then 1
    RecordingConsole full;
    // The ratios of the diagonals are 1 / 1 = 1 and 3 / 2 = 1.5, and the select vector brings the
    // second to the front.
    ASSERT_TRUE(run(QStringLiteral("ordqz([1 2; 0 3], [1 1; 0 2], [0 1])"), &full));
    // S' S of an orthogonal equivalence keeps its Frobenius norm.
    const Eigen::MatrixXd fs = e(full.matrix("ans"));
    // The result must be triangular again. Its norm must stay the square root of 1 + 4 + 9 = 14,
    // about 3.7417, as orthogonal factors on either side cannot change it.
    EXPECT_LT(std::abs(fs(1, 0)), 1e-14);
    EXPECT_NEAR(fs.norm(), e(rows({{1, 2}, {0, 3}})).norm(), 1e-12);
    EXPECT_FALSE(full.workspace.hasVariable(QStringLiteral("ordqz_T")));

    RecordingConsole same;
    ASSERT_TRUE(run(QStringLiteral("ordqz([3 0; 0 1], [1 0; 0 1], [1 1])"), &same));
    // Nothing moves when both are selected, so S is returned untouched and even the order 3, 1 is
    // compared with tolerance 0.
    EXPECT_TRUE(near(same.matrix("ans"), rows({{3, 0}, {0, 1}}), 0));
    EXPECT_TRUE(same.printed(QStringLiteral("提示: select 未引起重排，返回原 S")));
}

// An input line with the balanced matrix b and the diagonal scaling d that belongs to it. They are
// tied by b = d^-1 * A * d, so b(i, j) is A(i, j) * d(j) / d(i).
struct BalanceCase {
    const char* name;
    const char* line;
    NVRMatrixDouble b;
    NVRMatrixDouble d;
};

inline void PrintTo(const BalanceCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class BalanceTest : public ::testing::TestWithParam<BalanceCase> {};

// Compares the shown result with b and checks that balancing stores no variable besides "ans".
TEST_P(BalanceTest, MatchesScipyMatrixBalance)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QString::fromUtf8(GetParam().line), &c)) << c.errors.join('\n').toStdString();
    EXPECT_TRUE(near(c.matrix("ans"), GetParam().b, 1e-12));
    EXPECT_EQ(c.workspace.getVariableNames(), QStringList{QStringLiteral("ans")});
}

// In "column_heavy" d is diag(0.5, 1), so 1 becomes 1 * 1 / 0.5 = 2 and 5 becomes 5 * 0.5 / 1 =
// 2.5. The scalings are powers of two, which change only the exponent of a double and add no
// rounding. A diagonal matrix has nothing to even out and keeps the identity as its scaling.
INSTANTIATE_TEST_SUITE_P(
    Oracle, BalanceTest,
    ::testing::Values(
        // scipy.linalg.matrix_balance(A, permute=False)
        BalanceCase{"column_heavy", "balance([1 1; 5 1])", rows({{1, 2}, {2.5, 1}}), rows({{0.5, 0}, {0, 1}})},
        BalanceCase{"skewed", "balance([1 100; 0.01 1])", rows({{1, 1.5625}, {0.64, 1}}), rows({{16, 0}, {0, 0.25}})},
        BalanceCase{"graded", "balance([1 1e4 0; 1e-4 1 1e4; 0 1e-4 1])",
                    rows({{1, 1.220703125, 0}, {0.8192, 1, 1.220703125}, {0, 0.8192, 1}}),
                    rows({{65536, 0, 0}, {0, 8, 0}, {0, 0, 0.0009765625}})},
        BalanceCase{"diagonal_unchanged", "balance([2 0; 0 3])", rows({{2, 0}, {0, 3}}), rows({{1, 0}, {0, 1}})}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BalanceCommand, RefusesNonFiniteEntries)
{
    RecordingConsole c;
    EXPECT_FALSE(run(QStringLiteral("balance([1 Inf; 1 1])"), &c));
    // value(0) gives an empty string when no error was recorded, so the test then fails on the
    // comparison instead of reading past the end of the list.
    EXPECT_EQ(c.errors.value(0), QStringLiteral("Error in balance: balance 失败: matrix has NaN or Inf elements"));
}

TEST(Rsf2csfCommand, SplitsComplexBlocksIntoTheComplexSchurForm)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QStringLiteral("rsf2csf([0 -1; 1 0])"), &c));
    // scipy.linalg.rsf2csf([[0.,-1],[1,0]], np.eye(2))[0] = [[1j, -3.3e-16], [0, -1j]],
    // stored whole as a complex "ans"
    NVRComplexMatrix form;
    // The out parameter is filled only on success, so the test stops here if "ans" cannot be read
    // as a complex matrix.
    ASSERT_TRUE(toComplexMatrix(c.workspace.getVariable(QStringLiteral("ans")).data, &form));
    // The tolerance 1e-15 leaves room for the rounding residue of about 3.3e-16 above the
    // diagonal. The diagonal must be +i, then -i.
    EXPECT_TRUE(near(form.real(), rows({{0, 0}, {0, 0}}), 1e-15));
    EXPECT_TRUE(near(form.imag(), rows({{1, 0}, {0, -1}}), 1e-15));
    EXPECT_EQ(c.workspace.getVariableNames(), QStringList{QStringLiteral("ans")});

    RecordingConsole block;
    // The block [1 2; -2 1] has eigenvalues 1 plus and minus the square root of 2 * -2, which is
    // 2i. The one with the positive imaginary part must come first.
    ASSERT_TRUE(run(QStringLiteral("rsf2csf([1 2 3; -2 1 4; 0 0 5])"), &block));
    NVRComplexMatrix blockForm;
    ASSERT_TRUE(toComplexMatrix(block.workspace.getVariable(QStringLiteral("ans")).data, &blockForm));
    const NVRMatrixDouble re = blockForm.real(), im = blockForm.imag();
    // eigenvalues 1 +- 2i and 5 on the diagonal, nothing below it
    EXPECT_NEAR(re(0, 0), 1, 1e-12);
    EXPECT_NEAR(im(0, 0), 2, 1e-12);
    EXPECT_NEAR(im(1, 1), -2, 1e-12);
    EXPECT_NEAR(re(2, 2), 5, 1e-12);
    // Both terms are non-negative, so a sum below the limit bounds the real and the imaginary part
    // at once.
    EXPECT_LT(strictlyLowerMax(re.eigen(), 0) + strictlyLowerMax(im.eigen(), 0), 1e-14);
}

// A command line that must fail and its complete error text, compared for equality, so any change
// of wording has to be repeated in the table.
struct ErrorCase {
    const char* name;
    const char* line;
    const char* error;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class CanonicalFormErrors : public ::testing::TestWithParam<ErrorCase> {};

// A failed command must also leave "ans" unset, so a script cannot pick up a partial result. The
// check for an empty error list is an ASSERT because first() must not be called on an empty list.
TEST_P(CanonicalFormErrors, ReportsAndStoresNothing)
{
    RecordingConsole c;
    EXPECT_FALSE(run(QString::fromUtf8(GetParam().line), &c));
    ASSERT_FALSE(c.errors.isEmpty());
    EXPECT_EQ(c.errors.first(), QString::fromUtf8(GetParam().error));
    EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("ans")));
}

// The names become parts of test names, so they must be unique and use only letters, digits and
// underscores. For cdf2rdf the two arguments are real and imaginary parts: "cdf2rdf_not_conjugate"
// gives 1 + 2i twice instead of a conjugate pair, and "cdf2rdf_lone" gives a single 1 + 2i with no
// partner. "ordschur_select_length" has three flags for a matrix of order 2.
INSTANTIATE_TEST_SUITE_P(
    Messages, CanonicalFormErrors,
    ::testing::Values(
        ErrorCase{"schur_two_arguments", "schur([1 2; 3 4], 1)", "Error in schur: 参数错误"},
        ErrorCase{"hess_not_square", "hess([1 2 3])", "Error in hess: 输入必须是方阵"},
        ErrorCase{"qz_sizes", "qz([1 2; 3 4], eye(3))", "Error in qz: A 和 B 必须是同阶方阵"},
        ErrorCase{"ordschur_not_schur", "ordschur(eye(3), [1 0 0; 1 2 0; 1 1 3], [1 0 0])",
                  "Error in ordschur: T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）"},
        ErrorCase{"ordschur_select_length", "ordschur([1 0; 0 1], [1 0; 0 2], [1 0 1])",
                  "Error in ordschur: select 的长度必须与矩阵阶数一致"},
        ErrorCase{"ordqz_sizes", "ordqz([1 0; 0 1], eye(3), [1 0])", "Error in ordqz: S 与 T 必须是同阶方阵"},
        ErrorCase{"balance_not_square", "balance([1 2 3])", "Error in balance: 平衡化仅对方阵定义"},
        ErrorCase{"cdf2rdf_not_conjugate", "cdf2rdf([1 0; 0 1], [2 0; 0 2])", "Error in cdf2rdf: 复特征值必须成对且为共轭"},
        ErrorCase{"cdf2rdf_lone", "cdf2rdf(1, 2)", "Error in cdf2rdf: 复共轭对必须成对出现"},
        ErrorCase{"rsf2csf_not_square", "rsf2csf([1 2])", "Error in rsf2csf: 输入必须是方阵"}),
    [](const auto& info) { return std::string(info.param.name); });

// Uses the same line as "schur_two_arguments" but looks at the printed output: a wrong number of
// arguments brings the usage text in addition to the error.
TEST(CanonicalForms, WrongCountShowsTheUsage)
{
    RecordingConsole c;
    EXPECT_FALSE(run(QStringLiteral("schur([1 2; 3 4], 1)"), &c));
    EXPECT_TRUE(c.printed(QStringLiteral("用法: schur(A)\n  返回: 上三角(准三角)矩阵 T；[U, T] = schur(A) 同时给出正交矩阵 U")));
}

TEST(Cdf2rdfCommand, BuildsRealBlocks)
{
    RecordingConsole c;
    // The diagonals give 1 + 2i and 1 - 2i. The pair a + bi, a - bi becomes the real block [a b;
    // -b a], here [1 2; -2 1].
    ASSERT_TRUE(run(QStringLiteral("cdf2rdf([1 0; 0 1], [2 0; 0 -2])"), &c));
    EXPECT_TRUE(near(c.matrix("ans"), rows({{1, 2}, {-2, 1}}), 0));
    RecordingConsole real;
    // The imaginary diagonal is zero, so 3 and 4 are real eigenvalues and each stays a 1 x 1
    // entry. The 7s and 9s beside the diagonals must leave no trace in the result.
    ASSERT_TRUE(run(QStringLiteral("cdf2rdf([3 7; 7 4], [0 9; 9 0])"), &real)); // off-diagonals ignored
    EXPECT_TRUE(near(real.matrix("ans"), rows({{3, 0}, {0, 4}}), 0));
}

} // namespace
