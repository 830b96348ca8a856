// Anonymous functions f(t, y) whose body is a column of scalar arithmetic
// run compiled on t and y's elements, as the ODE solvers call them. Every
// case that runs compiled must give, bit for bit, the values the general
// way gives with t bound as a scalar and y as a column (a scalar when it has
// one element); a case the compiled body cannot answer the same way must be
// declined or not compile at all.
#include "EvaluatorTestSupport.h"

#include "core/CompiledColumnBody.h"
#include "core/CompiledHandleBody.h"
#include "core/FunctionHandle.h"

#include <cmath>
#include <cstring>

namespace {

// What a case expects of the two steps. Compiled: CompiledColumnBody::of gives a body and its run
// returns true. Declined: there is a body, but run returns false for this store and these
// arguments. NotCompiled: of returns null; it is handed only the parameter names and the body
// text, so no value of t, y or a variable can bring this about.
enum class Route { Compiled, Declined, NotCompiled };

// The setup lines run before the handle is parsed. y is filled in even for a handle of one
// parameter, such as TimeOnly, where neither way reads it.
struct ColumnCase {
    const char* name;
    std::vector<const char*> setup;
    const char* handle;
    double t;
    std::vector<double> y;
    Route route;
};

// The values the general way gives, or none when it fails.
bool generalValues(NVRExpressionEvaluator& ev, const ParsedFunctionHandle& parsed, double t,
                   const std::vector<double>& y, QList<double>* values)
{
    // The parameters are bound in the evaluator's own workspace, so the body reads them beside the
    // variables the setup lines made. In ParameterHidesVariable the bound t = 0.5 and y = [1; 3]
    // must win over the stored t = 4 and y = [9 9], giving 1.5 and 1.
    ParameterScope scope(ev.workspace());
    scope.bindScalar(parsed.parameters.at(0), t);
    if (parsed.parameters.size() > 1) {
        NVRMatrixDouble column(static_cast<int>(y.size()), 1);
        for (size_t k = 0; k < y.size(); ++k)
            column(static_cast<int>(k), 0) = y[k];
        if (y.size() == 1)
            scope.bindScalar(parsed.parameters.at(1), y.front());
        else
            scope.bindMatrix(parsed.parameters.at(1), column);
    }
    const EvaluationResult r = ev.evaluate(parsed.body);
    scope.restore();
    // The && leaves values untouched when the evaluation failed, and a result that is no list of
    // doubles counts as a failure too.
    return r.status == Success && r.toDoubleList(values);
}

// Comparing bytes tells 0 from -0, which == would take as equal. k only labels the message.
void expectSameBits(double compiled, double general, int k)
{
    // A NaN's sign bit is whatever the processor's operation left; any NaN
    // answers as NaN.
    if (std::isnan(compiled) || std::isnan(general))
        EXPECT_TRUE(std::isnan(compiled) && std::isnan(general)) << k << ": " << compiled << " vs " << general;
    else
        EXPECT_EQ(std::memcmp(&compiled, &general, sizeof compiled), 0) << k << ": " << compiled << " vs " << general;
}

const std::vector<ColumnCase>& columnCases()
{
    // Cases stand in the order of their routes. Many Declined bodies would be fine with other
    // data: y(3) fails only because y has two elements, and sqrt(y(1)) only because y(1) is -1.
    // ConstantHiddenByVariable shows that names are looked up when the body runs: with pi = 3 and
    // y(1) = 2 its first element is 6.
    static const std::vector<ColumnCase> cases = {
        {"VanDerPol", {}, "@(t, y) [y(2); (1 - y(1)^2)*y(2) - y(1)]", 0.3, {2.0, -0.7}, Route::Compiled},
        {"Lorenz", {}, "@(t, y) [10*(y(2) - y(1)); y(1)*(28 - y(3)) - y(2); y(1)*y(2) - 8/3*y(3)]", 1.0,
         {1.1, -2.3, 24.7}, Route::Compiled},
        {"ReadsAVariable", {"mu = 5"}, "@(t, y) [y(2); mu*(1 - y(1)^2)*y(2) - y(1)]", 0.0, {2.0, 0.0}, Route::Compiled},
        {"ParameterHidesVariable", {"y = [9 9]", "t = 4"}, "@(t, y) [t*y(2); y(1)]", 0.5, {1.0, 3.0},
         Route::Compiled},
        {"CallsFunctions", {}, "@(t, y) [cos(t)*y(2); -exp(-t)*y(1) + atan2(y(2), 3)]", 1.7, {0.4, -1.25},
         Route::Compiled},
        {"Powers", {}, "@(t, y) [y(1)^2; y(2)^3; y(1)^0.5 + t^-1.5]", 2.0, {3.0, -1.5}, Route::Compiled},
        {"EndAndTwoSubscripts", {}, "@(t, y) [y(end); y(1, 1) - y(2, 1)]", 0.0, {0.25, 4.0}, Route::Compiled},
        {"Constants", {}, "@(t, y) [pi*y(1); eps + y(2); Inf*y(1); NaN + y(2)]", 0.0, {2.0, 0.5, 1.0, 1.0},
         Route::Compiled},
        {"ConstantHiddenByVariable", {"pi = 3"}, "@(t, y) [pi*y(1); y(2)]", 0.0, {2.0, 1.0}, Route::Compiled},
        {"ElementsOfAMatrix", {"A = [1 2; 3 4]"}, "@(t, y) [A(1, 1)*y(1) + A(1, 2)*y(2); A(2, 1)*y(1) + A(2, 2)*y(2)]",
         0.0, {0.3, -0.6}, Route::Compiled},
        {"PrefixSigns", {}, "@(t, y) [-y(2); +y(1); ~y(1) + 1]", 0.0, {0.0, 2.0, 5.0}, Route::Compiled},
        {"SpacedElements", {}, "@(t, y) [ y(2) ;  -y(1) + 1 ]", 0.0, {0.75, 2.0}, Route::Compiled},
        {"ScalarBody", {}, "@(t, y) -y + sin(t)", 0.9, {1.5}, Route::Compiled},
        {"ScalarColumnOfOne", {}, "@(t, y) [-2*y]", 0.0, {1.5}, Route::Compiled},
        {"TimeOnly", {}, "@(t) [cos(t); sin(t)]", 0.6, {0.0, 0.0}, Route::Compiled},
        {"ComparisonInsideArithmetic", {}, "@(t, y) [(y(1) > 0)*y(2); y(1)]", 0.0, {1.0, 2.0}, Route::Compiled},
        {"DivisionByZero", {}, "@(t, y) [1/y(1); y(2)]", 0.0, {0.0, 2.0}, Route::Compiled},
        {"ComplexRoot", {}, "@(t, y) [sqrt(y(1)); y(2)]", 0.0, {-1.0, 2.0}, Route::Declined},
        {"IndexOutside", {}, "@(t, y) [y(3); y(1)]", 0.0, {1.0, 2.0}, Route::Declined},
        {"TimeIndexed", {}, "@(t, y) [t(1); y(1)]", 0.0, {1.0, 2.0}, Route::Declined},
        {"VectorUsedWhole", {}, "@(t, y) -y", 0.0, {1.0, 2.0}, Route::Declined},
        {"ScalarIndexed", {}, "@(t, y) [y(1)]", 0.0, {1.5}, Route::Declined},
        {"CalledNameIsAVariable", {"cos = [5 6]"}, "@(t, y) [cos(t); y(1)]", 1.0, {1.0, 2.0}, Route::Declined},
        {"UndefinedName", {}, "@(t, y) [y(2); q]", 0.0, {1.0, 2.0}, Route::Declined},
        {"TextVariable", {"s = 'a'"}, "@(t, y) [y(1) + s; y(2)]", 0.0, {1.0, 2.0}, Route::Declined},
        // int32 arithmetic rounds each result: the general way works it.
        {"IntegerVariable", {"z = int32(3)"}, "@(t, y) [y(1) + z; y(2)]", 0.0, {1.4, 2.0}, Route::Declined},
        {"CalledNameIsAParameter", {}, "@(cos, y) [cos(1); y(1)]", 7.0, {1.0, 2.0}, Route::NotCompiled},
        {"RowOfTwo", {}, "@(t, y) [y(2), -y(1)]", 0.0, {1.0, 2.0}, Route::NotCompiled},
        {"BlankSeparatesElements", {}, "@(t, y) [y(2); y(1) -1]", 0.0, {1.0, 2.0}, Route::NotCompiled},
        {"LogicalElement", {}, "@(t, y) [y(1) > 0; y(2)]", 0.0, {1.0, 2.0}, Route::NotCompiled},
        {"NumbersOnly", {}, "@(t, y) [1; 2]", 0.0, {1.0, 2.0}, Route::NotCompiled},
        {"Empty", {}, "@(t, y) []", 0.0, {1.0, 2.0}, Route::NotCompiled},
        {"Transposed", {}, "@(t, y) [y(1) y(2)]'", 0.0, {1.0, 2.0}, Route::NotCompiled},
        {"SumOfLiterals", {}, "@(t, y) [y(1); 1] + [y(2); 2]", 0.0, {1.0, 2.0}, Route::NotCompiled},
        {"AssignmentInside", {}, "@(t, y) [a = 1; y(1)]", 0.0, {1.0, 2.0}, Route::NotCompiled},
        {"NameQuestion", {}, "@(t, y) [exist('q'); y(1)]", 0.0, {1.0, 2.0}, Route::NotCompiled},
    };
    return cases;
}

class CompiledColumnTable : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(CompiledColumnTable, AnswersAsTheGeneralWay)
{
    const ColumnCase& c = GetParam();
    // Each case gets its own store, so a variable such as pi = 3 or cos = [5 6] cannot leak into
    // the next one.
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* s : c.setup)
        ASSERT_EQ(ev.evaluate(QString::fromUtf8(s)).status, Success) << s;
    const ParsedFunctionHandle parsed = parseFunctionHandle(QString::fromUtf8(c.handle));
    const auto body = CompiledColumnBody::of(parsed.parameters, parsed.body);
    if (c.route == Route::NotCompiled) {
        EXPECT_EQ(body, nullptr);
        return;
    }
    // Fatal, because the lines below dereference body.
    ASSERT_NE(body, nullptr);
    // Each argument is a pointer to its elements, then rows and columns. The pointers lead into
    // the case itself, which outlives the run.
    const CompiledColumnBody::Argument args[2] = {
        {&c.t, 1, 1}, {c.y.data(), static_cast<long long>(c.y.size()), 1}};
    // Sized by the elements of the body's column, not by y: Powers writes three values from a y of
    // two.
    std::vector<double> out(static_cast<size_t>(body->size()));
    CompiledColumnBody::Binding binding;
    // The count comes from the handle, so for TimeOnly run is told of one argument although args
    // holds two.
    const bool ran = body->run(&store, args, static_cast<int>(parsed.parameters.size()), out.data(), &binding);
    if (c.route == Route::Declined) {
        EXPECT_FALSE(ran);
        return;
    }
    ASSERT_TRUE(ran);
    QList<double> general;
    ASSERT_TRUE(generalValues(ev, parsed, c.t, c.y, &general));
    // Must stop the test on a mismatch, since the loop reads general at every index of the body.
    ASSERT_EQ(general.size(), body->size());
    for (int k = 0; k < body->size(); ++k)
        expectSameBits(out[static_cast<size_t>(k)], general.at(k), k);
}

