// The tree route answers as the plan route does. Generated from every
// statement the test suite types that runs on the evaluator alone: each is
// run with the tree route on and off, and must give the same status and
// message, the same value and the same variables (what only the tree route
// runs, it runs both times). One case per test source.
#include "../syntax/StatementHarvest.h"
#include "SteadyStatements.h"

#include "core/NVRExpressionEvaluator.h"
#include "core/SyntaxEvaluator.h"
#include "core/SyntaxReader.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using syntaxtest::HarvestedFile;

struct RouteRun {
    EvaluationResult result;
    WorkspaceStore store;
};

class RouteSwitch {
public:
    explicit RouteSwitch(bool on) { SyntaxEvaluator::setEnabled(on); }
    ~RouteSwitch() { SyntaxEvaluator::setEnabled(true); }
};

void runText(const QString& text, bool tree, RouteRun* run)
{
    const RouteSwitch route(tree);
    NVRExpressionEvaluator ev(&run->store);
    run->result = ev.evaluate(text);
}

// How the two routes differ on one text, or an empty string.
QString difference(const QString& text)
{
    RouteRun byTree;
    RouteRun byPlan;
    runText(text, true, &byTree);
    runText(text, false, &byPlan);
    const QString where = QStringLiteral("«%1»: ").arg(text);
    // `end` in the arguments of a function (t(end) with t the built-in) is
    // an error on both; the plan route words it as a block word out of
    // place, the tree route as a name with no value.
    const bool endOutsideIndex =
        byPlan.result.errorMessage.endsWith(QLatin1String("'end' without a matching block."))
        && byTree.result.errorMessage == NVRExpressionEvaluator::undefinedMessage(QStringLiteral("end"));
    if (endOutsideIndex && byTree.result.status == byPlan.result.status)
        return QString();
    if (byTree.result.status != byPlan.result.status || byTree.result.errorMessage != byPlan.result.errorMessage)
        return where + QStringLiteral("tree %1 «%2», plan %3 «%4»")
                           .arg(byTree.result.status)
                           .arg(byTree.result.errorMessage)
                           .arg(byPlan.result.status)
                           .arg(byPlan.result.errorMessage);
    if (!steadytest::sameValue(byTree.result.value, byPlan.result.value))
        return where + QStringLiteral("tree «%1», plan «%2»")
                           .arg(byTree.result.value.toString(), byPlan.result.value.toString());
    if (byTree.store.getVariableNames() != byPlan.store.getVariableNames())
        return where + QStringLiteral("other variables");
    for (const QString& name : byTree.store.getVariableNames()) {
        if (!steadytest::sameValue(byTree.store.getVariable(name).data, byPlan.store.getVariable(name).data))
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

TEST_P(TreeRouteAgrees, WithThePlanRoute)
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
// The plan route no longer has these (the switch leaves them on the tree);
// the rows agreed with it when it had, and keep their answers.
class TreeRouteChains : public ::testing::TestWithParam<const char*> {};

TEST_P(TreeRouteChains, AgreeAndRunOnTheTree)
{
    const QString text = QString::fromUtf8(GetParam());
    EXPECT_EQ(difference(text), QString());
    RouteRun one;
    const qint64 before = SyntaxEvaluator::runs();
    runText(text, true, &one);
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
            runText(h.text, true, &one);
        }
    EXPECT_GT(texts, 300);
    EXPECT_GT(SyntaxEvaluator::runs() - before, texts / 2);
}

}  // namespace

namespace {

// What the plan route answered for these, the tree route answers.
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
        runText(QString::fromUtf8(row.text), true, &one);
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
    runText(QStringLiteral("s . a . b = 2;\nw = s.a.b + 1"), true, &one);
    ASSERT_EQ(one.result.status, Success) << one.result.errorMessage.toStdString();
    EXPECT_EQ(one.store.getVariable(QStringLiteral("w")).data.toDouble(), 3.0);
}

}  // namespace
