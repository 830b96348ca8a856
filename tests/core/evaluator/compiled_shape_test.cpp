// Calls answered from a variable's shape or class (numel, size, isempty,
// class, ...) and literals of scalars ([k k]) run compiled inside loops.
// Each case runs its loop with the compiled way on and off: the workspace
// and the loop's answer (or error) must be the same, and the case must
// have run compiled exactly where the binder can take it.
#include "EvaluatorTestSupport.h"

#include "core/CompiledLoopRunner.h"
#include "core/LoopShapeCalls.h"

#include <cmath>
#include <cstring>

namespace {

struct Outcome {
    EvaluationResult last;
    QMap<QString, WorkspaceVariable> variables;
    long long compiledPasses = 0;
};

Outcome runLoop(const std::vector<std::string>& setup, const std::string& body, bool compiled)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const std::string& s : setup)
        EXPECT_EQ(ev.evaluate(QString::fromStdString(s)).status, Success) << s;
    CompiledLoopRunner::setEnabled(compiled);
    const long long before = CompiledLoopRunner::compiledPassCount();
    Outcome out;
    out.last = ev.evaluate(QStringLiteral("for k = 1:3\n%1\nend").arg(QString::fromStdString(body)));
    out.compiledPasses = CompiledLoopRunner::compiledPassCount() - before;
    CompiledLoopRunner::setEnabled(true);
    out.variables = store.variables();
    return out;
}

// Same type, size and bits (any NaN equals any other); values of other
// kinds (texts, structs) compare as held.
::testing::AssertionResult sameVariable(const WorkspaceVariable& a, const WorkspaceVariable& b)
{
    if (a.type != b.type)
        return ::testing::AssertionFailure() << a.name.toStdString() << ": type " << a.type << " vs " << b.type;
    if (a.value.isMatrix() && b.value.isMatrix()) {
        const NVRMatrixDouble& ma = a.value.toMatrix();
        const NVRMatrixDouble& mb = b.value.toMatrix();
        if (ma.rows() != mb.rows() || ma.cols() != mb.cols() || ma.isLogical() != mb.isLogical()
            || ma.isInt32() != mb.isInt32())
            return ::testing::AssertionFailure() << a.name.toStdString() << ": shape or class differs";
        for (int k = 0; k < ma.rows() * ma.cols(); ++k) {
            const double x = ma.eigen().data()[k];
            const double y = mb.eigen().data()[k];
            if (std::memcmp(&x, &y, sizeof x) != 0 && !(std::isnan(x) && std::isnan(y)))
                return ::testing::AssertionFailure() << a.name.toStdString() << "[" << k << "]";
        }
        return ::testing::AssertionSuccess();
    }
    if (a.value.isDouble() && b.value.isDouble()) {
        const double x = a.value.toDouble();
        const double y = b.value.toDouble();
        if (std::memcmp(&x, &y, sizeof x) == 0)
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << a.name.toStdString() << ": " << x << " vs " << y;
    }
    if (a.value.isMatrix() != b.value.isMatrix() || a.value.isDouble() != b.value.isDouble())
        return ::testing::AssertionFailure() << a.name.toStdString() << ": held differently";
    if (a.data != b.data || a.rows != b.rows || a.cols != b.cols)
        return ::testing::AssertionFailure() << a.name.toStdString() << ": values differ";
    return ::testing::AssertionSuccess();
}

struct ShapeCase {
    std::string name;
    std::vector<std::string> setup;
    std::string body;
    // Whether the binder takes it: 1 yes, 0 no, -1 decided by the general
    // way's answer (a success of the class the call gives).
    int compiles = -1;
};

void PrintTo(const ShapeCase& c, std::ostream* os)
{
    *os << c.body;
}

// The values a call may be asked about, each a line of its own.
const std::vector<std::pair<std::string, std::string>> kArguments = {
    {"scalar", "A = 3;"},
    {"row", "A = [1 2 3];"},
    {"matrix", "A = [1 2; 3 4; 5 6];"},
    {"empty", "A = [];"},
    {"emptyRow", "A = zeros(1, 0);"},
    {"emptyColumns", "A = zeros(3, 0);"},
    {"int32", "A = int32([1 2 3]);"},
    {"int32Scalar", "A = int32(7);"},
    {"logical", "A = [true false true];"},
    {"logicalScalar", "A = true;"},
    {"text", "A = 'abc';"},
    {"emptyText", "A = '';"},
    {"complex", "A = [1+2i, 3];"},
    {"threeDims", "A = reshape(1:24, 2, 3, 4);"},
    {"handle", "A = @(t) t + 1;"},
    {"structure", "A.x = 1;"},
    {"options", "A = optimset('TolX', 1e-8);"},
};

