/*
 * Evaluates script lines and checks what optimset and optimget build and read, whether limits set
 * there reach the solvers, and what a finished run reports. One-line cases sit in the tables,
 * while the fixtures take those that need a type, a struct field or variables made beforehand. In
 * the fixtures, given() fills the workspace first and run() evaluates the call after it. Results
 * are then read from the returned EvaluationResult or, for assigned outputs, from the fixture's
 * store.
 */
#include "../BuiltinCaseTables.h"

#include <QVariantMap>

// Option structs and the shared conventions of every solver: the output
// struct, the warning of a run that stopped on a limit, and a workspace
// left as it was by the calls of the user's function.

namespace {

using builtincases::ErrorCase;
using builtincases::ValueCase;

// A name missing from the struct yields the third argument of optimget, as 'Display' yields 3.
// Names match by case: lower('MAXITER') is 'maxiter', which is not MaxIter, so the answer is the
// fallback 4 and not the stored 9. A name given to optimset without a value leaves the default,
// here 1e-6.
NVR_VALUE_TABLE(OptionValues,
    ValueCase{"optimget(optimset(), 'MaxIter')", {{200}}},
    ValueCase{"optimget(optimset(), 'TolX')", {{1e-6}}},
    ValueCase{"optimget(optimset(), 'PenaltyWeight')", {{10000}}},
    ValueCase{"optimget(optimset('MaxIter', 50, 'TolX', 1e-8), 'MaxIter')", {{50}}},
    ValueCase{"optimget(optimset('MaxIter', 50, 'TolX', 1e-8), 'TolX')", {{1e-8}}},
    ValueCase{"optimget(optimset('TolX', 2*3), 'TolX')", {{6}}},
    ValueCase{"optimget(optimset('TolX'), 'TolX')", {{1e-6}}},
    ValueCase{"optimget(optimset(), 'Display', 3)", {{3}}},
    // Names computed by an expression are the names they hold.
    ValueCase{"optimget(optimset(['Tol' 'X'], 1e-3), ['Tol' 'X'])", {{1e-3}}},
    ValueCase{"optimget(optimset('MaxIter', 9), lower('MAXITER'), 4)", {{4}}});

// The last case wants the rejected name itself at the end of the message, so the 5 of optimset(5,
// 1) has to show there.
NVR_ERROR_TABLE(OptionMessages,
    ErrorCase{"optimget()", 4, "optimget需要至少一个参数"},
    ErrorCase{"optimget(5, 'TolX')", 4, "optimget的第一个参数必须是结构体"},
    ErrorCase{"optimset(5, 1)", 4, "optimset的选项名必须是文本: 5"});

// The helpers return values, so they use EXPECT and not ASSERT, which only works in functions
// returning void. A failure is recorded and the test carries on with whatever map comes back.
class OptimOptionsTest : public EvaluatorFixture {
protected:
    QVariantMap structOf(const char* text)
    {
        const EvaluationResult r = run(QString::fromUtf8(text));
        EXPECT_EQ(r.status, Success) << text << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(r.valueType, StructType) << text;
        return r.value.toMap();
    }
    // The output struct a solver call leaves in `out`.
    QVariantMap outputOf(const char* call)
    {
        const EvaluationResult r = run(QString::fromUtf8(call));
        EXPECT_EQ(r.status, Success) << call << ": " << r.errorMessage.toStdString();
        // The struct comes from the store because the solver's fourth output is assigned, not
        // returned. The line passed in must therefore name that output out.
        return store.getVariable(QStringLiteral("out")).data.toMap();
    }
};

TEST_F(OptimOptionsTest, DefaultsHoldExactlyFiveEntries)
{
    const QVariantMap m = structOf("optimset()");
    // QVariantMap keeps its keys sorted, so the expected names must stand in alphabetical order,
    // whatever order optimset fills them in.
    EXPECT_EQ(m.keys(), (QStringList{"MaxIter", "PenaltyWeight", "StepSize", "TolFun", "TolX"}));
    EXPECT_EQ(m.value("MaxIter").metaType().id(), QMetaType::Int);
    EXPECT_EQ(m.value("TolFun").metaType().id(), QMetaType::Double);
}

TEST_F(OptimOptionsTest, StructArgumentsMergeAndPairsOverwrite)
{
    given({"opts = optimset('MaxIter', 7);"});
    // The 7 can only come from opts, as the default for MaxIter is 200; the pair after the struct
    // then replaces TolX alone.
    const QVariantMap m = structOf("optimset(opts, 'TolX', 1e-3)");
    EXPECT_EQ(m.value("MaxIter").toDouble(), 7);
    EXPECT_EQ(m.value("TolX").toDouble(), 1e-3);
}

TEST_F(OptimOptionsTest, FailingValueIsReturned)
{
    const EvaluationResult r = run(QStringLiteral("optimset('TolX', undefined_q)"));
    EXPECT_NE(r.status, Success);
}

TEST_F(OptimOptionsTest, MissingNameWithoutDefaultIsEmptyText)
{
    // Display is not among the five defaults and no fallback is given, so the answer must be a
    // text of length zero and not an error.
    const EvaluationResult r = run(QStringLiteral("optimget(optimset(), 'Display')"));
    ASSERT_EQ(r.status, Success);
    EXPECT_EQ(r.valueType, StringType);
    EXPECT_TRUE(r.value.toString().isEmpty());
}

TEST_F(OptimOptionsTest, OptionsFromVariableAndInlineCallAreApplied)
{
    given({"opts = optimset('MaxIter', 2);"});
    // Three iterations do not yet settle this objective, as the next test shows, so stopping at
    // exactly 2 proves that the limit was read. The struct has to work both from a variable and as
    // a call written in place.
    EXPECT_EQ(outputOf("[x, f, e, out] = fminsearch(@(x) (x-3)^2, 0, opts);").value("iterations").toInt(), 2);
    EXPECT_EQ(outputOf("[x, f, e, out] = fminsearch(@(x) (x-3)^2, 0, optimset('MaxIter', 2));")
                  .value("iterations").toInt(), 2);
}

TEST_F(OptimOptionsTest, OutputStructSaysHowTheRunEnded)
{
    QVariantMap out = outputOf("[x, f, e, out] = fzero(@(x) x^2 - 2, [0 2]);");
    EXPECT_TRUE(out.value("converged").toBool());
    // The two ends of [0 2] cost one evaluation each and neither is the root, so a count that
    // includes the search must exceed 2.
    EXPECT_GT(out.value("funcCount").toInt(), 2);
    EXPECT_EQ(out.value("algorithm").toString(), "bisection, interpolation");
    out = outputOf("[x, f, e, out] = fminsearch(@(x) (x-3)^2, 0, optimset('MaxIter', 3));");
    EXPECT_FALSE(out.value("converged").toBool());
    EXPECT_EQ(out.value("iterations").toInt(), 3);
    EXPECT_EQ(out.value("message").toString(), "fminsearch已达到最大迭代次数或函数求值次数，结果未收敛");
    EXPECT_EQ(outputOf("[x, f, e, out] = fminunc(@(x) (x-3)^2, 0);").value("algorithm").toString(), "quasi-newton");
}

TEST_F(OptimOptionsTest, StoppingOnALimitCarriesAWarning)
{
    const EvaluationResult capped = run(QStringLiteral("fminsearch(@(x) (x-3)^2, 0, optimset('MaxIter', 3))"));
    ASSERT_EQ(capped.status, Success);
    // The warning travels in errorMessage while the status stays Success, so a filled message
    // alone does not mean failure. The text is the output struct's message with a prefix.
    EXPECT_EQ(capped.errorMessage, "警告: fminsearch已达到最大迭代次数或函数求值次数，结果未收敛");
    const EvaluationResult done = run(QStringLiteral("fminsearch(@(x) (x-3)^2, 0)"));
    ASSERT_EQ(done.status, Success);
    EXPECT_TRUE(done.errorMessage.isEmpty());
}

// A start of a million values would need a million-square working matrix:
// refused at once instead of running out of memory or time.
TEST_F(OptimOptionsTest, AStartTooLargeToWorkOnIsRefused)
{
    for (const char* line : {"fminsearch(@(x) sum(x), (1:1e6)')", "fminunc(@(x) sum(x), (1:1e6)')"}) {
        const EvaluationResult r = run(QString::fromLatin1(line));
        EXPECT_EQ(r.status, ArgumentError) << line;
        // The message must spell the number of values out in digits, not as 1e+06.
        EXPECT_TRUE(r.errorMessage.contains(QStringLiteral("1000000"))) << r.errorMessage.toStdString();
    }
}

TEST_F(OptimOptionsTest, CallsOfTheFunctionLeaveTheWorkspaceAsItWas)
{
    // These names are also parameters of the handles called below, so a parameter written to the
    // workspace would replace 42 or [1 2 3].
    given({"x = 42;", "t = [1 2 3];"});
    const QStringList before = store.getVariableNames();
    // Nothing reaches the workspace panel while the handle is called.
    int notices = 0;
    const auto count = [&notices](const QString&) { ++notices; };
    // Connected after given(), whose own assignments would otherwise be counted.
    QObject::connect(&store, &WorkspaceStore::variableAdded, count);
    QObject::connect(&store, &WorkspaceStore::variableChanged, count);
    QObject::connect(&store, &WorkspaceStore::variableRemoved, count);
    QObject::connect(&store, &WorkspaceStore::variableOverwritten, count);
    run(QStringLiteral("fzero(@(t) t^2 - 2, [0 2])"));
    run(QStringLiteral("fminsearch(@(x) sum((x - [1 2]).^2), [0 0])"));
    run(QStringLiteral("lsqcurvefit(@(p, t) p(1)*t, 1, [1 2], [2 4])"));
    EXPECT_EQ(notices, 0);
    EXPECT_EQ(store.getVariableNames(), before);
    EXPECT_EQ(store.getVariable("x").data.toDouble(), 42);
    EXPECT_TRUE(matrixNear(store.getVariable("t").data.value<NVRMatrixDouble>(), rows({{1, 2, 3}})));
}

}  // namespace

