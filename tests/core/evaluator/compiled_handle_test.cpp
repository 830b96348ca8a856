// Anonymous functions whose body is scalar arithmetic run compiled on real
// scalar arguments. Every case runs both ways (compiled, and with the
// compiled bodies switched off) and must answer the same Result and leave
// the same workspace.
#include "EvaluatorTestSupport.h"

#include "core/CompiledHandleBody.h"
#include "core/FunctionHandle.h"

#include <cmath>
#include <cstring>

namespace {

// Handles are called with compiled bodies switched on and then off, and expectSame compares the
// two results down to the bits of a double. The table gives each run a workspace of its own, while
// the typed-call and solver tests use the fixture's store for both runs and check that no
// parameter stays behind in it. CompiledSwitch limits the switched-off state to a scope. Other
// tests use CompiledHandleBody directly, to see which bodies compile, what the constants are worth
// and whether a kept binding follows the store. The last one checks that the evaluator notices a
// text changed in place.
struct HandleCase {
    // Becomes the test's name as it stands, so it must be unique and hold only letters and digits.
    const char* name;
    // Evaluated in order before the handle is made, so a later line may overwrite an earlier one:
    // with a = 3 and then a = 5, `@(x) a*x` called with 2 gives 10.
    std::vector<const char*> setup;
    const char* handle;
    // Arguments are expression texts, not values, so a row can pass a matrix, a text or a name
    // that does not exist.
    QStringList args;
};

struct Outcome {
    EvaluationResult result;
    QMap<QString, WorkspaceVariable> variables;
};

// The destructor turns compiled bodies on whatever the setting was before, so these scopes must
// not be nested: the end of an inner one would also end an outer "off".
class CompiledSwitch {
public:
    explicit CompiledSwitch(bool on) { CompiledHandleBody::setEnabled(on); }
    ~CompiledSwitch() { CompiledHandleBody::setEnabled(true); }
};

// One call runs the row one way, chosen by `compiled`; the test makes both calls.
Outcome callBothWays(const HandleCase& c, bool compiled)
{
    // Declared first and so destroyed last: the switch covers the setup as well as the call.
    CompiledSwitch on(compiled);
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* s : c.setup)
        EXPECT_EQ(ev.evaluate(QString::fromUtf8(s)).status, Success) << s;
    Outcome out;
    out.result = FunctionHandle(&ev, QString::fromUtf8(c.handle)).call(c.args);
    out.variables = store.variables();
    return out;
}

void expectSame(const EvaluationResult& a, const EvaluationResult& b)
{
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.errorMessage, b.errorMessage);
    // Types are compared on their own, since values of different types can have the same text.
    EXPECT_EQ(a.valueType, b.valueType);
    EXPECT_EQ(a.value.metaType(), b.value.metaType());
    EXPECT_EQ(a.nvrValue.isNull(), b.nvrValue.isNull());
    // Two doubles are compared by their bits, which is stricter than ==: 0.0 against -0.0 fails,
    // as does a difference in the last place.
    if (a.value.metaType().id() == QMetaType::Double && b.value.metaType().id() == QMetaType::Double) {
        const double x = a.value.toDouble();
        const double y = b.value.toDouble();
        // A NaN's sign bit is whatever the processor's operation left (Inf*0
        // gives the negative one), never shown; any NaN answers as NaN.
        if (std::isnan(x) || std::isnan(y))
            EXPECT_TRUE(std::isnan(x) && std::isnan(y)) << x << " vs " << y;
        else
            EXPECT_EQ(std::memcmp(&x, &y, sizeof x), 0) << x << " vs " << y;
    } else {
        // All other values are compared by text, so this branch is as strict as what toString()
        // shows.
        EXPECT_EQ(a.value.toString(), b.value.toString());
    }
}

