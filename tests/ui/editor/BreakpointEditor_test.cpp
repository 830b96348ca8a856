#include "../UiTestSupport.h"

#include "debug/NVRDebugger.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/editor/ConditionalBreakpointDialog.h"

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <QTextBlock>
#include <QTimer>

#include <functional>

namespace {

// Fills the conditional-breakpoint dialog as soon as it opens, then accepts it.
void answerConditionDialog(const std::function<void(ConditionalBreakpointDialog*)>& fill)
{
    // Call this before triggering the action: a modal dialog holds its caller until it closes, so
    // the answer has to come from a timer firing inside the dialog's event loop. The timer is on
    // the heap because it outlives this function.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, fill] {
        auto* dialog = qobject_cast<ConditionalBreakpointDialog*>(QApplication::activeModalWidget());
        // The dialog may not be up at the first tick, so the timer keeps polling until one of this
        // type is the active modal widget.
        if (!dialog)
            return;
        // Stopping first keeps a later tick from answering the same dialog again. Deletion is
        // deferred because the timer is still emitting its own signal here.
        timer->stop();
        timer->deleteLater();
        fill(dialog);
        dialog->okButton()->click();
    });
    timer->start();
}

// Each test gets a fresh editor with twelve lines, "x1 = 1" to "x12 = 12", and a debugger that is
// not yet attached. Tests attach it themselves, since several check what happens before, without
// or after that.
class BreakpointEditorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QStringList lines;
        for (int i = 1; i <= 12; ++i)
            lines << QStringLiteral("x%1 = %1").arg(i);
        editor.setPlainText(lines.join(QLatin1Char('\n')));
        // The editor is given a relative path on purpose; breakpoints are expected under the
        // absolute one that file() returns.
        editor.setProperty("filePath", QStringLiteral("script.py"));
        editor.resize(500, 400);
        editor.show();
        // Gives the shown window time to lay itself out before tests ask for line rectangles.
        uitest::wait(20);
    }
    // Resolved against the working directory, so it matches the editor's breakpoints only while
    // that directory stays the same.
    QString file() const { return QFileInfo(QStringLiteral("script.py")).absoluteFilePath(); }
    void moveToBlock(int block)
    {
        QTextCursor c(editor.document()->findBlockByNumber(block));
        editor.setTextCursor(c);
    }
    // x counts from the left edge of the contents area, line numbers included, and y is the middle
    // of the block's line. Only a press is sent, without a release, so toggling has to happen on
    // the press.
    void clickMargin(int x, int block)
    {
        const QRect rect = editor.lineRect(block);
        const QPoint pos = QPoint(x, rect.center().y()) + editor.contentsRect().topLeft();
        QMouseEvent press(QEvent::MouseButtonPress, pos, editor.mapToGlobal(pos), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&editor, &press);
    }
    // The breakpoint band begins where the line numbers end; ten pixels further is inside it.
    int bandX() const { return editor.lineNumberAreaWidth() + 10; }

    NVRCodeEditorDebug editor;
    NVRDebugger debugger;
};

TEST_F(BreakpointEditorTest, WithoutADebuggerNothingCanBeSet)
{
    edtest::SignalLog toggled(&editor, &NVRCodeEditorDebug::breakpointToggled);
    moveToBlock(4);
    editor.toggleBreakpointAction()->trigger();
    clickMargin(bandX(), 2);
    // Prepared in case a dialog does open without a debugger, which would otherwise block the
    // test.
    answerConditionDialog([](ConditionalBreakpointDialog* d) { d->conditionEdit()->setText("x > 1"); });
    editor.conditionalBreakpointAction()->trigger();
    EXPECT_TRUE(editor.breakpointLines().isEmpty());
    EXPECT_EQ(toggled.size(), 0);
}

TEST_F(BreakpointEditorTest, ToggleAddsAndRemovesTheDebuggersBreakpoint)
{
    editor.setDebugger(&debugger);
    edtest::SignalLog toggled(&editor, &NVRCodeEditorDebug::breakpointToggled);
    moveToBlock(4);
    editor.toggleBreakpointAction()->trigger();
    ASSERT_EQ(debugger.getBreakpoints().size(), 1);
    EXPECT_EQ(debugger.getBreakpoints()[0].filePath, file());
    EXPECT_EQ(debugger.getBreakpoints()[0].line, 5);
    EXPECT_EQ(editor.breakpointLines(), QSet<int>{4});
    EXPECT_EQ(editor.breakpointRecords().size(), 1) << "the record arrives through the signal";
    ASSERT_EQ(toggled.size(), 1);
    EXPECT_EQ(toggled[0][1].toInt(), 5);

    // The cursor has not moved, so the second trigger finds the breakpoint just made and removes
    // it from both sides.
    editor.toggleBreakpointAction()->trigger();
    EXPECT_TRUE(debugger.getBreakpoints().isEmpty());
    EXPECT_TRUE(editor.breakpointLines().isEmpty());
    EXPECT_TRUE(editor.breakpointRecords().isEmpty());
    ASSERT_EQ(toggled.size(), 2);
    EXPECT_EQ(toggled[1][1].toInt(), 5);
}

