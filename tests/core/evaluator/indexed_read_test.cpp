/*
 * Evaluates index expressions on generated matrices and vectors and compares each result with
 * positions worked out in plain C++. For the parameterised tests the fixture builds the variables
 * from the size parameter. A table then pairs each expression with a function of R and C, and the
 * checker compares shape first, then elements in column-major order. Class, error texts and
 * interruption have tests of their own. The interrupt request is set through static calls, so it
 * has to be cleared before the next statement can run.
 */
#include "EvaluatorTestSupport.h"

#include <functional>
#include <string>

// Reads of colons, ranges, lists and masks on matrices, rows and columns,
// small and past the size copied over the cores. Each subject holds its own
// linear positions (reshape(1:n, ...)), so the expected value of every read
// is the list of positions it names, worked out here by plain loops.
namespace {

struct Size {
    // Becomes the test name suffix, so googletest needs it to be unique and made of letters,
    // digits and underscores.
    const char* name;
    // The tables use row 2, column 2 and linear position 4 as valid positions and expect M to be
    // neither a row nor a column, so a new size needs at least two rows and two columns.
    long long rows;
    long long cols;
};

struct Expected {
    long long rows = 0;
    long long cols = 0;
    std::vector<long long> positions;  // column-major
};

// Expands first:step:last with both ends allowed. sequence(2, 3, 20) gives 2, 5, 8, 11, 14, 17,
// 20, and a first already past last gives an empty list. The step must not be zero, since the loop
// would then not advance.
std::vector<long long> sequence(long long first, long long step, long long last)
{
    std::vector<long long> out;
    for (long long p = first; step > 0 ? p <= last : p >= last; p += step)
        out.push_back(p);
    return out;
}

// src(rowPositions, colPositions) of a source with `rows` rows.
Expected picked(long long rows, const std::vector<long long>& r, const std::vector<long long>& c)
{
    // The shape comes from the list lengths, not from the positions, so an empty row list with
    // five columns still expects 0x5.
    Expected e{static_cast<long long>(r.size()), static_cast<long long>(c.size()), {}};
    // Columns run in the outer loop to give column-major order. With 4 rows, row {2} and columns
    // {1, 2} give positions 2 + 0*4 = 2 and 2 + 1*4 = 6.
    for (long long j : c)
        for (long long i : r)
            e.positions.push_back(i + (j - 1) * rows);
    return e;
}

// Expected result of a read that yields a row or a column. An unqualified vector in the tables
// below is this function; the container is written std::vector.
Expected vector(bool column, std::vector<long long> positions)
{
    // Counted before the list is moved from on the next line.
    const auto n = static_cast<long long>(positions.size());
    return Expected{column ? n : 1, column ? 1 : n, std::move(positions)};
}

// The expectation is a function of the matrix size, so one table serves both the small and the
// large run.
struct Case {
    const char* text;
    std::function<Expected(long long R, long long C)> expected;
};

class IndexedRead : public EvaluatorFixture, public ::testing::WithParamInterface<Size> {
protected:
    // A fatal failure here makes googletest skip the test body, so no read runs against a variable
    // that was not created.
    void SetUp() override
    {
        const Size s = GetParam();
        // For 4x5 this is 20: M holds 1 to 20 down its columns, r and c hold the same numbers as a
        // row and a column, and L is false only in its first two elements.
        const long long n = s.rows * s.cols;
        for (const QString& line :
             {QStringLiteral("M = reshape(1:%1, %2, %3);").arg(n).arg(s.rows).arg(s.cols),
              QStringLiteral("r = 1:%1;").arg(n), QStringLiteral("c = (1:%1)';").arg(n),
              QStringLiteral("L = M > 2;")}) {
            const EvaluationResult r = run(line);
            ASSERT_EQ(r.status, 0) << line.toStdString() << ": " << r.errorMessage.toStdString();
        }
    }

