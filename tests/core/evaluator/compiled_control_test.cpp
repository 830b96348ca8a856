// Loop bodies holding blocks run compiled: branches, inner loops, switch,
// break and continue at every depth, && and || that leave their right side
// alone. Each case gives the passes it runs compiled and the values after;
// a pass the compiled way cannot take is undone and left to the caller.
#include "EvaluatorTestSupport.h"

#include "core/CompiledLoopRunner.h"
#include "core/LoopBinding.h"
#include "core/LoopCompiler.h"
#include "core/TypedBlock.h"

#include "tests/support/ParamNames.h"

#include <cmath>

namespace {

CompiledLoopRunner::Body bodyOf(const QString& text)
{
    CompiledLoopRunner::Body body;
    body.key = QStringLiteral("test: ") + text;
    QString error;
    EXPECT_TRUE(TypedBlockParser::parse(text, &body.blocks, &error)) << error.toStdString();
    return body;
}

QString refusalOf(const QString& text)
{
    QList<TypedBlock> blocks;
    QString error;
    TypedBlockParser::parse(text, &blocks, &error);
    QString refused;
    const auto program = LoopCompiler::compile(blocks, QString(), QStringLiteral("held_"), &refused);
    return program ? QString() : refused;
}

struct ControlCase {
    const char* body;
    std::vector<const char*> setup;
    double last;          // the loop runs k = 1:last
    int passes;           // passes run compiled (a break ends the loop early)
    std::vector<std::pair<const char*, double>> values;
};

void PrintTo(const ControlCase& c, std::ostream* os)
{
    *os << c.body;
}

class CompiledControl : public ::testing::TestWithParam<ControlCase> {};

TEST_P(CompiledControl, RunsEveryPassCompiled)
{
    const ControlCase& c = GetParam();
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* s : c.setup)
        ASSERT_EQ(ev.evaluate(QString::fromUtf8(s)).status, Success) << s;
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    CompiledLoopRunner::PassEnd broke;
    const int n = static_cast<int>(c.last);
    NVRMatrixDouble values(1, n);
    for (int k = 0; k < n; ++k)
        values(0, k) = k + 1;
    const int done = runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QString::fromUtf8(c.body)), values, n,
                                              &stop, &broke);
    EXPECT_EQ(done, c.passes) << CompiledLoopRunner::lastRefusal().toStdString();
    EXPECT_EQ(broke.broke, c.passes < n);
    for (const auto& [name, value] : c.values) {
        const WorkspaceVariable v = store.getVariable(QString::fromUtf8(name));
        EXPECT_EQ(v.value.toDouble(NAN), value) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Rows, CompiledControl, ::testing::ValuesIn(std::vector<ControlCase>{
    // c counts k in 6..899 up and the rest down: 894 - 106.
    {"if k > 5 && k < 900, c = c + 1; else, c = c - 1; end", {"c = 0"}, 1000, 1000, {{"c", 788}}},
    {"if k < 3, c = c + 1; elseif k < 6, c = c + 10; else, c = c + 100; end", {"c = 0"}, 8, 8, {{"c", 332}}},
    {"if k == 2, c = c + k; end", {"c = 0"}, 5, 5, {{"c", 2}}},
    // multiples of 3 below 100: 33
    {"if mod(k, 3) == 0, c = c + 1; end", {"c = 0"}, 100, 100, {{"c", 33}}},
    {"c = c + k; if c > 10, break; end", {"c = 0"}, 100, 5, {{"c", 15}, {"k", 5}}},
    {"if mod(k, 2), continue; end; c = c + k;", {"c = 0"}, 10, 10, {{"c", 30}}},
    {"switch mod(k, 3), case 0, c = c + 1; otherwise, c = c + 2; end", {"c = 0"}, 9, 9, {{"c", 15}}},
    {"switch k, case {1, 2}, c = c + 1; case 3, c = c + 10; end", {"c = 0"}, 5, 5, {{"c", 12}}},
    // an inner loop: sum of j for j = 1..k, k = 1..10: 220
    {"for j = 1:k, s = s + j; end", {"s = 0"}, 10, 10, {{"s", 220}, {"j", 10}}},
    {"for j = 10:-3:1, s = s + j; end", {"s = 0"}, 2, 2, {{"s", 44}, {"j", 1}}},
    // break leaves the inner loop only: pairs with j <= k
    {"for j = 1:5, if j > k, break; end, s = s + 1; end", {"s = 0"}, 5, 5, {{"s", 15}}},
    // continue of the inner loop: odd j of 1..6 each pass
    {"for j = 1:6, if mod(j, 2) == 0, continue; end, s = s + j; end", {"s = 0"}, 3, 3, {{"s", 27}}},
    // a break two loops down leaves the innermost only
    {"for i = 1:3, for j = 1:3, if j == 2, break; end, s = s + 1; end, end", {"s = 0"}, 2, 2, {{"s", 6}}},
    // an outer break from inside an inner branch
    {"for j = 1:3, s = s + j; end, if s > 20, break; end", {"s = 0"}, 10, 4, {{"s", 24}, {"k", 4}}},
    {"m = k; while m > 1, m = m / 2; t = t + 1; end", {"t = 0"}, 8, 8, {{"t", 17}, {"m", 1}}},
    {"m = 0; while true, m = m + 1; if m >= k, break; end, end, t = t + m;", {"t = 0"}, 4, 4, {{"t", 10}}},
    // v(k) past its end is never read: && decides first
    {"if k <= 2 && v(k) > 0, c = c + v(k); end", {"c = 0", "v = [4 5]"}, 6, 6, {{"c", 9}}},
    {"if k > 2 || v(k) > 4, c = c + 1; end", {"c = 0", "v = [4 5]"}, 6, 6, {{"c", 5}}},
    {"d = k > 2 && k < 5; c = c + d;", {"c = 0"}, 6, 6, {{"c", 2}}},
    {"if ~(k > 3), c = c + 1; end", {"c = 0"}, 6, 6, {{"c", 3}}},
    // a name assigned in a branch only is read from the workspace
    {"if k == 3, t = 5; end, c = c + t;", {"c = 0", "t = 1"}, 4, 4, {{"c", 12}, {"t", 5}}},
}), nvrtest::namedBy(&ControlCase::body));

