// chol, cond, eig, lu, norm, pinv, qr, svd and mldivide typed as commands.
// Expected values from numpy/scipy (the oracle call is in each comment).
#include "core/NVRComplexMatrix.h"
#include "tests/commands/linalg/LinalgTestSupport.h"

#include <limits>

using namespace linalgtest;

namespace {

// Serves as the expected condition number of a singular matrix. `near` compares an infinite
// expectation by equality, so its row can carry a tolerance of 0.
constexpr double kInf = std::numeric_limits<double>::infinity();

// One row of the result table. `name` becomes the suffix of the generated test name, so it has to
// be unique within the table and made of letters, digits and underscores. `tol` is an absolute
// bound on each element, and 0 demands exact equality.
struct AnsCase {
    const char* name;
    const char* line;
    NVRMatrixDouble expected;
    double tol;
};

// GoogleTest finds this overload by argument-dependent lookup and shows the command line in its
// messages instead of the raw bytes of the struct.
void PrintTo(const AnsCase& c, std::ostream* os) { *os << c.line; }

class DenseAnsTest : public ::testing::TestWithParam<AnsCase> {};

// Each row runs on a fresh console, so no variable of an earlier row can stand in for a missing
// result. A true return is not enough to pass: the list of errors must be empty as well.
TEST_P(DenseAnsTest, StoresTheStandardResultAsAns)
{
    const AnsCase& c = GetParam();
    RecordingConsole console;
    ASSERT_TRUE(run(QString::fromUtf8(c.line), &console)) << console.errors.join('\n').toStdString();
    EXPECT_TRUE(console.errors.isEmpty()) << console.errors.join('\n').toStdString();
    EXPECT_TRUE(near(console.matrix(QStringLiteral("ans")), c.expected, c.tol));
}

// np.linalg.eig(np.array([[1.,2],[-2,1]]))[0] = [1+2j, 1-2j]: stored whole
TEST(DenseAnsComplex, EigKeepsComplexEigenvalues)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("eig [1 2; -2 1]"), &console)) << console.errors.join('\n').toStdString();
    NVRComplexMatrix c;
    // The variable's data has to convert to a complex matrix before its parts can be read, hence
    // the ASSERT. The size checks below it guard the element reads in the same way.
    ASSERT_TRUE(toComplexMatrix(console.workspace.getVariable(QStringLiteral("ans")).data, &c));
    ASSERT_EQ(c.rows(), 2);
    ASSERT_EQ(c.cols(), 1);
    EXPECT_NEAR(c.real()(0, 0), 1.0, 1e-12);
    EXPECT_NEAR(c.real()(1, 0), 1.0, 1e-12);
    // The order within the conjugate pair is left open. The magnitude of the first imaginary part
    // must be 2 and the two must cancel: 2 and -2 sum to 0 in either order, while 2 and 2 would
    // give 4 and fail.
    EXPECT_NEAR(std::fabs(c.imag()(0, 0)), 2.0, 1e-12);
    EXPECT_NEAR(c.imag()(0, 0) + c.imag()(1, 0), 0.0, 1e-12);
}

