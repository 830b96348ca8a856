/*
 * Runs the executor against a real Python interpreter, covering one-off synchronous scripts, a
 * long-lived session and plotting. Session tests submit code with handlers that fill a shared
 * record, then wait until the finish handler has run before they check it. The signal tests go
 * through executeCode and gather what the executor emits. Most tests share one executor, so
 * variables set in one test stay in the session for the next. The tests that kill or terminate the
 * interpreter build their own.
 */
#include "python/NVRPythonExecutor.h"

#include "python/PrivateFolder.h"
#include "tests/python/PythonTestWait.h"

#include <QDir>
#include <QFileInfo>

#include <memory>

namespace {

// What one request delivered. The handlers and the test own it jointly through a shared pointer,
// so an answer that comes after a failed wait still writes to live memory.
struct Collected {
    QStringList out;
    QStringList err;
    // Stays -1 until the finish handler runs, so an unfinished request can't pass for exit code 0
    // or 1.
    int finished = -1;
    // A count rather than a flag, so a request that is finished twice shows up as 2.
    int calls = 0;
};

// Each handler captures the pointer by value, which keeps the record alive as long as the executor
// holds the handlers.
PythonRequestHandlers collect(const std::shared_ptr<Collected>& c)
{
    PythonRequestHandlers h;
    h.output = [c](const QString& l) { c->out << l; };
    h.error = [c](const QString& l) { c->err << l; };
    h.finished = [c](int code) {
        c->finished = code;
        ++c->calls;
    };
    return h;
}

std::shared_ptr<Collected> run(NVRPythonExecutor& ex, const QString& code, int timeoutMs = 20000)
{
    auto c = std::make_shared<Collected>();
    ex.submitCode(code, collect(c));
    // EXPECT rather than ASSERT, because ASSERT can't be used in a function that returns a value.
    // After a time-out the caller gets a record with finished still -1, so its own checks can fail
    // too.
    EXPECT_TRUE(pytest::waitUntil([c] { return c->calls > 0; }, timeoutMs)) << code.toStdString();
    return c;
}

class PythonExecutorTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { pytest::requireSystemPython(); }
    static NVRPythonExecutor& executor()
    {
        // Created on first use and never deleted, so its destructor does not run at program exit.
        static NVRPythonExecutor* shared = new NVRPythonExecutor(nullptr);
        return *shared;
    }
};

} // namespace

TEST_F(PythonExecutorTest, InterpreterIsFoundAndCached)
{
    NVRPythonExecutor& ex = executor();
    ASSERT_TRUE(ex.isPythonAvailable());
    EXPECT_TRUE(QFileInfo(ex.pythonPath()).isAbsolute());
    NVRPythonExecutor second;
    EXPECT_EQ(second.pythonPath(), ex.pythonPath());
    EXPECT_TRUE(second.isPythonAvailable());
}

TEST_F(PythonExecutorTest, SyncRunsReturnOutputErrorsAndWarnings)
{
    NVRPythonExecutor& ex = executor();
    // Non-ASCII text has to survive both ways, into the script and back. The trailing line break
    // is kept here, whereas the session handlers receive lines without one.
    EXPECT_EQ(ex.executeSync(QStringLiteral("print('héllo 中文')"), 10000), QStringLiteral("héllo 中文\n"));

    const QString failed = ex.executeSync(QStringLiteral("raise ValueError('boom')"), 10000);
    // A synchronous run has only its returned string to report failure, so the prefix is what
    // marks it.
    EXPECT_TRUE(failed.startsWith(QStringLiteral("Error: "))) << failed.toStdString();
    EXPECT_TRUE(failed.contains(QStringLiteral("ValueError: boom")));

    const QString exitCode = ex.executeSync(QStringLiteral("import sys\nprint('x')\nsys.exit(3)"), 10000);
    // A non-zero exit replaces the output: the printed x does not appear in the result.
    EXPECT_EQ(exitCode, QStringLiteral("Error: Python exited with code 3"));

    const QString warned = ex.executeSync(
        QStringLiteral("import sys\nprint('result 42')\nprint('DeprecationWarning: old', file=sys.stderr)"),
        10000);
    // Text on stderr does not fail a run that exits with 0. The result holds stdout alone, and the
    // warning is read separately.
    EXPECT_EQ(warned, QStringLiteral("result 42\n"));
    EXPECT_TRUE(ex.lastWarning().contains(QStringLiteral("DeprecationWarning")));

    // The script lives in the private folder and is gone afterwards.
    const QString where = ex.executeSync(QStringLiteral("print(__file__)"), 10000).trimmed();
    EXPECT_TRUE(where.startsWith(PrivateFolder::path())) << where.toStdString();
    EXPECT_FALSE(QFileInfo::exists(where));
}

