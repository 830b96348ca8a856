/*
 * Tests the debugger first without a session, for its breakpoint records and refused commands, and
 * then in whole sessions where a Python interpreter runs a small script from a temporary
 * directory. A session test sets breakpoints, starts, waits until the recorder has counted the
 * expected pauses and variable updates, compares, and gives the next command. Answers arrive
 * through the event loop, so what the script reports may be read only after the matching wait. The
 * counters grow through a session, so each wait names a total. Expected line numbers refer to the
 * script texts and shift with any line added there.
 */
#include "debug/NVRDebugger.h"

#include "tests/support/MessageCapture.h"
#include "tests/debug/DebuggerTestSupport.h"

using dbgtest::Recorder;
using dbgtest::waitUntil;
using dbgtest::writeScript;

namespace {

const QByteArray kSample = "def scale(a):\n"        // 1
                           "    b = a * 2\n"        // 2
                           "    return b\n"         // 3
                           "\n"                     // 4
                           "x = 1\n"                // 5
                           "y = scale(x)\n"         // 6
                           "print('y is', y)\n"     // 7
                           "z = [1, 2, 3]\n"        // 8
                           "print('done')\n";       // 9

// Prints once before a loop that does not end, so a test can tell that the script has got going; k
// then shows whether it is moving.
const QByteArray kLoop = "k = 0\n"
                         "print('counting')\n"
                         "while True:\n"
                         "    k += 1\n";

class DebuggerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dbgtest::useSystemPython(); }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        recorder.watch(debugger);
    }
    QString script(const QByteArray& text, const QString& name = QStringLiteral("sample.py"))
    {
        return writeScript(dir, name, text);
    }
    // Waits for a total of pauses, not for one more: the second pause of a session needs
    // waitPaused(2), or the wait is satisfied at once by the first.
    bool waitPaused(int count) { return waitUntil([&] { return recorder.paused >= count; }); }
    // Variables are counted apart from pauses. A test that reads a variable or the stack after a
    // pause waits for both, or it might see the values of the pause before.
    bool waitVariables(int count) { return waitUntil([&] { return recorder.variableUpdates >= count; }); }
    bool waitStopped() { return waitUntil([&] { return recorder.stopped > 0; }); }

    // The recorder outlives the debugger, whose end still reports to it.
    QTemporaryDir dir;
    Recorder recorder;
    NVRDebugger debugger;
};

} // namespace

TEST(DebuggerRecords, BreakpointsWithoutSessionKeepIdOrderAndExactPaths)
{
    NVRDebugger d;
    EXPECT_TRUE(d.getBreakpoints().isEmpty());
    QList<int> removed;
    QObject::connect(&d, &NVRDebugger::breakpointRemoved, [&](int id) { removed << id; });
    // The later path comes first, so that order by id and order by path would give different
    // lists.
    const int a = d.addBreakpoint(QStringLiteral("/z/last.py"), 9);
    const int b = d.addBreakpoint(QStringLiteral("/a/first.py"), 1);
    // The same file and line again gets a breakpoint and an id of its own; equal places are not
    // merged.
    const int c = d.addBreakpoint(QStringLiteral("/a/first.py"), 1);
    EXPECT_EQ((QList<int>{a, b, c}), (QList<int>{1, 2, 3}));
    d.removeBreakpointAt(QStringLiteral("first.py"), 1);   // not made absolute: no match
    EXPECT_TRUE(removed.isEmpty());
    d.removeBreakpointAt(QStringLiteral("/a/first.py"), 1);
    // Breakpoints 2 and 3 both sit at this place, and one call removes just the older of them.
    EXPECT_EQ(removed, QList<int>{2});
    // Ids are not reused: 2 is free by now, but the next one is 4.
    EXPECT_EQ(d.addBreakpoint(QStringLiteral("/a/first.py"), 2), 4);
    const auto all = d.getBreakpoints();
    ASSERT_EQ(all.size(), 3);
    EXPECT_EQ(all[0].id, 1);
    EXPECT_EQ(all[2].id, 4);
    EXPECT_TRUE(all[0].enabled);
    // A breakpoint counts as verified only after a session has confirmed it.
    EXPECT_FALSE(all[0].verified);
    d.clearAllBreakpoints();
    // Clearing reports each remaining breakpoint separately, in the order of the ids: 1, 3 and 4
    // follow the earlier 2.
    EXPECT_EQ(removed, (QList<int>{2, 1, 3, 4}));
}