const std::vector<HandleCase>& handleCases()
{
    // The rows mix bodies that compile with ones that do not, and the comparison does not tell
    // which way answered. `@(x) x > 2`, for one, is refused by CompiledHandleBody::of, so both of
    // its runs take the general way. ScalarArithmeticCompiles is where compiling itself is
    // checked.
    static const std::vector<HandleCase> cases = {
        {"CosMinusT", {}, "@(t) cos(t) - t", {"0.5"}},
        {"PowerAndSine", {}, "@(t) (t - 2)^2 + sin(5*t)", {"1.3"}},
        {"ReadsAVariable", {"a = 3"}, "@(x, y) x*y + a", {"2", "-4"}},
        {"ParameterHidesVariable", {"x = 10"}, "@(x) x + 1", {"2"}},
        {"VariableReadWhenCalled", {"a = 3", "a = 5"}, "@(x) a*x", {"2"}},
        {"Constants", {}, "@(x) pi*x + eps - Inf*0 + NaN*0 + inf - inf", {"2"}},
        {"ConstantHiddenByVariable", {"pi = 3"}, "@(x) pi*x", {"2"}},
        {"DivisionByZero", {}, "@(x) 1/x", {"0"}},
        {"ComplexResult", {}, "@(x) sqrt(x)", {"-4"}},
        {"ComplexPower", {}, "@(x) x^0.5", {"-4"}},
        {"LogicalResult", {}, "@(x) x > 2", {"3"}},
        {"ElementOfAMatrix", {"m = [1 2 3]"}, "@(x) m(2)*x", {"4"}},
        {"EndOfAMatrix", {"m = [1 2 3]"}, "@(x) m(end)*x", {"4"}},
        {"IndexOutside", {"m = [1 2 3]"}, "@(x) m(x)", {"7"}},
        {"ScalarIndexed", {"s = 4"}, "@(x) s(1)*x", {"2"}},
        {"CalledNameIsAVariable", {"cos = [5 6]"}, "@(x) cos(x)", {"1"}},
        {"CalledNameIsAParameter", {}, "@(cos) cos(1)", {"7"}},
        {"UndefinedName", {}, "@(x) x + q", {"1"}},
        {"TextVariable", {"s = 'a'"}, "@(x) x + s", {"1"}},
        {"LogicalVariable", {"b = true"}, "@(x) x + b", {"1"}},
        {"IntegerVariable", {"z = int32(3)"}, "@(x) x + z", {"1"}},
        {"ComplexVariable", {"z = 1 + 2i"}, "@(x) x + z", {"1"}},
        {"TooFewArguments", {}, "@(x, y) x + y", {"1"}},
        {"TooManyArguments", {}, "@(x) x", {"1", "2"}},
        {"MatrixArgument", {}, "@(x) x^2", {"[1 2]"}},
        {"ComplexArgument", {}, "@(x) x^2", {"1 + 2i"}},
        {"LogicalArgument", {}, "@(x) x + 1", {"true"}},
        {"TextArgument", {}, "@(x) x + 1", {"'a'"}},
        {"NoParameters", {}, "@() 5", {}},
        {"TwoArgumentFunction", {}, "@(x) mod(x, 3) + atan2(x, 2)", {"7.5"}},
        {"RepeatedParameter", {}, "@(x, x) x", {"1", "2"}},
        {"NamedFunctionHandle", {}, "@sin", {"0.5"}},
        {"ArgumentError", {}, "@(x) x", {"nothere"}},
        {"Comparisons", {}, "@(x) (x > 1) + (x <= 2)*3 + ~x", {"1.5"}},
    };
    return cases;
}

class CompiledHandleTable : public ::testing::TestWithParam<HandleCase> {};

