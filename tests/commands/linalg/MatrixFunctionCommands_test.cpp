// expm, logm, sqrtm, ldl and linsolve typed as commands. Values from
// scipy.linalg (the oracle call is in each comment); defective matrices
// included, where an eigenvector reconstruction would fail.
#include "tests/commands/linalg/LinalgTestSupport.h"

#include <cmath>
#include <ostream>

using namespace linalgtest;

namespace {

// One row of the value table: `line` is the typed command, `expected` the matrix it must leave in
// `ans`, and `tol` an absolute bound per element, where 0 means exact.
struct ValueCase {
    const char* name;
    const char* line;
    NVRMatrixDouble expected;
    double tol;
};

// Streaming a null `const char*` is undefined, so a missing name prints as empty text.
inline void PrintTo(const ValueCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class MatrixFunctionTest : public ::testing::TestWithParam<ValueCase> {};

// The ASSERT on run() stops the row before `ans` is read, and prints the collected errors as the
// reason.
TEST_P(MatrixFunctionTest, MatchesScipy)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QString::fromUtf8(GetParam().line), &c)) << c.errors.join('\n').toStdString();
    EXPECT_TRUE(c.errors.isEmpty());
    EXPECT_TRUE(near(c.matrix("ans"), GetParam().expected, GetParam().tol));
}

const double kE = std::exp(1.0);

// The defective rows follow from f([a 1; 0 a]) = [f(a) f'(a); 0 f(a)]. For expm at 1 both values
// are e; for logm at 4 the corner is 1/4 = 0.25; for sqrtm at 4 it is 1/(2 * 2) = 0.25. linsolve
// also has to answer systems without a unique exact solution: the singular one yields [1; 1], the
// shortest x with x1 + x2 = 2, and the tall one yields 2, the mean of 1 and 3.
INSTANTIATE_TEST_SUITE_P(
    Oracle, MatrixFunctionTest,
    ::testing::Values(
        ValueCase{"expm_zero", "expm([0 0; 0 0])", rows({{1, 0}, {0, 1}}), 0},
        ValueCase{"expm_diagonal", "expm([1 0; 0 2])", rows({{kE, 0}, {0, kE * kE}}), 1e-13},
        // scipy.linalg.expm([[1.,2],[3,4]])
        ValueCase{"expm_general", "expm([1 2; 3 4])",
                  rows({{51.96895619870499, 74.73656456700321}, {112.10484685050481, 164.07380304920983}}), 1e-11},
        // scipy.linalg.expm([[0.,1],[-1,0]])
        ValueCase{"expm_rotation", "expm([0 1; -1 0])",
                  rows({{0.5403023058681398, 0.8414709848078965}, {-0.8414709848078965, 0.5403023058681398}}), 1e-14},
        // scipy.linalg.expm([[1.,1],[0,1]]) (defective)
        ValueCase{"expm_defective", "expm([1 1; 0 1])", rows({{kE, kE}, {0, kE}}), 1e-14},
        ValueCase{"logm_diagonal", "logm([2 0; 0 3])", rows({{std::log(2.0), 0}, {0, std::log(3.0)}}), 1e-14},
        ValueCase{"logm_identity", "logm([1 0; 0 1])", rows({{0, 0}, {0, 0}}), 1e-15},
        // scipy.linalg.logm([[2.,1],[1,3]])
        ValueCase{"logm_symmetric", "logm([2 1; 1 3])",
                  rows({{0.589514485735048, 0.430408940964004}, {0.43040894096400406, 1.019923426699052}}), 1e-12},
        // scipy.linalg.logm([[4.,1],[0,4]]) (defective)
        ValueCase{"logm_defective", "logm([4 1; 0 4])", rows({{std::log(4.0), 0.25}, {0, std::log(4.0)}}), 1e-14},
        // scipy.linalg.logm([[0.,1],[-1,0]]): a real logarithm exists
        ValueCase{"logm_rotation", "logm([0 1; -1 0])", rows({{0, M_PI / 2}, {-M_PI / 2, 0}}), 1e-14},
        // scipy.linalg.sqrtm([[7.,10],[15,22]])
        ValueCase{"sqrtm_principal", "sqrtm([7 10; 15 22])",
                  rows({{1.5666989036012808, 1.7407765595569786}, {2.611164839335468, 4.177863742936749}}), 1e-12},
        // scipy.linalg.sqrtm([[4.,1],[0,4]]) (defective)
        ValueCase{"sqrtm_defective", "sqrtm([4 1; 0 4])", rows({{2, 0.25}, {0, 2}}), 1e-14},
        ValueCase{"sqrtm_rotation", "sqrtm([0 1; -1 0])", rows({{M_SQRT1_2, M_SQRT1_2}, {-M_SQRT1_2, M_SQRT1_2}}), 1e-14},
        // scipy.linalg.sqrtm([[-1.,1],[-1,-1]]): eigenvalues -1 +- 1i, real root
        ValueCase{"sqrtm_complex_pair", "sqrtm([-1 1; -1 -1])",
                  rows({{0.45508986056222744, 1.0986841134678098}, {-1.0986841134678103, 0.4550898605622272}}), 1e-12},
        ValueCase{"linsolve_square", "linsolve([2 0; 0 4], [2; 4])", rows({{1}, {1}}), 1e-15},
        ValueCase{"linsolve_singular", "linsolve([1 1; 1 1], [2; 2])", rows({{1}, {1}}), 1e-14},
        ValueCase{"linsolve_tall", "linsolve([1; 1], [1; 3])", rows({{2}}), 1e-14},
        // np.linalg.solve([[4.,1,0],[2,5,1],[0,1,3]], [1,2,3])
        ValueCase{"linsolve_general", "linsolve([4 1 0; 2 5 1; 0 1 3], [1; 2; 3])", rows({{0.22}, {0.12}, {0.96}}), 1e-14}),
    [](const auto& info) { return std::string(info.param.name); });

