/*
 * Drives the text evaluator with source lines and checks two things: the EvaluationResult that
 * comes back and what the workspace store holds afterwards. Statement lists, for loops, multiple
 * outputs, struct fields and typed assignment go through it in turn. Within a test the lines share
 * one store, so later lines build on the variables left by earlier ones and their order matters.
 * Error cases compare the full message as well as the status, so a change of wording in the
 * evaluator shows up here.
 */
#include "EvaluatorTestSupport.h"

#include <QTimer>

namespace {

TEST_F(EvaluatorFixture, StatementListsReturnTheLastShownResult)
{
    const EvaluationResult r = run(QStringLiteral("a = 1; b = a + 1"));
    ASSERT_EQ(r.status, 0);
    EXPECT_EQ(r.variableName, QStringLiteral("b"));
    EXPECT_DOUBLE_EQ(r.value.toDouble(), 2);
    // A trailing separator adds no empty last statement: the result still belongs to b.
    EXPECT_EQ(run(QStringLiteral("a = 1; b = 2;")).variableName, QStringLiteral("b"));
    EXPECT_EQ(run(QStringLiteral("a = 1, b = 5")).value.toDouble(), 5);
    // A semicolon splits statements only outside brackets and quotes. The one in x starts a second
    // matrix row, so x(1, 2) is 2, and the one in 'a;b' stays part of the text.
    given({"x = [1, 2; 3, 4]; y = x(1, 2)", "s = 'a;b'; t = 1"});
    EXPECT_DOUBLE_EQ(store.getVariable("y").value.toDouble(), 2);
    EXPECT_EQ(store.getVariable("s").data.toString(), QStringLiteral("a;b"));
    // Three dots join the next line to this one, so y is 1 + 2 = 3 rather than a broken first
    // statement.
    given({"y = 1 + ...\n2"});
    EXPECT_DOUBLE_EQ(store.getVariable("y").value.toDouble(), 3);
}

TEST_F(EvaluatorFixture, FailingStatementStopsTheList)
{
    // Statements take effect one by one and nothing is rolled back: p is stored before statement 2
    // fails, and w is never reached. The number in the message counts from 1.
    const EvaluationResult r = run(QStringLiteral("p = 1; q = nothere; w = 3"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errorMessage, QStringLiteral("Error in statement 2: Undefined function or variable 'nothere'"));
    EXPECT_TRUE(store.hasVariable("p"));
    EXPECT_FALSE(store.hasVariable("w"));
}

TEST_F(EvaluatorFixture, ForLoops)
{
    struct Case {
        const char* text;
        const char* variable;
        double expected;
    };
    // In the first case the body doubles i, yet the loop still takes its next value from the
    // range: 2 + 4 + ... + 16 = 72. The step of -3 visits 10, 7, 4 and 1, which gives 22, and the
    // nested loops give (1 + 2) * (1 + 2 + 3) = 18. The header may end in a comma or a line break.
    const Case cases[] = {
        // A number ending one line and i or j starting the next are two statements.
        {"s = 0; for i = 1:8\ni = i * 2; s = s + i\nend", "s", 72},
        {"z = 2\nj = z(1)\nq = j + 1", "q", 3},
        {"s = 0; for i = 1:3, s = s + i, end", "s", 6},
        {"s = 0;\nfor i = 1:3\n  s = s + i;\nend", "s", 6},
        {"n = 4; s = 0; for k = 1:n, s = s + k^2; end", "s", 30},
        {"s = 0; for k = 10:-3:1, s = s + k; end", "s", 22},
        {"s = 0; for i = 1:2\nfor j = 1:3\ns = s + i * j;\nend\nend", "s", 18},
        {"s = 0; for v = [4 5 6], s = s + v; end", "s", 15},
        {"x = []; for i = 1:4, x(i) = i^2; end; t = x(4)", "t", 16},
        {"for K = 1:3, last = K; end", "last", 3},
    };
    // The cases share one workspace and run in order, which is why those that sum set s back to 0
    // first. The checks after this loop also rely on what the last cases leave behind.
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        EXPECT_DOUBLE_EQ(store.getVariable(QString::fromUtf8(c.variable)).data.toDouble(), c.expected) << c.text;
    }
    // The last case to loop over i is the one with 1:4.
    EXPECT_DOUBLE_EQ(store.getVariable("i").data.toDouble(), 4);  // stays with its last value
    // Keywords are lower case: FOR and END are no loop.
    EXPECT_NE(run(QStringLiteral("FOR K = 4:6, last = K; END")).status, 0);
    // Had the upper-case line run as a loop, last would now be 6.
    EXPECT_DOUBLE_EQ(store.getVariable("last").data.toDouble(), 3);
}

TEST_F(EvaluatorFixture, ForLoopOverAMatrixRunsByColumn)
{
    // Each pass binds col to a whole column: [1; 3] gives 1 * 10 + 3 = 13, then [2; 4] gives 24. A
    // loop over single elements would fail at col(2).
    given({"A = [1 2; 3 4]", "s = []"});
    given({"for col = A, s = [s, col(1) * 10 + col(2)]; end"});
    EXPECT_TRUE(matrixNear(store.getVariable("s").value.toMatrix(), rows({{13, 24}})));
    // An empty range is a success with no passes, and the loop variable is not created either.
    const EvaluationResult empty = run(QStringLiteral("for k = 1:0, zz = 1; end"));
    EXPECT_EQ(empty.status, 0);
    EXPECT_FALSE(store.hasVariable("k"));
    EXPECT_FALSE(store.hasVariable("zz"));
}

TEST_F(EvaluatorFixture, LoopErrorsNameIterationAndStatement)
{
    // The loop puts its iteration in front of the message from the statement list in its body. The
    // statement number counts within the body, so w is statement 2 there, after q.
    const EvaluationResult r = run(QStringLiteral("for i = 1:3\nq = i;\nw = missing_thing + i;\nend"));
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.errorMessage, QStringLiteral("Error in for-loop iteration 1: Error in statement 2: "
                                             "Undefined function or variable 'missing_thing'"));
}