// The first statement or construct the compiled way cannot take names why
// a body runs the general way.
TEST(CompiledControl, NamesTheStatementItRefuses)
{
    EXPECT_EQ(refusalOf(QStringLiteral("s = s + k; if s > 3, break; end")), QString());
    // Statements it cannot take run the general way, at any depth, unless
    // they assign the body's names or reach its workspace.
    EXPECT_EQ(refusalOf(QStringLiteral("s = s + k; disp(s)")), QString());
    EXPECT_EQ(refusalOf(QStringLiteral("s = s + k; fprintf('%d\\n', s); t = s, s")), QString());
    // A shown assignment of a scalar compiles; its display is held.
    EXPECT_EQ(refusalOf(QStringLiteral("s = s + k; s = 2*s")), QString());
    EXPECT_EQ(refusalOf(QStringLiteral("v(k) = k; v(1) = k")), QStringLiteral("v(1) = k"));
    EXPECT_EQ(refusalOf(QStringLiteral("s = s + k; clear s")), QStringLiteral("clear s"));
    EXPECT_EQ(refusalOf(QStringLiteral("s = s + k; eval('s = 1')")), QStringLiteral("eval('s = 1')"));
    EXPECT_EQ(refusalOf(QStringLiteral("v(k) = k; disp(v)")), QStringLiteral("disp(v)"));
    EXPECT_EQ(refusalOf(QStringLiteral("if k > 1, disp(k), end")), QString());
    EXPECT_EQ(refusalOf(QStringLiteral("if k > 1, y = [1 2]; end")), QString());
    EXPECT_EQ(refusalOf(QStringLiteral("for j = 1:3, switch j, case 2, disp(max([j k])); end, end")), QString());
    EXPECT_EQ(refusalOf(QStringLiteral("s = s + k; if k > 1, for j = 1:2, s = 2*s, end, end")), QString());
    EXPECT_EQ(refusalOf(QStringLiteral("try, s = 2*s, catch, end")), QStringLiteral("s = 2*s"));
    // A struct used whole beside its fields is the general way's.
    EXPECT_EQ(refusalOf(QStringLiteral("p.a = p.a + k; p = 3;")), QStringLiteral("(a name both called and assigned)"));
    EXPECT_EQ(refusalOf(QStringLiteral("p.a = k; p.x(k) = k;")), QString());
    EXPECT_EQ(refusalOf(QStringLiteral("p.x(k) = k; s = p.x;")), QStringLiteral("s = p.x"));
    EXPECT_EQ(refusalOf(QStringLiteral("p.x(k) = k; p = 3;")), QStringLiteral("(a name both called and assigned)"));
    // A held statement may not read a struct whose field's elements the
    // body writes: they reach the struct at the loop's end.
    EXPECT_EQ(refusalOf(QStringLiteral("p.x(k) = k; disp(p)")), QStringLiteral("disp(p)"));
    EXPECT_EQ(refusalOf(QStringLiteral("s = s + p.x(k); disp(p)")), QString());
    EXPECT_EQ(refusalOf(QStringLiteral("try, s = 1; catch, end")), QString());
    EXPECT_EQ(refusalOf(QStringLiteral("s = 1; return")), QString());
    EXPECT_EQ(refusalOf(QStringLiteral("if s > 1, return; end, s = s + k;")), QString());
    // An error inside a try is the catch part's: a statement there that
    // only the general way runs keeps the body out.
    EXPECT_EQ(refusalOf(QStringLiteral("try, disp(s); catch, end")), QStringLiteral("disp(s)"));
    EXPECT_EQ(refusalOf(QStringLiteral("for j = v, s = s + j; end")), QStringLiteral("for j = v"));
    EXPECT_EQ(refusalOf(QStringLiteral("switch k, case 'a', s = 1; end")), QStringLiteral("case 'a'"));
    // The reader's tree decides: a range compared is no plain range, and
    // values in braces stand apart only with commas between them.
    EXPECT_EQ(refusalOf(QStringLiteral("for j = 1:3 == 1:3, s = s + j; end")), QStringLiteral("for j = 1:3 == 1:3"));
    EXPECT_EQ(refusalOf(QStringLiteral("switch k, case {1 -2}, s = 1; end")), QStringLiteral("case {1 -2}"));
    EXPECT_EQ(refusalOf(QStringLiteral("switch k, case {1, -2,}, s = 1; end")), QString());
    // A command typed with the body's name is the general way's to read.
    EXPECT_EQ(refusalOf(QStringLiteral("s = s + k; s -1")), QStringLiteral("s -1"));
}

