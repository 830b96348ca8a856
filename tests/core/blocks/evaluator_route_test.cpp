// The text evaluator's route through the block runner: what a list and a
// for loop given whole answer, how an error names its statement and pass at
// every depth, and each block shape given whole as the window runs it.
#include "../evaluator/EvaluatorTestSupport.h"
#include "BlockShapeTable.h"

#include "core/CompiledLoopRunner.h"

#include <QRegularExpression>

namespace {

TEST_F(EvaluatorFixture, ALoopAnswersItsLastPassUnlessItIsSuppressed)
{
    const EvaluationResult shown = run(QStringLiteral("a = 1; for i = 1:2, b = i * 10; end"));
    ASSERT_EQ(shown.status, 0) << shown.errorMessage.toStdString();
    EXPECT_EQ(shown.variableName, QStringLiteral("b"));
    EXPECT_DOUBLE_EQ(shown.value.toDouble(), 20);
    const EvaluationResult quiet = run(QStringLiteral("a = 1; for i = 1:2, b = i * 10; end;"));
    ASSERT_EQ(quiet.status, 0) << quiet.errorMessage.toStdString();
    EXPECT_TRUE(quiet.variableName.isEmpty());
    EXPECT_FALSE(quiet.value.isValid());
}

TEST_F(EvaluatorFixture, NestedLoopErrorsNameEveryStatementAndPass)
{
    const EvaluationResult r = run(QStringLiteral("s = 0; for i = 1:3\nfor j = 1:2\nq = missing_x;\nend\nend"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errorMessage, QStringLiteral("Error in statement 2: Error in for-loop iteration 1: Error in statement 1: "
                                             "Error in for-loop iteration 1: Error in statement 1: "
                                             "Undefined function or variable 'missing_x'"));
    EXPECT_DOUBLE_EQ(store.getVariable("i").value.toDouble(), 1);
}

TEST_F(EvaluatorFixture, ALaterPassNamesItsNumber)
{
    const EvaluationResult r = run(QStringLiteral("for k = 1:4\nif k == 3\nq = missing_y;\nend\nend"));
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.errorMessage.startsWith(QStringLiteral("Error in for-loop iteration 3: Error in statement 1: ")))
        << r.errorMessage.toStdString();
    EXPECT_DOUBLE_EQ(store.getVariable("k").value.toDouble(), 3);
}

} // namespace

namespace {

// A loop given whole runs every pass but its last compiled, as typed loops do.
TEST_F(EvaluatorFixture, ALoopGivenWholeRunsCompiled)
{
    for (const char* text : {"s = 0; for i = 1:1000, s = s + i; end", "s = 0;\nfor i = 1:1000\ns = s + i;\nend",
                             "for i = 1:1000, s = i; end"}) {
        const long long before = CompiledLoopRunner::compiledPassCount();
        const EvaluationResult r = run(QString::fromUtf8(text));
        ASSERT_EQ(r.status, 0) << text << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(CompiledLoopRunner::compiledPassCount() - before, 999)
            << text << ": " << CompiledLoopRunner::lastRefusal().toStdString();
    }
}

// A while loop given whole runs its passes compiled in the runner; one
// inside a for loop's body too.
TEST_F(EvaluatorFixture, AWhileLoopGivenWholeRunsCompiled)
{
    struct Case {
        const char* text;
        const char* name;
        double value;
        long long passes; // at least
    };
    // The for loop's first pass runs compiled whole; its last runs the
    // general way, its while loop compiled.
    for (const Case& c : {Case{"k = 0; s = 0; while k < 1000, k = k + 1; s = s + k; end", "s", 500500, 999},
                          Case{"k = 0;\nwhile k < 1000\n  k = k + 1;\nend", "k", 1000, 999},
                          Case{"t = 0; for i = 1:2\nk = 0;\nwhile k < 500\nk = k + 1; t = t + 1;\nend\nend", "t", 1000,
                               501}}) {
        const long long before = CompiledLoopRunner::compiledPassCount();
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        EXPECT_GE(CompiledLoopRunner::compiledPassCount() - before, c.passes)
            << c.text << ": " << CompiledLoopRunner::lastRefusal().toStdString();
        EXPECT_DOUBLE_EQ(store.getVariable(c.name).value.toDouble(), c.value) << c.text;
    }
}

// What a list given whole answers: a statement inside another block counts
// when it is shown; errors in such blocks are named by the list's statement.
TEST_F(EvaluatorFixture, BlocksInAListAnswerTheirShownStatements)
{
    const EvaluationResult shown = run(QStringLiteral("x = 3; if x > 2, y = x * 2, end"));
    ASSERT_EQ(shown.status, 0) << shown.errorMessage.toStdString();
    EXPECT_EQ(shown.variableName, QStringLiteral("y"));
    EXPECT_DOUBLE_EQ(shown.value.toDouble(), 6);
    const EvaluationResult inner = run(QStringLiteral("a = 1;\nswitch a\ncase 1\n  b = 2;\n  c = nothing_here;\nend"));
    EXPECT_EQ(inner.status, 1);
    EXPECT_EQ(inner.errorMessage, QStringLiteral("Error in statement 2: Undefined function or variable 'nothing_here'"));
    const EvaluationResult alone = run(QStringLiteral("try\n  q = nothing_here;\ncatch err\nend"));
    ASSERT_EQ(alone.status, 0) << alone.errorMessage.toStdString();
    EXPECT_EQ(run(QStringLiteral("err.message")).value.toString(),
              QStringLiteral("Undefined function or variable 'nothing_here'"));
}

} // namespace

