// The text evaluator's route through the block runner: what a list and a
// for loop given whole answer, and how an error names its statement and
// pass at every depth.
#include "../evaluator/EvaluatorTestSupport.h"

#include "core/CompiledLoopRunner.h"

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

} // namespace