// The literal names a call with one after the variable is asked with.
const std::vector<std::string> kNames = {"'double'", "'numeric'", "'logical'", "'x'", "'TolX'", "'tolx'", "'MaxIter'"};

std::vector<ShapeCase> shapeCases()
{
    std::vector<ShapeCase> cases;
    for (const QString& qname : LoopShapeCalls::names()) {
        const std::string name = qname.toStdString();
        std::vector<std::string> calls;
        if (LoopShapeCalls::answerOf(qname, 0) == LoopShapeCalls::Answer::Value)
            calls.push_back("v = " + name + "(A);");
        else if (LoopShapeCalls::answerOf(qname, 0) != LoopShapeCalls::Answer::None)
            calls.push_back("n = " + name + "(A); s = s + " + name + "(A) * k; t = ~" + name + "(A);");
        if (LoopShapeCalls::answerOf(qname, 1) != LoopShapeCalls::Answer::None) {
            for (const char* d : {"1", "2", "3", "0", "1.5"})
                calls.push_back("n = " + name + "(A, " + d + "); s = s + n;");
        }
        if (LoopShapeCalls::answerOf(qname, 0, 1) == LoopShapeCalls::Answer::Value) {
            for (const std::string& text : kNames)
                calls.push_back("v = " + name + "(A, " + text + ");");
        } else if (LoopShapeCalls::answerOf(qname, 0, 1) != LoopShapeCalls::Answer::None) {
            for (const std::string& text : kNames)
                calls.push_back("n = " + name + "(A, " + text + "); s = s + " + name + "(A, " + text + ") * k;");
        }
        for (const auto& [label, setup] : kArguments) {
            for (size_t c = 0; c < calls.size(); ++c)
                cases.push_back({name + "_" + label + (calls.size() > 1 ? "_" + std::to_string(c) : ""),
                                 {setup, "s = 0;"}, calls[c]});
        }
    }
    // The body changes the variable, asks about its own loop's variable or
    // a name no variable has, or a variable holds the called name: the
    // general way each pass.
    cases.push_back({"assigned", {"A = [1 2];"}, "n = numel(A); A = k;", 0});
    cases.push_back({"grown", {"A = [1 2];"}, "n = numel(A); A(end + 1) = k;", 0});
    cases.push_back({"loopVariable", {}, "n = numel(k);", 0});
    cases.push_back({"undefined", {}, "n = numel(nothing);", 0});
    cases.push_back({"shadowed", {"A = [1 2];", "numel = [5 6 7];"}, "n = numel(A);", 0});
    cases.push_back({"generalAssigns", {"A = [1 2];"}, "n = numel(A); A = [A, 1];", 0});
    cases.push_back({"fieldOfIt", {"A.x = 1;"}, "n = isstruct(A); A.x = k;", 0});
    cases.push_back({"tooMany", {"A = [1 2];"}, "n = numel(A, 1, 2);", 0});
    // A name that is not a literal, or is not a plain name, or a text
    // where a number stands: the general way.
    cases.push_back({"nameInVariable", {"A = [1 2];", "c = 'double';"}, "n = isa(A, c);", 0});
    cases.push_back({"notAPlainName", {"A = [1 2];"}, "n = isa(A, 'dou ble');", -1});
    cases.push_back({"doubleQuoted", {"A = [1 2];"}, "n = isa(A, \"double\");", 0});
    cases.push_back({"textForNumber", {"A = [1 2];"}, "n = size(A, 'x');", 0});
    cases.push_back({"optionsChanged", {"A = optimset('TolX', 1);"}, "v = optimget(A, 'TolX'); A = optimset(A, 'TolX', k);", 0});
    // Options made of literals alone are made once, as the built-in makes
    // them; with no literal or with a variable, the general way.
    cases.push_back({"optionsMade", {}, "q = optimset('TolX', 1e-8, 'Display', 'off');", 1});
    cases.push_back({"odeOptions", {}, "q = odeset('RelTol', 1e-6, 'AbsTol', 1e-9);", 1});
    cases.push_back({"unknownOption", {}, "q = optimset('NoSuchOption', 1);", 1});
    cases.push_back({"optionsAll", {}, "q = optimset();", 0});
    cases.push_back({"structMade", {}, "q = struct('a', 1, 'b', 'two words');", 1});
    cases.push_back({"textRead", {}, "q = str2double('3.14159');", 1});
    cases.push_back({"textNotANumber", {}, "q = str2double('x1');", 1});
    // A number asked once stored again over another value of its target.
    cases.push_back({"valueStoredAgain", {"A = [1 2];"}, "v = str2double('2.5'); v = size(A);", 1});
    cases.push_back({"valueKept", {}, "v = str2double('-0'); v = str2double('-0');", 1});
    cases.push_back({"dateMade", {}, "d = datetime(2024, 3, 15);", 1});
    cases.push_back({"dateOfOneNumber", {}, "d = datetime(739326.4375);", 1});
    cases.push_back({"durationMade", {}, "d = duration(1, 30, 0); h = hours(1.5); y = years(2);", 1});
    cases.push_back({"calendarMade", {}, "d = calendarduration(1, 2, 3); m = months(1.5);", 1});
    // A text may ask for the time (datetime('now')): the general way on
    // every pass.
    cases.push_back({"dateText", {}, "d = datetime('2024-03-15');", 0});
    cases.push_back({"optionOfAVariable", {"t = 1e-8;"}, "q = optimset('TolX', t);", 0});
    cases.push_back({"optionsInASum", {"s = 0;"}, "s = s + numel(optimset('TolX', 1));", 0});
    cases.push_back({"optionInSum", {"o = optimset('MaxIter', 7);", "s = 0;"}, "s = s + k * isfield(o, 'MaxIter');", 1});
    // In branches, in while conditions, beside other compiled work.
    cases.push_back({"branch", {"A = [1 2 3];", "s = 0;"}, "if numel(A) > k, s = s + k; else, s = s - 1; end", 1});
    cases.push_back({"inner", {"A = zeros(2, 5);", "s = 0;"}, "for j = 1:size(A, 2), s = s + j * size(A, 1); end", 1});
    cases.push_back({"whileSize", {"A = zeros(1, 4);", "s = 0;"}, "j = 0; while j < numel(A), j = j + 1; s = s + j; end", 1});
    cases.push_back({"reads", {"A = [4 5 6];", "s = 0;"}, "s = s + A(k) * numel(A) + isempty(A);", 1});
    return cases;
}