// A pass that leaves the real scalars midway is undone whole, inner loops
// and branches included, and the passes before it stay stored.
TEST(CompiledControl, APassFallingBackMidwayIsUndone)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 0; v = [1 2 3]"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    CompiledLoopRunner::PassEnd broke;
    const NVRMatrixDouble values({{1, 2, 3, 4, 5}});
    // The fourth pass reads v(4) after adding to s: undone, s keeps 1+2+3 (+10 each).
    const int done = runner.runCompiledPasses(
        QStringLiteral("k"), bodyOf(QStringLiteral("for j = 1:2, s = s + 5; end, if k > 0, s = s + v(k); end")),
        values, 5, &stop, &broke);
    EXPECT_EQ(done, 3);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 36.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("k")).value.toDouble(-1.0), 3.0);
}

// A statement the compiled way cannot take, deep inside the body, runs the
// general way in the order of the pass, with the body's scalars as they
// stand where it is; one that fails ends the loop with what ran before it.
TEST(CompiledControl, StatementsInsideBlocksRunTheGeneralWayInOrder)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 0"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    CompiledLoopRunner::PassEnd end;
    QStringList seen;
    int failAt = -1;
    CompiledLoopRunner::Body body =
        bodyOf(QStringLiteral("for j = 1:2, s = s + j; if j == 2, show(s, j); end, end, s = s * 10;"));
    body.general = [&](const TypedStatement& statement) {
        seen << QStringLiteral("%1 s=%2 j=%3 k=%4")
                    .arg(statement.text)
                    .arg(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0))
                    .arg(store.getVariable(QStringLiteral("j")).value.toDouble(-1.0))
                    .arg(store.getVariable(QStringLiteral("k")).value.toDouble(-1.0));
        return seen.size() != failAt;
    };
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), body, NVRMatrixDouble({{1, 2}}), 2, &stop, &end), 2);
    EXPECT_EQ(seen, QStringList({QStringLiteral("show(s, j) s=3 j=2 k=1"), QStringLiteral("show(s, j) s=33 j=2 k=2")}));
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 330.0);
    EXPECT_FALSE(end.failed);

    // The second pass's statement fails: s holds what ran before it.
    ev.evaluate(QStringLiteral("s = 0"));
    seen.clear();
    failAt = 2;
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), body, NVRMatrixDouble({{1, 2, 3}}), 3, &stop, &end), 2);
    EXPECT_TRUE(end.failed);
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 33.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("k")).value.toDouble(-1.0), 2.0);

    // A pass leaving the compiled way after the statement's place is undone
    // before the statement ran: the general way runs the pass whole.
    ev.evaluate(QStringLiteral("s = 0; v = [1 2]"));
    seen.clear();
    failAt = -1;
    CompiledLoopRunner::Body reads = bodyOf(QStringLiteral("if k > 0, show(k); s = s + v(k); end"));
    reads.general = body.general;
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), reads, NVRMatrixDouble({{1, 2, 3}}), 3, &stop, &end), 2);
    EXPECT_EQ(seen.size(), 2);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 3.0);
}

