#include "EvaluatorTestSupport.h"

#include "core/CompactText.h"
#include "core//IndexedWrite.h"
#include "core/InterruptPoll.h"
#include "core/TextCodes.h"

#include "tests/support/ParamNames.h"

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

// Indexed assignment and deletion, small and past the size written over
// the cores or into a copy: each result is checked against plain loops
// over the same index (later positions winning over earlier ones named
// twice), and Ctrl+C pressed before the statement leaves the variable
// exactly as it was.
namespace {

struct Row {
    const char* statement;
    const char* name;  // the variable it changes
    // Its index as an expression without `end` (":" for a colon), the
    // second one or null, and the right side or null for a deletion.
    const char* rows;
    const char* cols;
    const char* rhs;
    // Short enough to end before any poll, Ctrl+C or not.
    bool quick = false;
};

// The variables every row starts from; numbers past 2^21 make long writes.
const char* const kSetup[] = {
    "x = rand(1, 3000000); p = randperm(3000000); y = rand(1, 3000000);",
    "q = randi(3000000, 1, 3000000); m = x > 0.5; n = numel(x); h = p(1:1000000);",
    "xc = rand(3000000, 1); pc = p';",
    "A = rand(2000, 1500); B = rand(2000, 1500); r = randperm(2000); rr = randi(2000, 1, 2000);",
    "dc = [1:750 1:750]; nc = size(A, 2); M = A > 0.5;",
    "s = 1:5; t = repmat('abcd', 1, 1000000); tb = t == 'b'; tn = numel(t);",
};

// A value as a matrix of numbers (text as its character codes), copied.
Eigen::MatrixXd valueOf(NVRExpressionEvaluator& ev, const QString& name, bool* text = nullptr)
{
    const EvaluationResult r = ev.evaluate(name);
    if (text)
        *text = CompactText::isText(r.value);
    if (CompactText::isText(r.value))
        return TextCodes::of(r.value.toString()).eigen();
    NVRMatrixDouble m;
    EXPECT_TRUE(r.toMatrix(&m, true)) << name.toStdString();
    return std::as_const(m).eigen();
}

// The positions (from 1) an index expression names within `extent`.
std::vector<long long> positionsOf(NVRExpressionEvaluator& ev, const char* index, long long extent)
{
    std::vector<long long> out;
    if (std::string(index) == ":") {
        out.resize(std::size_t(extent));
        std::iota(out.begin(), out.end(), 1LL);
        return out;
    }
    const EvaluationResult r = ev.evaluate(QString::fromUtf8(index));
    NVRMatrixDouble m;
    EXPECT_TRUE(r.toMatrix(&m, true)) << index;
    const double* d = std::as_const(m).eigen().data();
    for (long long k = 0; k < m.numel(); ++k) {
        if (m.isLogical()) {
            if (d[k] != 0.0)
                out.push_back(k + 1);
        } else {
            out.push_back(static_cast<long long>(d[k]));
        }
    }
    return out;
}

// What the statement should leave, by plain loops.
Eigen::MatrixXd expectedAfter(NVRExpressionEvaluator& ev, const Row& row)
{
    const Eigen::MatrixXd before = valueOf(ev, QString::fromUtf8(row.name));
    const long long R = before.rows();
    const long long C = before.cols();
    const std::vector<long long> I = positionsOf(ev, row.rows, row.cols ? R : R * C);
    const std::vector<long long> J = row.cols ? positionsOf(ev, row.cols, C) : std::vector<long long>{};
    if (!row.rhs) {
        const long long extent = !row.cols ? R * C : (std::string(row.cols) == ":" ? R : C);
        std::vector<char> drop(std::size_t(extent), 0);
        for (long long p : (row.cols && std::string(row.cols) != ":") ? J : I)
            drop[std::size_t(p - 1)] = 1;
        std::vector<long long> kept;
        for (long long k = 0; k < extent; ++k)
            if (!drop[std::size_t(k)])
                kept.push_back(k);
        const auto nk = static_cast<long long>(kept.size());
        if (!row.cols) {
            const bool column = C == 1 && R > 1;
            Eigen::MatrixXd out(column ? nk : 1, column ? 1 : nk);
            for (long long k = 0; k < nk; ++k)
                out(k) = before(kept[std::size_t(k)]);
            return out;
        }
        if (std::string(row.cols) == ":") {
            Eigen::MatrixXd out(nk, C);
            for (long long i = 0; i < nk; ++i)
                out.row(i) = before.row(kept[std::size_t(i)]);
            return out;
        }
        Eigen::MatrixXd out(R, nk);
        for (long long j = 0; j < nk; ++j)
            out.col(j) = before.col(kept[std::size_t(j)]);
        return out;
    }
    const Eigen::MatrixXd v = valueOf(ev, QString::fromUtf8(row.rhs));
    const bool one = v.size() == 1;
    long long k = 0;
    if (!row.cols) {
        const long long largest = I.empty() ? 0 : *std::max_element(I.begin(), I.end());
        Eigen::MatrixXd out = before;
        if (largest > R * C) {
            const bool column = C == 1 && R > 1;
            out = Eigen::MatrixXd::Zero(column ? largest : 1, column ? 1 : largest);
            std::copy(before.data(), before.data() + R * C, out.data());
        }
        for (long long p : I)
            out(p - 1) = one ? v(0) : v(k++);
        return out;
    }
    const long long rows = std::max(R, I.empty() ? 0 : *std::max_element(I.begin(), I.end()));
    const long long cols = std::max(C, J.empty() ? 0 : *std::max_element(J.begin(), J.end()));
    Eigen::MatrixXd out = Eigen::MatrixXd::Zero(rows, cols);
    out.topLeftCorner(R, C) = before;
    for (long long j : J)
        for (long long i : I)
            out(i - 1, j - 1) = one ? v(0) : v(k++);
    return out;
}

const Row kRows[] = {
    // A list with no position twice: written over the cores in place.
    {"x(p) = 0;", "x", "p", nullptr, "0"},
    {"x(p) = y;", "x", "p", nullptr, "y"},
    {"xc(pc) = 7;", "xc", "pc", nullptr, "7"},
    // Positions named twice: the last value wins, written into a copy.
    {"x(q) = y;", "x", "q", nullptr, "y"},
    {"x(q) = 3;", "x", "q", nullptr, "3"},
    // Ranges, colons and masks.
    {"x(1:2:end) = 5;", "x", "1:2:n", nullptr, "5"},
    {"x(end:-1:1) = y;", "x", "n:-1:1", nullptr, "y"},
    {"x(:) = 4;", "x", ":", nullptr, "4"},
    {"x(x > 0.5) = 0;", "x", "m", nullptr, "0"},
    {"x(h) = 2;", "x", "h", nullptr, "2"},
    // Growth.
    {"x(end+1:2*end) = 1;", "x", "n+1:2*n", nullptr, "1"},
    {"x(2*end) = 6;", "x", "2*n", nullptr, "6"},
    {"xc(end+1:2*end) = 1;", "xc", "n+1:2*n", nullptr, "1"},
    // One more fits the room malloc rounds a block up by: nothing to copy.
    {"x(end+1) = 5;", "x", "n+1", nullptr, "5", true},
    {"x(end+1000) = 5;", "x", "n+1000", nullptr, "5"},
    {"xc(end+1000) = 5;", "xc", "n+1000", nullptr, "5"},
    // Two subscripts: rows named twice stay in order within each column.
    {"A(r, :) = B;", "A", "r", ":", "B"},
    {"A(rr, :) = B;", "A", "rr", ":", "B"},
    {"A(:, dc) = B;", "A", ":", "dc", "B"},
    {"A(:, :) = 1;", "A", ":", ":", "1"},
    {"A(2:end, 2:end) = 8;", "A", "2:2000", "2:nc", "8"},
    {"A(1:2:end, 2:3:end) = 8;", "A", "1:2:2000", "2:3:nc", "8", true},
    {"A(:, end+1:2*end) = 1;", "A", ":", "nc+1:2*nc", "1"},
    {"A(M) = 0;", "A", "M", nullptr, "0"},
    // Deletion.
    {"x(1:2:end) = [];", "x", "1:2:n", nullptr, nullptr},
    {"x(x > 0.5) = [];", "x", "m", nullptr, nullptr},
    {"x(h) = [];", "x", "h", nullptr, nullptr},
    {"xc(h) = [];", "xc", "h", nullptr, nullptr},
    {"A(:, 1:2:end) = [];", "A", ":", "1:2:nc", nullptr},
    {"A(1:2:end, :) = [];", "A", "1:2:2000", ":", nullptr},
    {"A(r(1:500), :) = [];", "A", "r(1:500)", ":", nullptr},
    // Small.
    {"s([2 2 4]) = [7 8 9];", "s", "[2 2 4]", nullptr, "[7 8 9]", true},
    {"s(8) = 1;", "s", "8", nullptr, "1", true},
    {"s(end+1) = 6;", "s", "6", nullptr, "6", true},
    {"s([1 3]) = [];", "s", "[1 3]", nullptr, nullptr, true},
    // Text.
    {"t(1:2:end) = 65;", "t", "1:2:tn", nullptr, "65"},
    {"t(p(1:2500000)) = 66;", "t", "p(1:2500000)", nullptr, "66"},
    {"t(tb) = [];", "t", "tb", nullptr, nullptr},
    {"t(1:2:end) = [];", "t", "1:2:tn", nullptr, nullptr},
    {"t(end+1:2*end) = 67;", "t", "tn+1:2*tn", nullptr, "67"},
};

class IndexedAssignment : public EvaluatorFixture, public ::testing::WithParamInterface<Row> {
protected:
    void SetUp() override
    {
        for (const char* line : kSetup) {
            const EvaluationResult r = run(QString::fromUtf8(line));
            ASSERT_EQ(r.status, 0) << line << ": " << r.errorMessage.toStdString();
        }
    }
};

TEST_P(IndexedAssignment, MatchesPlainLoops)
{
    const Row& row = GetParam();
    bool text = false;
    valueOf(ev, QString::fromUtf8(row.name), &text);
    const Eigen::MatrixXd expected = expectedAfter(ev, row);
    const EvaluationResult r = run(QString::fromUtf8(row.statement));
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    bool stillText = false;
    const Eigen::MatrixXd got = valueOf(ev, QString::fromUtf8(row.name), &stillText);
    EXPECT_EQ(stillText, text);
    ASSERT_EQ(got.rows(), expected.rows());
    ASSERT_EQ(got.cols(), expected.cols());
    EXPECT_TRUE(got == expected);
}

TEST_P(IndexedAssignment, CtrlCLeavesTheVariableWhole)
{
    const Row& row = GetParam();
    // Copies of the elements, not of the value: the variable's own
    // elements stay unshared, so a write in place would show here.
    const Eigen::MatrixXd before = valueOf(ev, QString::fromUtf8(row.name));
    const Eigen::MatrixXd whole = expectedAfter(ev, row);
    NVRExpressionEvaluator::requestInterrupt();
    const EvaluationResult r = run(QString::fromUtf8(row.statement));
    NVRExpressionEvaluator::clearInterrupt();
    const Eigen::MatrixXd after = valueOf(ev, QString::fromUtf8(row.name));
    if (!row.quick) {
        EXPECT_NE(r.status, 0);
        EXPECT_EQ(r.errorMessage, NVRExpressionEvaluator::interruptedMessage());
    }
    const Eigen::MatrixXd& expected = r.status == 0 ? whole : before;
    ASSERT_EQ(after.rows(), expected.rows());
    ASSERT_EQ(after.cols(), expected.cols());
    EXPECT_TRUE(after == expected);
}

INSTANTIATE_TEST_SUITE_P(Shapes, IndexedAssignment, ::testing::ValuesIn(kRows), nvrtest::namedBy(&Row::statement));

// A long list read over the cores still names its first bad element, for
// reads and writes alike, and the variable is left as it was.
class LongIndexList : public EvaluatorFixture {};

TEST_F(LongIndexList, NamesItsFirstBadElement)
{
    given({"x = 1:10;", "v = ones(1, 300000); v(200000) = 2.5; v(250000) = -1; v(290000) = 11;"});
    const QString message = QStringLiteral("索引 2.5 无效：数组索引必须是正整数或逻辑值");
    for (const char* text : {"y = x(v);", "x(v) = 3;", "x(v) = [];"}) {
        const EvaluationResult r = run(QString::fromUtf8(text));
        EXPECT_NE(r.status, 0) << text;
        EXPECT_EQ(r.errorMessage, message) << text;
    }
    given({"v(200000) = 1; v(250000) = 1;"});
    EXPECT_EQ(run(QStringLiteral("y = x(v);")).errorMessage,
              QStringLiteral("索引超出矩阵范围 - 矩阵大小: 1x10, 线性索引: 11"));
    EXPECT_TRUE(valueOf(ev, QStringLiteral("x")) == valueOf(ev, QStringLiteral("1:10")));
}

// Ctrl+C pressed for the length of a scope.
struct Pressed {
    Pressed() { NVRExpressionEvaluator::requestInterrupt(); }
    ~Pressed() { NVRExpressionEvaluator::clearInterrupt(); }
};

std::vector<int> iota(int n, int step = 1)
{
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k)
        v[std::size_t(k)] = 1 + k * step;
    return v;
}