class CompiledShapeCalls : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(CompiledShapeCalls, AgreeWithTheGeneralWay)
{
    const ShapeCase& c = GetParam();
    const Outcome compiled = runLoop(c.setup, c.body, true);
    const Outcome general = runLoop(c.setup, c.body, false);
    EXPECT_EQ(general.compiledPasses, 0);
    EXPECT_EQ(compiled.last.status, general.last.status);
    EXPECT_EQ(compiled.last.errorMessage.toStdString(), general.last.errorMessage.toStdString());
    EXPECT_EQ(compiled.last.valueType, general.last.valueType);
    ASSERT_EQ(compiled.variables.keys().join(u' ').toStdString(), general.variables.keys().join(u' ').toStdString());
    for (const QString& name : compiled.variables.keys())
        EXPECT_TRUE(sameVariable(compiled.variables.value(name), general.variables.value(name)));
    bool expected = c.compiles == 1;
    if (c.compiles < 0) {
        // The call's own answer, asked the general way.
        WorkspaceStore store;
        NVRExpressionEvaluator ev(&store);
        for (const std::string& s : c.setup)
            ev.evaluate(QString::fromStdString(s));
        const QString call = QString::fromStdString(c.body).section(u';', 0, 0).section(u'=', 1).trimmed();
        const EvaluationResult answer = ev.evaluate(call);
        const QString function = call.section(u'(', 0, 0);
        const int texts = call.contains(u'\'') ? 1 : 0;
        const int numbers = call.count(u',') - texts;
        const LoopShapeCalls::Answer kind = LoopShapeCalls::answerOf(function, numbers, texts);
        expected = answer.status == Success && answer.errorMessage.isEmpty()
            && (kind == LoopShapeCalls::Answer::Value
                || (kind == LoopShapeCalls::Answer::Number && answer.valueType == DoubleType
                    && answer.value.typeId() == QMetaType::Double)
                || (kind == LoopShapeCalls::Answer::Truth && answer.valueType == BoolType
                    && answer.value.typeId() == QMetaType::Bool));
    }
    // All passes but the last run compiled when the binder takes the body
    // (the loops inside it count their own).
    if (expected)
        EXPECT_GE(compiled.compiledPasses, 2) << CompiledLoopRunner::lastRefusal().toStdString();
    else
        EXPECT_EQ(compiled.compiledPasses, 0);
}

