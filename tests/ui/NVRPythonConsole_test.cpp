/*
 * Types Python into an NVRPythonConsole by filling its PythonLineEdit and pressing Return, then
 * reads back the prompt, recall list, output and counter. The line edit decides whether a line is
 * complete, collects blocks and emits commandSubmitted; the console echoes the submission and
 * hands it to an NVRPythonExecutor if it has one. Runs end asynchronously, so tests wait for
 * isBusy() to drop or for expected output before they judge the result. Names defined by one line
 * stay defined for later ones, and the plotting test builds on that.
 */
#include "ui/NVRPythonConsole.h"

#include "python/NVRPythonExecutor.h"
#include "python/PythonResolver.h"
#include "ui/PythonLineEdit.h"

#include "UiTestSupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>

namespace {

using uitest::waitFor;

// Replaces whatever the field holds, then sends a real key press, so the line edit's own Return
// handling chooses between collecting and submitting.
void typeLine(PythonLineEdit* input, const QString& text)
{
    input->setText(text);
    uitest::keyClick(input, Qt::Key_Return);
}

// The console runs against the system interpreter.
struct RealPython {
    // The variable is set before the reset, so a lookup made afterwards sees it. Create this
    // before the executor. There is no destructor, so the setting outlives the test.
    RealPython()
    {
        qputenv("NUVREL_PYTHON", "/usr/bin/python3");
        PythonResolver::reset();
    }
};

} // namespace

TEST(PythonConsole, ContinuationRules)
{
    struct Case {
        const char* line;
        bool continues;
    };
    // A colon continues the line even with blanks after it, and so does a bracket left open. A
    // bracket inside quotes does not count: print('(') is complete, while x = (1, is not.
    const Case cases[] = {
        {"for i in range(3):", true},
        {"if x:   ", true},
        {"x = (1,", true},
        {"d = {}", false},
        {"s = 'abc\\\\'", true},
        {"s = 'it\\'s'", false},
        {"print('(')", false},
        {"", false},
        {"# comment (", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PythonLineEdit::needsContinuation(QString::fromUtf8(c.line)), c.continues) << c.line;
}

TEST(PythonConsole, BlockModeCollectsLinesUntilAnEmptyOne)
{
    NVRPythonConsole console;
    PythonLineEdit* input = console.inputLine();
    uitest::Recorder submitted(input, &PythonLineEdit::commandSubmitted);
    typeLine(input, QStringLiteral("for i in range(3):"));
    EXPECT_TRUE(input->isMultiLineMode());
    EXPECT_EQ(console.promptText(), QStringLiteral("... "));
    // The opening line is not in the recall list while the block is being typed, so Up finds
    // nothing to bring back.
    uitest::keyClick(input, Qt::Key_Up);
    EXPECT_TRUE(input->text().isEmpty());
    typeLine(input, QStringLiteral("    print(i)"));
    EXPECT_EQ(submitted.size(), 0);
    // An empty line closes the block. The two lines are joined with a newline after each, and the
    // empty one adds its own, hence the two newlines at the end.
    typeLine(input, QString());
    ASSERT_EQ(submitted.size(), 1);
    EXPECT_EQ(submitted.values.first().toString(), QStringLiteral("for i in range(3):\n    print(i)\n\n"));
    EXPECT_FALSE(input->isMultiLineMode());
    EXPECT_EQ(console.promptText(), QStringLiteral(">>> "));
    EXPECT_TRUE(input->history().isEmpty());
    EXPECT_TRUE(console.outputText().contains(QStringLiteral("In [1]: for i in range(3):")));
}

TEST(PythonConsole, RecallListOfSingleLines)
{
    NVRPythonConsole console;
    PythonLineEdit* input = console.inputLine();
    // Of these four lines two are kept: the immediate repeat and the blank line are dropped.
    typeLine(input, QStringLiteral("a = 1"));
    typeLine(input, QStringLiteral("a = 1"));
    typeLine(input, QStringLiteral("   "));
    typeLine(input, QStringLiteral("b = 2"));
    EXPECT_EQ(input->history(), (QStringList{QStringLiteral("a = 1"), QStringLiteral("b = 2")}));
    uitest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QStringLiteral("b = 2"));
    uitest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QStringLiteral("a = 1"));
    // The first Down returns to "b = 2"; the second steps past the newest entry and empties the
    // field.
    uitest::keyClick(input, Qt::Key_Down);
    uitest::keyClick(input, Qt::Key_Down);
    EXPECT_TRUE(input->text().isEmpty());
    // Two entries are already there, so 101 more make 103, and the list is cut to its limit of
    // 100.
    for (int i = 0; i < 101; ++i)
        input->addToHistory(QStringLiteral("l%1").arg(i));
    EXPECT_EQ(input->history().size(), 100);
}

TEST(PythonConsole, WithoutExecutorSubmissionsSaySo)
{
    NVRPythonConsole console;
    // With no executor the counter does not advance, so the second line is labelled In [1] as
    // well.
    typeLine(console.inputLine(), QStringLiteral("1 + 1"));
    typeLine(console.inputLine(), QStringLiteral("2 + 2"));
    const QString out = console.outputText();
    EXPECT_EQ(out.count(QStringLiteral("Python executor not available")), 2);
    EXPECT_TRUE(out.contains(QStringLiteral("In [1]: 2 + 2")));
    EXPECT_EQ(console.executionCounter(), 1);
}