namespace {

class OptimHandleArguments : public EvaluatorFixture {
protected:
    double valueOf(const char* text)
    {
        const EvaluationResult r = run(QString::fromUtf8(text));
        EXPECT_EQ(r.status, Success) << text << ": " << r.errorMessage.toStdString();
        // If the conversion fails, the check above the return reports it; a returned 0 alone could
        // pass for the right answer in the fminbnd case.
        double x = 0;
        EXPECT_TRUE(r.toDouble(&x)) << text;
        return x;
    }
};

TEST_F(OptimHandleArguments, HandleTextsHeldInVariablesAreCalled)
{
    // Both variables hold text, one a whole handle with its parameter and the other a bare
    // function name.
    given({"g = '@(x) x^2 - 3';", "c = 'cos';"});
    // brentq(lambda x: x**2-3, 0, 2), brentq(np.cos, 1, 2)
    EXPECT_NEAR(valueOf("fzero(g, [0 2])"), 1.7320508075688772, 1e-12);
    EXPECT_NEAR(valueOf("fzero(c, [1 2])"), 1.5707963267948966, 1e-12);
    // Looser than the roots because x^2 - 3 rounds to -3 once x is below about 1e-8, so values
    // cannot place the minimum any finer.
    EXPECT_NEAR(valueOf("fminbnd(g, -1, 1)"), 0.0, 1e-6);
}

}  // namespace
