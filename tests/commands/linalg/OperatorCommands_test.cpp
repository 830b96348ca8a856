// The operator commands "\", "/", "'" and transpose_assign: each gives what
// the evaluator gives for the operator it stands for.
#include "tests/commands/linalg/LinalgTestSupport.h"

#include "core/NVRExpressionEvaluator.h"

#include <ostream>

using namespace linalgtest;

namespace {

// Types the matrix operators as commands into a recording console and checks what lands in the
// workspace and what is printed. Each OperatorCase pairs a command line with the same operation as
// an expression; the parameterized test runs the command, lets the evaluator work on the same
// workspace, and compares the result with "ans". The tests after it use fixed answers and pin the
// refusal texts, which these commands print as ordinary lines, not as errors. transpose_assign
// differs in storing under a given name and leaving "ans" alone.
struct OperatorCase {
    const char* name;
    const char* command;    // the command form
    const char* expression; // the same operation as the evaluator reads it
};

// GoogleTest finds this by argument-dependent lookup and shows the name in its messages instead of
// raw bytes. Streaming a null char pointer is undefined, hence the fallback to an empty text.
inline void PrintTo(const OperatorCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class OperatorAgreementTest : public ::testing::TestWithParam<OperatorCase> {};

TEST_P(OperatorAgreementTest, GivesTheEvaluatorsResult)
{
    RecordingConsole c;
    // A has determinant 263, so both divisions by it have one solution. For b it is [1;-2;4]: the
    // first row gives 4+4+4 = 12.
    c.setMatrix("A", rows({{4, -2, 1}, {3, 6, -4}, {2, 1, 8}}));
    c.setMatrix("b", rows({{12}, {-25}, {32}}));
    c.setMatrix("c", rows({{12, -25, 32}}));
    ASSERT_TRUE(run(QString::fromUtf8(GetParam().command), &c)) << c.all().toStdString();
    // The evaluator reads the console's own workspace, so A, b and c mean the same matrices to
    // both sides.
    NVRExpressionEvaluator ev(&c.workspace);
    const EvaluationResult r = ev.evaluate(QString::fromUtf8(GetParam().expression));
    ASSERT_EQ(r.status, Success) << r.errorMessage.toStdString();
    NVRMatrixDouble expected;
    // Accepts either kind of result, since a case such as [1,2] / [1,2] comes down to the single
    // number 5/5 = 1.
    ASSERT_TRUE(r.toMatrixOrScalar(&expected));
    EXPECT_TRUE(near(c.matrix("ans"), expected, 1e-13));
}

// The non-square cases matter most. left_wide has infinitely many solutions, so it passes only if
// command and evaluator pick the same one. left_tall has no exact solution; its least squares fit
// is [2/3; 1/2]. Names become part of the test names, so they must be unique and hold just
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Evaluator, OperatorAgreementTest,
    ::testing::Values(OperatorCase{"left_square", "\\ A b", "A \\ b"},
                      OperatorCase{"left_diagonal", "\\ [2,0;0,4] [2;4]", "[2,0;0,4] \\ [2;4]"},
                      OperatorCase{"left_tall", "\\ [1,1;1,2;1,3] [1;2;2]", "[1,1;1,2;1,3] \\ [1;2;2]"},
                      OperatorCase{"left_wide", "\\ [1,2,3] [1]", "[1,2,3] \\ 1"},
                      OperatorCase{"left_scalar", "\\ 4 [8,12]", "4 \\ [8,12]"},
                      OperatorCase{"right_square", "/ [1,2] [1,0;0,2]", "[1,2] / [1,0;0,2]"},
                      OperatorCase{"right_general", "/ c A", "c / A"},
                      OperatorCase{"right_scalar", "/ [2,4] 2", "[2,4] / 2"},
                      OperatorCase{"right_wide", "/ [1,2] [1,2]", "[1,2] / [1,2]"},
                      OperatorCase{"transpose_literal", "' [1 2 3]", "[1 2 3]'"},
                      OperatorCase{"transpose_variable", "'A", "A'"},
                      OperatorCase{"transpose_expression", "' A(2:3, :)", "A(2:3, :)'"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LeftDivisionCommand, ReportsAsPlainLines)
{
    RecordingConsole singular;
    // The second row is twice the first, so the determinant is 1*4 - 2*2 = 0.
    EXPECT_FALSE(run(QStringLiteral("\\ [1,2;2,4] [1;2]"), &singular));
    EXPECT_TRUE(singular.printed(QStringLiteral("错误: 矩阵A是奇异的，无法求解"))) << singular.all().toStdString();
    EXPECT_TRUE(singular.errors.isEmpty());

    RecordingConsole rows3;
    EXPECT_FALSE(run(QStringLiteral("\\ [1,0;0,1] [1;2;3]"), &rows3));
    EXPECT_TRUE(rows3.printed(QStringLiteral("错误: 矩阵维度不匹配：A的行数必须等于b的行数")));

    RecordingConsole count;
    EXPECT_FALSE(run(QStringLiteral("\\ [1,0;0,1]"), &count));
    EXPECT_TRUE(count.printed(
        QStringLiteral("错误: 用法: \\ [A] [b] - 求解线性方程组 Ax = b\n示例: \\ A b  等价于 MATLAB 的 A \\ b")));

    // Close to singular but still solvable: subtracting the rows leaves 1e-6*y = 1e-6, so x = y =
    // 1. The condition number is about 4e6, which magnifies rounding and explains the loose 1e-8.
    RecordingConsole nearly;
    ASSERT_TRUE(run(QStringLiteral("\\ [1,1;1,1.000001] [2;2.000001]"), &nearly));
    EXPECT_TRUE(near(nearly.matrix("ans"), rows({{1}, {1}}), 1e-8));
}

TEST(RightDivisionCommand, ReportsAsPlainLines)
{
    RecordingConsole singular;
    EXPECT_FALSE(run(QStringLiteral("/ [1,2] [1,2;2,4]"), &singular));
    EXPECT_TRUE(singular.printed(QStringLiteral("错误: 矩阵B是奇异的，无法求逆"))) << singular.all().toStdString();

    RecordingConsole mismatch;
    EXPECT_FALSE(run(QStringLiteral("/ [1,2,3] [1,0;0,1]"), &mismatch));
    // Pins the prefix and leaves the wording of the cause free.
    EXPECT_TRUE(mismatch.all().startsWith(QStringLiteral("错误: 右除失败: "))) << mismatch.all().toStdString();
}

TEST(TransposeOperatorCommand, NeedsAnArgument)
{
    RecordingConsole c;
    EXPECT_FALSE(run(QStringLiteral("'"), &c));
    EXPECT_TRUE(c.all().startsWith(QStringLiteral("错误: 用法: ' [matrix] - 矩阵转置")));
    RecordingConsole text;
    // A text variable exists but is no matrix, and the refusal is worded as for a name that was
    // not found.
    text.workspace.setVariable(QStringLiteral("s"), StringType, QStringLiteral("abc"), QString());
    EXPECT_FALSE(run(QStringLiteral("' s"), &text));
    EXPECT_TRUE(text.printed(QStringLiteral("错误: 转置失败: Variable 's' not found or invalid matrix format")));
}

TEST(TransposeAssignCommand, StoresTheTransposeUnderTheTargetName)
{
    RecordingConsole c;
    c.setMatrix("A", rows({{1, 2, 3}}));
    // A marker value: it must still be 9 at the end of this block, which shows that the command
    // writes B and not "ans".
    c.setMatrix("ans", rows({{9}}));
    ASSERT_TRUE(run(QStringLiteral("transpose_assign A B"), &c));
    EXPECT_TRUE(near(c.matrix("B"), rows({{1}, {2}, {3}}), 0));
    EXPECT_EQ(c.displayText("B"), QStringLiteral("3x1 matrix (transpose of A)"));
    // value(0) yields an empty string when nothing was printed, so the check fails instead of
    // reading out of range. A column gets a header line, while the row result below fits on one
    // line.
    EXPECT_EQ(c.lines.value(0), QStringLiteral("B ="));
    EXPECT_TRUE(near(c.matrix("ans"), rows({{9}}), 0));

    RecordingConsole column;
    column.setMatrix("A", rows({{1}, {2}, {3}}));
    ASSERT_TRUE(run(QStringLiteral("transpose_assign A B"), &column));
    EXPECT_EQ(column.lines.value(0), QStringLiteral("B = [1  2  3]"));

    RecordingConsole number;
    ASSERT_TRUE(run(QStringLiteral("transpose_assign 5 C"), &number));
    EXPECT_TRUE(near(number.matrix("C"), rows({{5}}), 0));

    RecordingConsole quiet;
    quiet.suppressed = true;
    quiet.setMatrix("A", rows({{1, 2}}));
    ASSERT_TRUE(run(QStringLiteral("transpose_assign A B"), &quiet));
    EXPECT_TRUE(quiet.lines.isEmpty());
    EXPECT_TRUE(near(quiet.matrix("B"), rows({{1}, {2}}), 0));

    RecordingConsole text;
    text.workspace.setVariable(QStringLiteral("X"), StringType, QStringLiteral("abc"), QString());
    EXPECT_FALSE(run(QStringLiteral("transpose_assign X B"), &text));
    EXPECT_TRUE(text.printed(QStringLiteral("错误: 转置失败: Variable 'X' not found or invalid matrix format")));
    // A refused transpose must not leave a half-made target behind.
    EXPECT_FALSE(text.workspace.hasVariable(QStringLiteral("B")));
}

} // namespace
