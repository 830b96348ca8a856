/*
 * Checks how indexed expressions read, write and delete elements of workspace variables. Reading
 * is tested through tables of expressions run against variables that a fixture's SetUp defines,
 * and writing by looking at the store or re-reading the variable afterwards. Two further groups
 * guard shortcuts that must not be observable: a range index has to behave like the same range
 * built as a matrix, and a write into a variable must not reach others that share its value.
 * Linear indices count from 1 down the columns throughout, and expected element lists follow that
 * order.
 */
#include "EvaluatorTestSupport.h"

namespace {

class Indexing : public EvaluatorFixture {
protected:
    // Every test starts from the same four variables. In column order A reads 1 4 2 5 3 6, which
    // is the sequence to use when working out a linear index: A(2) is 4 and A(5) is 3.
    void SetUp() override { given({"A = [1 2 3; 4 5 6]", "v = [7 8 9]", "k = 2", "c = [1; 2; 3]"}); }
};

TEST_F(Indexing, ScalarResults)
{
    struct Case {
        const char* text;
        double expected;
    };
    // A single selected element comes back as a plain number of type 0, not as a 1x1 matrix, even
    // when a mask picked it, as in A(A == 2). A scalar variable can be indexed too: k(1) is k.
    const Case cases[] = {{"A(2)", 4},          {"A(end)", 6},       {"A(5)", 3},
                          {"A(2, 3)", 6},       {"A(2, end)", 6},    {"A(k)", 4},
                          {"A(k, k + 1)", 6},   {"A(end - 1)", 3},   {"v(end)", 9},
                          {"A(1, 2) + A(2, 1)", 6}, {"v(k)^2", 64},  {"k(1)", 2}, {"A(A == 2)", 2}};
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(r.valueType, 0) << c.text;
        EXPECT_DOUBLE_EQ(r.value.toDouble(), c.expected) << c.text;
    }
}

TEST_F(Indexing, MatrixResultsAreColumnMajor)
{
    struct Case {
        const char* text;
        NVRMatrixDouble expected;
    };
    // The shape of the result depends on both sides. A matrix indexed by a row gives a row, a
    // vector keeps its own direction (c([3 1]) stays a column), and a mask over a matrix gives a
    // column while one over a row gives a row. For A(end:-1:4) the indices are 6 5 4, so the
    // elements are 6 3 5.
    const Case cases[] = {
        {"A(:)", rows({{1}, {4}, {2}, {5}, {3}, {6}})},
        {"A(2:4)", rows({{4, 2, 5}})},
        {"A([2 3])", rows({{4, 2}})},
        {"A(1, :)", rows({{1, 2, 3}})},
        {"A(:, 2)", rows({{2}, {5}})},
        {"A(:, end)", rows({{3}, {6}})},
        {"A(2:2, 1:2)", rows({{4, 5}})},
        {"A([1 2], [3 1])", rows({{3, 1}, {6, 4}})},
        {"A(1:2:6)", rows({{1, 2, 3}})},
        {"A(end:-1:4)", rows({{6, 3, 5}})},
        {"v([3 1])", rows({{9, 7}})},
        {"c([3 1])", rows({{3}, {1}})},
        {"v(k:end)", rows({{8, 9}})},
        {"A(A > 2)", rows({{4}, {5}, {3}, {6}})},
        {"A(A > 2e0)", rows({{4}, {5}, {3}, {6}})},
        {"A(A >= 5)", rows({{5}, {6}})},
        {"v(v ~= 8)", rows({{7, 9}})},
        {"A(A > k & A < 6)", rows({{4}, {5}, {3}})},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        EXPECT_TRUE(matrixNear(matrixOf(r), c.expected)) << c.text;
    }
}

TEST_F(Indexing, MaskComparesWithTheWholeNumber)
{
    // If the comparison stopped at the 2 of 2e3, all four elements would pass. Read as 2000, it
    // keeps 2500 and 3000 and drops 1999.
    given({"B = [1000 2500 3000 1999]"});
    const EvaluationResult r = run(QStringLiteral("B(B > 2e3)"));
    ASSERT_EQ(r.status, 0);
    EXPECT_TRUE(matrixNear(matrixOf(r), rows({{2500, 3000}})));
}

