// A command that throws, typed into the command window on every route: the
// window shows the command's failure line, the history marks the statement
// failed and the rest of the line does not run. Then failing lines of the
// real commands, each showing the message its command words.
#include "SessionRoutes.h"

#include "commands/AbstractCommand.h"
#include "commands/CommandRegistry.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "ui/NVRCommandHistoryWidget.h"

#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// "failprobe KIND": throws what KIND names, "step" inside a worded step.
class FailProbe : public AbstractCommand
{
public:
    // The name handed to the base is the one SetUpTestSuite registers and the one the expected
    // "Error in failprobe" texts carry, so a rename has to touch all of them and the typed lines.
    FailProbe() : AbstractCommand(QStringLiteral("failprobe"), QStringLiteral("throws")) {}
    // Accepts any arguments, so that no probe line is turned away before run() gets to throw. The
    // kind is judged only there.
    bool validateArgs(const QStringList&) const override { return true; }

protected:
    // Each path ends in a throw, so no bool is ever returned. The output pointer is left unnamed:
    // the probe prints nothing itself, and the text a row expects has to come from whoever catches
    // the exception.
    bool run(const QString& line, ConsoleOutput*) override
    {
        // value(0) answers an empty string when there is no argument, where at(0) would be out of
        // range. A bare "failprobe" therefore falls through to the last throw.
        const QString kind = parseArguments(line).value(0);
        // std::bad_alloc takes no message, so the "Out of memory" its row expects cannot come from
        // here.
        if (kind == QLatin1String("memory"))
            throw std::bad_alloc();
        // Throwing Stopped directly lets the interruption path run without a real interrupt or any
        // timing.
        if (kind == QLatin1String("interrupt"))
            throw InterruptPoll::Stopped();
        if (kind == QLatin1String("step")) {
            // The scope must be a named local: it then lives until the throw leaves the block,
            // while an unnamed temporary would be gone before the next statement. With "probe
            // broke" put in place of %1, the row expects "Probe step failed: probe broke".
            const FailureScope wording(this, QStringLiteral("Probe step failed: %1"));
            // Same type and text as the plain throw below, so the wording scope alone accounts for
            // the difference between the "step" and "runtime" rows.
            throw std::runtime_error("probe broke");
        }
        // Serves "runtime" and any kind not matched above, so a misspelt kind in a new row would
        // quietly test this case.
        throw std::runtime_error("probe broke");
    }
};