    // The ASSERT macros return from this function only, so the caller's loop goes on and one run
    // can report several failing expressions.
    void check(const Case& c)
    {
        const long long R = GetParam().rows;
        const long long C = GetParam().cols;
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        NVRMatrixDouble m;
        ASSERT_TRUE(r.toMatrix(&m, true)) << c.text;
        const Expected e = c.expected(R, C);
        // Both dimensions must match before the raw pointer is read: the loop below is bounded by
        // the expected list, not by the size of the result.
        ASSERT_EQ(m.rows(), e.rows) << c.text;
        ASSERT_EQ(m.cols(), e.cols) << c.text;
        const double* got = std::as_const(m).eigen().data();
        // Exact comparison is fine, as the values are whole numbers far below the range where
        // double loses integers.
        for (std::size_t k = 0; k < e.positions.size(); ++k)
            ASSERT_EQ(got[k], double(e.positions[k])) << c.text << " element " << k;
    }
};

TEST_P(IndexedRead, MatrixShapes)
{
    // On 4x5, M(end:-2:1, [1 end]) picks rows 4, 2 of columns 1, 5 and expects 4, 2, 20, 18. A
    // linear index gives its own shape to the result, so [3 1; 2 2] expects a 2x2 listed as 3, 2,
    // 1, 2, while a colon or a mask gives a column. M(M > 3) starts at position 4 because values
    // equal positions.
    const Case cases[] = {
        {"M(:)", [](long long R, long long C) { return vector(true, sequence(1, 1, R * C)); }},
        {"M(1:end)", [](long long R, long long C) { return vector(false, sequence(1, 1, R * C)); }},
        {"M(end:-1:1)", [](long long R, long long C) { return vector(false, sequence(R * C, -1, 1)); }},
        {"M(2:3:end)", [](long long R, long long C) { return vector(false, sequence(2, 3, R * C)); }},
        {"M(:, 2:end)", [](long long R, long long C) { return picked(R, sequence(1, 1, R), sequence(2, 1, C)); }},
        {"M(1:2:end, :)", [](long long R, long long C) { return picked(R, sequence(1, 2, R), sequence(1, 1, C)); }},
        {"M(2, :)", [](long long R, long long C) { return picked(R, {2}, sequence(1, 1, C)); }},
        {"M(:, end)", [](long long R, long long C) { return picked(R, sequence(1, 1, R), {C}); }},
        {"M(:, :)", [](long long R, long long C) { return picked(R, sequence(1, 1, R), sequence(1, 1, C)); }},
        {"M(end:-2:1, [1 end])", [](long long R, long long C) { return picked(R, sequence(R, -2, 1), {1, C}); }},
        {"M([3 1; 2 2])", [](long long, long long) { return Expected{2, 2, {3, 2, 1, 2}}; }},
        {"M((1:4)')", [](long long, long long) { return vector(true, {1, 2, 3, 4}); }},
        {"M(M > 3)", [](long long R, long long C) { return vector(true, sequence(4, 1, R * C)); }},
        {"M(2:end, [2 1])", [](long long R, long long) { return picked(R, sequence(2, 1, R), {2, 1}); }},
        {"M(1:0, :)", [](long long R, long long C) { return picked(R, {}, sequence(1, 1, C)); }},
        {"M(end, end)", [](long long R, long long C) { return vector(false, {R * C}); }},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_P(IndexedRead, VectorsKeepTheirOrientation)
{
    // The source decides the orientation here, not the index: r((1:3)') stays a row and c([1 2 3])
    // stays a column. Only r(:) turns a row into a column. Both vectors have R * C elements, hence
    // the product in every bound.
    const Case cases[] = {
        {"r(:)", [](long long R, long long C) { return vector(true, sequence(1, 1, R * C)); }},
        {"r(1:end)", [](long long R, long long C) { return vector(false, sequence(1, 1, R * C)); }},
        {"r(end:-1:2)", [](long long R, long long C) { return vector(false, sequence(R * C, -1, 2)); }},
        {"r((1:3)')", [](long long, long long) { return vector(false, {1, 2, 3}); }},
        {"r(r > 3)", [](long long R, long long C) { return vector(false, sequence(4, 1, R * C)); }},
        {"r(1, 2:end)", [](long long R, long long C) { return vector(false, sequence(2, 1, R * C)); }},
        {"c(:)", [](long long R, long long C) { return vector(true, sequence(1, 1, R * C)); }},
        {"c(1:end)", [](long long R, long long C) { return vector(true, sequence(1, 1, R * C)); }},
        {"c(2:2:end)", [](long long R, long long C) { return vector(true, sequence(2, 2, R * C)); }},
        {"c([1 2 3])", [](long long, long long) { return vector(true, {1, 2, 3}); }},
        {"c(c > 3)", [](long long R, long long C) { return vector(true, sequence(4, 1, R * C)); }},
        {"c(2:end, 1)", [](long long R, long long C) { return vector(true, sequence(2, 1, R * C)); }},
        {"c(end:-1:1, :)", [](long long R, long long C) { return vector(true, sequence(R * C, -1, 1)); }},
    };
    for (const Case& c : cases)
        check(c);
}

TEST_P(IndexedRead, LogicalStaysLogical)
{
    // Only the class is checked, since the shapes and positions of such reads are covered on M.
    for (const char* text : {"L(:)", "L(1:end)", "L(:, 2:end)", "L(1:2:end, :)"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        ASSERT_EQ(r.status, 0) << text;
        NVRMatrixDouble m;
        ASSERT_TRUE(r.toMatrix(&m, true)) << text;
        EXPECT_TRUE(m.isLogical()) << text;
    }
}

TEST_P(IndexedRead, Errors)
{
    const long long R = GetParam().rows;
    const long long C = GetParam().cols;
    const long long n = R * C;
    // The first position of 2:2:end+3 past the last element.
    const long long pastEven = n % 2 == 0 ? n + 2 : n + 1;
    const QString size = QStringLiteral("%1x%2").arg(R).arg(C);
    // A linear read names the first offending position in index order: on 4x5, 1:end+1 reports 21,
    // end+2:-1:1 reports 22, and end:-1:0 gets through 20 to 1 before reporting 0. A colon or
    // range among two subscripts reports the size alone, whereas two scalar subscripts also report
    // the pair, here (5,1).
    const struct {
        QString text;
        int status;
        QString message;
    } cases[] = {
        {"M(end+1)", 4, QStringLiteral("索引超出矩阵范围 - 矩阵大小: %1, 线性索引: %2").arg(size).arg(n + 1)},
        {"M(1:end+1)", 4, QStringLiteral("索引超出矩阵范围 - 矩阵大小: %1, 线性索引: %2").arg(size).arg(n + 1)},
        {"M(2:2:end+3)", 4, QStringLiteral("索引超出矩阵范围 - 矩阵大小: %1, 线性索引: %2").arg(size).arg(pastEven)},
        {"M(end+2:-1:1)", 4, QStringLiteral("索引超出矩阵范围 - 矩阵大小: %1, 线性索引: %2").arg(size).arg(n + 2)},
        {"M(end:-1:0)", 4, QStringLiteral("索引 0 无效：数组索引必须是正整数或逻辑值")},
        {"M(:, end+1)", 4, QStringLiteral("索引超出矩阵范围 - 矩阵大小: %1").arg(size)},
        {"M(1:end+1, :)", 4, QStringLiteral("索引超出矩阵范围 - 矩阵大小: %1").arg(size)},
        {"M(end+1, 1)", 4, QStringLiteral("索引超出矩阵范围 - 矩阵大小: %1, 访问索引: (%2,1)").arg(size).arg(R + 1)},
        {"M(1, 2, 3)", 1, QStringLiteral("二维索引需要正好2个参数")},
    };
    for (const auto& c : cases) {
        const EvaluationResult r = run(c.text);
        EXPECT_EQ(r.status, c.status) << c.text.toStdString();
        EXPECT_EQ(r.errorMessage, c.message) << c.text.toStdString();
    }
}

// Past 2^18 elements the copies run over the cores.
INSTANTIATE_TEST_SUITE_P(Sizes, IndexedRead,
                         ::testing::Values(Size{"small4x5", 4, 5}, Size{"large1000x700", 1000, 700}),
                         [](const ::testing::TestParamInfo<Size>& info) { return std::string(info.param.name); });

// Ctrl+C pressed before a large read: the line ends with the interrupted
// message and the next one runs.
TEST(IndexedReadInterrupt, StopsAndTheNextLineRuns)
{
    // Declared before the evaluator that holds its address, so it is destroyed after it.
    WorkspaceStore store;
    NVRExpressionEvaluator ev{&store};
    // Four million elements; even the read of every second row copies two million, well past 2^18.
    ASSERT_EQ(ev.evaluate(QStringLiteral("x = rand(2000);")).status, 0);
    for (const char* text : {"y = x(:);", "y = x(1:end);", "y = x(:, 2:end);", "y = x(1:2:end, :);"}) {
        NVRExpressionEvaluator::requestInterrupt();
        const EvaluationResult r = ev.evaluate(QString::fromUtf8(text));
        // Without this the request would still stand when the same statement is run again below,
        // where it has to succeed.
        NVRExpressionEvaluator::clearInterrupt();
        EXPECT_NE(r.status, 0) << text;
        EXPECT_EQ(r.errorMessage, NVRExpressionEvaluator::interruptedMessage()) << text;
        EXPECT_EQ(ev.evaluate(QString::fromUtf8(text)).status, 0) << text;
    }
}

}  // namespace
