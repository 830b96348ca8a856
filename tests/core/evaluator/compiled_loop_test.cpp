// Loops of scalar arithmetic run compiled. Each case runs once as a loop and
// once pass by pass as one-pass loops (which always take the general way);
// both must leave the same workspace and answer the same final Result.
#include "EvaluatorTestSupport.h"

#include "core/CompiledLoopRunner.h"
#include "core/LoopCompiler.h"

#include <QTimer>

#include <cmath>

namespace {

struct LoopCase {
    std::vector<const char*> setup;
    const char* variable;
    const char* range;
    const char* body;
};

QString loopText(const LoopCase& c, const QString& range)
{
    return QStringLiteral("for %1 = %2\n%3\nend").arg(QString::fromUtf8(c.variable), range,
                                                      QString::fromUtf8(c.body));
}

struct Outcome {
    EvaluationResult last;
    QMap<QString, WorkspaceVariable> variables;
};

Outcome runWhole(const LoopCase& c)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* s : c.setup)
        ev.evaluate(QString::fromUtf8(s));
    Outcome out;
    out.last = ev.evaluate(loopText(c, QString::fromUtf8(c.range)));
    out.variables = store.variables();
    return out;
}

Outcome runPassByPass(const LoopCase& c)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* s : c.setup)
        ev.evaluate(QString::fromUtf8(s));
    const NVRMatrixDouble values = ev.evaluate(QString::fromUtf8(c.range)).value.value<NVRMatrixDouble>();
    Outcome out;
    for (int p = 0; p < values.cols(); ++p) {
        out.last = ev.evaluate(loopText(c, QString::number(values(0, p), 'g', 17)));
        if (out.last.status != 0)
            break;
    }
    out.variables = store.variables();
    return out;
}

// Same type and the same bits, so NaN equals NaN and -0 differs from 0.
::testing::AssertionResult sameVariable(const WorkspaceVariable& a, const WorkspaceVariable& b)
{
    if (a.type != b.type)
        return ::testing::AssertionFailure() << a.name.toStdString() << ": type " << a.type << " vs " << b.type;
    NVRMatrixDouble ma;
    NVRMatrixDouble mb;
    if (a.value.isMatrix() && b.value.isMatrix()) {
        ma = a.value.toMatrix();
        mb = b.value.toMatrix();
    } else if (a.value.isDouble() && b.value.isDouble()) {
        ma = NVRMatrixDouble(1, 1, a.value.toDouble());
        mb = NVRMatrixDouble(1, 1, b.value.toDouble());
    } else if (a.data == b.data) {
        return ::testing::AssertionSuccess();
    } else {
        return ::testing::AssertionFailure() << a.name.toStdString() << ": values differ";
    }
    if (ma.rows() != mb.rows() || ma.cols() != mb.cols())
        return ::testing::AssertionFailure() << a.name.toStdString() << ": sizes differ";
    for (int k = 0; k < ma.rows() * ma.cols(); ++k) {
        const double x = ma.eigen().data()[k];
        const double y = mb.eigen().data()[k];
        if (std::memcmp(&x, &y, sizeof x) != 0)
            return ::testing::AssertionFailure() << a.name.toStdString() << "[" << k << "]: " << x << " vs " << y;
    }
    return ::testing::AssertionSuccess();
}

double scalarOf(const Outcome& o, const char* name)
{
    return o.variables.value(QString::fromUtf8(name)).value.toDouble(NAN);
}

}  // namespace