// A held statement stopped by Ctrl+C ends the loop with the pass as far as
// that statement: the statements held before it ran, and the compiled part
// redone up to it is not cut short by the same interrupt.
TEST(CompiledControl, InterruptInAHeldStatementKeepsThePassUpToIt)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 0"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    CompiledLoopRunner::PassEnd end;
    QStringList seen;
    CompiledLoopRunner::Body body =
        bodyOf(QStringLiteral("show(k); for j = 1:10000, s = s + 1; end, show(s); s = s + 5;"));
    body.general = [&](const TypedStatement& statement) {
        seen << statement.text;
        if (seen.size() < 2)
            return true;
        // The second held statement is the one the user stopped.
        NVRExpressionEvaluator::requestInterrupt();
        return false;
    };
    const int done = runner.runCompiledPasses(QStringLiteral("k"), body, NVRMatrixDouble({{1, 2}}), 2, &stop, &end);
    NVRExpressionEvaluator::clearInterrupt();
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(end.failed);
    EXPECT_EQ(seen, QStringList({QStringLiteral("show(k)"), QStringLiteral("show(s)")}));
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 10000.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("j")).value.toDouble(-1.0), 10000.0);
}

// return ends the loop (and what runs it); the passes up to it are stored.
TEST(CompiledControl, ReturnEndsTheLoop)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 0"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    CompiledLoopRunner::PassEnd end;
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QStringLiteral("s = s + k; if s > 5, return; end")),
                                       NVRMatrixDouble({{1, 2, 3, 4, 5}}), 5, &stop, &end), 3);
    EXPECT_TRUE(end.broke);
    EXPECT_TRUE(end.returned);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 6.0);
}

