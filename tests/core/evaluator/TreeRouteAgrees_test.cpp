// A text given whole and the same text run statement by statement from its
// reading answer alike. Generated from every statement the test suite types
// that runs on the evaluator alone: each must give the same status and
// message, the same value and the same variables whether the evaluator reads
// the text itself or is handed the statements of a reading already made (as
// a script's are). One case per test source.
#include "../syntax/StatementHarvest.h"
#include "SteadyStatements.h"

#include "core/NVRExpressionEvaluator.h"
#include "core/SyntaxEvaluator.h"
#include "core/SyntaxReader.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <memory>
#include <string>

namespace {

using syntaxtest::HarvestedFile;

struct RouteRun {
    EvaluationResult result;
    WorkspaceStore store;
};

// The top-level statements of a text that holds no block, or none.
std::vector<int> plainStatements(const SyntaxTree& tree)
{
    std::vector<int> out;
    for (int s = tree.node(tree.root()).first; s >= 0; s = tree.node(s).next) {
        switch (tree.node(s).kind) {
        case SyntaxKind::ExpressionStatement:
        case SyntaxKind::Assignment:
        case SyntaxKind::MultiAssignment:
            out.push_back(s);
            break;
        default:
            return {};
        }
    }
    return out;
}

void runText(const QString& text, RouteRun* run)
{
    NVRExpressionEvaluator ev(&run->store);
    run->result = ev.evaluate(text);
}

// Each statement from the reading; false when the text holds a block.
bool runStatements(const QString& text, RouteRun* run)
{
    auto reading = std::make_shared<SyntaxReading>(SyntaxReader::readScript(text));
    if (!reading->ok())
        return false;
    const std::shared_ptr<const SyntaxTree> tree(reading, &reading->tree);
    const std::vector<int> statements = plainStatements(*tree);
    if (statements.empty())
        return false;
    NVRExpressionEvaluator ev(&run->store);
    for (int s : statements) {
        run->result = ev.evaluateNode(tree, s, tree->typed(s).toString());
        if (run->result.status != Success)
            break;
    }
    return true;
}

// A list names the statement that failed; a statement alone does not.
QString withoutStatementNumber(const QString& message)
{
    static const QRegularExpression number(QStringLiteral("^Error in statement \\d+: "));
    return QString(message).remove(number);
}

// How the two entries differ on one text, or an empty string.
QString difference(const QString& text)
{
    RouteRun whole;
    RouteRun byStatement;
    runText(text, &whole);
    if (!runStatements(text, &byStatement))
        return QString();
    whole.result.errorMessage = withoutStatementNumber(whole.result.errorMessage);
    const QString where = QStringLiteral("«%1»: ").arg(text);
    if (whole.result.status != byStatement.result.status
        || whole.result.errorMessage != byStatement.result.errorMessage)
        return where + QStringLiteral("whole %1 «%2», by statement %3 «%4»")
                           .arg(whole.result.status)
                           .arg(whole.result.errorMessage)
                           .arg(byStatement.result.status)
                           .arg(byStatement.result.errorMessage);
    if (whole.result.status == Success && !steadytest::sameValue(whole.result.value, byStatement.result.value))
        return where + QStringLiteral("whole «%1», by statement «%2»")
                           .arg(whole.result.value.toString(), byStatement.result.value.toString());
    if (whole.store.getVariableNames() != byStatement.store.getVariableNames())
        return where + QStringLiteral("other variables");
    for (const QString& name : whole.store.getVariableNames()) {
        if (!steadytest::sameValue(whole.store.getVariable(name).data, byStatement.store.getVariable(name).data))
            return where + QStringLiteral("%1 differs").arg(name);
    }
    return QString();
}

// A while loop (the suite types some that only Ctrl+C ends) or a number
// above 999 (sizes of benchmark-like work, run twice here).
bool isLong(const SyntaxTree& tree, int node)
{
    const SyntaxNode& n = tree.node(node);
    if (n.kind == SyntaxKind::While)
        return true;
    if (n.kind == SyntaxKind::Number && tree.text(node).toString().toDouble() > 999)
        return true;
    for (int c = n.first; c >= 0; c = tree.node(c).next)
        if (isLong(tree, c))
            return true;
    return false;
}

bool runsAlone(const QString& text)
{
    const SyntaxReading reading = SyntaxReader::readScript(text);
    return reading.ok() && !isLong(reading.tree, reading.tree.root())
        && steadytest::runsAlone(reading.tree, steadytest::declaredNames(reading.tree));
}

class TreeRouteAgrees : public ::testing::TestWithParam<HarvestedFile> {};

TEST_P(TreeRouteAgrees, WholeAndByStatement)
{
    QStringList problems;
    for (const syntaxtest::Harvested& h : GetParam().texts) {
        if (!runsAlone(h.text))
            continue;
        const QString d = difference(h.text);
        if (!d.isEmpty())
            problems << d;
    }
    EXPECT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
}

std::string fileName(const ::testing::TestParamInfo<HarvestedFile>& info)
{
    return syntaxtest::caseName(info.param);
}

INSTANTIATE_TEST_SUITE_P(Tests, TreeRouteAgrees, ::testing::ValuesIn(syntaxtest::harvestedFiles()), fileName);

// Several outputs and chains of fields and indexes, each statement after
// the values it reads: the tree route runs every statement of the list.
class TreeRouteChains : public ::testing::TestWithParam<const char*> {};

TEST_P(TreeRouteChains, AgreeAndRunOnTheTree)
{
    const QString text = QString::fromUtf8(GetParam());
    EXPECT_EQ(difference(text), QString());
    RouteRun one;
    const qint64 before = SyntaxEvaluator::runs();
    runText(text, &one);
    EXPECT_EQ(SyntaxEvaluator::runs() - before, text.count(u'\n') + 1) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, TreeRouteChains,
    ::testing::Values("[m, i] = max([3 9 2])", "[~, i] = max([3 9 2; 4 1 8])", "[q, r] = deal(7, [1 2])",
                      "[r, c] = size(zeros(2, 3))", "[a, b] = 5", "[a] = max(3)", "[a, b, c] = max([1 2])",
                      "v = [4 2 9];\n[s, k] = sort(v, 'descend')", "[u, ~, w] = unique([3 1 3])",
                      "s.a.b = 2;\ns.a.b + 1", "s.a.b = 2;\ns.a.b.c = 1", "x = 5;\nx.a = 1",
                      "s.f = [5 6 7];\ns.f(end)", "s.f = [5 6 7];\ns.f(2:end) * 2", "s.f = [5 6 7];\ns.f(3) = 1",
                      "s.f = [5 6 7];\ns.f(end) = []", "s.f = [5 6 7];\ns.f(end + 1) = 4",
                      "s.f = [5 6 7];\ns.g(2) = 1", "s.f = [5 6 7];\ns(2).f = 1", "s.a = 1;\ns.a(2).b = 1",
                      "x = 5;\nw = x.a(1)", "s.a = [1 2 3];\nw = s.zz(1)", "s.h = @(t) t.^2;\ns.h(3)",
                      "s.c.d = [4 5 6];\nw = s.c.d(end) + 1", "y.m = magic(3);\ny.m(2, :)",
                      "y.m = magic(3);\ny.m(:, end)'", "w = q.a(1)", "s.a = 1;\ns.a(1).b",
                      "s.m = [1 2; 3 4];\ns.m(2, 2) = 9", "s.t = 'abc';\ns.t(2)", "s.a = [1 2 3];\nn = numel(s.a)",
                      "[s.a, x(2)] = max([1 2])", "s.f = [5 6 7];\ns.f(2) % the second",
                      "[m, i] = max([3 9 2]) % where", "s . a = 1;\nw = s . a + 1"),
    [](const ::testing::TestParamInfo<const char*>& info) { return "Row" + std::to_string(info.index); });

TEST(TreeRouteAgreesHarvest, TheTreeRouteRunsMostOfThem)
{
    // The comparison must reach the tree route at all: a route that took
    // nothing would agree vacuously.
    int texts = 0;
    const qint64 before = SyntaxEvaluator::runs();
    for (const HarvestedFile& f : syntaxtest::harvestedFiles())
        for (const syntaxtest::Harvested& h : f.texts) {
            if (!runsAlone(h.text) || texts >= 400)
                continue;
            ++texts;
            RouteRun one;
            runText(h.text, &one);
        }
    EXPECT_GT(texts, 300);
    EXPECT_GT(SyntaxEvaluator::runs() - before, texts / 2);
}

}  // namespace