TEST_F(BreakpointEditorTest, AClickInTheBandTogglesThatLine)
{
    editor.setDebugger(&debugger);
    clickMargin(bandX(), 2);
    EXPECT_EQ(editor.breakpointLines(), QSet<int>{2});
    // Half the width of the line number area lies on the numbers, left of the band, so block 3
    // must stay unmarked.
    clickMargin(editor.lineNumberAreaWidth() / 2, 3);
    EXPECT_EQ(editor.breakpointLines(), QSet<int>{2}) << "the line numbers are not the band";
    clickMargin(bandX(), 2);
    EXPECT_TRUE(editor.breakpointLines().isEmpty());
}

TEST_F(BreakpointEditorTest, WithoutLineNumbersTheBandStartsAtTheLeftEdge)
{
    // With the numbers hidden the band fills the margin from x = 0 and the text starts at
    // kMarginWidth, so a click at x = 10 lands in the band.
    editor.setShowLineNumbers(false);
    editor.setDebugger(&debugger);
    EXPECT_EQ(editor.lineRect(0).left(), NVRCodeEditorDebug::kMarginWidth);
    clickMargin(10, 1);
    EXPECT_EQ(editor.breakpointLines(), QSet<int>{1});
}

TEST_F(BreakpointEditorTest, DotColoursFollowTheRecords)
{
    editor.setDebugger(&debugger);
    const int unverified = debugger.addBreakpoint(file(), 2);
    const int disabled = debugger.addBreakpoint(file(), 3);
    debugger.setBreakpointEnabled(disabled, false);
    // The enabled flag changed after the breakpoint was added, so the mirror is refreshed before
    // the colours are read.
    editor.syncBreakpoints();
    ASSERT_NE(unverified, disabled);
    // Yellow is an enabled breakpoint the debugger has not verified, which is the state of a new
    // one without a session. Grey is a disabled one, although it is unverified too.
    EXPECT_EQ(editor.breakpointFill(1), QColor(220, 220, 50));
    EXPECT_EQ(editor.breakpointFill(2), QColor(150, 150, 150));
    NVRDebugger::Breakpoint verified;
    verified.id = 99;
    verified.filePath = file();
    verified.line = 7;
    verified.verified = true;
    editor.onBreakpointAdded(verified);
    EXPECT_EQ(editor.breakpointFill(6), QColor(220, 50, 50));
    EXPECT_EQ(editor.breakpointFill(9), QColor(220, 50, 50)) << "a line without a record";
}

TEST_F(BreakpointEditorTest, BreakpointsOfOtherFilesAreNotMirrored)
{
    debugger.addBreakpoint(QStringLiteral("/elsewhere/other.py"), 3);
    debugger.addBreakpoint(file(), 4);
    editor.setDebugger(&debugger);
    EXPECT_EQ(editor.breakpointLines(), QSet<int>{3});
    // An id the editor does not know must leave the mirror untouched.
    editor.onBreakpointRemoved(12345);
    EXPECT_EQ(editor.breakpointLines(), QSet<int>{3});
}

TEST_F(BreakpointEditorTest, AConditionNeedsAFreeLineButALogPointDoesNot)
{
    editor.setDebugger(&debugger);
    moveToBlock(3);
    editor.toggleBreakpointAction()->trigger();
    answerConditionDialog([](ConditionalBreakpointDialog* d) { d->conditionEdit()->setText("x > 1"); });
    editor.conditionalBreakpointAction()->trigger();
    EXPECT_EQ(debugger.getBreakpoints().size(), 1);
    answerConditionDialog([](ConditionalBreakpointDialog* d) {
        d->logPointCheck()->setChecked(true);
        d->logMessageEdit()->setText("x is {x}");
    });
    editor.conditionalBreakpointAction()->trigger();
    EXPECT_EQ(debugger.getBreakpoints().size(), 2);
    moveToBlock(6);
    answerConditionDialog([](ConditionalBreakpointDialog* d) { d->conditionEdit()->setText("  y == 2 "); });
    editor.conditionalBreakpointAction()->trigger();
    ASSERT_EQ(debugger.getBreakpoints().size(), 3);
    EXPECT_EQ(debugger.getBreakpoints()[2].line, 7);
    EXPECT_TRUE(editor.breakpointLines().contains(6));
}