TEST(CompiledLoop, AgreesWithTheGeneralWayPassByPass)
{
    const LoopCase cases[] = {
        {{"s = 0"}, "i", "1:1000", "s = s + i;"},
        {{}, "i", "1:20", "a = -i ^ 2 + 2 ^ 3 ^ 2 - i / 4 * 3; b = 2 ^ -i; c = 2 * -i ^ 2"},
        {{}, "k", "0:0.25:3", "c = (k > 1) & (k <= 2) | k == 0; d = ~(k > 2) + !0; e = (k < 1) || (k >= 2.5) && 1"},
        {{}, "k", "1:9", "e = k \\ 6; f = k .^ 2 ./ 3 .* 2 - k .\\ 1; g = (k - 5) ~= 0; h = k != 3"},
        {{"x = zeros(1, 10)"}, "i", "1:10", "x(i) = i ^ 2; y = x(end) + x(end - 1) + x(i)"},
        {{"A = zeros(3, 4)"}, "i", "1:3", "A(i, end) = i; A(i, 1) = A(i, end) * 2; t = A(end, 1)"},
        {{"x = zeros(1, 3)"}, "i", "1:5", "x(i) = i"},
        {{"f = [1 1 0 0 0 0 0 0 0 0]"}, "n", "3:10", "f(n) = f(n - 1) + f(n - 2)"},
        {{}, "i", "1:6", "t = (i - 3) ^ 0.5"},
        {{}, "i", "1:6", "s = (i * 0.1 - 0.3) ^ 2; b = (-i * 1.2e7) ^ 2; c = (i * 3e7 + 0.5) ^ 2; d = (i * 1e9) ^ 2"},
        {{}, "i", "1:4", "p = pi * i + eps; q = Inf - i; r = NaN > i; u = -0 * i"},
        {{"s = 0"}, "i", "1:8", "i = i * 2; s = s + i"},
        {{"x = [1 2 3]"}, "i", "1:3", "x = x(1) + i"},
        {{"w = 'text'"}, "i", "1:3", "w = i + 1"},
        {{"s = 'ab'"}, "i", "1:3", "s = s + i"},
        {{"z = 3"}, "i", "1:4", "z = z * 1.5e-1 + .5 - 2.; v = 1e3 / z"},
        {{"M = [16 2 3 13; 5 11 10 8; 9 7 6 12; 4 14 15 1]"}, "i", "1:4", "d = M(i, i) + M(5 - i, i)"},
        {{"v = [4 5 6]"}, "i", "1:3", "q = v(i + 0.5)"},
        {{"s = 1"}, "i", "[3 1 2]", "s = s * 10 + i"},
        {{}, "i", "1:3", "Else = i"},
        {{}, "i", "1:3", "q = i; r = END + q"},
        // Logical results stay logical; a name given both kinds of value runs the general way.
        {{"done = false"}, "k", "1:6", "done = k >= 4; s = done + 1"},
        {{}, "k", "1:6", "f = k > 2; f = f + 1"},
        {{}, "k", "1:4", "m = ~k; n = (k == 2) | (k == 3)"},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.body);
        const Outcome whole = runWhole(c);
        const Outcome steps = runPassByPass(c);
        EXPECT_EQ(whole.last.status, steps.last.status) << whole.last.errorMessage.toStdString();
        EXPECT_EQ(whole.last.errorMessage.toStdString(), steps.last.errorMessage.toStdString());
        EXPECT_EQ(whole.last.valueType, steps.last.valueType);
        EXPECT_EQ(whole.last.value, steps.last.value);
        ASSERT_EQ(whole.variables.keys().join(u' ').toStdString(), steps.variables.keys().join(u' ').toStdString());
        for (const QString& name : whole.variables.keys())
            EXPECT_TRUE(sameVariable(whole.variables.value(name), steps.variables.value(name)));
    }
}

TEST(CompiledLoop, ExactValues)
{
    EXPECT_EQ(scalarOf(runWhole({{"s = 0"}, "i", "1:100000", "s = s + i;"}), "s"), 5000050000.0);
    EXPECT_EQ(scalarOf(runWhole({{"s = 0"}, "i", "1:30", "for j = 1:i, s = s + i * j; end"}), "s"),
              // sum over j <= i of i*j = sum i^2 (i + 1) / 2
              [] { double t = 0; for (int i = 1; i <= 30; ++i) t += i * i * (i + 1) / 2.0; return t; }());
    const Outcome fib = runWhole({{"f = zeros(1, 40)", "f(1) = 1", "f(2) = 1"}, "n", "3:40", "f(n) = f(n-1) + f(n-2);"});
    EXPECT_EQ(fib.variables.value("f").value.toMatrix()(0, 39), 102334155.0);
    EXPECT_EQ(scalarOf(fib, "n"), 40.0);
}