// sqrtm writes its result even when output is suppressed, so the first line is expected despite
// the flag.
TEST(SqrtmCommand, PrintsItsOwnResultAndStoresItUnderItsDisplayText)
{
    RecordingConsole c;
    c.suppressed = true;
    ASSERT_TRUE(run(QStringLiteral("sqrtm([4 0; 0 9])"), &c));
    // value(0) yields an empty string when nothing was printed, so the check fails cleanly instead
    // of reading past the list.
    EXPECT_EQ(c.lines.value(0), QStringLiteral("ans = "));
    EXPECT_EQ(c.displayText("ans"), QStringLiteral("矩阵平方根"));
    EXPECT_TRUE(near(c.matrix("ans"), rows({{2, 0}, {0, 3}}), 0));
}

TEST(LdlCommand, StoresLDAndThePermutation)
{
    RecordingConsole c;
    // ldl stores its factors under their own names. The 7 placed here must survive, which shows
    // that a successful run leaves `ans` alone.
    c.setMatrix("ans", rows({{7}}));
    ASSERT_TRUE(run(QStringLiteral("ldl([2 1; 1 2])"), &c));
    // scipy.linalg.ldl([[2.,1],[1,2]]) -> L = [[1,0],[0.5,1]], D = diag(2, 1.5)
    EXPECT_TRUE(near(c.matrix("L"), rows({{1, 0}, {0.5, 1}}), 1e-15));
    // With pivot 2 the multiplier is 1/2 = 0.5 and the remaining diagonal entry is 2 - 0.5 * 1 =
    // 1.5. No exchange is needed, so P is the identity.
    EXPECT_TRUE(near(c.matrix("D"), rows({{2, 0}, {0, 1.5}}), 1e-15));
    EXPECT_TRUE(near(c.matrix("P"), rows({{1, 0}, {0, 1}}), 0));
    EXPECT_TRUE(near(c.matrix("ans"), rows({{7}}), 0));
    EXPECT_EQ(c.displayText("L"), QStringLiteral("LDL分解-L矩阵"));
    EXPECT_TRUE(c.printed(QStringLiteral("L = ")));
    EXPECT_TRUE(c.printed(QStringLiteral("D = ")));

    RecordingConsole pivoted;
    const NVRMatrixDouble a = rows({{4, 12, -16}, {12, 37, -43}, {-16, -43, 98}});
    pivoted.setMatrix("A", a);
    ASSERT_TRUE(run(QStringLiteral("ldl A"), &pivoted));
    const Eigen::MatrixXd l = pivoted.matrix("L").eigen(), d = pivoted.matrix("D").eigen(),
                          p = pivoted.matrix("P").eigen();
    // This fixes the convention for P: P' * A * P = L * D * L'. Code that uses the factors has to
    // apply P on both sides of A.
    EXPECT_LT((p.transpose() * a.eigen() * p - l * d * l.transpose()).norm(), 1e-10);
    // scipy.linalg.ldl(A): Bunch-Kaufman exchanges rows 2 and 3; D = diag(4, 34, 0.264706)
    EXPECT_NEAR(d(0, 0), 4, 1e-12);
    // After eliminating with pivot 4, the remaining diagonal is 37 - 144/4 = 1 and 98 - 256/4 =
    // 34, and the larger moves up. The entry beside them is -43 + 48 = 5, so the last multiplier
    // is 5/34 = 0.147 and the last pivot 1 - 25/34 = 0.2647. The exchange also puts -16/4 = -4
    // into l(1, 0).
    EXPECT_NEAR(d(1, 1), 34, 1e-12);
    EXPECT_NEAR(d(2, 2), 0.2647058823529411, 1e-12);
    EXPECT_NEAR(l(1, 0), -4, 1e-12);
    EXPECT_NEAR(l(2, 1), 0.14705882352941177, 1e-12);
    EXPECT_TRUE(near(pivoted.matrix("P"), rows({{1, 0, 0}, {0, 0, 1}, {0, 1, 0}}), 0));
}