TEST_F(BreakpointEditorTest, EmptyOrUncheckedDialogsAddNothing)
{
    editor.setDebugger(&debugger);
    moveToBlock(2);
    // The empty callback leaves the fields untouched, so the dialog is accepted with neither a
    // condition nor a message.
    answerConditionDialog([](ConditionalBreakpointDialog*) {});
    editor.conditionalBreakpointAction()->trigger();
    answerConditionDialog([](ConditionalBreakpointDialog* d) {
        d->logPointCheck()->setChecked(true);
        d->logMessageEdit()->setText("ignored");
        // The message was typed while the box was checked; unchecking it must make the dialog
        // disregard that text.
        d->logPointCheck()->setChecked(false);
    });
    editor.conditionalBreakpointAction()->trigger();
    EXPECT_TRUE(debugger.getBreakpoints().isEmpty());
    EXPECT_TRUE(editor.breakpointLines().isEmpty());
}

TEST_F(BreakpointEditorTest, TheLogMessageFieldFollowsItsCheckBox)
{
    ConditionalBreakpointDialog dialog(4);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("条件断点 - 第 4 行"));
    EXPECT_FALSE(dialog.logMessageEdit()->isEnabled());
    dialog.logPointCheck()->setChecked(true);
    EXPECT_TRUE(dialog.logMessageEdit()->isEnabled());
}

TEST_F(BreakpointEditorTest, PausedLineIsShownOnlyForThisFile)
{
    editor.setDebugger(&debugger);
    editor.onExecutionPaused(QStringLiteral("breakpoint"), 6, QStringLiteral("/elsewhere/other.py"));
    EXPECT_EQ(editor.currentLine(), -1);
    editor.onExecutionPaused(QStringLiteral("breakpoint"), 6, file());
    EXPECT_EQ(editor.currentLine(), 5);
    EXPECT_TRUE(editor.currentLineShown());
    EXPECT_EQ(editor.textCursor().blockNumber(), 5);
    editor.clearCurrentLine();
    EXPECT_EQ(editor.currentLine(), -1);
    EXPECT_FALSE(editor.currentLineShown());
}

TEST_F(BreakpointEditorTest, HighlightOfLineZeroMovesNothing)
{
    moveToBlock(3);
    editor.highlightLine(0);
    EXPECT_TRUE(editor.currentLineShown());
    EXPECT_EQ(editor.currentLine(), -1);
    EXPECT_EQ(editor.textCursor().blockNumber(), 3);
}

TEST_F(BreakpointEditorTest, ExceptionsMarkTheirLineWhateverTheFile)
{
    editor.onExceptionOccurred(QStringLiteral("ValueError"), QStringLiteral("bad"), 3);
    EXPECT_EQ(editor.exceptionLines(), QList<int>{2});
    editor.clearExceptionMarkers();
    EXPECT_TRUE(editor.exceptionLines().isEmpty());
}

TEST_F(BreakpointEditorTest, DebugStatesDriveActionsAndMarkers)
{
    using S = NVRDebugger::DebugState;
    // Run-to-cursor and set-next-statement are enabled only while paused. Markers survive as long
    // as a session exists and are cleared once it is stopped or not started.
    const struct {
        S state;
        bool actions;
        bool clears;
    } cases[] = {{NVRDebugger::Paused, true, false},  {NVRDebugger::Running, false, false},
                 {NVRDebugger::Starting, false, false}, {NVRDebugger::Stopping, false, false},
                 {NVRDebugger::Stopped, false, true},   {NVRDebugger::NotStarted, false, true}};
    for (const auto& c : cases) {
        // Both markers are set again in each round, because the stopped states clear them. The
        // previous state passed below stays Running, so only the new state varies.
        editor.highlightLine(4);
        editor.onExceptionOccurred(QStringLiteral("E"), QStringLiteral("m"), 2);
        editor.onDebugStateChanged(c.state, NVRDebugger::Running);
        EXPECT_EQ(editor.runToCursorAction()->isEnabled(), c.actions) << int(c.state);
        EXPECT_EQ(editor.setNextStatementAction()->isEnabled(), c.actions) << int(c.state);
        EXPECT_EQ(editor.currentLine() == -1, c.clears) << int(c.state);
        EXPECT_EQ(editor.exceptionLines().isEmpty(), c.clears) << int(c.state);
    }
}

