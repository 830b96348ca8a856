#include "EvaluatorTestSupport.h"

#include "core/FunctionHandle.h"


namespace {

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
        {"@(x) (x+1)^2", {"x"}, "(x+1)^2"},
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
    QObject::connect(&store, &WorkspaceStore::variableOverwritten, [&] { ++overwritten; });
    QObject::connect(&store, &WorkspaceStore::variableChanged, [&] { ++changed; });
    QObject::connect(&store, &WorkspaceStore::variableAdded, [&] { ++added; });
    const QStringList before = store.getVariableNames();
    FunctionHandle f(&ev, QStringLiteral("@(x) x^2 + k"));
    double y = 0;
    QString error;
    ASSERT_TRUE(f.evaluateScalar({2.0}, &y, &error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(y, 7);
    FunctionHandle g(&ev, QStringLiteral("@(u) tmp = u * 2"));
    ASSERT_TRUE(g.evaluateScalar({4.0}, &y, &error)) << error.toStdString();
    EXPECT_DOUBLE_EQ(y, 8);
    EXPECT_EQ(store.getVariableNames(), before);
    EXPECT_DOUBLE_EQ(store.getVariable("x").value.toDouble(), 7);
    EXPECT_EQ(store.getVariable("x").type, 0);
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
    ASSERT_TRUE(one.evaluateVector({1, 2, 3}, &out, &error)) << error.toStdString();
    EXPECT_EQ(out, (QList<double>{1, 2, 3}));
    FunctionHandle dup(&ev, QStringLiteral("@(x,x) x"));
    ASSERT_TRUE(dup.evaluateScalar({1, 2}, &y, &error));
    EXPECT_DOUBLE_EQ(y, 2);
    EXPECT_FALSE(store.hasVariable("x"));
    FunctionHandle square(&ev, QStringLiteral("@(x) [x 1; 1 x]"));
    EXPECT_FALSE(square.evaluateScalar({1}, &y, &error));
    EXPECT_EQ(error, QStringLiteral("函数返回值无法转换为标量: @(x) [x 1; 1 x]"));
    EXPECT_FALSE(square.evaluateVector({1}, &out, &error));
    EXPECT_EQ(error, QStringLiteral("函数返回值无法转换为向量: @(x) [x 1; 1 x]"));
    FunctionHandle broken(&ev, QStringLiteral("@(x) x + nothere"));
    EXPECT_FALSE(broken.evaluateScalar({1}, &y, &error));
    EXPECT_EQ(error, QStringLiteral("Undefined function or variable 'nothere'"));
    EXPECT_FALSE(store.hasVariable("x"));
    FunctionHandle orphan(nullptr, QStringLiteral("@(x) x"));
    EXPECT_FALSE(orphan.evaluateScalar({1}, &y, &error));
    EXPECT_EQ(error, QStringLiteral("表达式求值器不可用"));
    NVRExpressionEvaluator bare;
    FunctionHandle noStore(&bare, QStringLiteral("@(x) x"));
    EXPECT_FALSE(noStore.evaluateScalar({1}, &y, &error));
    EXPECT_EQ(error, QStringLiteral("工作空间不可用"));
}

}  // namespace
