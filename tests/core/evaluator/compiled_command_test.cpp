// clear of plain names and try parts raising error() of literals inside the
// evaluator's own loops: each body runs with the compiled way on and off,
// and the loop's answer (or error), the workspace and the error a catch
// variable holds must be the same. The evaluator reads `clear q` as no
// command and raises with no catch of the runner's: its loops holding
// either run the general way (the window's loops run them compiled).
#include "EvaluatorTestSupport.h"

#include "core/CompiledLoopRunner.h"

namespace {

// Each table row is run in two new workspaces, with the compiled loop runner switched on and then
// off, and the run with it off serves as the reference. runCommandLoop wraps the row's body in a
// four-pass loop over k and hands back the loop's result, the variables left and the passes that
// ran compiled. The parameterized test compares the two outcomes and checks by the row's flag
// whether the compiled way was used. The switch and the pass counter belong to CompiledLoopRunner
// as a class, so the helper takes a difference of the count and turns the switch on again.
struct CommandOutcome {
    EvaluationResult last;
    QMap<QString, WorkspaceVariable> variables;
    long long compiledPasses = 0;
};

CommandOutcome runCommandLoop(const char* setup, const char* body, bool compiled)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    if (*setup) {
        EXPECT_EQ(ev.evaluate(QString::fromUtf8(setup)).status, Success) << setup;
    }
    // Set after the setup, so the choice governs the loop alone.
    CompiledLoopRunner::setEnabled(compiled);
    const long long before = CompiledLoopRunner::compiledPassCount();
    CommandOutcome out;
    // The body gets a line of its own, so a row needs no separator before the loop's `end`. With a
    // single arg() call a `%d` inside the body goes in unchanged.
    out.last = ev.evaluate(QStringLiteral("for k = 1:4\n%1\nend").arg(QString::fromUtf8(body)));
    out.compiledPasses = CompiledLoopRunner::compiledPassCount() - before;
    CompiledLoopRunner::setEnabled(true);
    out.variables = store.variables();
    return out;
}

struct CommandCase {
    const char* setup;
    const char* body;
    bool compiles;
};

// GoogleTest finds this by argument lookup and prints the body in place of the struct's bytes.
void PrintTo(const CommandCase& c, std::ostream* os)
{
    *os << c.body;
}

class CompiledCommands : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CompiledCommands, AgreeWithTheGeneralWay)
{
    const CommandCase& c = GetParam();
    const CommandOutcome compiled = runCommandLoop(c.setup, c.body, true);
    const CommandOutcome general = runCommandLoop(c.setup, c.body, false);
    EXPECT_EQ(general.compiledPasses, 0);
    EXPECT_EQ(compiled.last.status, general.last.status);
    EXPECT_EQ(compiled.last.errorMessage.toStdString(), general.last.errorMessage.toStdString());
    // ASSERT, because operator[] of a const QMap answers a default variable for a missing name,
    // and the loop below would compare those.
    ASSERT_EQ(compiled.variables.keys().join(u' ').toStdString(), general.variables.keys().join(u' ').toStdString());
    for (const QString& name : compiled.variables.keys()) {
        const WorkspaceVariable& a = compiled.variables[name];
        const WorkspaceVariable& b = general.variables[name];
        EXPECT_EQ(a.type, b.type) << name.toStdString();
        EXPECT_EQ(a.data, b.data) << name.toStdString();
    }
    if (c.compiles)
        EXPECT_GE(compiled.compiledPasses, 2) << CompiledLoopRunner::lastRefusal().toStdString();
    else
        EXPECT_EQ(compiled.compiledPasses, 0);
}

// Rows state no expected values. The 'late' row, for instance, adds 1 and 2, then takes off 1
// twice, so s should end at 1 both ways.
INSTANTIATE_TEST_SUITE_P(
    Bodies, CompiledCommands,
    ::testing::Values(
        CommandCase{"", "q = k; clear q", false},
        CommandCase{"q = 5;", "clear q; q = k * 2;", false},
        CommandCase{"", "a = k; b = a + 1; clear a b", false},
        CommandCase{"", "clear nosuch; s = k;", false},
        CommandCase{"", "if mod(k, 2), q = k; else, clear q; end", false},
        CommandCase{"", "q = k > 2; clear q", false},
        CommandCase{"", "q = k; clear q; y = q;", false},
        CommandCase{"s = 0;", "q = k; clear q; s = s + q;", false},
        CommandCase{"", "clear k", false},
        CommandCase{"q = 1; r = 2;", "clear all; s = k;", false},
        CommandCase{"q = 1; qq = 2;", "clear q*; s = k;", false},
        CommandCase{"q = 1;", "clear('q'); s = k;", false},
        CommandCase{"clear = 2;", "q = k; clear q", false},
        CommandCase{"", "try, error('boom'); catch, end", false},
        CommandCase{"n = 0;", "try, error('boom'); catch ME, n = n + 1; end", false},
        CommandCase{"", "try, error('my:id', 'bad %d', 4); catch ME, end", false},
        CommandCase{"s = 0;", "try, if k > 2, error('late'); end, s = s + k; catch, s = s - 1; end", false},
        CommandCase{"s = 0;",
                    "try, try, error('in:a', 'inner'); catch E1, s = s + 1; error('outer'); end, catch E2, s = s + 10; end",
                    false},
        CommandCase{"s = 0;", "try, s = s + k; error('x'); s = 100; end", false},
        CommandCase{"", "try, error(''); catch, q = 1; end", false},
        CommandCase{"", "try, error('%d', k); catch ME, end", false},
        CommandCase{"", "try, error('b'); catch k, end", false},
        CommandCase{"", "try, error('boom'); catch ME, rethrow(ME); end", false},
        CommandCase{"error = 1;", "try, error('boom'); catch ME, end", false}),
    [](const ::testing::TestParamInfo<CommandCase>& info) {
        // Bodies hold spaces and quotes, which a test name may not, and `q = k; clear q` appears
        // twice, so index and body are both passed.
        return nvrtest::caseName(info.index, info.param.body);
    });

} // namespace