// The limit counts the script's CPU time: a busy script uses it up; one that
// only sleeps meets the wall-clock guard (ten times the limit) instead of
// running its 30 s. The elapsed-time bound is a hang guard only.
TEST_F(PythonExecutorTest, SyncRunTimesOut)
{
    NVRPythonExecutor& ex = executor();
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(ex.executeSync(QStringLiteral("while True:\n    pass"), 700),
              QStringLiteral("Error: Python execution timeout"));
    EXPECT_EQ(ex.executeSync(QStringLiteral("import time\ntime.sleep(30)"), 700),
              QStringLiteral("Error: Python execution timeout"));
    // With a limit of 700 ms the sleeping script should be stopped after about 7 s. Had it slept
    // to its end, that run alone would take 30000 ms and break this bound.
    EXPECT_LT(clock.elapsed(), 29000);
}

TEST_F(PythonExecutorTest, SessionKeepsStateAndFramesEachRequest)
{
    NVRPythonExecutor& ex = executor();
    auto a = run(ex, QStringLiteral("x = 5"));
    EXPECT_EQ(a->finished, 0);
    // Relies on the x = 5 of the request before; the bare expression further down uses it as well.
    auto b = run(ex, QStringLiteral("print(x * 2)"));
    EXPECT_EQ(b->out, QStringList{QStringLiteral("10")});
    EXPECT_EQ(b->finished, 0);

    // Quotes, backslashes and line breaks arrive unchanged.
    auto c = run(ex, QStringLiteral("s = 'a\\\\b \"q\" \\'x\\''\nprint(s)\nprint(len(s))"));
    // Python receives 'a\\b "q" \'x\'' and reads it as a\b "q" 'x': 3 + 1 + 3 + 1 + 3 = 11
    // characters. A lost or doubled backslash would change the length.
    EXPECT_EQ(c->out, (QStringList{QStringLiteral("a\\b \"q\" 'x'"), QStringLiteral("11")}));

    // A bare expression prints like the interactive prompt does.
    auto d = run(ex, QStringLiteral("x + 1"));
    EXPECT_EQ(d->out, QStringList{QStringLiteral("6")});

    // Two requests sent at once are answered in order, each once.
    auto first = std::make_shared<Collected>();
    auto second = std::make_shared<Collected>();
    // The sleep keeps this request running while the second one is submitted, so the second really
    // has to queue.
    ex.submitCode(QStringLiteral("import time\ntime.sleep(0.3)\nprint('first')"), collect(first));
    EXPECT_TRUE(ex.isBusy());
    ex.submitCode(QStringLiteral("print('second')"), collect(second));
    // Waits for the second request only. The first being complete by then is what shows the order.
    ASSERT_TRUE(pytest::waitUntil([&] { return second->calls > 0; }));
    EXPECT_EQ(first->out, QStringList{QStringLiteral("first")});
    EXPECT_EQ(second->out, QStringList{QStringLiteral("second")});
    EXPECT_EQ(first->calls, 1);
    EXPECT_EQ(second->calls, 1);
}

TEST_F(PythonExecutorTest, TracebackIsAFailureAndSessionStaysUsable)
{
    NVRPythonExecutor& ex = executor();
    auto bad = run(ex, QStringLiteral("undefined_name_xyz + 1"));
    // An uncaught exception ends the request with code 1 but not the interpreter, as the next
    // request shows.
    EXPECT_EQ(bad->finished, 1);
    EXPECT_TRUE(bad->err.join(QLatin1Char('\n')).contains(QStringLiteral("NameError")));
    auto good = run(ex, QStringLiteral("print('still here')"));
    EXPECT_EQ(good->finished, 0);
    EXPECT_EQ(good->out, QStringList{QStringLiteral("still here")});
}