// The write itself, stopped: whichever way it would go, the target keeps
// its elements and the hand-over before an in-place write never runs.
TEST(IndexedWriteStopped, LeavesTheTargetAndNeverHandsOver)
{
    const int n = 1 << 22;
    std::vector<int> rising = iota(n);
    std::vector<int> twice = iota(n);
    twice[5] = 1;
    std::vector<int> reversed(rising.rbegin(), rising.rend());
    const double value = 9.0;
    for (const std::vector<int>* positions : {&rising, &twice, &reversed}) {
        for (bool own : {false, true}) {
            NVRMatrixDouble target(1, n, 2.0);
            const Eigen::MatrixXd before = std::as_const(target).eigen();
            IndexedWrite::Targets t;
            t.rows = positions;
            t.src = &value;
            t.one = true;
            bool handedOver = false;
            Pressed pressed;
            EXPECT_FALSE(IndexedWrite::write(target, t, own, [&] { handedOver = true; }));
            EXPECT_FALSE(handedOver);
            if (!own) {
                EXPECT_TRUE(std::as_const(target).eigen() == before);
            }
        }
    }
}

TEST(IndexedWriteStopped, GrowthAndDeletionKeepTheSource)
{
    NVRMatrixDouble target(3000, 2000, 1.5);
    const Eigen::MatrixXd before = std::as_const(target).eigen();
    std::vector<char> drop(std::size_t(target.numel()), 0);
    std::vector<int> kept = iota(1000, 2);
    Eigen::MatrixXd out(3000, 1000);
    Pressed pressed;
    EXPECT_FALSE(IndexedWrite::grow(target, 3000, 4000, false));
    EXPECT_FALSE(IndexedWrite::grow(target, 1, 12000000, true));
    EXPECT_TRUE(std::as_const(target).eigen() == before);
    EXPECT_FALSE(IndexedWrite::keep(before.data(), before.size(), drop, out.data()));
    EXPECT_FALSE(IndexedWrite::pick(before.data(), 3000, nullptr, 3000, kept.data(), 1000, out.data()));
}

// A write too short to need a poll goes in place after the hand-over,
// Ctrl+C or not.
TEST(IndexedWriteStopped, ShortWritesEnd)
{
    NVRMatrixDouble target(1, 1000, 0.0);
    std::vector<int> positions = iota(1000);
    const double value = 4.0;
    IndexedWrite::Targets t;
    t.rows = &positions;
    t.src = &value;
    t.one = true;
    bool handedOver = false;
    Pressed pressed;
    EXPECT_TRUE(IndexedWrite::write(target, t, false, [&] { handedOver = true; }));
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE((std::as_const(target).eigen().array() == 4.0).all());
}

}  // namespace