namespace {

// Each block shape given whole to the text evaluator and run through the
// runner a statement at a time, as the window runs a typed block: the same
// workspace, and the evaluator's error the window's, named by its
// statements and passes.
class GivenWholeToTheEvaluator : public ::testing::TestWithParam<std::tuple<blocktest::Shape, bool>> {
protected:
    void TearDown() override { CompiledLoopRunner::setEnabled(true); }
};

// "Error in statement 2: Error in for-loop iteration 1: m" is m.
QString withoutNaming(QString message)
{
    static const QRegularExpression naming(
        QStringLiteral("^(Error in statement \\d+: |Error in for-loop iteration \\d+: )"));
    for (QString before; before != message;) {
        before = message;
        message.remove(naming);
    }
    return message;
}

::testing::AssertionResult sameValue(const EvaluationResult& a, const EvaluationResult& b)
{
    if (a.status != b.status || a.valueType != b.valueType)
        return ::testing::AssertionFailure() << "status/type " << a.status << "/" << a.valueType << " vs " << b.status
                                             << "/" << b.valueType;
    NVRMatrixDouble ma;
    NVRMatrixDouble mb;
    if (a.toMatrix(&ma, true) && b.toMatrix(&mb, true))
        return matrixNear(ma, mb, 0.0);
    if (a.value.metaType().id() == QMetaType::QVariantMap)
        return a.value.toMap() == b.value.toMap() ? ::testing::AssertionSuccess()
                                                  : ::testing::AssertionFailure() << "structs differ";
    return a.value.toString() == b.value.toString()
               ? ::testing::AssertionSuccess()
               : ::testing::AssertionFailure() << a.value.toString().toStdString() << " vs "
                                               << b.value.toString().toStdString();
}

TEST_P(GivenWholeToTheEvaluator, LeavesTheWindowsWorkspaceAndError)
{
    const blocktest::Shape& shape = std::get<0>(GetParam());
    CompiledLoopRunner::setEnabled(std::get<1>(GetParam()));
    const QString text = QString::fromUtf8(shape.text);
    QList<TypedBlock> blocks;
    QString error;
    ASSERT_TRUE(TypedBlockParser::parse(text, &blocks, &error)) << error.toStdString();
    blocktest::RecordingRoute window;
    BlockRunner runner(window);
    const BlockRunner::Flow flow = runner.runList(blocks);

    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    const EvaluationResult whole = ev.evaluate(text);
    EXPECT_EQ(whole.status != Success, flow == BlockRunner::Flow::Failed) << whole.errorMessage.toStdString();
    if (flow == BlockRunner::Flow::Failed) {
        ASSERT_FALSE(window.errors.isEmpty());
        EXPECT_NE(whole.errorMessage, window.errors.first()) << "a list names the statement that failed";
        EXPECT_EQ(withoutNaming(whole.errorMessage), window.errors.first()) << whole.errorMessage.toStdString();
    }
    EXPECT_EQ(store.variables().keys(), window.store()->variables().keys());
    for (const QString& name : store.variables().keys())
        EXPECT_TRUE(sameValue(ev.evaluate(name), window.evaluate(name))) << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(EvaluatorRoute, GivenWholeToTheEvaluator,
                         ::testing::Combine(::testing::ValuesIn(blocktest::shapes()), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<blocktest::Shape, bool>>& info) {
                             return std::string(std::get<0>(info.param).name)
                                    + (std::get<1>(info.param) ? "_Compiled" : "_General");
                         });

} // namespace
