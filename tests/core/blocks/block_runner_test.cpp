// The block runner over a route of the test's own: every statement through
// the evaluator, errors kept in a transcript. Each block shape runs with the
// compiled loops on and off and must leave the same workspace and flow.
#include "core/BlockRoute.h"
#include "core/BlockRunner.h"
#include "core/CompiledLoopRunner.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ScalarTruth.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <vector>

namespace {

class RecordingRoute : public BlockRoute
{
public:
    RecordingRoute() : m_ev(&m_store) {}

    bool runStatement(const TypedStatement& s) override
    {
        const EvaluationResult r = m_ev.evaluate(s.text);
        if (r.status == Success)
            return true;
        showError(r.errorMessage);
        return false;
    }
    EvaluationResult evaluate(const QString& text) override { return m_ev.evaluate(text); }
    void showError(const QString& message) override
    {
        if (m_catching)
            m_caught = message;
        else
            errors << message;
    }
    bool interrupted() override
    {
        EvaluationResult r;
        if (!m_ev.checkInterrupt(&r))
            return false;
        showError(r.errorMessage);
        return true;
    }
    void noteFailedLine(int line, const QString&) override { failedLines.push_back(line); }
    void beginCatching() override
    {
        m_catching = true;
        m_caught.clear();
    }
    bool endCatching(QString* message) override
    {
        m_catching = false;
        *message = m_caught;
        return !m_caught.isEmpty();
    }
    void bindCaught(const QString& variable, const QString& message) override
    {
        caughtAs = variable;
        caughtMessage = message;
    }
    NVRExpressionEvaluator* evaluator() const override { return &m_ev; }
    WorkspaceStore* store() const override { return &m_store; }

    double scalar(const char* name) const
    {
        double x = qQNaN();
        m_ev.evaluate(QString::fromUtf8(name)).toDouble(&x);
        return x;
    }

