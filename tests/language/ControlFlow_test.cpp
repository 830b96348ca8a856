/*
 * Runs short programs of a matrix language and reads back what a run leaves: its value, its error
 * text and the variables in the store. The tests cover loops and conditions, where a condition
 * ends and its body begins, how results are written to the workspace, and how built-in functions
 * and stored handles are reached. A Session keeps its store from one run to the next, so a later
 * run in the same test sees earlier variables. A run that fails leaves the store as it was.
 */
#include "LanguageTestHelpers.h"

#include "core/NVRExpressionEvaluator.h"

#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>
#include <ostream>

using langtest::Session;

namespace {

TEST(ControlFlow, ForOverRangeSums)
{
    Session s;
    ASSERT_TRUE(s.run(QStringLiteral("s = 0; for i = 1:100, s = s + i; end"))) << s.error.toStdString();
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("s")), 5050.0);
    // The loop variable outlives the loop and keeps its last value.
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("i")), 100.0);
    // A loop has no value: nothing stale comes back as the result.
    EXPECT_FALSE(s.value.isValid());
}

TEST(ControlFlow, MultiLineBlocksAndComments)
{
    Session s;
    // The line breaks matter: the one after "running sum" ends the % comment. The loop takes 1, 3,
    // 5, 7 and 9, which makes 25, so the first branch wins although the second condition holds as
    // well.
    const QString program = QStringLiteral(
        "total = 0 % running sum\n"
        "for k = 1:2:9\n"
        "    total = total + k;\n"
        "end\n"
        "if total > 20\n"
        "    big = 1\n"
        "elseif total > 10\n"
        "    big = 2\n"
        "else\n"
        "    big = 3\n"
        "end\n");
    ASSERT_TRUE(s.run(program)) << s.error.toStdString();
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("total")), 25.0);
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("big")), 1.0);
}

TEST(ControlFlow, WhileAndElseifChain)
{
    Session s;
    ASSERT_TRUE(s.run(QStringLiteral("n = 0; while n < 7\n n = n + 2;\nend"))) << s.error.toStdString();
    // n goes 2, 4, 6, 8: at 6 the condition still holds, so one more pass runs and takes it beyond
    // 7.
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("n")), 8.0);

    ASSERT_TRUE(s.run(QStringLiteral("x = 5; if x < 0, r = -1; elseif x == 5, r = 5; elseif x > 0, r = 1; else, r = 0; end")))
        << s.error.toStdString();
    // x = 5 also satisfies the later x > 0, but only the first true branch runs.
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("r")), 5.0);
}

TEST(ControlFlow, ForVariants)
{
    Session s;
    // A single number is a one-column value: one pass.
    ASSERT_TRUE(s.run(QStringLiteral("c = 0; for k = 3, c = c + k; end")));
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("c")), 3.0);
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("k")), 3.0);
    ASSERT_TRUE(s.run(QStringLiteral("c = 0; big = 1e9; for once = big, c = c + 1; end")));
    // The value of the number is not a count of passes: 1e9 still gives one.
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("c")), 1.0);
    // Over a matrix the loop takes its columns.
    ASSERT_TRUE(s.run(QStringLiteral("c = 0; for v = [1, 2; 3, 4], c = c + v(1) * v(2); end")));
    // The columns are (1, 3) and (2, 4), so the sum is 3 + 8 = 11.
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("c")), 1 * 3 + 2 * 4);
    ASSERT_TRUE(s.run(QStringLiteral("c = 0; for v = [5, 6, 7], c = c + v; end")));
    // A row has one number per column, so v is 5, then 6, then 7.
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("c")), 18.0);
    // No iterations leave the variable unassigned.
    ASSERT_TRUE(s.run(QStringLiteral("for q = 5:1, z = 1; end; w = 2")));
    EXPECT_FALSE(s.store.hasVariable(QStringLiteral("q")));
    EXPECT_FALSE(s.store.hasVariable(QStringLiteral("z")));
    // The loop variable may be changed in the body without changing the passes.
    ASSERT_TRUE(s.run(QStringLiteral("p = 0; for m = 1:3, m = 10; p = p + 1; end")));
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("p")), 3.0);
}

