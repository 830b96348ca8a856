/*
 * Checks function handles from text to value: how the text splits into parameters and body, how a
 * call binds its values, and which workspace values a handle keeps from the moment it is made. The
 * parsing test needs only the parser. The others share the fixture's evaluator `ev` and its
 * `store`, so given() must set a name before a handle that reads it is made or called. After a
 * call they look at the store again, because a binding must not outlast the call.
 */
#include "EvaluatorTestSupport.h"

#include "core/FunctionHandle.h"
#include "core/HandleCapture.h"


namespace {

// Text with no parameter list, or with an empty one, gets the single parameter x, so `@() 5` gives
// x and `5`. Blank entries drop out: `@(a,,b)` gives a and b. An unclosed list is no list: `@(x`
// loses only its `@` and leaves the body `(x`.
TEST(FunctionHandleParse, SplitsParametersAndBody)
{
    struct Case {
        const char* text;
        QStringList params;
        const char* body;
    };
    const Case cases[] = {
        {"@(x,y) x+y", {"x", "y"}, "x+y"},  {"@( a , b ) a-b", {"a", "b"}, "a-b"},
        {"@(a,,b) a-b", {"a", "b"}, "a-b"}, {"@x+1", {"x"}, "x+1"},
        {"x.^2", {"x"}, "x.^2"},            {"@() 5", {"x"}, "5"},
        {"@(x) (x+1)^2", {"x"}, "(x+1)^2"}, {"@ (t) t*2", {"t"}, "t*2"},
        {"@(s) strrep(s, ')', '(')", {"s"}, "strrep(s, ')', '(')"},
        {"@(~, y) y", {"~", "y"}, "y"},     {"@sin", {"x"}, "sin"},
        {"@(x", {"x"}, "(x"},
    };
    for (const Case& c : cases) {
        const ParsedFunctionHandle p = parseFunctionHandle(QString::fromUtf8(c.text));
        EXPECT_EQ(p.parameters, c.params) << c.text;
        EXPECT_EQ(p.body, QString::fromUtf8(c.body)) << c.text;
    }
}

TEST_F(EvaluatorFixture, HandleCallLeavesWorkspaceExactlyAsBefore)
{
    given({"x = 7", "k = 3"});
    int overwritten = 0;
    int changed = 0;
    int added = 0;
    // Connected after given(), so the signals of the setup itself are not counted.
    QObject::connect(&store, &WorkspaceStore::variableOverwritten, [&] { ++overwritten; });
    QObject::connect(&store, &WorkspaceStore::variableChanged, [&] { ++changed; });
    QObject::connect(&store, &WorkspaceStore::variableAdded, [&] { ++added; });
    const QStringList before = store.getVariableNames();
    // The parameter hides the workspace's x while k is still read from it: 2^2 + 3 = 7, where x =
    // 7 would give 52.
    FunctionHandle f(&ev, QStringLiteral("@(x) x^2 + k"));
    double y = 0;
    QString error;
    ASSERT_TRUE(f.evaluateScalar({2.0}, &y, &error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(y, 7);
    // An assignment as body yields the assigned value, 4 * 2 = 8, and must leave no tmp behind.
    FunctionHandle g(&ev, QStringLiteral("@(u) tmp = u * 2"));
    ASSERT_TRUE(g.evaluateScalar({4.0}, &y, &error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(y, 8);
    EXPECT_EQ(store.getVariableNames(), before);
    EXPECT_DOUBLE_EQ(store.getVariable("x").value.toDouble(), 7);
    EXPECT_EQ(store.getVariable("x").type, 0);
    // The checks above would miss a value written and then put back; the signal counts are there
    // to catch it.
    EXPECT_EQ(overwritten, 0);
    EXPECT_EQ(changed, 0);
    EXPECT_EQ(added, 0);
}

TEST_F(EvaluatorFixture, HandleBindingRules)
{
    double y = 0;
    QString error;
    FunctionHandle two(&ev, QStringLiteral("@(x,y) x+y"));
    EXPECT_FALSE(two.evaluateScalar({1, 2, 3}, &y, &error));
    EXPECT_EQ(error, QStringLiteral("函数变量数量与提供的值不匹配: @(x,y) x+y"));
    FunctionHandle one(&ev, QStringLiteral("@(v) v"));
    QList<double> out;
    // With one parameter the whole list binds to it as a vector, so three values are no mismatch
    // here.
    ASSERT_TRUE(one.evaluateVector({1, 2, 3}, &out, &error)) << error.toStdString();
    EXPECT_EQ(out, (QList<double>{1, 2, 3}));
    // Both entries count towards the number of values, and the later one wins: x is 2.
    FunctionHandle dup(&ev, QStringLiteral("@(x,x) x"));
    ASSERT_TRUE(dup.evaluateScalar({1, 2}, &y, &error));
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_FALSE(store.hasVariable("x"));
    // A 2x2 result is neither a scalar nor a vector, so both calls refuse it, each with its own
    // message.
    FunctionHandle square(&ev, QStringLiteral("@(x) [x 1; 1 x]"));
    EXPECT_FALSE(square.evaluateScalar({1}, &y, &error));
    EXPECT_EQ(error, QStringLiteral("函数返回值无法转换为标量: @(x) [x 1; 1 x]"));
    EXPECT_FALSE(square.evaluateVector({1}, &out, &error));
    EXPECT_EQ(error, QStringLiteral("函数返回值无法转换为向量: @(x) [x 1; 1 x]"));
    FunctionHandle broken(&ev, QStringLiteral("@(x) x + nothere"));
    EXPECT_FALSE(broken.evaluateScalar({1}, &y, &error));
    EXPECT_EQ(error, QStringLiteral("Undefined function or variable 'nothere'"));
    // The binding is removed after a failed evaluation too.
    EXPECT_FALSE(store.hasVariable("x"));
    FunctionHandle orphan(nullptr, QStringLiteral("@(x) x"));
    EXPECT_FALSE(orphan.evaluateScalar({1}, &y, &error));
    EXPECT_EQ(error, QStringLiteral("表达式求值器不可用"));
    // An evaluator that was given no workspace is reported apart from a null one.
    NVRExpressionEvaluator bare;
    FunctionHandle noStore(&bare, QStringLiteral("@(x) x"));
    EXPECT_FALSE(noStore.evaluateScalar({1}, &y, &error));
    EXPECT_EQ(error, QStringLiteral("工作空间不可用"));
}

// A handle made by the evaluator writes the values its body names in place
// (its text stays as typed) and keeps those it cannot write beside it.
TEST_F(EvaluatorFixture, MadeHandleCapturesTheValuesItsBodyNames)
{
    struct Case {
        const char* made;
        const char* code;
        // Number of values held beside the code. An indexed name such as `v(x)` and the struct s
        // count here; parameters and undefined names do not.
        int kept;
    };
    // The quote in t must be doubled again when written out, and n must keep its sign, since 1 /
    // -0 and 1 / 0 differ.
    given({"a = 2", "v = [1 2 3]", "s.k = 4", "t = 'it''s'", "b = true", "n = -0"});
    const Case cases[] = {
        {"@(x) a*x", "@(x) (2)*x", 0},
        {"@(x) x + v", "@(x) x + ([1 2 3])", 0},
        {"@(x) v(x) + a", "@(x) v(x) + (2)", 1},
        {"@(x) s.k * x", "@(x) s.k * x", 1},
        {"@(x) [t x]", "@(x) [('it''s') x]", 0},
        {"@(x) b & x", "@(x) (true) & x", 0},
        {"@(x) 1 / n", "@(x) 1 / (-0)", 0},
        {"@(a) a + 1", "@(a) a + 1", 0},
        {"@(x) @(a) a + x", "@(x) @(a) a + x", 0},
        {"@(x) sin(x) + nothere", "@(x) sin(x) + nothere", 0},
        {"@(x) x.a + 'a'", "@(x) x.a + 'a'", 0},
        // An inner handle's parameter binds inside that handle only.
        {"@(x) a + feval(@(a) a, x)", "@(x) (2) + feval(@(a) a, x)", 0},
        // In brackets a blank parts elements: `v (1)` is v, then (1).
        {"@(x) [v (1)]", "@(x) [([1 2 3]) (1)]", 0},
        {"@(x) v (1) + x", "@(x) v (1) + x", 1},
    };
    for (const Case& c : cases) {
        const QVariant h = HandleCapture::make(QString::fromUtf8(c.made), &store);
        EXPECT_EQ(functionHandleText(h), QString::fromUtf8(c.made));
        EXPECT_EQ(functionHandleCode(h), QString::fromUtf8(c.code)) << c.made;
        EXPECT_EQ(h.value<FunctionHandleValue>().captured.size(), c.kept) << c.made;
    }
}

TEST_F(EvaluatorFixture, CapturedValuesOutliveChangesAndClear)
{
    given({"a = 2", "v = [10 20 30]", "f = @(x) a*x + v(x)", "a = 3", "v = []"});
    store.removeVariable(QStringLiteral("a"));
    // Uses the values from when f was made: 2*2 + 20 = 24, although a is gone and v is empty by
    // now.
    EXPECT_EQ(run(QStringLiteral("f(2)")).value.toDouble(), 24.0);
    EXPECT_FALSE(store.hasVariable("a"));
    EXPECT_TRUE(store.getVariable("v").data.value<NVRMatrixDouble>().isEmpty());
    // Each call of make binds its own n while the inner handle is made, so the sum is (10 + 5) +
    // (1 + 7) = 23.
    given({"make = @(n) @(x) x + n", "add5 = make(5)", "add7 = make(7)"});
    EXPECT_EQ(run(QStringLiteral("add5(10) + add7(1)")).value.toDouble(), 23.0);
    EXPECT_FALSE(store.hasVariable("n"));
}

}  // namespace
