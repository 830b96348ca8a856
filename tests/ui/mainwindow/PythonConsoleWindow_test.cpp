// The Python console in the real window, typed into as into a terminal:
// lines typed while code runs wait their turn and run in order; Ctrl+C
// during a sleep prints KeyboardInterrupt once, without the program's own
// frames; the status bar says Python is busy meanwhile; a header with a
// bracket left open is answered at once instead of swallowing the next line.
#include "MainWindowTestSupport.h"

#include "ui/MainWindow.h"
#include "ui/NVRPythonConsole.h"
#include "ui/PythonLineEdit.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTest>

#include <memory>

using mwtest::waitUntil;

// Fixture that opens a fresh window with its Python console for each test. The window owns the
// console and the input line; the two raw pointers are borrowed and are valid only until TearDown
// resets the window.
class PythonConsoleWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mwtest::clearSettings();
        window = std::make_unique<MainWindow>();
        window->resize(1280, 860);
        window->show();
        // Opens the console through the same action a user would trigger, before its input line is
        // fetched and given the focus.
        window->findChild<QAction*>(QStringLiteral("togglePythonConsoleAction"))->trigger();
        console = window->pythonConsole();
        input = console->inputLine();
        input->setFocus(Qt::OtherFocusReason);
    }
    void TearDown() override
    {
        // The window goes first, so that settings it may store while closing are cleared too.
        window.reset();
        mwtest::clearSettings();
    }
    void type(const QString& line)
    {
        // Replaces whatever the line held, then sends a real Return key. It doesn't wait for the
        // code to finish, which lets a test type the next line during a run.
        input->setText(line);
        QTest::keyClick(input, Qt::Key_Return);
    }
    // The console has to count as busy while typed-ahead lines are still waiting, or this would
    // return after the first of them. The limit of 60000 only guards against a hang.
    bool settled() { return waitUntil([this] { return !console->isBusy(); }, 60000); }
    QString output() const { return console->outputText(); }

    std::unique_ptr<MainWindow> window;
    NVRPythonConsole* console = nullptr;
    PythonLineEdit* input = nullptr;
};


TEST_F(PythonConsoleWindowTest, LinesTypedDuringARunWaitTheirTurn)
{
    type(QStringLiteral("import numpy as np; print(np.arange(3))"));
    type(QStringLiteral("3*7"));
    type(QStringLiteral("print('third')"));
    ASSERT_TRUE(settled());
    const QString out = output();
    EXPECT_FALSE(out.contains(QStringLiteral("already executing"))) << out.toStdString();
    // indexOf gives -1 for text that isn't there, so the chained comparisons check presence as
    // well as order. The newlines around "third" tell the printed word from the echoed source
    // line.
    const qsizetype first = out.indexOf(QStringLiteral("[0 1 2]"));
    const qsizetype second = out.indexOf(QStringLiteral("\n21\n"));
    const qsizetype third = out.indexOf(QStringLiteral("\nthird\n"));
    EXPECT_GE(first, 0) << out.toStdString();
    EXPECT_GT(second, first) << out.toStdString();
    EXPECT_GT(third, second) << out.toStdString();
    // The waiting line gets prompt number 2, its place in the order typed.
    EXPECT_TRUE(out.contains(QStringLiteral("In [2]: 3*7"))) << out.toStdString();
}

TEST_F(PythonConsoleWindowTest, CtrlCDuringASleepSaysKeyboardInterruptOnceAndTheStatusSaysBusy)
{
    ASSERT_EQ(window->pythonStatusLabel()->text(), QStringLiteral("Python: Ready"));
    QString statusDuringRun;
    QString pythonStatusDuringRun;
    // Connected before anything is typed, as the busy signal comes during the typing itself. Only
    // the first switch to busy is recorded, and the lambda refers to local strings, so it is
    // disconnected once the run is over.
    const QMetaObject::Connection busy = QObject::connect(console, &NVRPythonConsole::busyChanged, [&](bool on) {
        if (on && statusDuringRun.isEmpty()) {
            statusDuringRun = window->statusLabel()->text();
            pythonStatusDuringRun = window->pythonStatusLabel()->text();
        }
    });
    // flush=True sends the word out before the sleep begins; the wait below relies on it to know
    // when to press the key.
    type(QStringLiteral("import time; print('sleeping', flush=True); time.sleep(20)"));
    // Typed ahead, then dropped by the Ctrl+C as a terminal drops it.
    type(QStringLiteral("print('typed ahead')"));
    EXPECT_TRUE(console->isBusy());
    EXPECT_EQ(statusDuringRun, QStringLiteral("Executing..."));
    EXPECT_EQ(pythonStatusDuringRun, QStringLiteral("Python: Busy"));
    // The key once the sleep has begun.
    ASSERT_TRUE(waitUntil([&] { return output().contains(QStringLiteral("\nsleeping\n")); }, 60000));
    QTest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
    ASSERT_TRUE(settled()) << output().toStdString();
    QObject::disconnect(busy);
    const QString out = output();
    EXPECT_EQ(out.count(QStringLiteral("KeyboardInterrupt")), 1) << out.toStdString();
    EXPECT_FALSE(out.contains(QStringLiteral("on_interrupt"))) << out.toStdString();
    // The echoed source has a quote after "ahead", so only real output, which ends in a newline,
    // would match.
    EXPECT_FALSE(out.contains(QStringLiteral("typed ahead\n"))) << out.toStdString();
    EXPECT_EQ(window->pythonStatusLabel()->text(), QStringLiteral("Python: Ready"));
    EXPECT_EQ(window->statusLabel()->text(), QStringLiteral("Ready"));

    // A further line must run normally, showing that no interrupt is left pending.
    type(QStringLiteral("print('after')"));
    ASSERT_TRUE(settled());
    EXPECT_TRUE(output().contains(QStringLiteral("\nafter\n"))) << output().toStdString();
}

TEST_F(PythonConsoleWindowTest, AnOpenBracketHeaderDoesNotSwallowTheNextLine)
{
    // The colon makes this look like a block header, yet the bracket is still open, so no further
    // line could be its body.
    type(QStringLiteral("def f(:"));
    EXPECT_FALSE(input->isMultiLineMode());
    EXPECT_EQ(console->promptText(), QStringLiteral(">>> "));
    type(QStringLiteral("1+1"));
    ASSERT_TRUE(settled());
    const QString out = output();
    EXPECT_TRUE(out.contains(QStringLiteral("SyntaxError"))) << out.toStdString();
    // The rejected header used up number 1, so the next line is number 2 and is run on its own.
    EXPECT_TRUE(out.contains(QStringLiteral("In [2]: 1+1"))) << out.toStdString();
    EXPECT_TRUE(out.contains(QStringLiteral("\n2\n"))) << out.toStdString();
}