TEST_F(Indexing, Errors)
{
    struct Case {
        const char* text;
        int status;
        const char* message;
    };
    // A has six elements, so 7 is the first linear index past the end. A linear index and a pair
    // of scalars are each quoted back in the message, while a range that runs out names only the
    // matrix size. An undefined index and a wrong number of indices give status 1, a bad index
    // value gives 4.
    const Case cases[] = {
        {"A(7)", 4, "索引超出矩阵范围 - 矩阵大小: 2x3, 线性索引: 7"},
        {"A(0)", 4, "索引 0 无效：数组索引必须是正整数或逻辑值"},
        {"A(1.5)", 4, "索引 1.5 无效：数组索引必须是正整数或逻辑值"},
        {"A(3, 1)", 4, "索引超出矩阵范围 - 矩阵大小: 2x3, 访问索引: (3,1)"},
        {"A(1:3, 1)", 4, "索引超出矩阵范围 - 矩阵大小: 2x3"},
        {"A(1, 2, 3)", 1, "二维索引需要正好2个参数"},
        {"A(q)", 1, "Undefined function or variable 'q'"},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        EXPECT_EQ(r.status, c.status) << c.text;
        EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
    }
}

TEST_F(Indexing, StringsIndexAsCharacters)
{
    given({"s = 'hello'"});
    const EvaluationResult r = run(QStringLiteral("s(2:3)"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.valueType, 2);
    EXPECT_EQ(r.value.toString(), QStringLiteral("el"));
}

TEST_F(Indexing, IndexedAssignmentGrowsAndStores)
{
    // x does not exist yet: the write creates a row just long enough and fills the gap with zeros.
    given({"x(3) = 5"});
    EXPECT_TRUE(matrixNear(store.getVariable("x").value.toMatrix(), rows({{0, 0, 5}})));
    // Growth to a third row zero-fills the rest of it. In c(end + 1) the end is the old length 3,
    // so the write lands on 4 and c stays a column. v(:) = 1 fills v without changing its shape.
    given({"A(2, 2) = 50", "A(3, 1) = 7", "c(end + 1) = 4", "v(:) = 1", "A(1, :) = [9 9 9]"});
    EXPECT_TRUE(matrixNear(store.getVariable("A").value.toMatrix(), rows({{9, 9, 9}, {4, 50, 6}, {7, 0, 0}})));
    EXPECT_TRUE(matrixNear(store.getVariable("c").value.toMatrix(), rows({{1}, {2}, {3}, {4}})));
    EXPECT_TRUE(matrixNear(store.getVariable("v").value.toMatrix(), rows({{1, 1, 1}})));
    // Only a single value may spread over several places; otherwise both counts must agree.
    const EvaluationResult bad = run(QStringLiteral("v(1:2) = [1 2 3]"));
    EXPECT_EQ(bad.status, 4);
    EXPECT_EQ(bad.errorMessage, QStringLiteral("赋值维度不匹配: 左侧2个元素，右侧3个元素"));
}


// A range index of whole numbers is read without building the range; the
// same range wrapped in a call (double(...)) is built by the evaluator. Both
// must give the same value, size, class and error, on every subject, for
// reading, assignment and deletion.
class RangeIndexAsBuilt : public EvaluatorFixture {
protected:
    void SetUp() override
    {
        // One subject of each kind: row, column, matrix, logical, text and an empty 1x0. h is
        // fractional, so ranges using it may hit elements that are no valid index, and k lets
        // bounds be computed.
        given({"v = 10:10:100", "c = (1:7)'", "M = reshape(1:20, 4, 5)", "L = v > 45", "s = 'abcdefghij'",
               "k = 3", "h = 2.5", "e = zeros(1, 0)"});
    }

    // What a line gives, as one comparable text: status, message, class,
    // size and elements.
    std::string outcome(const QString& line)
    {
        const EvaluationResult r = run(line);
        std::string text = std::to_string(r.status) + " " + r.errorMessage.toStdString();
        // A failed line is compared by status and message alone, as it has no value.
        if (r.status != 0)
            return text;
        if (r.valueType == 2)
            return text + " text " + r.value.toString().toStdString();
        NVRMatrixDouble m;
        if (!r.toMatrix(&m, true))
            return text + " other";
        // The logical class is written out because the elements alone would read the same as
        // numeric 0 and 1.
        text += " " + std::to_string(m.rows()) + "x" + std::to_string(m.cols()) + (m.isLogical() ? " logical" : "");
        // Seventeen significant digits tell any two different doubles apart, so equal texts mean
        // equal elements.
        for (long long k = 0; k < m.numel(); ++k)
            text += " " + QString::number(m.eigen().data()[k], 'g', 17).toStdString();
        return text;
    }
};

TEST_F(RangeIndexAsBuilt, EveryShapeMatchesTheBuiltRange)
{
    const char* const subjects[] = {"v", "c", "M", "L", "s", "e"};
    // These cover empty ranges (1:0, end+1:end), a zero step, indices at or below zero, and
    // fractional steps: 2:h:9 is 2, 4.5, 7, whereas 1:h is 1, 2 and valid. 2147483646:2147483648
    // crosses the largest signed 32-bit value, where an int counter would overflow.
    const char* const ranges[] = {
        "1:3",     "2:end",      "end:-1:1",   "k:end",       "k:2:end",     "end-k:end",  "1:0",
        "3:2",     "5:-1:6",     "0:2",        "1:end+1",     "end:end",     "(k-1)*2:k*2", "h:4",
        "1:h",     "2:h:9",      "1:0:3",      "-1:1",        "end+1:end",   "2:2:2",      "1 : 3",
        "k:-1:-1", "1:2^31",     "2147483646:2147483648", "1:1e20", "end/2:end", "(1):(2)",
    };
    for (const char* subject : subjects) {
        for (const char* range : ranges) {
            const QString read = QStringLiteral("%1(%2)").arg(QLatin1String(subject), QLatin1String(range));
            // Inside double(...) the word end must still stand for the subject's size, or the two
            // forms would differ for that reason alone.
            const QString built = QStringLiteral("%1(double(%2))").arg(QLatin1String(subject), QLatin1String(range));
            EXPECT_EQ(outcome(read), outcome(built)) << read.toStdString();
            // Two-dimensional: the range picks columns of every row.
            const QString cols = QStringLiteral("%1(:, %2)").arg(QLatin1String(subject), QLatin1String(range));
            const QString builtCols = QStringLiteral("%1(:, double(%2))").arg(QLatin1String(subject), QLatin1String(range));
            EXPECT_EQ(outcome(cols), outcome(builtCols)) << cols.toStdString();
        }
    }
}

TEST_F(RangeIndexAsBuilt, AssignmentAndDeletionMatchTheBuiltRange)
{
    const char* const subjects[] = {"v", "c", "M", "s"};
    const char* const ranges[] = {"2:4", "end-1:end", "k:2:end", "1:0", "end+1:end+2", "0:1", "h:3"};
    // Zero makes the line an assignment, the empty matrix makes it a deletion.
    const char* const rights[] = {"0", "[]"};
    for (const char* subject : subjects) {
        for (const char* range : ranges) {
            for (const char* right : rights) {
                given({"y = 0"});
                // y is set afresh before each form, since the first write changes it. Both forms
                // use the same name, so a message that mentions the variable cannot differ.
                run(QStringLiteral("y = %1;").arg(QLatin1String(subject)));
                const std::string direct =
                    outcome(QStringLiteral("y(%1) = %2").arg(QLatin1String(range), QLatin1String(right))) + " | "
                    + outcome(QStringLiteral("y"));
                run(QStringLiteral("y = %1;").arg(QLatin1String(subject)));
                const std::string built =
                    outcome(QStringLiteral("y(double(%1)) = %2").arg(QLatin1String(range), QLatin1String(right)))
                    + " | " + outcome(QStringLiteral("y"));
                EXPECT_EQ(direct, built) << subject << "(" << range << ") = " << right;
            }
        }
    }
}


// An element write goes into the variable's own value when nothing else
// holds it; every other holder (another variable, the right side, a struct
// copy) keeps what it had, and a refused write leaves the variable as it was.
TEST(IndexedWriteInPlace, OtherHoldersKeepTheirValues)
{
    struct Case {
        const char* name;
        std::vector<const char*> lines;  // the last may fail
        // Elements are listed in storage order, down the columns: [1 2; 7 8] is written 1 7 2 8.
        std::vector<std::pair<const char*, std::vector<double>>> expected;
    };
    // The first case fails if the right side is not kept apart from the target. Copying 1:5
    // backwards over itself element by element would read places already overwritten and end as 1
    // 2 3 2 1 instead of 5 4 3 2 1. In the loop case only x may change, however many writes follow
    // the first.
    const Case cases[] = {
        {"right side is the target", {"x = 1:5;", "x(end:-1:1) = x;"}, {{"x", {5, 4, 3, 2, 1}}}},
        {"another variable shares it", {"x = 1:5;", "y = x;", "x(2) = 9;"}, {{"x", {1, 9, 3, 4, 5}}, {"y", {1, 2, 3, 4, 5}}}},
        {"mask reads the target", {"x = 1:5;", "c = x;", "x(x > 2) = 0;"}, {{"x", {1, 2, 0, 0, 0}}, {"c", {1, 2, 3, 4, 5}}}},
        {"growth", {"x = 1:3;", "y = x;", "x(5) = 1;"}, {{"x", {1, 2, 3, 0, 1}}, {"y", {1, 2, 3}}}},
        {"too many values", {"x = 1:5;", "x(2:3) = [1 2 3];"}, {{"x", {1, 2, 3, 4, 5}}}},
        {"index zero", {"x = 1:5;", "x(0) = 1;"}, {{"x", {1, 2, 3, 4, 5}}}},
        {"loop over a shared value", {"x = zeros(1, 4);", "y = x;", "for k = 1:4, x(k) = k * 2; end"},
         {{"x", {2, 4, 6, 8}}, {"y", {0, 0, 0, 0}}}},
        {"struct copy", {"s.f = 1:3;", "t = s;", "s.f(2) = 7;", "a = s.f;", "b = t.f;"}, {{"a", {1, 7, 3}}, {"b", {1, 2, 3}}}},
        {"two dimensions", {"A = [1 2; 3 4];", "B = A;", "A(2, :) = [7 8];"}, {{"A", {1, 7, 2, 8}}, {"B", {1, 3, 2, 4}}}},
    };
    for (const Case& c : cases) {
        // A new store for each case keeps variables such as x and y from leaking into the next.
        WorkspaceStore store;
        NVRExpressionEvaluator ev(&store);
        // Results are not checked here because a refused last line is part of some cases; what
        // counts is what the variables hold afterwards.
        for (const char* line : c.lines)
            ev.evaluate(QString::fromUtf8(line));
        for (const auto& [name, values] : c.expected) {
            const NVRMatrixDouble m = store.getVariable(QString::fromUtf8(name)).value.toMatrix();
            // The count is asserted first, as the loop reads raw storage without a bounds check.
            ASSERT_EQ(m.numel(), static_cast<long long>(values.size())) << c.name << ": " << name;
            for (std::size_t k = 0; k < values.size(); ++k)
                EXPECT_EQ(m.eigen().data()[k], values[k]) << c.name << ": " << name << "(" << k + 1 << ")";
        }
    }
    // Text keeps its value when a code cannot be stored.
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 'abc';"));
    // A text element is a 16-bit unit holding at most 65535, so the code 1000000 does not fit and
    // the write must fail without touching s.
    EXPECT_NE(ev.evaluate(QStringLiteral("s(2) = 1e6;")).status, 0);
    EXPECT_EQ(ev.evaluate(QStringLiteral("s")).value.toString(), QStringLiteral("abc"));
}

}  // namespace