struct ProbeRow {
    // Typed as it stands, and also handed to namedBy to name the test case.
    const char* line;
    const char* shows; // "@" stands for the interruption's message
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ProbeRow. Without it a failing row would be reported as the raw bytes of two pointers.
void PrintTo(const ProbeRow& row, std::ostream* os) { *os << row.line; }

// The probe is a name of the registry for this file's tests only.
class ThrowingCommandTyped : public ::testing::TestWithParam<ProbeRow>
{
protected:
    // Runs once before the first test of the suite, so both tests below share one registration
    // instead of adding the name for each row.
    static void SetUpTestSuite()
    {
        // Registers a factory, not an object: each call of it makes a new FailProbe that the
        // caller owns.
        CommandRegistry::instance().add(QStringLiteral("failprobe"), [] { return std::make_unique<FailProbe>(); });
    }
    // The registry is reached through instance() and outlives the suite, so the name is taken out
    // again before other suites run.
    static void TearDownTestSuite() { CommandRegistry::instance().remove(QStringLiteral("failprobe")); }
};

TEST_P(ThrowingCommandTyped, ShowsTheFailureOnEachRoute)
{
    // Built at run time because the interruption's text is asked of the evaluator, not repeated
    // here. "Error in failprobe: @" becomes that prefix followed by the message; rows without "@"
    // pass unchanged. An "@" meant literally would be replaced too.
    const std::string shown =
        QString::fromUtf8(GetParam().shows).replace(QLatin1Char('@'), NVRExpressionEvaluator::interruptedMessage()).toStdString();
    // The string is a named local so that the pointer from c_str() stays valid through both runs
    // below. The setup's a = 1 is expected back as 1, which shows that the failure leaves earlier
    // variables alone.
    const sessiontest::Case row{GetParam().line, {"a = 1;"}, {shown.c_str()}, {{"a", {1}}}};
    sessiontest::runAllRoutes(row);
    sessiontest::runAsScript(row);
}

// The failed statement is marked in the history and ends its line.
TEST_P(ThrowingCommandTyped, FailsTheStatement)
{
    uitest::Session s;
    const QString line = QString::fromUtf8(GetParam().line);
    s.type(line);
    const QList<CommandHistoryEntry> rows = s.history->entries();
    // ASSERT stops the test here, since last() may not be called on an empty list.
    ASSERT_FALSE(rows.isEmpty());
    // Comparing the text first makes sure that the status checked next belongs to the typed line
    // and not to some other entry.
    EXPECT_EQ(rows.last().command, line);
    EXPECT_EQ(rows.last().status, CommandError) << s.output().toStdString();
    // Puts the probe in the middle of a list, as in "b = 1, failprobe runtime, c = 2". The session
    // is the same one, but the first line assigned neither b nor c.
    s.type(QStringLiteral("b = 1, ") + line + QStringLiteral(", c = 2"));
    // Proves that the line started to run. Without this check, a line refused as a whole would
    // also leave c unset and pass.
    EXPECT_TRUE(s.workspace->hasVariable(QStringLiteral("b")));
    EXPECT_FALSE(s.workspace->hasVariable(QStringLiteral("c"))) << s.output().toStdString();
}

// The last row repeats the first in call form and expects the same words, so both ways of typing
// must reach run().
INSTANTIATE_TEST_SUITE_P(Rows, ThrowingCommandTyped,
                         ::testing::Values(ProbeRow{"failprobe runtime", "Error in failprobe: probe broke"},
                                           ProbeRow{"failprobe memory", "Error in failprobe: Out of memory"},
                                           ProbeRow{"failprobe interrupt", "Error in failprobe: @"},
                                           ProbeRow{"failprobe step", "Error in failprobe: Probe step failed: probe broke"},
                                           ProbeRow{"failprobe('runtime')", "Error in failprobe: probe broke"}),
                         nvrtest::namedBy(&ProbeRow::line));

// Failing lines of the commands, each worded by the step its command broke
// in: a prefix of the command's own, a bare line or an output line.
const std::vector<sessiontest::Case> kFailingLines{
    sessiontest::Case{"length nosuch", {}, {"Error in length: Cannot parse matrix input: nosuch"}},
    sessiontest::Case{"tril A", {}, {"Error in tril: tril failed: Cannot parse matrix input: A"}},
    sessiontest::Case{"inv B", {}, {"Error in inv: Inverse failed: Cannot parse matrix input: B"}},
    sessiontest::Case{"det B", {}, {"Error in det: Determinant failed: Cannot parse matrix input: B"}},
    sessiontest::Case{"rank nosuch", {}, {"Error in rank: Rank computation failed: Cannot parse matrix input: nosuch"}},
    sessiontest::Case{"sort x", {}, {"Error in sort: sort failed: Cannot parse vector input: x"}},
    sessiontest::Case{"fliplr nosuch", {}, {"Error in fliplr: fliplr failed: Cannot parse matrix input: nosuch"}},
    sessiontest::Case{"complex nosuch 1", {},
                      {"Error in complex: Complex number construction failed: Both real and imaginary parts must be numbers"}},
    sessiontest::Case{"real 1+2k", {}, {"Error in real: Real part extraction failed: Cannot parse complex number: 1+2k"}},
    sessiontest::Case{"diag nosuch", {}, {"Error in diag: Arguments must be numeric"}},
    sessiontest::Case{"sqrt nosuch", {},
                      {"Error in sqrt: Cannot evaluate argument 'nosuch': Cannot resolve matrix input: nosuch "
                       "(not a matrix literal or workspace variable)"}},
    sessiontest::Case{"vander nosuch", {},
                      {"Error in vander: Failed to parse input vector: Cannot resolve matrix input: nosuch "
                       "(not a matrix literal or workspace variable)"}},
    sessiontest::Case{"isnan nosuch", {},
                      {"Error in isnan: Type check error: Cannot resolve matrix input: nosuch "
                       "(not a matrix literal or workspace variable)"}},
    sessiontest::Case{"pinv nosuchvariable", {},
                      {"Error in pinv: Pseudoinverse computation failed: Cannot resolve matrix input: nosuchvariable "
                       "(not a matrix literal or workspace variable)"}},
    sessiontest::Case{"cumtrapz nosuch", {},
                      {"Error in cumtrapz: cumtrapz 执行失败: Cannot resolve matrix input: nosuch "
                       "(not a matrix literal or workspace variable)"}},
    sessiontest::Case{"dblquad(@(x,y) x.*y, 0, nosuch, 0, 1)", {},
                      {"Error in integral2: 积分边界解析失败: Cannot resolve scalar input: nosuch "
                       "(not a number or workspace variable)"}},
    sessiontest::Case{"griddata(nosuch, 1, 1, 1, 1)", {},
                      {"Error in griddata: griddata 参数解析失败: Cannot resolve matrix input: nosuch "
                       "(not a matrix literal or workspace variable)"}},
    sessiontest::Case{"linprog nosuch", {},
                      {"Error in linprog: 目标函数解析失败: Cannot resolve matrix input: nosuch "
                       "(not a matrix literal or workspace variable)"}},
    sessiontest::Case{"movmean(nosuch, 3)", {},
                      {"Error in movmean: movmean 执行失败: Cannot resolve matrix input: nosuch "
                       "(not a matrix literal or workspace variable)"}},
    sessiontest::Case{"movmean([1 2 3], 3, nosuch)", {},
                      {"Error in movmean: movmean 执行失败: Cannot resolve scalar input: nosuch "
                       "(not a number or workspace variable)"}},
    sessiontest::Case{"range([1 2 3], nosuch)", {},
                      {"Error in range: range错误: Cannot resolve scalar input: nosuch "
                       "(not a number or workspace variable)"}},
    sessiontest::Case{"xcorr(nosuch)", {},
                      {"Error in xcorr: xcorr 计算失败: Cannot resolve matrix input: nosuch "
                       "(not a matrix literal or workspace variable)"}},
    sessiontest::Case{"speye nosuch", {},
                      {"Error in speye: speye 执行失败: Cannot resolve scalar input: nosuch "
                       "(not a number or workspace variable)"}},
    sessiontest::Case{"sparse nosuch", {},
                      {"Error in sparse: sparse 执行失败: Cannot resolve matrix input: nosuch "
                       "(not a matrix literal or workspace variable)"}},
    // Bare error lines.
    sessiontest::Case{"spcg nosuch b", {"b = [1;2];"},
                      {"CG求解失败: Cannot resolve matrix input: nosuch (not a matrix literal or workspace variable)"}},
    sessiontest::Case{"spsolve nosuch b", {"b = [1;2];"},
                      {"SparseLU求解失败: Cannot resolve matrix input: nosuch (not a matrix literal or workspace variable)"}},
    // Output lines.
    sessiontest::Case{"transpose_assign nosuch B", {},
                      {"错误: 转置失败: Variable 'nosuch' not found or invalid matrix format"}},
    sessiontest::Case{"mldivide nosuch b", {"b = [1;2];"},
                      {"求解失败: Cannot resolve matrix input: nosuch (not a matrix literal or workspace variable)"}},
    sessiontest::Case{"csvwrite('out.csv', nosuch)", {},
                      {"Error: Operation '无法解析矩阵数据: Cannot resolve matrix input: nosuch "
                       "(not a matrix literal or workspace variable)' failed"}},
};

class FailingCommandLines : public ::testing::TestWithParam<sessiontest::Case>
{
};

TEST_P(FailingCommandLines, ShowTheirCommandsWording)
{
    sessiontest::runAllRoutes(GetParam());
}

// ValuesIn makes one test case of each element, so a new failing line needs only a new row in
// kFailingLines.
INSTANTIATE_TEST_SUITE_P(Rows, FailingCommandLines, ::testing::ValuesIn(kFailingLines),
                         nvrtest::namedBy(&sessiontest::Case::line));

} // namespace