TEST(ControlFlow, ConditionTruth)
{
    Session s;
    // An array is true only if each element is non-zero: both comparisons hold here, while the 0
    // in [1, 0] makes that one false.
    ASSERT_TRUE(s.run(QStringLiteral("if [1, 2] > 0, a = 1; else, a = 0; end")));
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("a")), 1.0);
    ASSERT_TRUE(s.run(QStringLiteral("if [1, 0], a = 1; else, a = 0; end")));
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("a")), 0.0);
    // An empty array counts as false.
    ASSERT_TRUE(s.run(QStringLiteral("if [], a = 1; else, a = 0; end")));
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("a")), 0.0);
    // A complex condition counts as false, even with both parts non-zero.
    ASSERT_TRUE(s.run(QStringLiteral("if 2 + 3*i, a = 1; else, a = 0; end")));
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("a")), 0.0);
}

TEST(ControlFlow, WhileRunsUntilItsConditionEnds)
{
    Session s;
    // The number of passes is high on purpose: no smaller limit on passes may cut the loop short.
    ASSERT_TRUE(s.run(QStringLiteral("n = 0; while n < 25000, n = n + 1; end")));
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("n")), 25000.0);
}

TEST(ControlFlow, InterruptStopsLoop)
{
    Session s;
    // The flag is set through static functions and before the run, so no second thread is needed;
    // the run must not reset it on entry. It is cleared before the checks, because it would
    // otherwise stop the runs of later tests too.
    NVRExpressionEvaluator::requestInterrupt();
    const bool ok = s.run(QStringLiteral("s = 0; for i = 1:1000000, s = s + i; end"));
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_FALSE(ok);
    EXPECT_EQ(s.error, NVRExpressionEvaluator::interruptedMessage());
    // Even the s = 0 from before the loop is not written back after an interrupt.
    EXPECT_FALSE(s.store.hasVariable(QStringLiteral("s")));
}

// A body may follow its condition without a separator when it starts with a
// token no expression continues with; it then means what it means after a
// separator. A body starting with '+', '-', '(' or ':' is read as more of the
// condition, so it needs a separator.
struct BodyCase {
    const char* body;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BodyCase. Failures then show the program text and not the bytes of the struct; a null body
// prints as empty.
inline void PrintTo(const BodyCase& c, std::ostream* os) { *os << (c.body ? c.body : ""); }

class BodyRightAfterCondition : public ::testing::TestWithParam<BodyCase> {};

// Runs the body three ways: straight after "if 1 ", after "if 1; ", and with no if around it. The
// bare run sets the standard for both values, and the joined run must also leave the same variable
// names.
TEST_P(BodyRightAfterCondition, MeansWhatItMeansAfterASeparator)
{
    const QString body = QString::fromUtf8(GetParam().body);
    // Each statement here ends with a semicolon, so whatever the body is, it starts as a new
    // statement.
    const QString setup = QStringLiteral("x = [2, 3, 4]; A = [1, 2; 3, 4]; ");
    Session joined;
    ASSERT_TRUE(joined.run(setup + QStringLiteral("if 1 ") + body + QStringLiteral("\nend")))
        << joined.error.toStdString();
    Session separated;
    ASSERT_TRUE(separated.run(setup + QStringLiteral("if 1; ") + body + QStringLiteral("; end")))
        << separated.error.toStdString();
    Session alone;
    ASSERT_TRUE(alone.run(setup + body)) << alone.error.toStdString();
    EXPECT_TRUE(langtest::sameValue(joined.value, alone.value));
    EXPECT_TRUE(langtest::sameValue(separated.value, alone.value));
    EXPECT_EQ(joined.store.getVariableNames(), alone.store.getVariableNames());
}

// The rows cover operator precedence, ranges, indexing, assignments and nested blocks. Quotes are
// the delicate case: in "if 1 'abc'" the quote after the blank opens a string, while in "[1, 2]' *
// 2" the one after the bracket transposes.
INSTANTIATE_TEST_SUITE_P(
    Rows, BodyRightAfterCondition,
    ::testing::Values(
        BodyCase{"2 * 3 + 4 * 5"}, BodyCase{"2 + 3 * 4"}, BodyCase{"2 ^ 3 * 2"}, BodyCase{"2 - 3 - 4"},
        BodyCase{"8 / 2 / 2"}, BodyCase{"8 \\ 2 .* 3"}, BodyCase{"1 + 2 < 4"}, BodyCase{"1 < 2 + 3 == 1"},
        BodyCase{"~0 + 1"}, BodyCase{"~1 == 0"}, BodyCase{"~x(1) * 2"}, BodyCase{"1 && 0 || 1"},
        BodyCase{"0 || 1 && 0"}, BodyCase{"1 < 2 && 3 > 4 || 5 == 5"}, BodyCase{"1:3"},
        BodyCase{"1:2:7"}, BodyCase{"2 + 1:3 * 2"}, BodyCase{"x(2):-1:1"}, BodyCase{"[1, 2]' * 2"},
        BodyCase{"x(2) ^ 2 + 1"}, BodyCase{"x .^ 2 - 1"}, BodyCase{"A(2, :) .* 2"}, BodyCase{"A'"},
        BodyCase{"'abc'"}, BodyCase{"3"}, BodyCase{"y = 5"}, BodyCase{"y = 5; z = -y"},
        BodyCase{"A(1, 2) + x(3)"}, BodyCase{"for k = 1:3 y = k; end"}, BodyCase{"if 0 y = 1; else y = 2; end"},
        BodyCase{"while 0 y = 1; end"}),
    nvrtest::namedBy(&BodyCase::body));

TEST(ControlFlow, OperatorAfterConditionContinuesTheCondition)
{
    Session s;
    // "x -1" is one condition (x - 1 = 0), not x followed by the body -1.
    ASSERT_TRUE(s.run(QStringLiteral("x = 1; r = 0; if x -1 r = 1; end"))) << s.error.toStdString();
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("r")), 0.0);
    // Read as x(2) the condition is 5 and true. Were x the whole condition, the 0 in [0, 5] would
    // make it false and r would stay 0.
    ASSERT_TRUE(s.run(QStringLiteral("x = [0, 5]; r = 0; if x (2) r = 1; end"))) << s.error.toStdString();
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("r")), 1.0);
    // The condition is n - 1: it is 2, then 1, then 0, which gives two passes.
    ASSERT_TRUE(s.run(QStringLiteral("n = 3; c = 0; while n -1 n = n - 1; c = c + 1; end"))) << s.error.toStdString();
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("c")), 2.0);
    // The range is 1:(2 + 1), so c is 1 + 2 + 3 = 6.
    ASSERT_TRUE(s.run(QStringLiteral("c = 0; for k = 1:2 +1 c = c + k; end"))) << s.error.toStdString();
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("c")), 6.0);
    // After a separator the same tokens start the body.
    ASSERT_TRUE(s.run(QStringLiteral("x = 1; if x; -1; end"))) << s.error.toStdString();
    EXPECT_DOUBLE_EQ(s.value.toDouble(), -1.0);
}