// Several rows can be checked by hand. For [1 2; 3 4] the column sums are 4 and 6 and the row sums
// 3 and 7, giving norms 6 and 7. Its inverse [-2 1; 1.5 -0.5] has 1-norm 3.5 and inf-norm 3, so
// cond is 6 * 3.5 = 21 and 7 * 3 = 21. For lu, row [6 3] is the pivot, the multiplier is 4/6 and
// the last entry 3 - (2/3) * 3 = 1; the multiplier sits below the diagonal. The rows mix the
// spaced and the parenthesized call forms on purpose of coverage: both must parse.
INSTANTIATE_TEST_SUITE_P(
    Oracle, DenseAnsTest,
    ::testing::Values(
        // np.linalg.norm(np.array([[1.,2],[3,4]]), p) for p = 2, 1, inf, 'fro'
        AnsCase{"norm_default_is_spectral", "norm [1 2; 3 4]", rows({{5.464985704219043}}), 1e-12},
        AnsCase{"norm_2", "norm([1 2; 3 4], 2)", rows({{5.464985704219043}}), 1e-12},
        AnsCase{"norm_1_max_column_sum", "norm [1 2; 3 4] 1", rows({{6}}), 0},
        AnsCase{"norm_inf_max_row_sum", "norm [1 2; 3 4] inf", rows({{7}}), 0},
        AnsCase{"norm_fro", "norm([1 2; 3 4], 'fro')", rows({{5.477225575051661}}), 1e-12},
        // np.linalg.norm([3.,4,-12], p) for p = 2, 1, inf
        AnsCase{"norm_vector_2", "norm [3 4 -12]", rows({{13}}), 1e-12},
        AnsCase{"norm_vector_1", "norm [3 4 -12] 1", rows({{19}}), 1e-12},
        AnsCase{"norm_vector_inf", "norm [3; 4; -12] inf", rows({{12}}), 0},
        // np.linalg.cond(np.array([[1.,2],[3,4]])), np.linalg.cond([[2.,1],[1,3]])
        AnsCase{"cond", "cond [1 2; 3 4]", rows({{14.933034373659268}}), 1e-10},
        AnsCase{"cond_symmetric", "cond([2 1; 1 3])", rows({{2.6180339887498953}}), 1e-12},
        AnsCase{"cond_singular_is_inf", "cond [1 0; 0 0]", rows({{kInf}}), 0},
        // np.linalg.cond(np.array([[1.,2],[3,4]]), p) for p = 1, inf
        AnsCase{"cond_1", "cond([1 2; 3 4], 1)", rows({{21}}), 1e-12},
        AnsCase{"cond_inf", "cond [1 2; 3 4] inf", rows({{21}}), 1e-12},
        // np.linalg.cholesky(np.array([[4.,2],[2,3]])).T (upper factor)
        AnsCase{"chol_upper", "chol [4 2; 2 3]", rows({{2, 1}, {0, 1.4142135623730951}}), 1e-12},
        // scipy.linalg.lu(np.array([[4.,3],[6,3]]))[2]
        // scipy.linalg.lu_factor([[4, 3], [6, 3]])[0]
        AnsCase{"lu_packed_factors", "lu [4 3; 6 3]", rows({{6, 3}, {2.0 / 3, 1}}), 1e-12},
        // np.linalg.pinv(np.array([[1.,2],[3,4],[5,6]]))
        AnsCase{"pinv", "pinv [1 2; 3 4; 5 6]",
                rows({{-1.33333333333333, -0.33333333333333, 0.66666666666667},
                      {1.08333333333333, 0.33333333333333, -0.41666666666667}}),
                1e-12},
        // np.linalg.svd(np.array([[1.,2],[3,4],[5,6]]), compute_uv=False)
        AnsCase{"svd_values", "svd [1 2; 3 4; 5 6]", rows({{9.525518091565107}, {0.5143005806586441}}), 1e-12},
        // np.linalg.eig(np.array([[4.,1],[2,3]]))[0] (general solver order)
        AnsCase{"eig_real", "eig [4 1; 2 3]", rows({{5}, {2}}), 1e-12},
        // np.linalg.lstsq([[1,1],[1,2],[1,3]], [1,2,2])
        AnsCase{"mldivide_overdetermined", "mldivide [1,1;1,2;1,3] [1;2;2]", rows({{2.0 / 3}, {0.5}}), 1e-12},
        // np.linalg.pinv([[1.,2]]) @ [3]
        AnsCase{"mldivide_underdetermined", "mldivide [1,2] [3]", rows({{0.6}, {1.2}}), 1e-12},
        AnsCase{"mldivide_square", "mldivide([2 0; 0 4], [2; 4])", rows({{1}, {1}}), 1e-14}),
    [](const auto& info) { return std::string(info.param.name); });

// One row of the failure table. `error` is the whole text expected on the console, including the
// "Error in <command>: " prefix, because it is compared for equality; rewording a message means
// changing its row here.
struct ErrorCase {
    const char* name;
    const char* line;
    const char* error;
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.line; }

class DenseErrorTest : public ::testing::TestWithParam<ErrorCase> {};