TEST_F(BreakpointEditorTest, RunToCursorAndSetNextStatementNameTheCursorLine)
{
    edtest::SignalLog actions(&editor, &NVRCodeEditorDebug::debugActionRequested);
    moveToBlock(7);
    editor.runToCursorAction()->trigger();
    editor.setNextStatementAction()->trigger();
    ASSERT_EQ(actions.size(), 2);
    EXPECT_EQ(actions[0][0].toString(), QStringLiteral("runToCursor"));
    EXPECT_EQ(actions[0][1].toInt(), 8);
    EXPECT_EQ(actions[1][0].toString(), QStringLiteral("setNextStatement"));
}

TEST_F(BreakpointEditorTest, DetachingKeepsTheMirrorAndStopsFollowing)
{
    editor.setDebugger(&debugger);
    debugger.addBreakpoint(file(), 2);
    editor.setDebugger(nullptr);
    debugger.addBreakpoint(file(), 3);
    EXPECT_EQ(editor.breakpointLines(), QSet<int>{1});
}

TEST_F(BreakpointEditorTest, OneKeyOneAction)
{
    EXPECT_EQ(editor.toggleBreakpointAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+F9")));
    EXPECT_NE(editor.toggleBreakpointAction()->shortcut(), QKeySequence(QStringLiteral("F9")));
    EXPECT_EQ(editor.runToCursorAction()->shortcut(), QKeySequence(QStringLiteral("Ctrl+F10")));
}

TEST_F(BreakpointEditorTest, LineGeometryAgrees)
{
    // lineRect and lineAtY must undo each other, since painting at one place and clicking at
    // another would toggle the wrong line.
    for (int block : {0, 3, 7}) {
        const QRect rect = editor.lineRect(block);
        ASSERT_TRUE(rect.isValid());
        EXPECT_EQ(editor.lineAtY(rect.center().y()), block);
        EXPECT_EQ(rect.left(), editor.lineNumberAreaWidth() + NVRCodeEditorDebug::kMarginWidth);
    }
    // The text has twelve blocks, so block 500 yields an invalid rectangle, and a y far below the
    // text yields -1.
    EXPECT_FALSE(editor.lineRect(500).isValid());
    EXPECT_EQ(editor.lineAtY(100000), -1);
}

TEST(BreakpointEditorScreenshot, Markers)
{
    // Runs only when a target directory is given, because its result is a picture to look at and
    // not a value to compare.
    const QString dir = qEnvironmentVariable("NUVREL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "NUVREL_SCREENSHOT_DIR not set";
    NVRCodeEditorDebug editor;
    NVRDebugger debugger;
    editor.setLanguage(QStringLiteral("python"));
    editor.setPlainText(QStringLiteral(
        "def area(r):\n    return 3.14159 * r * r\n\ntotal = 0\nfor r in range(5):\n"
        "    total += area(r)\n    print(r, total)\nvalue = int('x')  # fails\n"));
    editor.setProperty("filePath", QStringLiteral("demo.py"));
    editor.resize(560, 260);
    editor.setDebugger(&debugger);
    const QString file = QFileInfo(QStringLiteral("demo.py")).absoluteFilePath();
    // The markers fall on different lines so each can be seen: 2 unverified, 5 disabled, 6
    // current, 7 verified with a condition, and 8, the failing int('x'), as the exception.
    debugger.addBreakpoint(file, 2);
    const int off = debugger.addBreakpoint(file, 5);
    debugger.setBreakpointEnabled(off, false);
    editor.syncBreakpoints();
    NVRDebugger::Breakpoint conditional;
    conditional.id = 50;
    conditional.filePath = file;
    conditional.line = 7;
    conditional.verified = true;
    conditional.condition = QStringLiteral("r > 2");
    editor.onBreakpointAdded(conditional);
    editor.highlightLine(6);
    editor.onExceptionOccurred(QStringLiteral("ValueError"), QStringLiteral("bad"), 8);
    editor.show();
    uitest::wait(50);
    const QPixmap shot = editor.grab();
    QDir().mkpath(dir);
    ASSERT_TRUE(shot.save(QDir(dir).filePath(QStringLiteral("editor_breakpoints.png"))));
}

} // namespace