TEST_F(EvaluatorFixture, InterruptStopsALongLoop)
{
    // The callback of a single-shot timer is delivered by the event loop of this thread, and the
    // test starts none itself. Events therefore have to be processed while the loops run, or the
    // request would not arrive. With 100000 * 100000 passes the loops cannot end in time by
    // themselves.
    QTimer::singleShot(50, [] { NVRExpressionEvaluator::requestInterrupt(); });
    const EvaluationResult r =
        run(QStringLiteral("s = 0; for i = 1:100000, for j = 1:100000, s = s + i; end, end"));
    EXPECT_EQ(r.status, 1);
    // Only the end of the message is compared, as the loops may put their iteration prefixes in
    // front.
    EXPECT_TRUE(r.errorMessage.endsWith(NVRExpressionEvaluator::interruptedMessage())) << r.errorMessage.toStdString();
    // The request is made on the class and not on one evaluator, so it is withdrawn before the
    // next evaluation, which must then work normally.
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_EQ(run(QStringLiteral("1 + 1")).value.toDouble(), 2);
}

TEST_F(EvaluatorFixture, MultipleOutputs)
{
    given({"A = [1 2 3; 4 5 6]"});
    const EvaluationResult r = run(QStringLiteral("[r, c] = size(A)"));
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    EXPECT_TRUE(r.isMultiOutput);
    EXPECT_EQ(r.outputNames, (QStringList{"r", "c"}));
    EXPECT_DOUBLE_EQ(store.getVariable("r").value.toMatrix()(0, 0), 2);
    EXPECT_DOUBLE_EQ(store.getVariable("c").value.toMatrix()(0, 0), 3);
    // The names on the left may be separated by a space as well as by a comma.
    given({"[m n] = size(zeros(4, 7))"});
    EXPECT_DOUBLE_EQ(store.getVariable("n").value.toMatrix()(0, 0), 7);
    // size gives as many outputs as asked, the last the product of the rest.
    given({"[a, b, c2] = size(A)"});
    EXPECT_DOUBLE_EQ(store.getVariable("c2").value.toMatrix()(0, 0), 1);
    // Asking for more outputs than the function gives is an error with its own status; max stops
    // at two, whereas size fills up a third with 1.
    const EvaluationResult tooMany = run(QStringLiteral("[a, b, c3] = max(A)"));
    EXPECT_EQ(tooMany.status, 4);
    EXPECT_EQ(tooMany.errorMessage, QStringLiteral("Function returned 2 outputs, but 3 were requested"));
    // V is not compared, since eigenvectors are fixed only up to a factor.
    const EvaluationResult eig = run(QStringLiteral("[V, D] = eig([2 0; 0 3])"));
    ASSERT_EQ(eig.status, 0);
    EXPECT_TRUE(matrixNear(store.getVariable("D").value.toMatrix(), rows({{2, 0}, {0, 3}})));
}