// A failing command must return false, report exactly one error and leave the workspace's earlier
// result alone.
TEST_P(DenseErrorTest, ReportsAndKeepsAns)
{
    const ErrorCase& c = GetParam();
    RecordingConsole console;
    // The 42 is a marker: a command that stored a partial result, or cleared `ans` before failing,
    // would no longer match it.
    console.setMatrix(QStringLiteral("ans"), rows({{42}}));
    EXPECT_FALSE(run(QString::fromUtf8(c.line), &console));
    // This has to be an ASSERT, since first() on an empty list is not allowed. It also catches a
    // failure that is reported twice.
    ASSERT_EQ(console.errors.size(), 1) << console.all().toStdString();
    EXPECT_EQ(console.errors.first(), QString::fromUtf8(c.error));
    EXPECT_TRUE(near(console.matrix(QStringLiteral("ans")), rows({{42}}), 0));
}

// Norm types are case-sensitive: `inf` is accepted in the table of results, while `Inf` is refused
// here and quoted back. `chol A B` names two variables that were never set, yet the expected
// message concerns the arguments and not an unresolved name. The nested prefixes, as in "Error in
// chol: chol: ", are part of the compared text.
INSTANTIATE_TEST_SUITE_P(
    Messages, DenseErrorTest,
    ::testing::Values(
        // A\b refuses a singular A; the command computes through it.
        ErrorCase{"mldivide_singular_square", "mldivide [1,1;1,1] [1;2]", "Error in mldivide: 矩阵A接近奇异，无法求解"},
        ErrorCase{"chol_not_square", "chol [1 2 3]", "Error in chol: Matrix must be square for Cholesky decomposition"},
        ErrorCase{"chol_indefinite", "chol [1 2; 3 4]",
                  "Error in chol: Matrix must be positive definite for Cholesky decomposition"},
        ErrorCase{"chol_no_argument", "chol", "Error in chol: chol: Invalid arguments"},
        ErrorCase{"chol_two_arguments", "chol A B", "Error in chol: chol: Invalid arguments"},
        ErrorCase{"cond_not_square", "cond [1 2 3]", "Error in cond: Matrix must be square for condition number"},
        ErrorCase{"eig_not_square", "eig [1 2 3]", "Error in eig: Matrix must be square for eigenvalue computation"},
        ErrorCase{"lu_not_square", "lu [1 2 3]", "Error in lu: Matrix must be square for LU decomposition"},
        ErrorCase{"norm_unknown_type", "norm [1 2] Inf",
                  "Error in norm: Norm computation failed: Unknown norm type: Inf"},
        ErrorCase{"pinv_unresolved", "pinv nosuchvariable",
                  "Error in pinv: Pseudoinverse computation failed: Cannot resolve matrix input: nosuchvariable "
                  "(not a matrix literal or workspace variable)"}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers what the user sees as well as what is stored, for a purely imaginary pair, a pair with a
// real part, and real eigenvalues.
TEST(EigCommand, PrintsAndStoresComplexEigenvaluesInFull)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("eig [0 -1; 1 0]"), &console));
    // np.linalg.eig(np.array([[0.,-1],[1,0]]))[0] = [1j, -1j]
    EXPECT_TRUE(console.printed(QStringLiteral("ans ="))) << console.all().toStdString();
    // The expected text fixes the layout: four leading spaces, four decimals, and the sign of the
    // imaginary part standing between the parts as an operator.
    EXPECT_TRUE(console.printed(QStringLiteral("    0.0000 + 1.0000i"))) << console.all().toStdString();
    EXPECT_TRUE(console.printed(QStringLiteral("    0.0000 - 1.0000i"))) << console.all().toStdString();
    // 警告 means "warning". A complex result is a normal outcome here and must not be announced with
    // one.
    EXPECT_FALSE(console.all().contains(QStringLiteral("警告")));
    const WorkspaceVariable stored = console.workspace.getVariable(QStringLiteral("ans"));
    // The type shows that the imaginary parts reached the workspace, and the row count that both
    // eigenvalues did.
    EXPECT_EQ(stored.type, ComplexType);
    EXPECT_EQ(stored.rows, 2);

    RecordingConsole mixed;
    ASSERT_TRUE(run(QStringLiteral("eig [1 2; -2 1]"), &mixed));
    // The computed parts are not exactly whole: both in fixed form.
    EXPECT_TRUE(mixed.printed(QStringLiteral("    1.0000 + 2.0000i"))) << mixed.all().toStdString();
    EXPECT_TRUE(mixed.printed(QStringLiteral("    1.0000 - 2.0000i"))) << mixed.all().toStdString();

    // A diagonal matrix with real eigenvalues takes the compact form on one line, with whole
    // numbers and no imaginary parts.
    RecordingConsole real;
    ASSERT_TRUE(run(QStringLiteral("eig [2 0; 0 3]"), &real));
    EXPECT_TRUE(real.printed(QStringLiteral("ans = [2; 3]")));
    EXPECT_FALSE(real.all().contains(QStringLiteral("警告")));
}