// Both diagonal entries are zero, so no single entry can serve as the first pivot. The whole
// matrix becomes one block, and D is therefore not always diagonal: code that divides by its
// diagonal entries would fail here.
TEST(LdlCommand, TakesTwoByTwoPivotsOfAnIndefiniteMatrix)
{
    RecordingConsole c;
    ASSERT_TRUE(run(QStringLiteral("ldl([0 1; 1 0])"), &c)) << c.all().toStdString();
    // scipy.linalg.ldl([[0., 1], [1, 0]]): one 2 x 2 block, D = A, L = I
    EXPECT_TRUE(near(c.matrix("L"), rows({{1, 0}, {0, 1}}), 0));
    EXPECT_TRUE(near(c.matrix("D"), rows({{0, 1}, {1, 0}}), 0));
    EXPECT_TRUE(near(c.matrix("P"), rows({{1, 0}, {0, 1}}), 0));
}

// One row of the failure table; `error` must equal the first reported error in full, prefix and
// spacing included.
struct ErrorCase {
    const char* name;
    const char* line;
    const char* error;
};

inline void PrintTo(const ErrorCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class MatrixFunctionErrors : public ::testing::TestWithParam<ErrorCase> {};

// Failure must leave no trace: the 7 in `ans` stays, and no L appears from a factorization that
// was refused.
TEST_P(MatrixFunctionErrors, ReportsAndKeepsTheWorkspace)
{
    RecordingConsole c;
    c.setMatrix("ans", rows({{7}}));
    EXPECT_FALSE(run(QString::fromUtf8(GetParam().line), &c));
    // Guards first(), which must not be called on an empty list. Further errors after the first
    // are not examined.
    ASSERT_FALSE(c.errors.isEmpty()) << c.all().toStdString();
    EXPECT_EQ(c.errors.first(), QString::fromUtf8(GetParam().error));
    EXPECT_TRUE(near(c.matrix("ans"), rows({{7}}), 0));
    EXPECT_FALSE(c.workspace.hasVariable(QStringLiteral("L")));
}

// logm refuses a negative or zero eigenvalue, though the rotation in the value table, with
// eigenvalues +-i, is accepted. `ldl_not_finite` is symmetric in form, but its infinite entries
// are refused with the same message as an unsymmetric matrix. The last row shows that text after
// the closing parenthesis is an error and not ignored; the two spaces after its prefix belong to
// the compared text.
INSTANTIATE_TEST_SUITE_P(
    Messages, MatrixFunctionErrors,
    ::testing::Values(
        ErrorCase{"expm_not_square", "expm([1 2 3])", "Error in expm: 矩阵必须为方阵"},
        ErrorCase{"logm_negative", "logm([-1 0; 0 1])", "Error in logm: logm 仅支持具有正特征值的实矩阵"},
        ErrorCase{"logm_zero_eigenvalue", "logm([0 0; 0 1])", "Error in logm: logm 仅支持具有正特征值的实矩阵"},
        ErrorCase{"sqrtm_negative", "sqrtm([-1 0; 0 1])", "Error in sqrtm: 矩阵平方根计算失败（矩阵可能有负特征值）"},
        ErrorCase{"sqrtm_not_square", "sqrtm([1 2 3])", "Error in sqrtm: 输入必须是方阵"},
        ErrorCase{"sqrtm_no_argument", "sqrtm", "Error in sqrtm: 参数错误"},
        ErrorCase{"ldl_unsymmetric", "ldl([1 2; 3 4])", "Error in ldl: LDL分解失败（矩阵必须是对称的）"},
        ErrorCase{"ldl_not_finite", "ldl([1 Inf; Inf 1])", "Error in ldl: LDL分解失败（矩阵必须是对称的）"},
        ErrorCase{"ldl_not_square", "ldl([1 2 3])", "Error in ldl: 输入必须是方阵"},
        ErrorCase{"linsolve_rows", "linsolve([1 2; 3 4], [1; 2; 3])", "Error in linsolve: A 与 B 的行数必须一致"},
        ErrorCase{"expm_syntax_marker", "expm([1 0; 0 1]) 5",
                  "Error in expm:  Unexpected characters after closing parenthesis: 5"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