    QStringList errors;
    std::vector<int> failedLines;
    QString caughtAs;
    QString caughtMessage;

private:
    mutable WorkspaceStore m_store;
    mutable NVRExpressionEvaluator m_ev;
    bool m_catching = false;
    QString m_caught;
};

struct Shape {
    const char* name;
    const char* text;
    BlockRunner::Flow flow;
    std::vector<std::pair<const char*, double>> scalars;
    const char* error; // the first error shown, or null
};

const Shape kShapes[] = {
    {"IfElseifElse", "x = 1;\nif x > 2\n y = 1;\nelseif x > 0\n y = 2;\nelse\n y = 3;\nend",
     BlockRunner::Flow::Next, {{"y", 2}}, nullptr},
    {"IfElseTaken", "x = -1;\nif x > 2\n y = 1;\nelseif x > 0\n y = 2;\nelse\n y = 3;\nend",
     BlockRunner::Flow::Next, {{"y", 3}}, nullptr},
    {"IfNoBranch", "y = 5;\nif 0\n y = 1;\nend", BlockRunner::Flow::Next, {{"y", 5}}, nullptr},
    {"While", "k = 0; s = 0;\nwhile k < 5\n k = k + 1;\n s = s + k;\nend", BlockRunner::Flow::Next,
     {{"k", 5}, {"s", 15}}, nullptr},
    {"ForRange", "s = 0;\nfor i = 1:4\n s = s + i;\nend", BlockRunner::Flow::Next, {{"s", 10}, {"i", 4}}, nullptr},
    {"ForStepDown", "s = 0;\nfor i = 10:-3:1\n s = s + i;\nend", BlockRunner::Flow::Next, {{"s", 22}, {"i", 1}},
     nullptr},
    {"ForEmptyRange", "s = 7;\nfor i = 3:1\n s = 0;\nend", BlockRunner::Flow::Next, {{"s", 7}}, nullptr},
    {"ForMatrixColumns", "s = 0;\nfor c = [1 2; 3 4]\n s = s + c(1) * c(2);\nend", BlockRunner::Flow::Next,
     {{"s", 11}}, nullptr},
    {"ForRowOfValues", "s = 0;\nfor v = [2 5 9]\n s = s * 10 + v;\nend", BlockRunner::Flow::Next, {{"s", 259}},
     nullptr},
    {"ForText", "n = 0;\nfor ch = 'abc'\n n = n + 1;\nend", BlockRunner::Flow::Next, {{"n", 3}}, nullptr},
    {"SwitchNumber", "v = 3;\nswitch v\ncase 1\n r = 10;\ncase {2, 3}\n r = 20;\notherwise\n r = 30;\nend",
     BlockRunner::Flow::Next, {{"r", 20}}, nullptr},
    {"SwitchOtherwise", "v = 7;\nswitch v\ncase 1\n r = 10;\notherwise\n r = 30;\nend", BlockRunner::Flow::Next,
     {{"r", 30}}, nullptr},
    {"SwitchText", "t = 'bb';\nswitch t\ncase 'a'\n r = 1;\ncase 'bb'\n r = 2;\nend", BlockRunner::Flow::Next,
     {{"r", 2}}, nullptr},
    {"TryCatch", "r = 0;\ntry\n q = noSuchName + 1;\n r = 5;\ncatch e\n r = 1;\nend", BlockRunner::Flow::Next,
     {{"r", 1}}, nullptr},
    {"TryWithoutError", "r = 0;\ntry\n r = 5;\ncatch e\n r = 1;\nend", BlockRunner::Flow::Next, {{"r", 5}},
     nullptr},
    {"BreakContinue",
     "s = 0;\nfor i = 1:10\n if i == 3\n  continue;\n end\n if i > 5\n  break;\n end\n s = s + i;\nend",
     BlockRunner::Flow::Next, {{"s", 12}, {"i", 6}}, nullptr},
    {"WhileBreak", "k = 0;\nwhile 1\n k = k + 1;\n if k >= 4\n  break;\n end\nend", BlockRunner::Flow::Next,
     {{"k", 4}}, nullptr},
    {"ReturnEndsList", "r = 1;\nif 1\n return;\nend\nr = 2;", BlockRunner::Flow::Return, {{"r", 1}}, nullptr},
    {"ReturnInLoop", "s = 0;\nfor i = 1:5\n s = s + i;\n if i == 2\n  return;\n end\nend\ns = 100;",
     BlockRunner::Flow::Return, {{"s", 3}}, nullptr},
    {"NestedForWhile", "s = 0;\nfor i = 1:3\n j = 0;\n while j < i\n  j = j + 1;\n  s = s + j;\n end\nend",
     BlockRunner::Flow::Next, {{"s", 10}}, nullptr},
    {"NestedBreakLeavesInner", "s = 0;\nfor i = 1:3\n for j = 1:3\n  if j == 2\n   break;\n  end\n  s = s + 10 * i + j;\n end\nend",
     BlockRunner::Flow::Next, {{"s", 63}}, nullptr},
    {"BreakOutsideLoop", "r = 1;\nbreak\nr = 2;", BlockRunner::Flow::Failed, {{"r", 1}},
     "'break' can only be used inside a for or while loop"},
    {"FailedStatementEndsLoop", "s = 0;\nfor i = 1:3\n s = s + i;\n q = noSuchName;\nend", BlockRunner::Flow::Failed,
     {{"s", 1}, {"i", 1}}, nullptr},
};

class BlockShapes : public ::testing::TestWithParam<std::tuple<Shape, bool>> {
protected:
    void TearDown() override { CompiledLoopRunner::setEnabled(true); }
};

TEST_P(BlockShapes, LeavesItsWorkspaceAndFlow)
{
    const Shape& shape = std::get<0>(GetParam());
    CompiledLoopRunner::setEnabled(std::get<1>(GetParam()));
    QList<TypedBlock> blocks;
    QString error;
    ASSERT_TRUE(TypedBlockParser::parse(QString::fromUtf8(shape.text), &blocks, &error)) << error.toStdString();
    RecordingRoute route;
    BlockRunner runner(route);
    EXPECT_EQ(runner.runList(blocks), shape.flow);
    for (const auto& [name, value] : shape.scalars)
        EXPECT_EQ(route.scalar(name), value) << name;
    if (shape.error) {
        ASSERT_FALSE(route.errors.isEmpty());
        EXPECT_EQ(route.errors.first(), QString::fromUtf8(shape.error));
    } else if (shape.flow != BlockRunner::Flow::Failed) {
        EXPECT_TRUE(route.errors.isEmpty()) << route.errors.join(u'|').toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(BlockRunner, BlockShapes, ::testing::Combine(::testing::ValuesIn(kShapes), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<Shape, bool>>& info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_Compiled" : "_General");
                         });

TEST(BlockRunner, TryBindsTheCaughtErrorThroughTheRoute)
{
    QList<TypedBlock> blocks;
    QString error;
    ASSERT_TRUE(TypedBlockParser::parse(QStringLiteral("try\n q = noSuchName;\ncatch err\n r = 1;\nend"), &blocks,
                                        &error));
    RecordingRoute route;
    BlockRunner runner(route);
    EXPECT_EQ(runner.runList(blocks), BlockRunner::Flow::Next);
    EXPECT_EQ(route.caughtAs, QStringLiteral("err"));
    EXPECT_FALSE(route.caughtMessage.isEmpty());
    EXPECT_TRUE(route.errors.isEmpty());
    EXPECT_EQ(route.caughtMessage, route.evaluate(QStringLiteral("noSuchName")).errorMessage);
}

TEST(BlockRunner, FailuresNoteTheirLine)
{
    QList<TypedBlock> blocks;
    QString error;
    ASSERT_TRUE(TypedBlockParser::parse(QStringLiteral("a = 1;\nif 1\n b = 2;\n c = noSuchName;\nend"), &blocks,
                                        &error));
    RecordingRoute route;
    BlockRunner runner(route);
    EXPECT_EQ(runner.runList(blocks), BlockRunner::Flow::Failed);
    ASSERT_EQ(route.failedLines.size(), 1u);
    EXPECT_EQ(route.failedLines.front(), 4);
    EXPECT_EQ(route.scalar("b"), 2);
}

TEST(BlockRunner, RefusesANaNCondition)
{
    QList<TypedBlock> blocks;
    QString error;
    ASSERT_TRUE(TypedBlockParser::parse(QStringLiteral("if NaN\n r = 1;\nend"), &blocks, &error));
    RecordingRoute route;
    BlockRunner runner(route);
    EXPECT_EQ(runner.runList(blocks), BlockRunner::Flow::Failed);
    ASSERT_EQ(route.errors.size(), 1);
    EXPECT_EQ(route.errors.first(), ScalarTruth::nanMessage());
}

} // namespace
