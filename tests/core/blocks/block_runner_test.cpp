// The block runner over a route of the test's own: every statement through
// the evaluator, errors kept in a transcript. Each block shape runs with the
// compiled loops on and off and must leave the same workspace and flow.
#include "BlockShapeTable.h"

#include "core/CompiledLoopRunner.h"
#include "core/ScalarTruth.h"

#include <gtest/gtest.h>

namespace {

using blocktest::RecordingRoute;
using blocktest::Shape;

class BlockShapes : public ::testing::TestWithParam<std::tuple<Shape, bool>> {
protected:
    // The switch is static and outlives the test, so it is put back here, where it also happens
    // after an ASSERT has left the body early.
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
    // Values are read back on failed runs too: FailedStatementEndsLoop expects s and i to be 1,
    // the state of the pass that failed.
    for (const auto& [name, value] : shape.scalars)
        EXPECT_EQ(route.scalar(name), value) << name;
    if (shape.error) {
        ASSERT_FALSE(route.errors.isEmpty());
        // Only the first error is compared; later ones are ignored.
        EXPECT_EQ(route.errors.first(), QString::fromUtf8(shape.error));
    } else if (shape.flow != BlockRunner::Flow::Failed) {
        // A row that neither fails nor names an error must show none, which also proves that
        // errors taken by a try stay out of the list.
        EXPECT_TRUE(route.errors.isEmpty()) << route.errors.join(u'|').toStdString();
    }
}

// Combine pairs every shape with both settings, so IfNoBranch runs as IfNoBranch_General and
// IfNoBranch_Compiled.
INSTANTIATE_TEST_SUITE_P(BlockRunner, BlockShapes, ::testing::Combine(::testing::ValuesIn(blocktest::shapes()), ::testing::Bool()),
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
    // Evaluating the same name directly gives the bare message, so the match shows that the try
    // added no statement or pass naming to it.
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
    // One entry only: the enclosing if must not note its own line on top of the statement's.
    ASSERT_EQ(route.failedLines.size(), 1u);
    EXPECT_EQ(route.failedLines.front(), 4);
    EXPECT_EQ(route.scalar("b"), 2);
}

// NaN is neither true nor false, so the condition must fail with a message instead of skipping the
// branch quietly.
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