// An error in a later pass reports that pass, and what earlier passes
// stored stays stored, as in the general way.
TEST(CompiledLoop, ErrorInALaterPassNamesItsIteration)
{
    const Outcome o = runWhole({{"s = 0"}, "i", "1:10", "s = s + 1 / (i - 5);"});
    EXPECT_EQ(o.last.status, 5);
    EXPECT_EQ(o.last.errorMessage, QStringLiteral("Error in for-loop iteration 5: Error in statement 1: Division by zero"));
    EXPECT_DOUBLE_EQ(scalarOf(o, "s"), -1.0 / 4 - 1.0 / 3 - 1.0 / 2 - 1.0);
    EXPECT_EQ(scalarOf(o, "i"), 5.0);
    // The failing pass is undone and run again the general way, so an element
    // written before the failing statement of that pass stays written.
    const Outcome partial = runWhole({{"x = zeros(1, 5)"}, "i", "1:5", "x(i) = i; y = 1 / (i - 3);"});
    EXPECT_EQ(partial.last.errorMessage,
              QStringLiteral("Error in for-loop iteration 3: Error in statement 2: Division by zero"));
    EXPECT_TRUE(matrixNear(partial.variables.value("x").value.toMatrix(), NVRMatrixDouble({{1, 2, 3, 0, 0}})));
    EXPECT_DOUBLE_EQ(scalarOf(partial, "y"), -1.0);
    const Outcome undefined = runWhole({{}, "i", "1:3", "w = missing_thing + i"});
    EXPECT_EQ(undefined.last.status, 1);
    EXPECT_EQ(undefined.last.errorMessage,
              QStringLiteral("Error in for-loop iteration 1: Error in statement 1: Undefined function or variable 'missing_thing'"));
}

TEST(CompiledLoop, InterruptLeavesThePassesDoneSoFar)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 0"));
    QTimer::singleShot(50, [] { NVRExpressionEvaluator::requestInterrupt(); });
    const EvaluationResult r =
        ev.evaluate(QStringLiteral("for i = 1:100000, for j = 1:100000, s = s + 1; end, end"));
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.errorMessage.endsWith(NVRExpressionEvaluator::interruptedMessage())) << r.errorMessage.toStdString();
    const double s = store.getVariable("s").value.toDouble(0.0);
    const double i = store.getVariable("i").value.toDouble(0.0);
    const double j = store.getVariable("j").value.toDouble(0.0);
    // Stopped inside an inner loop, or between two of them (on a busy
    // machine even before the first pass).
    if (i == 0.0)
        EXPECT_EQ(s, 0.0);
    else if (j < 100000)
        EXPECT_EQ(s, (i - 1) * 100000 + j);
    else
        EXPECT_TRUE(s == (i - 1) * 100000 || s == i * 100000) << s << " " << i;
}

// A body holding a loop word or a raised error is not compiled: those leave
// the pass early, which only the general way does.
TEST(CompiledLoop, LoopWordsAndRaisedErrorsLeaveTheBodyToTheGeneralWay)
{
    EXPECT_NE(LoopCompiler::compile({QStringLiteral("s = s + k")}), nullptr);
    for (const char* word : {"break", "continue", "return", "error('stop')", "warning('careful')"}) {
        EXPECT_EQ(LoopCompiler::compile({QStringLiteral("s = s + k"), QString::fromUtf8(word)}), nullptr) << word;
        EXPECT_EQ(LoopCompiler::compile({QString::fromUtf8(word), QStringLiteral("s = s + k")}), nullptr) << word;
    }
    // The words are no variables either: they are never assigned or read.
    for (const char* text : {"break = 1", "s = continue + 1", "return = 2"})
        EXPECT_EQ(LoopCompiler::compile({QString::fromUtf8(text)}), nullptr) << text;

    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 0"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    const NVRMatrixDouble values({{1, 2, 3}});
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("s = s + k;\nbreak;"), values, 3, &stop), 0);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 0.0);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("k")));
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), QStringLiteral("s = s + k;"), values, 3, &stop), 3);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 6.0);
}

// A while loop whose body and condition are scalar arithmetic runs its passes
// compiled: the comparison of its condition is a logical value like any other.
TEST(CompiledLoop, WhileConditionRunsCompiled)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("n = 0"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    EXPECT_EQ(runner.runWhilePasses(QStringLiteral("n < 205022"), QStringLiteral("n = n + 1;"), &stop),
              CompiledLoopRunner::WhileEnd::ConditionFailed);
    EXPECT_EQ(store.getVariable(QStringLiteral("n")).value.toDouble(-1.0), 205022.0);
    EXPECT_FALSE(store.hasVariable(QStringLiteral("nvr_while_held_")));
    ev.evaluate(QStringLiteral("k = 0"));
    EXPECT_EQ(runner.runWhilePasses(QStringLiteral("~stopped"), QStringLiteral("k = k + 1; stopped = k >= 7;"), &stop),
              CompiledLoopRunner::WhileEnd::ConditionFailed);
    EXPECT_EQ(store.getVariable(QStringLiteral("k")).value.toDouble(-1.0), 7.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("stopped")).type, BoolType);
}
