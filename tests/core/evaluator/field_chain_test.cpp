// Chains of fields and indices: s.c.d(2), sol.y(:, end), s.f(3) for a
// handle in a field, and assignment into an element of a field.
#include "EvaluatorTestSupport.h"

#include "core/StructFields.h"

#include <QVariantMap>

namespace {

class FieldChainRead : public EvaluatorFixture {
protected:
    void SetUp() override
    {
        // The handle uses the elementwise power, so it takes a whole vector as well as a single
        // number.
        given({"s.c.d = [4 5 6]", "sol.y = [1 2 3; 4 5 6]", "s.a = [1 2 3]", "s.f = @(t) t.^2", "s.t = 'hello'"});
    }
};

TEST_F(FieldChainRead, ScalarsAndParts)
{
    struct Case {
        const char* text;
        NVRMatrixDouble expected;
    };
    // Inside the parentheses, end refers to the field being indexed: sol.y is 2x3, so (end, end -
    // 1) is element (2, 2), which is 5. A logical mask picks in column order and yields a column,
    // here 5 and then 6. In the bracketed case the space separates two chains.
    const Case cases[] = {
        {"s.c.d(2)", rows({{5}})},
        {"s.c.d(end)", rows({{6}})},
        {"s.c.d([3 1])", rows({{6, 4}})},
        {"sol.y(:, end)", rows({{3}, {6}})},
        {"sol.y(2, :)", rows({{4, 5, 6}})},
        {"sol.y(end, end - 1)", rows({{5}})},
        {"sol.y(sol.y > 4)", rows({{5}, {6}})},
        {"s.c.d(2) + s.a(3)", rows({{8}})},
        {"numel(s.a)", rows({{3}})},
        {"numel(sol.y(:, 1))", rows({{2}})},
        {"s.f(3)", rows({{9}})},
        {"s.f(s.a)", rows({{1, 4, 9}})},
        {"[s.a(1) s.c.d(3)]", rows({{1, 6}})},
        {"sum(s.c.d(2:3))", rows({{11}})},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        // A result may be a plain number or a matrix; a number is wrapped as 1x1 so that both
        // compare the same way.
        NVRMatrixDouble got;
        if (r.value.userType() == nvrMatrixDoubleTypeId())
            got = matrixOf(r);
        else
            got = NVRMatrixDouble(1, 1, r.value.toDouble());
        EXPECT_TRUE(matrixNear(got, c.expected)) << c.text;
    }
    const EvaluationResult text = run(QStringLiteral("s.t(2:3)"));
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(text.value.toString(), QStringLiteral("el"));
}

TEST_F(FieldChainRead, Errors)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // The path in a missing-field message stops at the missing name and leaves out the index. A
    // chain may go on after an index, but the element s.a(1) is a number and has no field b.
    const Case cases[] = {
        {"s.zz(1)", "结构体字段不存在: s.zz"},
        {"s.c.e(1)", "结构体字段不存在: s.c.e"},
        {"s.c.d(4)", "索引超出矩阵范围 - 矩阵大小: 1x3, 线性索引: 4"},
        {"s.c.d(0)", "索引 0 无效：数组索引必须是正整数或逻辑值"},
        {"s.a(1).b", "无法读取 s.a(1) 的字段 b: s.a(1) 不是结构体"},
        {"nothere.a(1)", "Undefined function or variable 'nothere'"},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        EXPECT_NE(r.status, 0) << c.text;
        EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
    }
}

class FieldChainAssign : public EvaluatorFixture {
protected:
    // Reads the stored data directly, without the evaluator, by following the dotted path through
    // nested maps. Numbers come back as 1x1 matrices. A path that does not exist ends in an
    // invalid QVariant and so reads as a 1x1 zero.
    NVRMatrixDouble field(const char* name, const char* path)
    {
        QVariant v = store.getVariable(QString::fromUtf8(name)).data;
        for (const QString& part : QString::fromUtf8(path).split(u'.'))
            v = v.toMap().value(part);
        if (v.userType() == nvrMatrixDoubleTypeId())
            return v.value<NVRMatrixDouble>();
        return NVRMatrixDouble(1, 1, v.toDouble());
    }
};

TEST_F(FieldChainAssign, WritesAnElementOfAField)
{
    given({"s.a = [1 2 3]", "s.b = 7", "s.a(2) = 5"});
    EXPECT_TRUE(matrixNear(field("s", "a"), rows({{1, 5, 3}})));
    EXPECT_TRUE(matrixNear(field("s", "b"), rows({{7}}))); // the other fields stay
    // On the left side end is the current length 3, so the 9 is appended as element 4. Assigning
    // [] then removes the first element: [1 5 3 9] becomes [5 3 9].
    given({"s.a(end + 1) = 9", "s.a(1) = []"});
    EXPECT_TRUE(matrixNear(field("s", "a"), rows({{5, 3, 9}})));
    // The mask reads the same field that is written; it matches 5 and 9 and leaves 3.
    given({"s.a(s.a > 4) = 0"});
    EXPECT_TRUE(matrixNear(field("s", "a"), rows({{0, 3, 0}})));
}

TEST_F(FieldChainAssign, MakesMissingFieldsAndStructs)
{
    // Neither s nor t exists yet. The structs on the path are created, and the new field grows to
    // fit the index, filled with zeros; a single index of 3 makes a 1x3 row.
    given({"s.b.e(2, 2) = 1", "t.x(3) = 4"});
    EXPECT_TRUE(matrixNear(field("s", "b.e"), rows({{0, 0}, {0, 1}})));
    EXPECT_TRUE(matrixNear(field("t", "x"), rows({{0, 0, 4}})));
    given({"sol.y = [1 2 3; 4 5 6]", "sol.y(:, end) = [7; 8]"});
    EXPECT_TRUE(matrixNear(field("sol", "y"), rows({{1, 2, 7}, {4, 5, 8}})));
}

TEST_F(FieldChainAssign, ResultIsTheWholeStruct)
{
    given({"s.a = [1 2 3]"});
    // The result carries the updated struct under the name s, not the assigned 5.
    const EvaluationResult r = run(QStringLiteral("s.a(2) = 5"));
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    EXPECT_EQ(r.variableName, QStringLiteral("s"));
    EXPECT_TRUE(StructFields::isStruct(r.value));
}

TEST_F(FieldChainAssign, Refusals)
{
    given({"x = 5", "s.a = [1 2 3]"});
    struct Case {
        const char* text;
        const char* message;
    };
    // An index is accepted only at the end of the path when assigning, so s.a(2).b is refused. The
    // last case selects two elements but supplies three.
    const Case cases[] = {
        {"x.a(1) = 2", "无法给 x 的字段 a 赋值: x 不是结构体"},
        {"s.a(2).b = 1", "无法给 s.a(2).b 赋值: 只能给字段的元素赋值"},
        {"s.a(5, 5, 5) = 1", "二维索引需要正好2个参数"},
        {"s.a(1:2) = [1 2 3]", "赋值维度不匹配: 左侧2个元素，右侧3个元素"},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        EXPECT_NE(r.status, 0) << c.text;
        EXPECT_EQ(r.errorMessage, QString::fromUtf8(c.message)) << c.text;
    }
    EXPECT_TRUE(matrixNear(field("s", "a"), rows({{1, 2, 3}}))); // unchanged by a refusal
}

} // namespace