TEST_F(EvaluatorFixture, StructFields)
{
    // The struct is built as nested QVariantMaps and put straight into the store, so reading
    // fields is tested without relying on field assignment.
    QVariantMap inner;
    inner.insert("b", 42.0);
    QVariantMap outer;
    outer.insert("a", inner);
    outer.insert("name", QStringLiteral("n1"));
    outer.insert("m", QVariant::fromValue(NVRMatrixDouble(2, 2, 1.0)));
    store.setVariable("s", StructType, outer, QString());
    EXPECT_DOUBLE_EQ(run(QStringLiteral("s.a.b")).value.toDouble(), 42);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("s . a . b")).value.toDouble(), 42);
    EXPECT_EQ(run(QStringLiteral("s.name")).valueType, 2);
    EXPECT_EQ(run(QStringLiteral("s.m")).valueType, 3);
    EXPECT_EQ(run(QStringLiteral("s.a")).valueType, 6);
    // A missing field of a known struct has a status of its own and a message with the full path.
    // An unknown variable in front of the dot is reported as an expression that cannot be parsed.
    const EvaluationResult missing = run(QStringLiteral("s.c"));
    EXPECT_EQ(missing.status, 3);
    EXPECT_EQ(missing.errorMessage, QStringLiteral("结构体字段不存在: s.c"));
    const EvaluationResult noVar = run(QStringLiteral("t.a"));
    EXPECT_EQ(noVar.status, 1);
    EXPECT_EQ(noVar.errorMessage, QStringLiteral("Cannot parse expression: t.a"));
}

TEST_F(EvaluatorFixture, FieldAssignmentMakesAndUpdatesStructs)
{
    // The first line creates s, and s.c.d creates the struct c on the way. In s.a = s.a + 1 the
    // right side reads the old value, so a becomes 2. Adding e to c later must leave d in place.
    given({"s.a = 1", "s.b = 'hi'", "s.c.d = [1 2 3]", "s.a = s.a + 1", "s.c.e = 2 - 3i"});
    const WorkspaceVariable s = store.getVariable("s");
    ASSERT_EQ(s.type, StructType);
    const QVariantMap fields = s.data.toMap();
    // QVariantMap keeps its keys sorted, so this order is not the order of assignment.
    EXPECT_EQ(fields.keys(), QStringList({"a", "b", "c"}));
    EXPECT_DOUBLE_EQ(run(QStringLiteral("s.a")).value.toDouble(), 2);
    EXPECT_EQ(run(QStringLiteral("s.b")).value.toString(), QStringLiteral("hi"));
    EXPECT_EQ(run(QStringLiteral("s.c.d")).valueType, MatrixType);
    EXPECT_EQ(run(QStringLiteral("s.c")).valueType, StructType);
    EXPECT_EQ(run(QStringLiteral("s.c.e")).valueType, ComplexType);
    // The result names the variable, so it prints and stores under it.
    const EvaluationResult r = run(QStringLiteral("t.x = 5"));
    ASSERT_EQ(r.status, Success);
    EXPECT_EQ(r.variableName, QStringLiteral("t"));
    EXPECT_EQ(r.valueType, StructType);
}

