// The text evaluator speaks the same language as every other route:
// comments, handles as values, deletion, discarded outputs, names.
#include "EvaluatorTestSupport.h"

#include "core/FunctionHandle.h"

namespace {

// Feeds statements to the evaluator and checks both the answer and what remains in the store
// afterwards. Several tests depend on that second half: a failed statement must leave variables as
// they were, and a call or subexpression must not add any. Within a test, statements share one
// store, so later lines see earlier assignments.
TEST_F(EvaluatorFixture, CommentsEndAtTheLine)
{
    // The line break after the three dots is part of the statement, so z takes 1 + 2 from both
    // lines.
    given({"x = 5 % note", "y = 'a % b' % the quoted percent stays", "z = 1 + ...\n2 % continued"});
    EXPECT_DOUBLE_EQ(store.getVariable("x").value.toDouble(), 5);
    EXPECT_EQ(store.getVariable("y").data.toString(), QStringLiteral("a % b"));
    EXPECT_DOUBLE_EQ(store.getVariable("z").value.toDouble(), 3);
    // Two statements in one text: each comment ends at its line, not at the quoted percent.
    given({"a = 1 % c\nb = 'x%y' % d"});
    EXPECT_DOUBLE_EQ(store.getVariable("a").value.toDouble(), 1);
    EXPECT_EQ(store.getVariable("b").data.toString(), QStringLiteral("x%y"));
}

TEST_F(EvaluatorFixture, HandlesAreValues)
{
    // g is assigned from the variable f, so calling g(4) shows that a handle survives being copied
    // to another name.
    given({"f = @(t) t.^2", "g = f", "h = @(a, b) a*b + 1", "s = @sin", "k = @() 7"});
    EXPECT_EQ(functionHandleText(store.getVariable("f").data), QStringLiteral("@(t) t.^2"));
    EXPECT_DOUBLE_EQ(run(QStringLiteral("f(3)")).value.toDouble(), 9);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("g(4)")).value.toDouble(), 16);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("h(2, 3)")).value.toDouble(), 7);
    EXPECT_DOUBLE_EQ(run(QStringLiteral("y = f(2) + 1")).value.toDouble(), 5);
    EXPECT_NEAR(run(QStringLiteral("s(0.5)")).value.toDouble(), 0.479425538604203, 1e-15); // numpy.sin(0.5)
    EXPECT_DOUBLE_EQ(run(QStringLiteral("k()")).value.toDouble(), 7);
    EXPECT_TRUE(matrixNear(matrixOf(run(QStringLiteral("f([1 2 3])"))), rows({{1, 4, 9}})));
    // A call leaves the workspace as it was: no parameter remains.
    EXPECT_FALSE(store.hasVariable("t"));
    EXPECT_FALSE(store.hasVariable("a"));
    // h declares two parameters, so a third argument is an error and is not dropped.
    EXPECT_EQ(run(QStringLiteral("h(1, 2, 3)")).status, ArgumentError);
}

TEST_F(EvaluatorFixture, EmptyRightSideDeletes)
{
    struct Case {
        const char* setup;
        const char* statement;
        NVRMatrixDouble left;
    };
    // Deleting by a single index works in column order and leaves a row. [1 2; 3 4] is stored as 1
    // 3 2 4, so removing elements 1 and 4 leaves 3 2, and removing those above 2 leaves 1 2.
    const Case cases[] = {
        {"v = 1:5", "v(2:3) = []", NVRMatrixDouble({{1, 4, 5}})},
        {"v = [1; 2; 3]", "v(1) = []", NVRMatrixDouble({{2}, {3}})},
        {"A = [1 2; 3 4; 5 6]", "A(2, :) = []", NVRMatrixDouble({{1, 2}, {5, 6}})},
        {"A = [1 2 3; 4 5 6]", "A(:, [1 3]) = []", NVRMatrixDouble({{2}, {5}})},
        {"A = [1 2; 3 4]", "A([1 4]) = []", NVRMatrixDouble({{3, 2}})},
        {"A = [1 2; 3 4]", "A(A > 2) = []", NVRMatrixDouble({{1, 2}})},
    };
    for (const Case& c : cases) {
        // Cases reuse the names v and A, so each setup overwrites what the previous deletion left.
        given({c.setup});
        const EvaluationResult r = run(QString::fromUtf8(c.statement));
        ASSERT_EQ(r.status, 0) << c.statement << ": " << r.errorMessage.toStdString();
        // The result names the variable it changed, which lets one check serve both v and A.
        EXPECT_TRUE(matrixNear(store.getVariable(r.variableName).value.toMatrix(), c.left)) << c.statement;
    }
    given({"A = [1 2; 3 4]"});
    // Taking one element out of a 2 by 2 matrix by row and column would leave no rectangle. Index
    // 7 lies beyond its four elements.
    EXPECT_EQ(run(QStringLiteral("A(1, 1) = []")).status, ArgumentError);
    EXPECT_EQ(run(QStringLiteral("A(7) = []")).status, ArgumentError);
    EXPECT_EQ(run(QStringLiteral("nothere(1) = []")).errorMessage,
              QStringLiteral("Undefined function or variable 'nothere'"));
}