// The try part runs compiled; a pass where it would raise is undone and
// left to the general way, whose catch part runs with its error.
TEST(CompiledControl, TryPartsRunCompiled)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("s = 0; v = [1 2]"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    CompiledLoopRunner::PassEnd end;
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"),
                                       bodyOf(QStringLiteral("try, s = s + v(k); catch e, s = -1; end")),
                                       NVRMatrixDouble({{1, 2, 3}}), 3, &stop, &end), 2);
    EXPECT_FALSE(end.failed);
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 3.0);
}

// A NaN condition has no truth: the pass is left to the general way, which
// raises its error.
TEST(CompiledControl, ANaNConditionLeavesThePass)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("c = 0; x = [1 NaN 1]"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    CompiledLoopRunner::PassEnd broke;
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QStringLiteral("if x(k), c = c + 1; end")),
                                       NVRMatrixDouble({{1, 2, 3}}), 3, &stop, &broke), 1);
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QStringLiteral("if x(k) && 1, c = c + 1; end")),
                                       NVRMatrixDouble({{2}}), 1, &stop, &broke), 0);
    EXPECT_EQ(store.getVariable(QStringLiteral("c")).value.toDouble(-1.0), 1.0);
}

// Off, nothing runs compiled; the reason says so.
TEST(CompiledControl, CanBeTurnedOff)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("c = 0"));
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    CompiledLoopRunner::PassEnd broke;
    CompiledLoopRunner::setEnabled(false);
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QStringLiteral("c = c + k;")),
                                       NVRMatrixDouble({{1, 2}}), 2, &stop, &broke), 0);
    EXPECT_FALSE(CompiledLoopRunner::lastRefusal().isEmpty());
    CompiledLoopRunner::setEnabled(true);
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QStringLiteral("c = c + k;")),
                                       NVRMatrixDouble({{1, 2}}), 2, &stop, &broke), 2);
    EXPECT_TRUE(CompiledLoopRunner::lastRefusal().isEmpty());
}

// An anonymous function held in a variable is called inline, as its code;
// one keeping values beside its code is the general way's.
TEST(CompiledControl, CallsOfHeldFunctionsRunInline)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* s : {"s = 0", "f = @(x) x.^2 + 1", "a = 2", "g = @(x, y) a*x - y"})
        ASSERT_EQ(ev.evaluate(QString::fromUtf8(s)).status, Success) << s;
    CompiledLoopRunner runner(ev);
    EvaluationResult stop;
    CompiledLoopRunner::PassEnd broke;
    const NVRMatrixDouble values({{1, 2, 3, 4}});
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QStringLiteral("s = s + f(k);")), values, 4,
                                       &stop, &broke), 4);
    // 2 + 5 + 10 + 17
    EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 34.0);
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QStringLiteral("t = g(k, 1);")), values, 4, &stop,
                                       &broke), 4);
    EXPECT_EQ(store.getVariable(QStringLiteral("t")).value.toDouble(-1.0), 7.0);
    // g runs its code, a's value from when it was made written in: the
    // body's a is another variable.
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QStringLiteral("a = k; t = g(k, 1);")), values, 4,
                                       &stop, &broke), 4);
    EXPECT_EQ(store.getVariable(QStringLiteral("t")).value.toDouble(-1.0), 7.0);
    EXPECT_EQ(store.getVariable(QStringLiteral("a")).value.toDouble(-1.0), 4.0);
    // A handle keeping a value beside its code (an indexed name) binds it in
    // a call of the general way: the inline call declines.
    for (const char* s : {"m = [1 2 3]", "h = @(x) x * m(2)", "m = 0"})
        ASSERT_EQ(ev.evaluate(QString::fromUtf8(s)).status, Success) << s;
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QStringLiteral("t = h(k);")), values, 4, &stop,
                                       &broke), 0);
    // f(end) has no meaning for the compiled way.
    EXPECT_EQ(runner.runCompiledPasses(QStringLiteral("k"), bodyOf(QStringLiteral("t = f(end);")), values, 4, &stop,
                                       &broke), 0);
}