TEST_P(CompiledHandleTable, AnswersAsTheGeneralWay)
{
    const HandleCase& c = GetParam();
    const Outcome compiled = callBothWays(c, true);
    const Outcome general = callBothWays(c, false);
    expectSame(compiled.result, general.result);
    EXPECT_EQ(compiled.variables.keys(), general.variables.keys());
    for (auto it = general.variables.cbegin(); it != general.variables.cend(); ++it) {
        // value() returns a copy, and the reference to its member keeps that whole temporary alive
        // for this turn of the loop. A missing name gives a default variable, so the checks report
        // it.
        const NvrValue& kept = compiled.variables.value(it.key()).value;
        EXPECT_EQ(compiled.variables.value(it.key()).type, it.value().type) << it.key().toStdString();
        EXPECT_EQ(kept.isDouble(), it.value().value.isDouble()) << it.key().toStdString();
        // A NaN would fail this comparison even when both sides hold one, so a row's setup should
        // not store NaN in a variable.
        if (kept.isDouble()) {
            EXPECT_EQ(kept.toDouble(), it.value().value.toDouble()) << it.key().toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, CompiledHandleTable, ::testing::ValuesIn(handleCases()),
                         [](const ::testing::TestParamInfo<HandleCase>& info) { return std::string(info.param.name); });

// of() sees only the parameter names and the text, no store. A free name such as `a` is therefore
// accepted here and looked up when the body runs. Null means refused: a comparison as the result,
// a matrix, and a parameter that is called or indexed, since the name then stands for the
// argument.
TEST(CompiledHandle, ScalarArithmeticCompiles)
{
    EXPECT_NE(CompiledHandleBody::of({QStringLiteral("t")}, QStringLiteral("cos(t) - t")), nullptr);
    EXPECT_NE(CompiledHandleBody::of({QStringLiteral("x"), QStringLiteral("y")}, QStringLiteral("x*y + a")), nullptr);
    EXPECT_EQ(CompiledHandleBody::of({QStringLiteral("x")}, QStringLiteral("x > 2")), nullptr);
    EXPECT_EQ(CompiledHandleBody::of({QStringLiteral("x")}, QStringLiteral("[x 1]")), nullptr);
    EXPECT_EQ(CompiledHandleBody::of({QStringLiteral("cos")}, QStringLiteral("cos(1)")), nullptr);
    EXPECT_EQ(CompiledHandleBody::of({QStringLiteral("x")}, QStringLiteral("x(1)")), nullptr);
}

// The constants the compiled body knows are the general way's values.
TEST_F(EvaluatorFixture, CompiledConstantsAreTheEvaluatorsValues)
{
    for (const char* name : {"pi", "eps", "Inf", "inf", "NaN", "nan"}) {
        const auto body = CompiledHandleBody::of({QStringLiteral("x")}, QString::fromUtf8(name));
        ASSERT_NE(body, nullptr) << name;
        double compiled = 0.0;
        // The constant bodies do not read x, but one parameter is declared, so one argument is
        // passed.
        const double x = 0.0;
        ASSERT_TRUE(body->run(&store, &x, 1, &compiled)) << name;
        const double general = run(QString::fromUtf8(name)).value.toDouble();
        // Comparing bits lets the NaN names pass, as NaN == NaN is false.
        EXPECT_EQ(std::memcmp(&compiled, &general, sizeof compiled), 0) << name;
    }
}

// evaluateScalar, and typed calls of a handle held in a variable, give
// the same numbers both ways.
TEST_F(EvaluatorFixture, ScalarConsumersAgreeBothWays)
{
    given({"a = 0.25", "f = @(t, u) cos(t)*u - a*t^3"});
    // The same function as the variable f: this one is called from C++ through evaluateScalar, the
    // variable through typed text.
    const FunctionHandle f(&ev, QStringLiteral("@(t, u) cos(t)*u - a*t^3"));
    for (double t : {-3.0, -0.5, 0.0, 0.7, 2.5}) {
        double compiled = 0.0;
        double general = 0.0;
        QString error;
        ASSERT_TRUE(f.evaluateScalar({t, 1.5}, &compiled, &error));
        // Seventeen significant digits bring a double back exactly, so the typed call gets the
        // same t as evaluateScalar.
        const EvaluationResult typedCompiled = run(QStringLiteral("f(%1, 1.5)").arg(t, 0, 'g', 17));
        {
            // Off only inside these braces, so the next t starts with compiled bodies on again.
            CompiledSwitch off(false);
            ASSERT_TRUE(f.evaluateScalar({t, 1.5}, &general, &error));
            expectSame(typedCompiled, run(QStringLiteral("f(%1, 1.5)").arg(t, 0, 'g', 17)));
        }
        EXPECT_EQ(std::memcmp(&compiled, &general, sizeof compiled), 0) << t;
    }
    EXPECT_FALSE(store.hasVariable("t"));
    EXPECT_FALSE(store.hasVariable("u"));
}

// The solvers of one scalar call their function compiled: the same roots
// and minima, bit for bit, and the same errors.
TEST_F(EvaluatorFixture, SolversAnswerTheSameBothWays)
{
    given({"c = 2"});
    // c is read from the workspace by two of the functions. The body using p(1) and p(2) indexes
    // its parameter, which does not compile, so that line takes the general way in both runs. The
    // last two have no root to find: sqrt(t) + 1 is 1 and 2 at the ends, and 1/t changes sign only
    // across its pole.
    const char* lines[] = {
        "fzero(@(t) cos(t) - t, [0 1])",
        "fzero(@(t) t^3 - c, 1)",
        "fminbnd(@(t) (t - 2)^2 + sin(5*t), 0, 4)",
        "fminsearch(@(p) 100*(p(2) - p(1)^2)^2 + (1 - p(1))^2, [-1.2 1])",
        "fminsearch(@(a, b) (a - 1)^2 + (b - c)^2, [0 0])",
        "integral(@(x) exp(-x^2), 0, 1)",
        "fzero(@(t) sqrt(t) + 1, [0 1])",
        "fzero(@(t) 1/t, [-1 1])",
    };
    int succeeded = 0;
    for (const char* line : lines) {
        const EvaluationResult compiled = run(QString::fromUtf8(line));
        succeeded += compiled.status == Success;
        // Lasts to the end of this turn, so the run passed to expectSame below is the general one
        // and the next line starts compiled.
        CompiledSwitch off(false);
        SCOPED_TRACE(line);
        expectSame(compiled, run(QString::fromUtf8(line)));
    }
    // Six of the eight lines have an answer. Without this check, lines that all failed with equal
    // errors would pass as agreement.
    EXPECT_GE(succeeded, 6);
    EXPECT_EQ(store.getVariableNames(), QStringList{QStringLiteral("c")});
}

// A caller that keeps the names one call read (a solver) sees every later
// write, removal and restore of the store.
TEST_F(EvaluatorFixture, KeptBindingFollowsTheStore)
{
    given({"a = 3"});
    const auto body = CompiledHandleBody::of({QStringLiteral("x")}, QStringLiteral("a*x + pi"));
    ASSERT_NE(body, nullptr);
    // One binding serves all the calls below, so each run has to notice what changed in the store
    // since the one before.
    CompiledHandleBody::Binding binding;
    const double x = 2.0;
    double out = 0.0;
    ASSERT_TRUE(body->run(&store, &x, 1, &out, &binding));
    EXPECT_EQ(out, 3.0 * 2.0 + M_PI);
    given({"a = 5"});
    ASSERT_TRUE(body->run(&store, &x, 1, &out, &binding));
    EXPECT_EQ(out, 5.0 * 2.0 + M_PI);
    // Taken while a is 5 and no variable hides pi, so restoring it must bring the constant back
    // and keep a at 5.
    const WorkspaceStore::Snapshot before = store.snapshot();
    given({"pi = 3"});
    ASSERT_TRUE(body->run(&store, &x, 1, &out, &binding));
    // The new variable hides a constant the binding had already resolved: 5*2 + 3 = 13.
    EXPECT_EQ(out, 5.0 * 2.0 + 3.0);
    store.restoreSnapshot(before);
    ASSERT_TRUE(body->run(&store, &x, 1, &out, &binding));
    EXPECT_EQ(out, 5.0 * 2.0 + M_PI);
    store.removeVariable(QStringLiteral("a"));
    // run() answers false when a name is missing, and below when it holds text; the caller must
    // not use `out` then.
    EXPECT_FALSE(body->run(&store, &x, 1, &out, &binding));
    given({"a = 'b'"});
    EXPECT_FALSE(body->run(&store, &x, 1, &out, &binding));
    // A refusal must not stick to the binding: once a is a real scalar again the same object gives
    // 0.5*2 + pi.
    given({"a = 0.5"});
    ASSERT_TRUE(body->run(&store, &x, 1, &out, &binding));
    EXPECT_EQ(out, 0.5 * 2.0 + M_PI);
}

// Every output of a solver called again and again, its output struct
// included, is the one a single call with compiled bodies off gives.
TEST_F(EvaluatorFixture, RepeatedSolverCallsAnswerAsOneCall)
{
    // The first line comes twice in a row and once more at the end, after other functions, an
    // iteration limit and an interval without a sign change. Anything a solver wrongly kept from
    // an earlier call would show there.
    const char* lines[] = {
        "[x, fv, flag, out] = fzero(@(t) cos(t) - a*t, [0 1])",
        "[x, fv, flag, out] = fzero(@(t) cos(t) - a*t, [0 1])",
        "[x, fv, flag, out] = fminbnd(@(t) (t - a)^2, 0, 4)",
        "[x, fv, flag, out] = fzero(@(t) t^3 - a, 1)",
        "[x, fv, flag, out] = fzero(@(t) cos(t) - a*t, [0 1], optimset('MaxIter', 2))",
        "[x, fv, flag, out] = fzero(@(t) t^2 + a, [0 1])",
        "[x, fv, flag, out] = fzero(@(t) cos(t) - a*t, [0 1])",
    };
    // The second round uses the same texts with another a, so a value kept from the first round
    // would give a wrong answer.
    for (double a : {1.0, 2.0}) {
        for (const char* line : lines) {
            SCOPED_TRACE(line);
            store.addScalarVariable(QStringLiteral("a"), a);
            const EvaluationResult compiled = run(QString::fromUtf8(line));
            const WorkspaceStore::Snapshot kept = store.snapshot();
            // The reference run gets a new store and evaluator for each line, so it cannot draw on
            // anything the fixture's evaluator has kept.
            WorkspaceStore fresh;
            NVRExpressionEvaluator other(&fresh);
            fresh.addScalarVariable(QStringLiteral("a"), a);
            CompiledSwitch off(false);
            expectSame(compiled, other.evaluate(QString::fromUtf8(line)));
            // After the first line the fixture's store already holds x, fv, flag and out, so the
            // names agree only if the reference run assigns all four on this line too.
            ASSERT_EQ(kept.variables.keys(), fresh.variables().keys());
            for (const char* name : {"x", "fv", "flag"})
                EXPECT_EQ(kept.variables.value(name).data.toString(), fresh.variables().value(name).data.toString()) << name;
            EXPECT_EQ(kept.variables.value("out").data.toMap(), fresh.variables().value("out").data.toMap());
        }
    }
}

// A text the evaluator saw is changed in place by its owner: the plan of
// the new characters answers, not the one kept for the old.
TEST_F(EvaluatorFixture, TextChangedInPlaceIsPlannedAgain)
{
    QString text = QStringLiteral("1 + 2");
    // Gives the text a buffer of its own in place of the literal's static data, so the writes
    // below can put new characters at an address the evaluator has already seen.
    text.detach();
    EXPECT_EQ(run(text).value.toDouble(), 3.0);
    text[0] = QLatin1Char('5');
    EXPECT_EQ(run(text).value.toDouble(), 7.0);
    // Index 4 is the second operand, so the text is now `5 + 4`.
    text.data()[4] = QLatin1Char('4');
    EXPECT_EQ(run(text).value.toDouble(), 9.0);
    const QString copy = text;
    EXPECT_EQ(run(copy).value.toDouble(), 9.0);
    // The first character alone is a different text: `5` must answer 5, not the 9 of the whole.
    EXPECT_EQ(run(text.left(1)).value.toDouble(), 5.0);
}

}  // namespace
