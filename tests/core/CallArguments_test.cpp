// The running call answers a reading of an argument's very text with its
// value; the words a command reads from its own line answer by contents.
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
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

// Texts held by reference are listed only when asked, in the order the
// arguments came, among texts appended by value; a held text still answers
// a reading of its very string.
TEST(CallArguments, HeldTextsListInOrder)
{
    const QString first = QStringLiteral("x + 1");
    const QString third = QStringLiteral("y");
    const QString empty;
    CallArguments call;
    call.appendHeld(doubleResult(1.0), first);
    call.append(doubleResult(2.0), QStringLiteral("2"));
    call.appendHeld(doubleResult(3.0), third);
    call.appendHeld(doubleResult(4.0), empty);
    ASSERT_EQ(call.size(), 4);
    EXPECT_EQ(call.texts(), (QList<QString>{first, QStringLiteral("2"), third, QStringLiteral("argument 4")}));
    const CallArguments::Scope scope(&call);
    EXPECT_EQ(number(CallArguments::runningValue(third)), 3);
    EXPECT_EQ(number(CallArguments::runningValue(first)), 1);
    EXPECT_EQ(CallArguments::runningValue(QString::fromLatin1("y")), nullptr);
}

TEST(CallArguments, HeldTextsAnswerBeforeListed)
{
    const QString text = QStringLiteral("k");
    CallArguments call;
    call.appendHeld(doubleResult(5.0), text);
    const CallArguments::Scope scope(&call);
    EXPECT_EQ(number(CallArguments::runningValue(text)), 5);
    EXPECT_EQ(call.text(0), text);
}

}  // namespace