// A loop calling a handle reads the values the handle took when made, not
// the names' values now: written into its code or kept beside it.
TEST(CompiledControl, LoopsCallHandlesWithTheirKeptValues)
{
    struct LoopCase {
        const char* given;
        double sum;
    };
    // 2 * (1 + 2 + 3 + 4)
    for (const LoopCase& c : {LoopCase{"a = 2; g = @(x) a*x; a = 5;", 20.0},
                              LoopCase{"m = [1 2 3]; g = @(x) x*m(2); m = 0;", 20.0},
                              LoopCase{"m = [1 2 3]; g = @(x) x*m(2); clear('m');", 20.0}}) {
        WorkspaceStore store;
        NVRExpressionEvaluator ev(&store);
        const QString text = QString::fromUtf8(c.given) + QStringLiteral(" s = 0; for k = 1:4, s = s + g(k); end");
        const EvaluationResult r = ev.evaluate(text);
        ASSERT_EQ(r.status, Success) << c.given << ": " << r.errorMessage.toStdString();
        EXPECT_EQ(store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), c.sum) << c.given;
    }
}

// What a body holds back for the general way, by statement text.
QStringList heldOf(const QString& text)
{
    QList<TypedBlock> blocks;
    QString error;
    TypedBlockParser::parse(text, &blocks, &error);
    QString refused;
    const auto program = LoopCompiler::compile(blocks, QString(), QStringLiteral("held_"), &refused);
    QStringList held;
    for (const LoopProgram::General& g : program ? program->generals() : std::vector<LoopProgram::General>())
        held << g.statement.text;
    return program ? held : QStringList{QStringLiteral("refused: ") + refused};
}

// Fields of structs are compiled like named scalars, and a shown scalar
// assignment compiles with only its display held back.
TEST(CompiledControl, FieldsAndShownAssignmentsStayCompiled)
{
    EXPECT_EQ(heldOf(QStringLiteral("p.a = p.a + k; c = c + k;")), QStringList());
    EXPECT_EQ(heldOf(QStringLiteral("if k > 1, p.q.r = p.q.r * k; end, c = c + p.q.r;")), QStringList());
    EXPECT_EQ(heldOf(QStringLiteral("if k > 1, c = c + k, end")), QStringList{QStringLiteral("c")});
    EXPECT_EQ(heldOf(QStringLiteral("for j = 1:2, p.a = p.a + j, end")), QStringList{QStringLiteral("p")});
    EXPECT_EQ(heldOf(QStringLiteral("ans = k * 2, c = c + ans;")), QStringList{QStringLiteral("ans")});
    EXPECT_EQ(heldOf(QStringLiteral("p.a = k; disp(p)")), QStringList{QStringLiteral("disp(p)")});
    // A shown element assignment shows the whole matrix the body changes.
    EXPECT_EQ(heldOf(QStringLiteral("v(k) = k; v(1) = k, c = c + k;")), QStringList{QStringLiteral("refused: v(1) = k")});
    EXPECT_EQ(heldOf(QStringLiteral("v(k) = k, c = c + k;")), QStringList{QStringLiteral("v(k) = k")});
}

// A workspace with its evaluator and compiled-loop runner; passes run over
// k = 1:4 (or another variable over the same values).
struct LoopRig {
    WorkspaceStore store;
    NVRExpressionEvaluator ev{&store};
    CompiledLoopRunner runner{ev};
    EvaluationResult stop;
    CompiledLoopRunner::PassEnd end;

    explicit LoopRig(const char* setup)
    {
        EXPECT_EQ(ev.evaluate(QString::fromUtf8(setup)).status, Success) << setup;
    }
    int passes(const char* body, const char* variable = "k")
    {
        static const NVRMatrixDouble values({{1, 2, 3, 4}});
        return runner.runCompiledPasses(QString::fromUtf8(variable), bodyOf(QString::fromUtf8(body)), values, 4, &stop,
                                        &end);
    }
    NVRMatrixDouble matrix(const char* text) { return ev.evaluate(QString::fromUtf8(text)).value.value<NVRMatrixDouble>(); }
};