TEST(LuCommand, ShowsBothFactorsPackedAndWritesOnlyAns)
{
    RecordingConsole console;
    // The corner value 10 keeps the matrix regular: its determinant is -3, whereas 9 in that place
    // would make it 0.
    const NVRMatrixDouble a = rows({{1, 2, 3}, {4, 5, 6}, {7, 8, 10}});
    console.setMatrix(QStringLiteral("A"), a);
    ASSERT_TRUE(run(QStringLiteral("lu A"), &console));
    // `ans` holds both factors in one matrix: U on and above the diagonal, the multipliers of L
    // below it. The unit diagonal of L is not stored, so the identity is added when L is rebuilt.
    const Eigen::MatrixXd y = console.matrix(QStringLiteral("ans")).eigen();
    // scipy.linalg.lu(A): P.T @ A = L @ U with L =
    // [[1,0,0],[0.14285714,1,0],[0.57142857,0.5,1]]; U below the diagonal of ans
    const Eigen::MatrixXd l = Eigen::MatrixXd(y.triangularView<Eigen::StrictlyLower>()) + Eigen::MatrixXd::Identity(3, 3);
    // Pivoting takes the row starting with 7 first, which gives the multipliers 1/7 and 4/7. The
    // second column then holds 2 - 8/7 = 6/7 and 5 - 32/7 = 3/7, and their ratio is 0.5.
    EXPECT_TRUE(near(NVRMatrixDouble(l), rows({{1, 0, 0}, {1.0 / 7, 1, 0}, {4.0 / 7, 0.5, 1}}), 1e-12));
    const Eigen::MatrixXd u = y.triangularView<Eigen::Upper>();
    // Row exchanges can flip the sign of the determinant and `ans` does not record them, so the
    // magnitudes are compared; both should be 3.
    EXPECT_NEAR(std::abs((l * u).determinant()), std::abs(a.eigen().determinant()), 1e-12);
    // The count catches any extra variable, whatever its name.
    EXPECT_EQ(console.workspace.getVariableNames().size(), 2);  // A and ans
    EXPECT_FALSE(console.workspace.hasVariable(QStringLiteral("lu_L")));
}

TEST(QrCommand, StoresTheFullOrthogonalFactor)
{
    RecordingConsole console;
    ASSERT_TRUE(run(QStringLiteral("qr [1 2; 3 4; 5 6]"), &console));
    const NVRMatrixDouble q = console.matrix(QStringLiteral("ans"));
    // A 3 x 2 input must give a square 3 x 3 factor, not the thin 3 x 2 one.
    ASSERT_EQ(q.rows(), 3);
    ASSERT_EQ(q.cols(), 3);
    // This covers the third column too, which the comparison below leaves out.
    EXPECT_TRUE(orthonormalColumns(q, 1e-12));
    // np.linalg.qr(A, mode='complete')[0][:, :2] up to column signs
    const NVRMatrixDouble expected =
        rows({{-0.16903085, 0.89708523}, {-0.50709255, 0.27602622}, {-0.84515425, -0.34503278}});
    // A column of Q may be negated without spoiling the factorization, so each is aligned by the
    // sign of its first entry. If q(0,0) is 0.169 against an expected -0.169, the product is
    // negative and the whole column is multiplied by -1. The tolerance matches the eight decimals
    // of the expected values.
    for (int j = 0; j < 2; ++j) {
        const double sign = q(0, j) * expected(0, j) < 0 ? -1.0 : 1.0;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(sign * q(i, j), expected(i, j), 1e-8);
    }
}

