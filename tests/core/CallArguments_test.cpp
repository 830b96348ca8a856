// The running call answers a reading of an argument's very text with its
// value; the words a command reads from its own line answer by contents.
#include "core/CallArguments.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <gtest/gtest.h>

namespace {

double number(const EvaluationResult* r)
{
    double x = -1;
    if (r)
        r->toDouble(&x);
    return x;
}

TEST(CallArguments, TextsAnswerByIdentityOnly)
{
    WorkspaceStore ws;
    NVRExpressionEvaluator ev(&ws);
    CallArguments call;
    EvaluationResult failure;
    const QList<QString> texts{QStringLiteral("1 + 1"), QStringLiteral("5")};
    ASSERT_TRUE(call.evaluate(ev, texts, &failure));
    const CallArguments::Scope scope(&call);
    EXPECT_EQ(number(CallArguments::runningValue(call.text(0))), 2);
    // Equal contents in another string are a callee's own text.
    EXPECT_EQ(CallArguments::runningValue(QString::fromLatin1("1 + 1")), nullptr);
}

TEST(CallArguments, WordsAnswerByContentsInPositionOrder)
{
    WorkspaceStore ws;
    NVRExpressionEvaluator ev(&ws);
    ASSERT_EQ(ev.evaluate(QStringLiteral("a = 7;")).status, Success);
    CallArguments call;
    EvaluationResult failure;
    ASSERT_TRUE(call.evaluate(ev, {QStringLiteral("a"), QStringLiteral("a + 1")}, &failure));
    const CallArguments words = call.asWords({QStringLiteral("a"), QStringLiteral("a+1")});
    const CallArguments::Scope scope(&words);
    EXPECT_EQ(number(CallArguments::runningValue(QStringLiteral(" a "))), 7);
    EXPECT_EQ(number(CallArguments::runningValue(QStringLiteral("a+1"))), 8);
    EXPECT_EQ(CallArguments::runningValue(QStringLiteral("b")), nullptr);
    // An evaluator of another store reads the word as the call's value.
    WorkspaceStore scratch;
    NVRExpressionEvaluator other(&scratch);
    const EvaluationResult read = other.evaluate(QStringLiteral("a+1"));
    EXPECT_EQ(number(&read), 8);
}

TEST(CallArguments, NoWordsOutsideTheScope)
{
    WorkspaceStore ws;
    NVRExpressionEvaluator ev(&ws);
    CallArguments call;
    EvaluationResult failure;
    ASSERT_TRUE(call.evaluate(ev, {QStringLiteral("3")}, &failure));
    {
        const CallArguments words = call.asWords({QStringLiteral("q")});
        const CallArguments::Scope scope(&words);
        EXPECT_NE(CallArguments::runningValue(QStringLiteral("q")), nullptr);
    }
    EXPECT_EQ(CallArguments::runningValue(QStringLiteral("q")), nullptr);
}

}  // namespace