TEST_F(PythonExecutorTest, BracketLiteralsBecomeArraysOnlyWhereNotPython)
{
    NVRPythonExecutor& ex = executor();
    auto lst = run(ex, QStringLiteral("v = [1, 2, 3]\nprint(type(v).__name__)"));
    EXPECT_EQ(lst->out, QStringList{QStringLiteral("list")});
    auto arr = run(ex, QStringLiteral("m = [1 2; 3 4]\nprint(m.shape, m.sum())"));
    // Semicolons split rows and blanks split elements, giving a 2 by 2 array with the sum 1 + 2 +
    // 3 + 4 = 10.
    EXPECT_EQ(arr->out, QStringList{QStringLiteral("(2, 2) 10")});
    EXPECT_EQ(NVRPythonExecutor::convertMatrixLiterals(QStringLiteral("[1 2; 3 4]")),
              QStringLiteral("np.array([[1, 2], [3, 4]])"));
    // Indexing, a one-element list and an empty list are valid Python and must pass through
    // unchanged.
    EXPECT_EQ(NVRPythonExecutor::convertMatrixLiterals(QStringLiteral("a[0] + [5] + []")),
              QStringLiteral("a[0] + [5] + []"));
    // The elements are the ones the language reads: a sign after a blank
    // starts one, a spaced operator joins two.
    EXPECT_EQ(NVRPythonExecutor::convertMatrixLiterals(QStringLiteral("m = [1 -2, 3 - 1;4,5 6]")),
              QStringLiteral("m = np.array([[1, -2, 3 - 1], [4, 5, 6]])"));
    // The call a(1) stays one element, and the slice after the semicolon is left alone because
    // that semicolon lies outside the brackets.
    EXPECT_EQ(NVRPythonExecutor::convertMatrixLiterals(QStringLiteral("v = [a(1) b]; w = x[1:3]")),
              QStringLiteral("v = np.array([a(1), b]); w = x[1:3]"));
    // Imported helper names never overwrite the user's variables.
    run(ex, QStringLiteral("e = 5"));
    auto e = run(ex, QStringLiteral("print(e, sqrt(16))"));
    // sqrt works without an import in the submitted code, while e keeps the user's 5.
    EXPECT_EQ(e->out, QStringList{QStringLiteral("5 4.0")});
}

TEST_F(PythonExecutorTest, InterruptStopsTheRunningCode)
{
    NVRPythonExecutor& ex = executor();
    run(ex, QStringLiteral("kept = 7"));
    auto c = std::make_shared<Collected>();
    // Uninterrupted, the loop lasts 600 * 0.05 = 30 s, so finishing within the 10 s wait below
    // must come from the interrupt.
    ex.submitCode(QStringLiteral("import time\nfor i in range(600):\n    time.sleep(0.05)"), collect(c));
    // The condition is never true, so this just lets 300 ms pass for the loop to get going.
    pytest::waitUntil([] { return false; }, 300);
    ex.requestInterrupt();
    ASSERT_TRUE(pytest::waitUntil([c] { return c->calls > 0; }, 10000));
    EXPECT_EQ(c->finished, 1);
    EXPECT_TRUE(c->err.join(QLatin1Char('\n')).contains(QStringLiteral("KeyboardInterrupt")));
    auto after = run(ex, QStringLiteral("print(kept)"));
    // The old value proves that the interrupt stopped the code and not the interpreter.
    EXPECT_EQ(after->out, QStringList{QStringLiteral("7")});
}

TEST_F(PythonExecutorTest, CrashIsReportedAndANewInterpreterTakesOver)
{
    NVRPythonExecutor ex;
    QStringList errors;
    QObject::connect(&ex, &NVRPythonExecutor::errorReceived, [&](const QString& e) { errors << e; });
    run(ex, QStringLiteral("lost = 1"));
    // SIGKILL can't be caught, so the child has no chance to answer; the failure must come from
    // the executor's side.
    auto crash = run(ex, QStringLiteral("import os, signal\nos.kill(os.getpid(), signal.SIGKILL)"));
    EXPECT_EQ(crash->finished, 1);
    EXPECT_TRUE(crash->err.contains(QStringLiteral("Python进程崩溃")));
    EXPECT_TRUE(errors.contains(QStringLiteral("Python进程崩溃")));
    auto after = run(ex, QStringLiteral("print('lost' in globals())"));
    // False shows a fresh interpreter: the state of the killed one is gone.
    EXPECT_EQ(after->out, QStringList{QStringLiteral("False")});
}

TEST_F(PythonExecutorTest, TerminateFailsTheRunningRequestVisibly)
{
    NVRPythonExecutor ex;
    int terminated = 0;
    QObject::connect(&ex, &NVRPythonExecutor::executionTerminated, [&] { ++terminated; });
    auto c = std::make_shared<Collected>();
    ex.submitCode(QStringLiteral("import time\ntime.sleep(30)"), collect(c));
    ex.terminate();
    // The wait is far shorter than the 30 s sleep, so the finish can only come from terminate().
    ASSERT_TRUE(pytest::waitUntil([c] { return c->calls > 0; }, 5000));
    EXPECT_EQ(c->finished, 1);
    EXPECT_FALSE(c->err.isEmpty());
    EXPECT_EQ(terminated, 1);
    EXPECT_FALSE(ex.isBusy());
}

