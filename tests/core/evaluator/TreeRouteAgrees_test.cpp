// The tree route answers as the plan route does. Generated from every
// statement the test suite types that runs on the evaluator alone: each is
// run with the tree route on and off, and must give the same status and
// message, the same value and the same variables. One case per test source.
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