// The shape of A picks the method, and the first printed line names it: LU for a square A, least
// squares for more rows than columns, minimum norm for fewer.
TEST(MldivideCommand, NamesTheMethodItUsedAndTheResidual)
{
    RecordingConsole square;
    square.setMatrix(QStringLiteral("A"), rows({{2, 0}, {0, 4}}));
    square.setMatrix(QStringLiteral("b"), rows({{2}, {4}}));
    ASSERT_TRUE(run(QStringLiteral("mldivide A b"), &square));
    EXPECT_EQ(square.lines.first(), QStringLiteral("使用LU分解求解:"));
    // 残差 means "residual"; it is expected for the overdetermined system and must be absent from
    // the square and underdetermined ones.
    EXPECT_FALSE(square.all().contains(QStringLiteral("残差")));

    // The solution [2/3; 0.5] gives A*x = [7/6; 5/3; 13/6]. The differences from b are 1/6, -1/3
    // and 1/6, and their norm is sqrt(6)/6, printed as 4.082e-01.
    RecordingConsole over;
    ASSERT_TRUE(run(QStringLiteral("mldivide [1,1;1,2;1,3] [1;2;2]"), &over));
    EXPECT_EQ(over.lines.first(), QStringLiteral("超定系统 - 使用最小二乘解:"));
    // np.linalg.norm(A @ x - b) = 0.408248290463863
    EXPECT_TRUE(over.printed(QStringLiteral("残差范数: 4.082e-01"))) << over.all().toStdString();

    RecordingConsole under;
    ASSERT_TRUE(run(QStringLiteral("mldivide [1,2] [3]"), &under));
    EXPECT_EQ(under.lines.first(), QStringLiteral("欠定系统 - 使用最小范数解:"));
    EXPECT_FALSE(under.all().contains(QStringLiteral("残差")));

    RecordingConsole singular;
    EXPECT_FALSE(run(QStringLiteral("mldivide [1,1;1,1] [1;2]"), &singular));
    EXPECT_FALSE(singular.all().contains(QStringLiteral("残差范数: ")));
}

// These refusals return false but arrive as ordinary printed lines, so the list of errors must
// stay empty.
TEST(MldivideCommand, RefusesMismatchedRowsAndWrongCountsAsPlainLines)
{
    RecordingConsole console;
    EXPECT_FALSE(run(QStringLiteral("mldivide [1,0;0,1] [1;2;3]"), &console));
    // The message carries the actual row counts, 2 for A and 3 for b.
    EXPECT_TRUE(console.printed(QStringLiteral("错误: 矩阵维度不兼容 - A有2行，b有3行")));
    EXPECT_TRUE(console.errors.isEmpty());

    RecordingConsole count;
    EXPECT_FALSE(run(QStringLiteral("mldivide [1,0;0,1]"), &count));
    // Just the start of the usage text is compared, so what follows it may change freely.
    EXPECT_TRUE(count.all().startsWith(QStringLiteral("错误: 用法: mldivide(A,b)")));
}

// Commands accept a null console: the computation must still succeed with nowhere to print or
// store. With no workspace to read back, the return value is all that can be checked.
TEST(DenseCommands, SilentRunComputesWithoutOutput)
{
    for (const char* line : {"norm [1 2; 3 4]", "eig [1 2; 3 4]", "lu [4 3; 6 3]", "mldivide [2,0;0,4] [2;4]"}) {
        CommandRegistry::instance().initialize();
        const QString text = QString::fromUtf8(line);
        // The text before the first space is the command name, such as "norm" from "norm [1 2; 3
        // 4]". execute() still receives the whole line.
        auto command = CommandRegistry::instance().createCommand(text.section(u' ', 0, 0));
        ASSERT_TRUE(command);
        EXPECT_TRUE(command->execute(text, nullptr)) << line;
    }
}

TEST(DenseCommands, SuppressedOutputStillStoresAns)
{
    RecordingConsole console;
    // The flag has to be set before the command runs. Suppression concerns the printed lines, not
    // the storing.
    console.suppressed = true;
    ASSERT_TRUE(run(QStringLiteral("svd [3 0; 0 4]"), &console));
    EXPECT_TRUE(console.lines.isEmpty()) << console.all().toStdString();
    // Singular values come in descending order, so the diagonal 3, 4 is stored as [4; 3].
    EXPECT_TRUE(near(console.matrix(QStringLiteral("ans")), rows({{4}, {3}}), 1e-14));
}

} // namespace