// A field binds only when its struct holds a real double there; anything
// else leaves the loop to the general way before any pass.
TEST(CompiledControl, FieldsBindOnlyToRealDoubles)
{
    LoopRig rig("p.a = 1; p.q.r = 2; p.t = 'x'");
    EXPECT_EQ(rig.passes("p.a = p.a + k; p.q.r = p.q.r * k;"), 4);
    double a = 0.0;
    double r = 0.0;
    ASSERT_TRUE(LoopBinding::fieldValue(&rig.store, QStringLiteral("p.a"), &a));
    ASSERT_TRUE(LoopBinding::fieldValue(&rig.store, QStringLiteral("p.q.r"), &r));
    EXPECT_EQ(a, 11.0);
    EXPECT_EQ(r, 48.0);
    EXPECT_EQ(rig.ev.evaluate(QStringLiteral("p.t")).value.toString(), QStringLiteral("x"));
    // Struct arrays and integer fields are in the session's equivalence table.
    for (const char* setup : {"p = 3", "p.b = 1", "p.a = [1 2]", "p.a = true", "p.a.b = 1", "x = 1"}) {
        LoopRig other(setup);
        EXPECT_EQ(other.passes("p.a = p.a + k;"), 0) << setup;
        EXPECT_EQ(other.passes("p.a = k;"), 0) << setup;
    }
}

// A field holding a real double matrix binds as a matrix slot, as a
// variable holding one does: read at the loop's start, written back into
// its struct at the end. Anything else there leaves the loop to the
// general way before any pass.
TEST(CompiledControl, FieldMatricesBindAsMatrices)
{
    LoopRig rig("p.x = zeros(1, 4); p.q.y = [1 2; 3 4]; p.t = 'x'; s = 0");
    EXPECT_EQ(rig.passes("p.x(k) = k^2; s = s + p.x(end) + p.q.y(k);"), 4);
    EXPECT_TRUE(matrixNear(rig.matrix("p.x"), NVRMatrixDouble({{1, 4, 9, 16}})));
    // s = (0 + 1) + (0 + 3) + (0 + 2) + (16 + 4): p.x(end) is 0 until the last pass.
    EXPECT_EQ(rig.store.getVariable(QStringLiteral("s")).value.toDouble(-1.0), 26.0);
    EXPECT_EQ(rig.ev.evaluate(QStringLiteral("p.t")).value.toString(), QStringLiteral("x"));
    // A vector grows in its field; one element is stored as a double.
    ASSERT_EQ(rig.ev.evaluate(QStringLiteral("p.v = []; p.w = []")).status, Success);
    EXPECT_EQ(rig.passes("p.v(end + 1) = k;"), 4);
    EXPECT_TRUE(matrixNear(rig.matrix("p.v"), NVRMatrixDouble({{1, 2, 3, 4}})));
    EXPECT_EQ(rig.passes("p.w(1) = k;"), 4);
    EXPECT_EQ(rig.ev.evaluate(QStringLiteral("p.w")).valueType, DoubleType);
    // Struct arrays are in the session's equivalence table.
    for (const char* setup : {"p = 3", "p.b = 1", "p.x = int32([1 2])", "p.x = [true false]", "p.x = 'ab'",
                              "p.x = [1i 2]", "p.x = @(t) t", "p.x = []", "x = 1"}) {
        LoopRig other(setup);
        EXPECT_EQ(other.passes("y = p.x(k);"), 0) << setup;
        EXPECT_EQ(other.passes("p.x(k) = k > 2;"), 0) << setup;
    }
    // The loop's own variable holds no fields while it runs.
    EXPECT_EQ(rig.passes("y = p.x(1);", "p"), 0);
}

} // namespace