TEST(Workspace, WriteBackRules)
{
    Session s;
    ASSERT_TRUE(s.run(QStringLiteral("x = 5")));
    EXPECT_DOUBLE_EQ(s.value.toDouble(), 5.0);
    // The stored type follows the value: 0 for a plain number, and further down 4 for the result
    // of a comparison and 3 for a range.
    EXPECT_EQ(s.store.getVariable(QStringLiteral("x")).type, 0);
    // An assignment sets ans as well.
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("ans")), 5.0);

    // A program that assigns ans itself keeps it: the bare 7 afterwards changes neither ans nor
    // the returned value.
    ASSERT_TRUE(s.run(QStringLiteral("ans = 5; 7")));
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("ans")), 5.0);
    EXPECT_DOUBLE_EQ(s.value.toDouble(), 5.0);

    ASSERT_TRUE(s.run(QStringLiteral("b = 2 > 1")));
    EXPECT_EQ(s.store.getVariable(QStringLiteral("b")).type, 4);
    ASSERT_TRUE(s.run(QStringLiteral("r = 1:4")));
    EXPECT_EQ(s.store.getVariable(QStringLiteral("r")).type, 3);
    EXPECT_EQ(s.store.getVariable(QStringLiteral("r")).value.toMatrix().cols(), 4);
}

TEST(Workspace, ReadsAndShadowing)
{
    Session s;
    s.store.addScalarVariable(QStringLiteral("x"), 1.0);
    s.store.addMatrixVariable(QStringLiteral("A"), langtest::matrix({{1, 2}, {3, 4}}));
    s.store.addStringVariable(QStringLiteral("f"), QStringLiteral("cos"));
    // The assignment takes effect within the run: y gets the new 2 and not the 1 in the store.
    ASSERT_TRUE(s.run(QStringLiteral("x = 2; y = x")));
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("y")), 2.0);
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("x")), 2.0);
    // f holds the text "cos" and is called like a function: A(2, 1) is 3 and cos(0) is 1, together
    // 4.
    ASSERT_TRUE(s.run(QStringLiteral("A(2, 1) + f(0)")));
    EXPECT_DOUBLE_EQ(s.value.toDouble(), 4.0);
    // An assigned i hides the imaginary unit, while j still means it, so the result is 3 + 1j.
    ASSERT_TRUE(s.run(QStringLiteral("i = 3; i + j")));
    ASSERT_TRUE(langtest::isComplex(s.value));
    EXPECT_DOUBLE_EQ(s.value.value<NVRComplex>().real, 3.0);
}

