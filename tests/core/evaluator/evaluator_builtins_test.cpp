/*
 * Feeds one-line expressions to the evaluator and checks the status, type, message and value that
 * come back for calls that build, measure or decompose matrices. Most tests walk a local table: a
 * row holds the expression text and the expected outcome, run() evaluates it, and matrixOf() takes
 * the matrix out of the result for comparison. Status is asserted before the value is read, so a
 * failed call reports its message and not a wrong number. The last two tests leave expressions
 * aside and call the argument reader and the argument helpers directly.
 */
#include "core/CallArguments.h"
#include "EvaluatorTestSupport.h"
#include "core/SyntaxReader.h"

#include <cmath>

namespace {

TEST_F(EvaluatorFixture, MatrixBuildingBuiltins)
{
    // The determinant of A is 4*(30-9) - 1*(6-6) + 2*(3-10) = 70, which gives the hand-checkable
    // inverse entries: the first is 21/70 = 0.3. The eigenvalues sum to the trace, 15.
    given({"A = [4 1 2; 1 5 3; 2 3 6]", "n = 3"});
    struct Case {
        const char* text;
        NVRMatrixDouble expected;
    };
    // A fractional size drops its fraction, so ones(2.9) is 2x2. A vector argument supplies both
    // dimensions: size([1 2 3]) is [1 3], so zeros gives 1x3. With a single point linspace returns
    // the upper end, and eig lists real eigenvalues as a column in ascending order.
    const Case cases[] = {
        {"eye(3)", NVRMatrixDouble::identity(3)},
        {"eye(n)", NVRMatrixDouble::identity(3)},
        {"eye(2, 3)", rows({{1, 0, 0}, {0, 1, 0}})},
        {"eye(3, 2)", rows({{1, 0}, {0, 1}, {0, 0}})},
        {"zeros(2, n - 1)", rows({{0, 0}, {0, 0}})},
        {"ones(2.9)", rows({{1, 1}, {1, 1}})},
        {"zeros(size([1 2 3]))", rows({{0, 0, 0}})},
        {"linspace(0, 1, 5)", rows({{0, 0.25, 0.5, 0.75, 1}})},
        {"linspace(0, 1, 1)", rows({{1}})},
        {"size([1 2 3; 4 5 6])", rows({{2, 3}})},
        {"size(5)", rows({{1, 1}})},
        {"size([1+2i, 3; 4, 5])", rows({{2, 2}})},
        {"transpose([1 2])", rows({{1}, {2}})},
        {"t([1 2; 3 4])", rows({{1, 3}, {2, 4}})},
        {"inv(A)", rows({{0.3, 0, -0.1}, {0, 0.2857142857142857, -0.14285714285714285},
                         {-0.1, -0.14285714285714285, 0.2714285714285714}})},
        {"eig(A)", rows({{2.194397167422409}, {3.3867701566075485}, {9.418832675970037}})},
        {"eig([2 0; 0 3])", rows({{2}, {3}})},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        // Matrix results carry type 3 even when they hold a single element, as linspace(0, 1, 1)
        // does.
        EXPECT_EQ(r.valueType, 3) << c.text;
        EXPECT_TRUE(matrixNear(matrixOf(r), c.expected, 1e-9)) << c.text;
    }
    EXPECT_NEAR(run(QStringLiteral("det(A)")).value.toDouble(), 70.0, 1e-10);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("det([1 2; 3 4])")).value.toDouble(), -2.0);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("trace(A)")).value.toDouble(), 15.0);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("length(zeros(3, 7))")).value.toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("length(5)")).value.toDouble(), 1.0);
    // size(A, dim): one length, 1 past the last dimension.
    EXPECT_DOUBLE_EQ(run(QStringLiteral("size(zeros(3, 7), 2)")).value.toDouble(), 7.0);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("size(zeros(3, 7), 3)")).value.toDouble(), 1.0);
    // Text is measured as a row of characters, so its second dimension is its length.
    EXPECT_DOUBLE_EQ(run(QStringLiteral("size('abcd', 2)")).value.toDouble(), 4.0);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("t(5)")).value.toDouble(), 5.0);
    // Without a count linspace makes 100 points, hence 99 steps and a second element of 1/99.
    const EvaluationResult lin = run(QStringLiteral("linspace(0, 1)"));
    ASSERT_EQ(matrixOf(lin).cols(), 100);
    EXPECT_DOUBLE_EQ(matrixOf(lin)(0, 1), 1.0 / 99);
    // Sizes limited by memory only (numpy.zeros((1, 20000)).shape), and
    // empty sizes as the language makes them.
    struct Shape {
        const char* text;
        int rows;
        int cols;
    };
    // A negative size counts as zero, so zeros(-2) is 0x0, while zeros(0, 3) keeps its three
    // columns although it has no elements.
    for (const Shape& c : {Shape{"zeros(1, 20000)", 1, 20000}, Shape{"rand(1, 65537)", 1, 65537},
                           Shape{"ones(70000, 1)", 70000, 1}, Shape{"eye(10001, 2)", 10001, 2},
                           Shape{"zeros(0, 3)", 0, 3}, Shape{"zeros(-2)", 0, 0}, Shape{"randn(2, 0)", 2, 0}}) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(matrixOf(r).rows(), c.rows) << c.text;
        EXPECT_EQ(matrixOf(r).cols(), c.cols) << c.text;
    }
}