TEST_F(PythonExecutorTest, SignalsOfExecuteCodeAndRefusals)
{
    NVRPythonExecutor& ex = executor();
    QStringList out;
    QStringList err;
    QList<int> finished;
    // The lambdas capture locals by reference while the shared executor outlives the test. Using
    // ctx as the context drops the connections when it is destroyed, and since it is declared last
    // that happens before the lists go.
    QObject ctx;
    QObject::connect(&ex, &NVRPythonExecutor::outputReceived, &ctx, [&](const QString& l) { out << l; });
    QObject::connect(&ex, &NVRPythonExecutor::errorReceived, &ctx, [&](const QString& l) { err << l; });
    QObject::connect(&ex, &NVRPythonExecutor::executionFinished, &ctx, [&](int c) { finished << c; });
    ex.executeCode(QStringLiteral("   "));
    // Checked without waiting, so blank code must be refused before executeCode returns.
    EXPECT_EQ(err, QStringList{QStringLiteral("Code is empty")});
    ex.executeCode(QStringLiteral("print('hello')"));
    ASSERT_TRUE(pytest::waitUntil([&] { return !finished.isEmpty(); }));
    EXPECT_EQ(out, QStringList{QStringLiteral("hello")});
    // Exactly one entry: the refused blank code emitted no finish signal.
    EXPECT_EQ(finished, QList<int>{0});
    EXPECT_EQ(ex.status(), QStringLiteral("Ready"));
}

TEST_F(PythonExecutorTest, PlotCommandsShareOneFigure)
{
    NVRPythonExecutor& ex = executor();
    // Command names match in any case and only as whole words; an assignment to one counts too, as
    // does a matplotlib import on a later line.
    EXPECT_TRUE(ex.isPlotCommand(QStringLiteral("PLOT(x,y)")));
    EXPECT_TRUE(ex.isPlotCommand(QStringLiteral("title = 'a'")));
    EXPECT_FALSE(ex.isPlotCommand(QStringLiteral("plotting = 1")));
    EXPECT_TRUE(ex.isPlotCommand(QStringLiteral("x = 1\nimport matplotlib.pyplot as plt")));

    QStringList images;
    QStringList errors;
    QObject ctx;
    QObject::connect(&ex, &NVRPythonExecutor::plotImageGenerated, &ctx, [&](const QString& p) { images << p; });
    QObject::connect(&ex, &NVRPythonExecutor::errorReceived, &ctx, [&](const QString& e) { errors << e; });

    ex.executeCode(QStringLiteral("plt.clf()\nplt.plot([1, 2, 3], [4, 1, 9])"));
    // Stops on an error as well, so a failed plot is reported at once with its text instead of
    // after 30 s.
    ASSERT_TRUE(pytest::waitUntil([&] { return images.size() == 1 || !errors.isEmpty(); }, 30000));
    ASSERT_EQ(images.size(), 1) << errors.join(QLatin1Char('\n')).toStdString();
    ex.executeCode(QStringLiteral("title('second command')"));
    ASSERT_TRUE(pytest::waitUntil([&] { return images.size() == 2 || !errors.isEmpty(); }, 30000));
    ASSERT_EQ(images.size(), 2) << errors.join(QLatin1Char('\n')).toStdString();
    // Each image needs its own file, or a later plot would overwrite one already handed out.
    EXPECT_NE(images.at(0), images.at(1));
    for (const QString& p : images) {
        EXPECT_TRUE(p.startsWith(PrivateFolder::path()));
        EXPECT_TRUE(p.endsWith(QStringLiteral(".png")));
    }
    // Same figure: ask the plot process itself.
    images.clear();
    // The title came from the second command and the line from the first, so both hold only on a
    // shared figure. If either is false, Python goes on to plt.fail, which does not exist, and the
    // AttributeError arrives as an error.
    ex.executeCode(QStringLiteral("plt.gca().get_title() == 'second command' and len(plt.gca().lines) == 1 or plt.fail"));
    ASSERT_TRUE(pytest::waitUntil([&] { return images.size() == 1 || errors.size() > 0; }, 30000));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();

    errors.clear();
    ex.executeCode(QStringLiteral("plot(undefined_thing)"));
    ASSERT_TRUE(pytest::waitUntil([&] { return !errors.isEmpty(); }, 30000));
    // One line for a caller without handlers of its own: the error itself.
    EXPECT_TRUE(errors.first().startsWith(QStringLiteral("❌ Plot error: NameError:")))
        << errors.first().toStdString();
}