TEST(Workspace, FailedProgramWritesNothing)
{
    Session s;
    s.store.addScalarVariable(QStringLiteral("keep"), 1.0);
    // a = 1 succeeds before the failing call, yet it is not stored: the run writes back everything
    // or nothing.
    EXPECT_FALSE(s.run(QStringLiteral("a = 1; b = nosuchfn(2); c = 3")));
    EXPECT_EQ(s.error, QStringLiteral("Undefined function or variable 'nosuchfn'"));
    EXPECT_EQ(s.store.getVariableNames(), QStringList{QStringLiteral("keep")});
    // The last error of the run is the one reported.
    EXPECT_FALSE(s.run(QStringLiteral("u1; u2")));
    EXPECT_EQ(s.error, QStringLiteral("Undefined function or variable 'u2'"));
    // A later statement that works does not wipe out the earlier error.
    EXPECT_FALSE(s.run(QStringLiteral("u1; 3")));
    EXPECT_EQ(s.error, QStringLiteral("Undefined function or variable 'u1'"));
    EXPECT_EQ(s.store.getVariableNames(), QStringList{QStringLiteral("keep")});
}

TEST(Workspace, NoWorkspaceStillGivesValue)
{
    NVRMatlabEvaluator evaluator;
    QVariant value;
    QString error;
    ASSERT_TRUE(evaluator.evaluate(QStringLiteral("[1, 2] * 2"), value, error));
    ASSERT_TRUE(langtest::isMatrix(value));
    // Indices here count from 0, so (0, 1) is the second element, 2 * 2 = 4.
    EXPECT_DOUBLE_EQ(value.value<NVRMatrixDouble>()(0, 1), 4.0);
}


} // namespace

// A chain of 16000 terms must not use up the call stack, as a parser or evaluator going one level
// deeper for each plus sign could. The expected sum is n(n + 1) / 2 = 128008000, which a double
// holds exactly.
TEST(ControlFlow, LongFlatSumEvaluates)
{
    Session s;
    QStringList terms;
    for (int k = 1; k <= 16000; ++k)
        terms << QString::number(k);
    ASSERT_TRUE(s.run(QStringLiteral("t = ") + terms.join(QStringLiteral(" + ")))) << s.error.toStdString();
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("t")), 16000.0 * 16001.0 / 2.0);
}

// The grammar path and the built-in table are one vocabulary: a name this
// path does not hold is asked of the table with the argument texts, and
// handles stored in the workspace are called like functions.
TEST(Vocabulary, BuiltinTableAnswersNamesTheGrammarPathLacks)
{
    Session s;
    ASSERT_TRUE(s.run(QStringLiteral("m = mod(17, 5) + 1"))) << s.error.toStdString();
    // 17 mod 5 is 2, plus 1 makes 3.
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("m")), 3.0);
    // The run's own variables are visible to the built-in.
    ASSERT_TRUE(s.run(QStringLiteral("v = 9; w = mod(v, 4) * 2"))) << s.error.toStdString();
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("w")), 2.0);
    // A name unknown to both sides gives the usual error text, with no hint of the second lookup.
    EXPECT_FALSE(s.run(QStringLiteral("q = nosuchname(1) + 1")));
    EXPECT_EQ(s.error, QStringLiteral("Undefined function or variable 'nosuchname'"));
}

TEST(Vocabulary, HandlesAreCalledOnTheGrammarPath)
{
    Session s;
    // This evaluator works on the session's own store, so the handle it defines is there for the
    // next run.
    NVRExpressionEvaluator text(&s.store);
    ASSERT_EQ(text.evaluate(QStringLiteral("f = @(t) t.^2")).status, 0);
    ASSERT_TRUE(s.run(QStringLiteral("y = f(3) + 1"))) << s.error.toStdString();
    // f(3) is 9, plus 1 makes 10.
    EXPECT_DOUBLE_EQ(s.number(QStringLiteral("y")), 10.0);
    // The handle's parameter stays local to the call and does not become a workspace variable.
    EXPECT_FALSE(s.store.hasVariable(QStringLiteral("t")));
}