TEST_F(EvaluatorFixture, RandomBuiltins)
{
    const NVRMatrixDouble u = matrixOf(run(QStringLiteral("rand(2, 3)")));
    ASSERT_EQ(u.rows(), 2);
    ASSERT_EQ(u.cols(), 3);
    // The interval is half open: 0 may occur, 1 may not.
    EXPECT_TRUE((u.eigen().array() >= 0).all() && (u.eigen().array() < 1).all());
    const NVRMatrixDouble g = matrixOf(run(QStringLiteral("randn(100, 100)")));
    const double mean = g.eigen().mean();
    // The random values are judged by their statistics. With 10000 samples of unit deviation the
    // mean has a standard error of 0.01, so the 0.05 bound leaves five standard errors; a smaller
    // sample would need a wider bound.
    const double sd = std::sqrt((g.eigen().array() - mean).square().mean());
    EXPECT_NEAR(mean, 0.0, 0.05);
    EXPECT_NEAR(sd, 1.0, 0.05);
    EXPECT_TRUE((g.eigen().array() < 0).any());
}

TEST_F(EvaluatorFixture, BuiltinErrors)
{
    struct Case {
        const char* text;
        int status;
        const char* message;
    };
    // The status tells the kinds of failure apart: 5 for a size memory cannot hold, 4 for a wrong
    // count or kind of argument, 1 for an argument that names nothing, 2 for an unknown function.
    // Function names are case sensitive, so EYE is unknown. rand(1e10, 0) is refused although it
    // would hold no elements.
    const Case cases[] = {
        // Only memory limits a size; non-finite sizes are refused.
        {"zeros(1e6)", 5, "zeros: 内存不足以分配 1000000 x 1000000 的矩阵"},
        {"ones(1e10, 1)", 5, "ones: 内存不足以分配 10000000000 x 1 的矩阵"},
        {"rand(1e10, 0)", 5, "rand: 内存不足以分配 10000000000 x 0 的矩阵"},
        {"zeros(NaN)", 4, "矩阵维度必须是有限的数值，得到: nan"},
        {"eye(Inf, 2)", 4, "矩阵维度必须是有限的数值，得到: inf"},
        {"eye(1, 2, 3)", 4, "eye function requires 1 or 2 parameters"},
        {"rand(1, 2, 3)", 4, "rand function requires 1 or 2 parameters"},
        // An argument that cannot be evaluated ends the call before it runs.
        {"zeros(nope)", 1, "Undefined function or variable 'nope'"},
        {"ones(2, nope)", 1, "Undefined function or variable 'nope'"},
        {"linspace(0)", 4, "linspace函数需要2-3个参数"},
        {"linspace(0, 1, NaN)", 4, "linspace第三个参数必须是正整数"},
        {"size(1, 2, 3)", 4, "size函数需要1或2个参数"},
        {"size(1, 0)", 4, "size的维度参数必须是正整数"},
        {"det('ab')", 4, "det函数需要矩阵参数"},
        {"inv([1 2 3])", 4, "矩阵必须是方阵才能求逆"},
        {"trace([1 2])", 4, "矩阵必须是方阵才能计算迹"},
        {"eig(1, 2)", 4, "eig函数需要恰好1个参数"},
        {"foo(1)", 2, "Undefined function or variable 'foo'"},
        {"Foo(1)", 2, "Undefined function or variable 'Foo'"},
        {"foo()", 2, "Undefined function or variable 'foo'"},
        {"EYE(3)", 2, "Undefined function or variable 'EYE'"},
        {"sin()", 4, "sin function requires at least 1 parameter"},
        {"fseminf(4)", 4, "fseminf函数需要至少2个参数: fseminf(fun, x0, ...)"},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        // EXPECT rather than ASSERT lets the remaining rows run after a mismatch.
        EXPECT_EQ(r.status, c.status) << c.text << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
    }
}

// Sizes have no fixed cap: past 10000 a dimension is built when memory
// allows, and refused up front when it cannot be.
TEST_F(EvaluatorFixture, FillSizesAreLimitedByMemoryOnly)
{
    const EvaluationResult row = run(QStringLiteral("ones(1, 1000000)"));
    ASSERT_EQ(row.status, 0) << row.errorMessage.toStdString();
    const NVRMatrixDouble m = matrixOf(row);
    EXPECT_EQ(m.rows(), 1);
    EXPECT_EQ(m.cols(), 1000000);
    // A sum of a million ones is exact in a double, so one missing or wrong fill value shows.
    EXPECT_DOUBLE_EQ(std::as_const(m).eigen().sum(), 1e6);
    const EvaluationResult column = run(QStringLiteral("zeros(20000, 1)"));
    ASSERT_EQ(column.status, 0) << column.errorMessage.toStdString();
    EXPECT_EQ(matrixOf(column).rows(), 20000);
    // One argument means a square, here 4e18 elements. At 8 bytes each that is 3.2e19 bytes, more
    // than a 64-bit count can express, so the refusal has to come before any such byte count is
    // trusted. The message must spell the size in plain digits.
    const EvaluationResult huge = run(QStringLiteral("zeros(2000000000)"));
    EXPECT_NE(huge.status, 0);
    EXPECT_TRUE(huge.errorMessage.contains(QStringLiteral("2000000000"))) << huge.errorMessage.toStdString();
}