TEST(DebuggerRecords, ConditionIsKeptAndLineBreaksAreRefused)
{
    NVRDebugger d;
    QStringList errors;
    QObject::connect(&d, &NVRDebugger::debuggerError, [&](const QString& e) { errors << e; });
    const int id = d.addConditionalBreakpoint(QStringLiteral("/a.py"), 3, QStringLiteral("x > 2"));
    EXPECT_EQ(d.getBreakpoints().first().condition, QStringLiteral("x > 2"));
    // A line break in the condition or in the path is refused with -1 and one error, and nothing
    // is stored, so the list keeps its single valid entry.
    EXPECT_EQ(d.addConditionalBreakpoint(QStringLiteral("/a.py"), 3, QStringLiteral("x\nimport os")), -1);
    EXPECT_EQ(d.addBreakpoint(QStringLiteral("/a\n.py"), 3), -1);
    EXPECT_EQ(errors.size(), 2);
    EXPECT_EQ(d.getBreakpoints().size(), 1);
    EXPECT_EQ(d.getBreakpoints().first().id, id);
}

TEST(DebuggerStates, NothingHappensOutsideASession)
{
    Recorder r;
    NVRDebugger d;
    r.watch(d);
    // Must exist before the commands, whose refusals go to the message log and not to signals.
    MessageCapture capture;
    d.stopDebugging();
    d.continueExecution();
    d.stepOver();
    d.stepOut();
    d.pauseExecution();
    d.evaluateExpression(QStringLiteral("1"));
    d.restartDebugging();
    // None of the seven calls may emit a signal the recorder watches. That includes
    // restartDebugging, which has no earlier script to start again.
    EXPECT_TRUE(r.events.isEmpty());
    EXPECT_EQ(d.getState(), NVRDebugger::NotStarted);
    EXPECT_EQ(capture.count(QStringLiteral("Debugger: cannot step over in state 0")), 1);
}

TEST(DebuggerStates, MissingScriptIsReportedAndStaysNotStarted)
{
    Recorder r;
    NVRDebugger d;
    r.watch(d);
    d.startDebugging(QStringLiteral("/no/such/script.py"));
    EXPECT_EQ(d.getState(), NVRDebugger::NotStarted);
    // The error is there without any wait, so the file is checked within startDebugging itself.
    EXPECT_EQ(r.debuggerErrors, QStringList{QStringLiteral("Script file does not exist: /no/such/script.py")});
}