// The case names become test names, so they must be unique and hold only letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CompiledColumnTable, ::testing::ValuesIn(columnCases()),
                         [](const ::testing::TestParamInfo<ColumnCase>& info) { return std::string(info.param.name); });

// A kept binding sees later writes of the names the body reads, and the
// body follows the switch every compiled handle body follows.
TEST_F(EvaluatorFixture, ColumnBindingFollowsTheStoreAndTheSwitch)
{
    given({"k = 3"});
    const auto body = CompiledColumnBody::of({QStringLiteral("t"), QStringLiteral("y")}, QStringLiteral("[k*y(2); t]"));
    ASSERT_NE(body, nullptr);
    const double t = 0.5;
    const double y[2] = {1.0, 2.0};
    const CompiledColumnBody::Argument args[2] = {{&t, 1, 1}, {y, 2, 1}};
    // The same binding goes to every run below, so the later calls test a kept binding, not a
    // fresh one.
    CompiledColumnBody::Binding binding;
    double out[2] = {0.0, 0.0};
    ASSERT_TRUE(body->run(&store, args, 2, out, &binding));
    EXPECT_EQ(out[0], 6.0);
    EXPECT_EQ(out[1], 0.5);
    // Only k changes: the first element goes from 3 * 2 = 6 to -1 * 2 = -2 with the same body,
    // arguments and binding.
    given({"k = -1"});
    ASSERT_TRUE(body->run(&store, args, 2, out, &binding));
    EXPECT_EQ(out[0], -2.0);
    // One argument for a body of two parameters is declined, even with a binding that has already
    // served.
    EXPECT_FALSE(body->run(&store, args, 1, out, &binding));
    // The switch is static and outlives this test, so it has to be turned on again. The check in
    // between is an EXPECT because a failing ASSERT would return first and leave compiled bodies
    // off for later tests.
    CompiledHandleBody::setEnabled(false);
    EXPECT_FALSE(body->run(&store, args, 2, out, &binding));
    CompiledHandleBody::setEnabled(true);
    // The switch is on again by now, so the refusal below comes from the missing k alone.
    store.removeVariable(QStringLiteral("k"));
    EXPECT_FALSE(body->run(&store, args, 2, out, &binding));
}

}  // namespace