// np.linalg.eigvals([[0, -1], [1, 0]]) = [1j, -1j], kept in full.
TEST_F(EvaluatorFixture, EigWithComplexValuesKeepsThemComplex)
{
    const EvaluationResult r = run(QStringLiteral("eig([0 -1; 1 0])"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.valueType, ComplexType);
    EXPECT_TRUE(r.errorMessage.isEmpty()) << r.errorMessage.toStdString();
    // The conjugate pair has to come back in this order, +1 before -1, as a column.
    const EvaluationResult im = run(QStringLiteral("imag(eig([0 -1; 1 0]))"));
    ASSERT_EQ(im.status, 0) << im.errorMessage.toStdString();
    EXPECT_TRUE(matrixNear(matrixOf(im), rows({{1}, {-1}})));
}

// A command called as a function takes its arguments as typed, from the
// reader: commas and brackets inside quotes stay in their argument.
TEST(CallWords, KeepQuotesTogether)
{
    // Collects the text of each child of the root, one per argument. An unreadable line also
    // yields an empty list, so the unclosed call below asks the reader for ok() itself.
    const auto words = [](const char* text) {
        const SyntaxReading r = SyntaxReader::readCallWords(QString::fromUtf8(text));
        QStringList out;
        if (r.ok())
            for (const int w : r.tree.children(r.tree.root()))
                out << r.tree.text(w).toString();
        return out;
    };
    EXPECT_EQ(words("f(g(1,2), [3, 4])"), (QStringList{"g(1,2)", "[3, 4]"}));
    EXPECT_EQ(words("f('a,b', \"c)d\")"), (QStringList{"'a,b'", "\"c)d\""}));
    EXPECT_TRUE(words("f()").isEmpty());
    EXPECT_FALSE(SyntaxReader::readCallWords(QStringLiteral("f(1")).ok());
}

TEST_F(EvaluatorFixture, ArgumentHelpers)
{
    double x = 0;
    QString error;
    // A 1x1 matrix passes as a scalar.
    EXPECT_TRUE(NVRExpressionEvaluator::scalarOf(run(QStringLiteral("[7]")), &x, &error));
    EXPECT_DOUBLE_EQ(x, 7);
    EXPECT_FALSE(NVRExpressionEvaluator::scalarOf(run(QStringLiteral("'abc'")), &x, &error));
    EXPECT_EQ(error, QStringLiteral("参数必须是数值标量"));
    std::vector<double> v;
    // The elements come out row by row, 1 2 3 4, unlike A(:), which goes down the columns. An
    // empty matrix is an error, not an empty vector.
    EXPECT_TRUE(NVRExpressionEvaluator::vectorOf(run(QStringLiteral("[1 2; 3 4]")), &v, &error));
    EXPECT_EQ(v, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_FALSE(NVRExpressionEvaluator::vectorOf(run(QStringLiteral("[]")), &v, &error));
    EXPECT_EQ(error, QStringLiteral("输入信号为空"));
    CallArguments call;
    call.append(run(QStringLiteral("1")));
    call.append(run(QStringLiteral("2")));
    bool ok = false;
    // Positions count from zero: with two arguments appended, 2 is the first absent one, so the
    // default 9.5 is returned and ok is set to true.
    EXPECT_DOUBLE_EQ(call.optionalScalar(2, 9.5, &ok, &error), 9.5);
    EXPECT_TRUE(ok);
    // The default dimension is the first one longer than 1, counted from 1: a 1x3 row gives 2, a
    // 2x1 column gives 1.
    EXPECT_EQ(defaultDimension(rows({{1, 2, 3}}), false, 0), 2);
    EXPECT_EQ(defaultDimension(rows({{1}, {2}}), false, 0), 1);
    // Each index is pulled to the nearest edge: row -1 becomes 0 and column 7 becomes 2, where the
    // value is 3.
    EXPECT_DOUBLE_EQ(clampedAt(rows({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}), -1, 7), 3);
    // Outer blanks go first, then one matching pair of quotes. A pair that does not match stays as
    // it is.
    EXPECT_EQ(unquote(QStringLiteral("  'ab' ")), QStringLiteral("ab"));
    EXPECT_EQ(unquote(QStringLiteral("'ab\"")), QStringLiteral("'ab\""));
}

}  // namespace