namespace {

// Outputs and chains refused before anything runs.
TEST(TreeRouteOutputs, RefusedAndCountedAsBefore)
{
    const struct {
        const char* text;
        const char* message;
    } rows[] = {
        {"[s.a, x(2)] = max([1 2])", "Invalid multi-output assignment syntax. Use: [var1,var2,...] = func(...)"},
        {"[a, b] = 5", "Function does not support multiple outputs. Expected 2 outputs."},
        {"[a, b, c] = max([1 2])", "Function returned 2 outputs, but 3 were requested"},
        {"s.f = 1;\ns(2).f = 1", "无法给 s(2).f 赋值: 只能给字段的元素赋值"},
        {"x = 5;\nw = x.a(1)", "无法读取 x 的字段 a: x 不是结构体"},
    };
    for (const auto& row : rows) {
        RouteRun one;
        runText(QString::fromUtf8(row.text), &one);
        EXPECT_NE(one.result.status, Success) << row.text;
        EXPECT_TRUE(one.result.errorMessage.endsWith(QString::fromUtf8(row.message)))
            << row.text << ": " << one.result.errorMessage.toStdString();
        EXPECT_FALSE(one.store.hasVariable(QStringLiteral("a"))) << row.text;
    }
}

}  // namespace

namespace {

// Blanks around the dots: the words the window would take for a command
// are an assignment to the evaluator.
TEST(TreeRouteFields, BlanksAroundTheDots)
{
    RouteRun one;
    runText(QStringLiteral("s . a . b = 2;\nw = s.a.b + 1"), &one);
    ASSERT_EQ(one.result.status, Success) << one.result.errorMessage.toStdString();
    EXPECT_EQ(one.store.getVariable(QStringLiteral("w")).data.toDouble(), 3.0);
}

}  // namespace