TEST_F(DebuggerTest, BreakStepVariablesStackAndContinueToTheEnd)
{
    const QString path = script(kSample);
    const int id = debugger.addBreakpoint(path, 6);
    QList<int> verified;
    // Connected before the start, so that the confirmation cannot be missed.
    QObject::connect(&debugger, &NVRDebugger::breakpointVerified, [&](int b, bool) { verified << b; });
    debugger.startDebugging(path);
    EXPECT_TRUE(debugger.usesDebuggerScript());

    ASSERT_TRUE(waitPaused(1) && waitVariables(1)) << recorder.events.join(' ').toStdString();
    EXPECT_EQ(verified, QList<int>{id});
    EXPECT_EQ(debugger.getState(), NVRDebugger::Paused);
    EXPECT_EQ(recorder.pausedReason, QStringLiteral("breakpoint"));
    EXPECT_EQ(recorder.pausedLine, 6);
    // Both sides are made absolute, so a different spelling of the same path does not matter.
    EXPECT_EQ(QFileInfo(recorder.pausedFile).absoluteFilePath(), QFileInfo(path).absoluteFilePath());
    // At module level the stack has one frame: what runs the script beneath it is not shown.
    ASSERT_EQ(recorder.stack.size(), 1);
    EXPECT_EQ(recorder.stack[0].function, QStringLiteral("<module>"));
    EXPECT_EQ(recorder.variable(QStringLiteral("x")), QStringLiteral("1"));
    EXPECT_EQ(recorder.variable(QStringLiteral("y")), QStringLiteral("<none>"));

    debugger.stepInto();
    // The state changes as soon as the command is given, before the script answers, so it can be
    // read without a wait.
    EXPECT_EQ(debugger.getState(), NVRDebugger::SteppingInto);
    ASSERT_TRUE(waitPaused(2) && waitVariables(2));
    EXPECT_EQ(recorder.pausedLine, 2);
    ASSERT_EQ(recorder.stack.size(), 2);
    EXPECT_EQ(recorder.stack[0].function, QStringLiteral("scale"));
    // Frame 0 is the innermost one; frame 1 is the caller, still standing on the line of the call.
    EXPECT_EQ(recorder.stack[1].line, 6);
    EXPECT_EQ(recorder.stack[1].index, 1);
    EXPECT_EQ(recorder.variable(QStringLiteral("a")), QStringLiteral("1"));

    debugger.stepOver();
    ASSERT_TRUE(waitPaused(3) && waitVariables(3));
    EXPECT_EQ(recorder.pausedLine, 3);
    EXPECT_EQ(recorder.variable(QStringLiteral("b")), QStringLiteral("2"));

    debugger.stepOut();
    EXPECT_EQ(debugger.getState(), NVRDebugger::SteppingOut);
    ASSERT_TRUE(waitPaused(4) && waitVariables(4));
    // Stepping out ends on the line after the call, with the returned 2 already stored in y.
    EXPECT_EQ(recorder.pausedLine, 7);
    EXPECT_EQ(recorder.variable(QStringLiteral("y")), QStringLiteral("2"));

    debugger.continueExecution();
    ASSERT_TRUE(waitStopped());
    // The output is awaited separately from the stop, so the test does not depend on which of the
    // two arrives first.
    ASSERT_TRUE(waitUntil([&] { return recorder.output.join(QString()).contains("done"); }));
    EXPECT_TRUE(recorder.output.join(QString()).contains(QStringLiteral("y is 2\n")));
    // Text with this marker must not turn up in what the user reads as the script's output.
    EXPECT_FALSE(recorder.output.join(QString()).contains(QStringLiteral("__DEBUG_MSG__")));
    EXPECT_EQ(debugger.getState(), NVRDebugger::Stopped);
    // Gives queued signals a chance to arrive; a stop reported twice would otherwise go unnoticed.
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.stopped, 1);
    EXPECT_TRUE(recorder.debuggerErrors.isEmpty()) << recorder.debuggerErrors.join(' ').toStdString();
    EXPECT_TRUE(debugger.getBreakpoints().first().verified);
}

TEST_F(DebuggerTest, StopWhilePausedEndsTheSessionOnce)
{
    const QString path = script(kSample);
    debugger.addBreakpoint(path, 5);
    debugger.startDebugging(path);
    ASSERT_TRUE(waitPaused(1));
    debugger.stopDebugging();
    // stopDebugging has completed the change when it returns, so no wait is needed here.
    EXPECT_EQ(debugger.getState(), NVRDebugger::Stopped);
    EXPECT_TRUE(recorder.events.contains(QStringLiteral("state:7")));
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.stopped, 1);
    EXPECT_FALSE(recorder.output.join(QString()).contains(QStringLiteral("done")));

    // A finished session leaves the debugger ready for the next one.
    recorder.paused = 0;
    debugger.startDebugging(path);
    // The pause count was set back to 0 above; without that, this wait would be met by the pause
    // of the first session.
    ASSERT_TRUE(waitPaused(1));
    EXPECT_EQ(recorder.pausedLine, 5);
    debugger.stopDebugging();
}