INSTANTIATE_TEST_SUITE_P(Calls, CompiledShapeCalls, ::testing::ValuesIn(shapeCases()),
                         [](const ::testing::TestParamInfo<ShapeCase>& info) { return info.param.name; });

struct LiteralCase {
    const char* name;
    std::vector<std::string> setup;
    const char* body;
    bool compiles;
};

void PrintTo(const LiteralCase& c, std::ostream* os)
{
    *os << c.body;
}

class CompiledLiterals : public ::testing::TestWithParam<LiteralCase> {};

TEST_P(CompiledLiterals, AgreeWithTheGeneralWay)
{
    const LiteralCase& c = GetParam();
    const Outcome compiled = runLoop(c.setup, c.body, true);
    const Outcome general = runLoop(c.setup, c.body, false);
    EXPECT_EQ(compiled.last.status, general.last.status);
    EXPECT_EQ(compiled.last.errorMessage.toStdString(), general.last.errorMessage.toStdString());
    ASSERT_EQ(compiled.variables.keys().join(u' ').toStdString(), general.variables.keys().join(u' ').toStdString());
    for (const QString& name : compiled.variables.keys())
        EXPECT_TRUE(sameVariable(compiled.variables.value(name), general.variables.value(name)));
    EXPECT_EQ(compiled.compiledPasses, c.compiles ? 2 : 0) << CompiledLoopRunner::lastRefusal().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Rows, CompiledLiterals,
    ::testing::ValuesIn(std::vector<LiteralCase>{
        {"pair", {}, "v = [k k];", true},
        {"commas", {}, "v = [k, 2 * k, -k];", true},
        {"column", {}, "v = [k; k + 1];", true},
        {"square", {}, "v = [k 1; 2 k];", true},
        {"one", {}, "v = [k];", true},
        {"signs", {}, "v = [k -1, k - 1];", true},
        {"calls", {}, "v = [sin(k) cos(k) mod(k, 2)];", true},
        {"constants", {}, "v = [pi Inf NaN eps];", true},
        {"truths", {}, "v = [k > 1, k == 2];", true},
        {"truthAlone", {}, "v = [k > 1];", true},
        {"mixed", {}, "v = [k > 1, k];", true},
        {"logicalName", {}, "f = k > 1; v = [f f];", true},
        {"logicalAndNumber", {}, "f = k > 1; v = [f 2];", true},
        {"elements", {"x = [4 5 6];"}, "v = [x(k) x(end)];", true},
        {"logicalElements", {"x = [true false true];"}, "v = [x(k) x(1)];", true},
        {"logicalElementAndNumber", {"x = [true false true];"}, "v = [x(k) k];", true},
        {"twice", {}, "v = [k k]; v = [k; k; k];", true},
        {"withSum", {"s = 0;"}, "v = [k k]; s = s + k;", true},
        {"ragged", {}, "v = [k k; k];", false},
        {"empty", {}, "v = [];", false},
        {"text", {}, "v = ['a' 'b'];", false},
        {"range", {}, "v = [1:k];", false},
        {"matrixElement", {"A = [1 2; 3 4];"}, "v = [A k];", false},
        {"textName", {"q = 'ab';"}, "v = [q k];", false},
        {"readLater", {}, "v = [k k]; s = v(1);", false},
        {"complex", {}, "v = [k, sqrt(-k)];", false},
        {"handleCall", {"f = @(t) t * 2;"}, "v = [f(k) k];", false},
    }),
    [](const ::testing::TestParamInfo<LiteralCase>& info) { return std::string(info.param.name); });

} // namespace