TEST_F(EvaluatorFixture, FieldAssignmentRefusesValuesThatAreNoStruct)
{
    given({"x = 5", "s.a = 1", "h = @(t) t + 1"});
    struct Case {
        const char* text;
        const char* message;
    };
    // The message names the part of the path that is no struct: x itself in the first case, s.a in
    // the second. An error on the right side comes through without a prefix.
    const Case cases[] = {
        {"x.a = 1", "无法给 x 的字段 a 赋值: x 不是结构体"},
        {"s.a.b = 2", "无法给 s.a 的字段 b 赋值: s.a 不是结构体"},
        {"h.a = 1", "无法给 h 的字段 a 赋值: h 不是结构体"},
        {"s.b = nothere", "Undefined function or variable 'nothere'"},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        EXPECT_NE(r.status, Success) << c.text;
        EXPECT_EQ(r.errorMessage.toStdString(), std::string(c.message)) << c.text;
    }
    // A refused assignment changes nothing: x keeps its number, and the failed s.b leaves no empty
    // field b.
    EXPECT_DOUBLE_EQ(store.getVariable("x").value.toDouble(), 5);
    EXPECT_EQ(store.getVariable("s").data.toMap().keys(), QStringList({"a"}));
    const EvaluationResult missing = run(QStringLiteral("s.c"));
    EXPECT_EQ(missing.status, MissingField);
    EXPECT_EQ(missing.errorMessage, QStringLiteral("结构体字段不存在: s.c"));
}

TEST_F(EvaluatorFixture, AssignmentStoresTypedValues)
{
    given({"d = 2.5", "m = [1 2]", "z = 2 - 3i", "q = d * 2"});
    EXPECT_EQ(store.getVariable("d").type, 0);
    EXPECT_EQ(store.getVariable("m").type, 3);
    EXPECT_EQ(store.getVariable("z").type, 5);
    EXPECT_DOUBLE_EQ(store.getVariable("q").value.toDouble(), 5);
    // The first equals sign assigns and the double one compares; the outcome is stored as the
    // number 1.
    const EvaluationResult r = run(QStringLiteral("e2 = d == 2.5"));
    ASSERT_EQ(r.status, 0);
    EXPECT_DOUBLE_EQ(store.getVariable("e2").data.toDouble(), 1);
}

TEST_F(EvaluatorFixture, WorksWithoutWorkspace)
{
    // Without a store an assignment still returns its value, but nothing is kept, so reading x in
    // the next call fails.
    NVRExpressionEvaluator bare;
    EXPECT_DOUBLE_EQ(bare.evaluate(QStringLiteral("x = 2 + 3")).value.toDouble(), 5);
    EXPECT_EQ(bare.evaluate(QStringLiteral("x")).status, 1);
}

}  // namespace

// The separator that ends a single statement is not part of it.
TEST_F(EvaluatorFixture, LoneStatementDropsItsSeparator)
{
    struct Case {
        const char* text;
        const char* variable;
        double expected;
    };
    const Case cases[] = {
        {"x = 5;", "x", 5},
        {"w = [1 2];", "w", 1},
        {"q = 2 * 3,", "q", 6},
        {"m = [4 5; 6 7]; ", "m", 4},
    };
    for (const Case& c : cases) {
        const EvaluationResult r = run(QString::fromUtf8(c.text));
        ASSERT_EQ(r.status, 0) << c.text << ": " << r.errorMessage.toStdString();
        const WorkspaceVariable v = store.getVariable(QString::fromUtf8(c.variable));
        // The table mixes numbers and matrices, so a matrix is represented by its top left
        // element, such as 4 for m.
        const double first = v.value.isMatrix() ? v.value.toMatrix()(0, 0) : v.value.toDouble();
        EXPECT_DOUBLE_EQ(first, c.expected) << c.text;
    }
    // Only the last semicolon is dropped; the quoted one survives.
    const EvaluationResult text = run(QStringLiteral("s = 'a;b';"));
    ASSERT_EQ(text.status, 0);
    EXPECT_EQ(store.getVariable("s").data.toString(), QStringLiteral("a;b"));
}