TEST(PythonConsole, RunsCodeQueuesWhileBusyAndInterruptsEveryRun)
{
    RealPython python;
    NVRPythonExecutor executor;
    if (!executor.isPythonAvailable())
        GTEST_SKIP() << "no Python interpreter";
    NVRPythonConsole console;
    console.setPythonExecutor(&executor);
    // Setting the same executor again must not connect it twice; otherwise the 42 below would be
    // printed more than once.
    console.setPythonExecutor(&executor);
    PythonLineEdit* input = console.inputLine();

    typeLine(input, QStringLiteral("print(6 * 7)"));
    ASSERT_TRUE(waitFor([&] { return !console.isBusy(); }, 30000));
    EXPECT_EQ(console.outputText().count(QStringLiteral("\n42\n")), 1) << console.outputText().toStdString();
    EXPECT_EQ(console.executionCounter(), 2);

    // A line typed during a run waits its turn; Ctrl+C drops it with the
    // run, which reports KeyboardInterrupt once.
    for (int run = 0; run < 2; ++run) {
        // Output piles up over both passes, so this pass looks only at the text added after this
        // point.
        const qsizetype shown = console.outputText().size();
        // flush=True sends the word out before the sleep; otherwise it could sit in Python's
        // buffer and the wait below would not see it in time.
        typeLine(input, QStringLiteral("import time; print('sleeping', flush=True); time.sleep(20)"));
        EXPECT_TRUE(console.isBusy());
        typeLine(input, QStringLiteral("print('second')"));
        EXPECT_FALSE(console.outputText().contains(QStringLiteral("already executing")));
        // The newlines around the word tell printed output from the echoed command, which contains
        // it too. Seeing it proves the code is running before Ctrl+C is sent.
        ASSERT_TRUE(waitFor([&] { return console.outputText().mid(shown).contains(QStringLiteral("\nsleeping\n")); },
                            30000));
        uitest::keyClick(input, Qt::Key_C, Qt::ControlModifier);
        ASSERT_TRUE(waitFor([&] { return !console.isBusy(); }, 30000));
        EXPECT_EQ(console.outputText().mid(shown).count(QStringLiteral("KeyboardInterrupt")), 1)
            << console.outputText().toStdString();
    }
    typeLine(input, QStringLiteral("print('after')"));
    EXPECT_TRUE(waitFor([&] { return console.outputText().contains(QStringLiteral("\nafter\n")); }, 30000))
        << console.outputText().toStdString();
    // Checked after a later line has run, so a queued line that survived the interrupt would have
    // had its turn by now.
    EXPECT_FALSE(console.outputText().contains(QStringLiteral("\nsecond\n")));
}

TEST(PythonConsole, ShowDrawsTheFiguresAndPrintsStayInTheConsole)
{
    RealPython python;
    NVRPythonExecutor executor;
    if (!executor.isPythonAvailable())
        GTEST_SKIP() << "no Python interpreter";
    NVRPythonConsole console;
    console.setPythonExecutor(&executor);
    PythonLineEdit* input = console.inputLine();
    // Paths add up over the whole test, so the expected counts are running totals: 1, then 1 + 2 =
    // 3, and still 3 after the failing plot.
    QStringList images;
    QObject::connect(&executor, &NVRPythonExecutor::plotImageGenerated,
                     [&images](const QString& path) { images << path; });

    // Names of earlier lines are there: all runs share the user's interpreter.
    typeLine(input, QStringLiteral("y = [3, 1, 2]"));
    ASSERT_TRUE(waitFor([&] { return !console.isBusy(); }, 30000));
    typeLine(input, QStringLiteral("import matplotlib.pyplot as plt; plt.plot(y); print('drawn', len(y)); plt.show()"));
    ASSERT_TRUE(waitFor([&] { return !console.isBusy(); }, 30000));
    EXPECT_TRUE(console.outputText().contains(QStringLiteral("\ndrawn 3\n"))) << console.outputText().toStdString();
    ASSERT_EQ(images.size(), 1) << console.outputText().toStdString();
    EXPECT_FALSE(QImage(images.first()).isNull());
    // This has to come before the failing plot below, whose ValueError would match "Error".
    EXPECT_FALSE(console.outputText().contains(QStringLiteral("Error"))) << console.outputText().toStdString();

    // Two figures shown at once give two images; show() leaves none open.
    typeLine(input, QStringLiteral("plt.figure(); plt.bar([1, 2], [3, 4]); plt.figure(); plt.plot(y); plt.show()"));
    ASSERT_TRUE(waitFor([&] { return !console.isBusy(); }, 30000));
    EXPECT_EQ(images.size(), 3);
    // get_fignums() lists the figures still open, so a length of 0 shows that show() closed them.
    typeLine(input, QStringLiteral("print('open', len(plt.get_fignums()))"));
    ASSERT_TRUE(waitFor([&] { return !console.isBusy(); }, 30000));
    EXPECT_TRUE(console.outputText().contains(QStringLiteral("\nopen 0\n"))) << console.outputText().toStdString();

    // Without show() nothing is drawn yet; a failing plot says why here.
    typeLine(input, QStringLiteral("plt.plot([1, 2], [1, 2, 3])"));
    ASSERT_TRUE(waitFor([&] { return !console.isBusy(); }, 30000));
    EXPECT_EQ(images.size(), 3);
    EXPECT_TRUE(console.outputText().contains(QStringLiteral("ValueError"))) << console.outputText().toStdString();
}