TEST_F(DebuggerTest, UncaughtExceptionIsReportedWithTheScriptsTraceback)
{
    const QString path = script("def g():\n"
                                "    raise ValueError('bad value')\n"
                                "\n"
                                "g()\n",
                                QStringLiteral("crash.py"));
    debugger.startDebugging(path);
    ASSERT_TRUE(waitStopped());
    ASSERT_TRUE(waitUntil([&] { return !recorder.errors.isEmpty(); }));
    EXPECT_EQ(recorder.exceptions, QStringList{QStringLiteral("ValueError:bad value:2")});
    const QString traceback = recorder.errors.join(QString());
    EXPECT_TRUE(traceback.contains(QStringLiteral("ValueError: bad value")));
    EXPECT_TRUE(traceback.contains(QStringLiteral("crash.py\", line 4")));
    // The frames of Python's bdb module and of the debugger's own script are left out, so the user
    // sees the traceback of the script alone.
    EXPECT_FALSE(traceback.contains(QStringLiteral("bdb.py")));
    EXPECT_FALSE(traceback.contains(QStringLiteral("nvr_simple_debugger")));
    EXPECT_EQ(debugger.getState(), NVRDebugger::Stopped);
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.stopped, 1);
}

TEST_F(DebuggerTest, KilledInterpreterIsACrashReportedOnce)
{
    // SIGKILL cannot be caught, so the interpreter ends without a last message and only the end of
    // its process can tell the debugger.
    const QString path = script("import os, signal\n"
                                "print('before')\n"
                                "os.kill(os.getpid(), signal.SIGKILL)\n",
                                QStringLiteral("kill.py"));
    debugger.startDebugging(path);
    ASSERT_TRUE(waitStopped());
    EXPECT_EQ(recorder.debuggerErrors, QStringList{QStringLiteral("The debugger process crashed")});
    EXPECT_EQ(debugger.getState(), NVRDebugger::Stopped);
    // A killed process flushes nothing, so this text is here only if it was passed on as soon as
    // it was printed.
    EXPECT_TRUE(recorder.output.join(QString()).contains(QStringLiteral("before")));
    QCoreApplication::processEvents();
    EXPECT_EQ(recorder.stopped, 1);
}

TEST_F(DebuggerTest, PauseReallyStopsARunningLoop)
{
    const QString path = script(kLoop, QStringLiteral("loop.py"));
    debugger.startDebugging(path);
    // Waiting for the printed word ensures that the pause request meets a script that is already
    // executing.
    ASSERT_TRUE(waitUntil([&] { return recorder.output.join(QString()).contains("counting"); }));
    ASSERT_EQ(debugger.getState(), NVRDebugger::Running);
    {
        MessageCapture capture;
        debugger.stepOver();   // refused while running
        EXPECT_EQ(capture.count(QStringLiteral("Debugger: cannot step over in state 2")), 1);
    }
    debugger.pauseExecution();
    ASSERT_TRUE(waitPaused(1) && waitVariables(1));
    EXPECT_EQ(recorder.pausedReason, QStringLiteral("pause"));
    const QString counted = recorder.variable(QStringLiteral("k"));
    bool ok = false;
    // A count above 0 shows that the loop had been turning before the pause took hold.
    EXPECT_GT(counted.toLongLong(&ok), 0);
    EXPECT_TRUE(ok) << counted.toStdString();

    // Standing still: the count does not move between two looks.
    debugger.evaluateExpression(QStringLiteral("k"));
    ASSERT_TRUE(waitUntil([&] { return !recorder.evaluated.isEmpty(); }));
    EXPECT_EQ(recorder.evaluated.last(), QStringLiteral("k=%1 (int)").arg(counted));

    debugger.setVariableValue(QStringLiteral("k"), QStringLiteral("-5"));
    // A changed variable brings a second variable update while the script stays paused, so no new
    // pause is awaited.
    ASSERT_TRUE(waitVariables(2));
    EXPECT_EQ(recorder.variable(QStringLiteral("k")), QStringLiteral("-5"));

    // An expression that raises still gets an answer, with the exception's name in place of the
    // type, so whoever asked is not left waiting.
    debugger.evaluateExpression(QStringLiteral("undefined_name"));
    ASSERT_TRUE(waitUntil([&] { return recorder.evaluated.size() >= 2; }));
    EXPECT_TRUE(recorder.evaluated.last().contains(QStringLiteral("(Error: NameError)")));

    debugger.stopDebugging();
    EXPECT_EQ(debugger.getState(), NVRDebugger::Stopped);
}