TEST_F(EvaluatorFixture, TildeDiscardsAnOutput)
{
    given({"A = ones(2, 3)"});
    // size gives 2 and 3 here. The first is dropped, so c must be 3, and the output names list c
    // alone.
    const EvaluationResult r = run(QStringLiteral("[~, c] = size(A)"));
    ASSERT_EQ(r.status, 0) << r.errorMessage.toStdString();
    EXPECT_EQ(r.outputNames, QStringList{QStringLiteral("c")});
    EXPECT_DOUBLE_EQ(store.getVariable("c").value.toDouble(), 3);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("~")));
}

TEST_F(EvaluatorFixture, UnknownNamesAreNamedAsTyped)
{
    EXPECT_EQ(run(QStringLiteral("A(5,5)")).errorMessage, QStringLiteral("Undefined function or variable 'A'"));
    EXPECT_EQ(run(QStringLiteral("z = undefined_thing * 2")).errorMessage,
              QStringLiteral("Undefined function or variable 'undefined_thing'"));
    // The right side fails before anything is stored, so z must not come into being.
    EXPECT_FALSE(store.hasVariable("z"));
}

TEST_F(EvaluatorFixture, NonAsciiOutsideQuotesIsAnErrorNotAHang)
{
    // The bad character stands in turn at the start, after an equals sign, after an operator, in a
    // condition and inside brackets, so each of these places must report it.
    const char* texts[] = {"\xE4\xB8\xAD", "x = \xC3\x91", "a = 1 + \xC3\xA9", "if \xC3\xA9, end", "b = [1 \xC3\xA9]"};
    for (const char* t : texts) {
        const EvaluationResult r = run(QString::fromUtf8(t));
        EXPECT_NE(r.status, 0) << t;
        EXPECT_TRUE(r.errorMessage.startsWith(QStringLiteral("Invalid character"))) << t << ": "
                                                                                    << r.errorMessage.toStdString();
    }
    // Inside quotes such characters are ordinary text and must come back unchanged.
    given({"s = '\xE4\xB8\xAD\xE6\x96\x87'"});
    EXPECT_EQ(store.getVariable("s").data.toString(), QString::fromUtf8("\xE4\xB8\xAD\xE6\x96\x87"));
}

TEST_F(EvaluatorFixture, NumbersIntoTextAreRangeChecked)
{
    given({"s = 'abc'"});
    // Too large, negative and fractional codes are each refused, and the text must still read abc
    // after all three. Code 66 is B, so the valid assignment turns it into aBc.
    const EvaluationResult big = run(QStringLiteral("s(2) = 1e10"));
    EXPECT_EQ(big.status, ArgumentError);
    EXPECT_TRUE(big.errorMessage.contains(QStringLiteral("character codes"))) << big.errorMessage.toStdString();
    EXPECT_EQ(run(QStringLiteral("s(2) = -1")).status, ArgumentError);
    EXPECT_EQ(run(QStringLiteral("s(2) = 66.5")).status, ArgumentError);
    EXPECT_EQ(store.getVariable("s").data.toString(), QStringLiteral("abc"));
    given({"s(2) = 66"});
    EXPECT_EQ(store.getVariable("s").data.toString(), QStringLiteral("aBc"));
}

TEST_F(EvaluatorFixture, SubExpressionsNeverWriteAns)
{
    // Each statement names its target, so inner results such as sin(2) must not appear as ans.
    given({"x = 1:5", "y = sin(2) + 1", "w = (1:3)'"});
    EXPECT_FALSE(store.hasVariable("ans"));
}

TEST_F(EvaluatorFixture, AnUnknownNameIsUndefined)
{
    EXPECT_EQ(run(QStringLiteral("nosuchthing(1)")).errorMessage,
              QStringLiteral("Undefined function or variable 'nosuchthing'"));
}

} // namespace