TEST_F(DebuggerTest, LineBreaksAndBadNamesNeverReachTheScript)
{
    const QString path = script(kSample);
    debugger.addBreakpoint(path, 8);
    debugger.startDebugging(path);
    ASSERT_TRUE(waitPaused(1) && waitVariables(1));
    // Remembered so that the check below can show that none of the refused assignments led to an
    // update.
    const int updates = recorder.variableUpdates;
    debugger.evaluateExpression(QStringLiteral("x\nimport os"));
    debugger.setVariableValue(QStringLiteral("x"), QStringLiteral("1\r\nprint('injected')"));
    debugger.setVariableValue(QStringLiteral("x = 1; y"), QStringLiteral("2"));
    // All three are refused before anything is sent, one error each: a break in the expression, a
    // break in the value, and a name that is not an identifier. That is why no wait comes first.
    EXPECT_EQ(recorder.debuggerErrors.size(), 3);
    debugger.evaluateExpression(QStringLiteral("y"));
    ASSERT_TRUE(waitUntil([&] { return !recorder.evaluated.isEmpty(); }));
    // The answer to y is the only one. Had the first expression been passed on, its answer would
    // be in the list as well.
    EXPECT_EQ(recorder.evaluated, QStringList{QStringLiteral("y=2 (int)")});
    EXPECT_EQ(recorder.variableUpdates, updates);
    debugger.continueExecution();
    ASSERT_TRUE(waitStopped());
    EXPECT_FALSE(recorder.output.join(QString()).contains(QStringLiteral("injected")));
}

TEST_F(DebuggerTest, ConditionsDecideAndDisabledBreakpointsAreWithdrawn)
{
    const QString path = script("total = 0\n"
                                "for i in range(6):\n"
                                "    total += i\n"
                                "print(total)\n",
                                QStringLiteral("cond.py"));
    debugger.addConditionalBreakpoint(path, 3, QStringLiteral("i == 4"));
    const int off = debugger.addBreakpoint(path, 4);
    debugger.setBreakpointEnabled(off, false);
    debugger.startDebugging(path);
    ASSERT_TRUE(waitPaused(1) && waitVariables(1));
    EXPECT_EQ(recorder.pausedLine, 3);
    EXPECT_EQ(recorder.variable(QStringLiteral("i")), QStringLiteral("4"));
    debugger.continueExecution();
    ASSERT_TRUE(waitStopped());
    EXPECT_EQ(recorder.paused, 1);
    // 0 + 1 + 2 + 3 + 4 + 5 = 15: the pause changed nothing in the computation.
    EXPECT_TRUE(recorder.output.join(QString()).contains(QStringLiteral("15")));
}

TEST_F(DebuggerTest, DisablingDuringASessionWithdrawsTheBreakpoint)
{
    const QString path = script("for i in range(3):\n"
                                "    print('line', i)\n",
                                QStringLiteral("twice.py"));
    const int id = debugger.addBreakpoint(path, 2);
    debugger.startDebugging(path);
    ASSERT_TRUE(waitPaused(1));
    debugger.setBreakpointEnabled(id, false);
    debugger.continueExecution();
    ASSERT_TRUE(waitStopped());
    EXPECT_EQ(recorder.paused, 1);
}
