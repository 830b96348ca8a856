/*
 * Checks the debug panel on its own: a test calls the slots a debugger's signals would reach, or
 * operates the widgets, and reads the result back through ui(). No session is started and no event
 * loop is awaited, so each effect must be there when the call returns. Two tests attach a
 * debugger, for the evaluation history and the breakpoint list; the others show what the panel
 * displays, and what it keeps quiet about, without one.
 */
#include "debug/NVRDebugPanel.h"

#include "debug/BreakpointListItem.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <gtest/gtest.h>

namespace {

using State = NVRDebugger::DebugState;

class DebugPanelTest : public ::testing::Test
{
protected:
    const DebugPanelUi& ui() const { return panel.ui(); }
    // The order of this list fixes the meaning of each QList<bool> in the tests: start, stop,
    // continue, pause, step over, step into, step out, restart.
    QList<bool> buttons() const
    {
        QList<bool> enabled;
        for (QPushButton* b : {ui().startButton, ui().stopButton, ui().continueButton, ui().pauseButton,
                               ui().stepOverButton, ui().stepIntoButton, ui().stepOutButton,
                               ui().restartButton})
            enabled << b->isEnabled();
        return enabled;
    }
    // Goes through the input field and the button as a user does, so a test can also check whether
    // the field was emptied afterwards.
    void evaluate(const QString& text)
    {
        ui().evaluateInput->setText(text);
        ui().evaluateButton->click();
    }

    NVRDebugPanel panel;
};

} // namespace

TEST_F(DebugPanelTest, StartsIdleWithOnlyStartEnabled)
{
    EXPECT_EQ(buttons(), (QList<bool>{true, false, false, false, false, false, false, false}));
    EXPECT_EQ(ui().startButton->text(), QStringLiteral("Start"));
    EXPECT_EQ(ui().continueButton->text(), QStringLiteral("Continue"));
    EXPECT_EQ(ui().stateLabel->text(), QStringLiteral("Debugger not started"));
    // isHidden() reads the widget's own flag. The panel is not shown in these tests, so
    // isVisible() would be false whatever the panel did.
    EXPECT_TRUE(ui().busyIndicator->isHidden());
}

TEST_F(DebugPanelTest, ButtonsAndStateLineFollowEveryState)
{
    struct Case { State state; QList<bool> buttons; const char* label; const char* colour; };
    // States in which the script cannot be commanded leave just Stop and Restart available.
    const QList<bool> active = {false, true, false, false, false, false, false, true};
    // SteppingOver and Stopping have no wording of their own and share the fallback text and
    // colour. The colour is searched for within the style sheet, so the rest of the style may
    // change freely.
    const Case cases[] = {
        {NVRDebugger::Starting, active, "Starting the debugger...", "#0078d4"},
        {NVRDebugger::Running, {false, true, false, true, false, false, false, true}, "Running...", "#107c10"},
        {NVRDebugger::Paused, {false, true, true, false, true, true, true, true}, "Paused", "#d68910"},
        {NVRDebugger::SteppingOver, active, "Debugger state unknown", "#d13438"},
        {NVRDebugger::Stopping, active, "Debugger state unknown", "#d13438"},
        {NVRDebugger::Stopped, {true, false, false, false, false, false, false, false}, "Debugging ended", "#666"},
    };
    for (const Case& c : cases) {
        // One panel serves all rows, so each state must also undo what the row before it had set,
        // such as the busy indicator shown by Starting.
        panel.onDebugStateChanged(c.state, NVRDebugger::NotStarted);
        // The streamed state number tells which row failed.
        EXPECT_EQ(buttons(), c.buttons) << int(c.state);
        EXPECT_EQ(ui().stateLabel->text(), QString::fromUtf8(c.label)) << int(c.state);
        EXPECT_TRUE(ui().stateLabel->styleSheet().contains(QLatin1String(c.colour))) << int(c.state);
        EXPECT_EQ(ui().busyIndicator->isHidden(), c.state != NVRDebugger::Starting);
    }
    EXPECT_EQ(ui().continueButton->text(), QStringLiteral("Continue"));
}

TEST_F(DebugPanelTest, WithoutDebuggerOnlyStartSpeaks)
{
    QStringList actions;
    QObject::connect(&panel, &NVRDebugPanel::debugActionRequested, [&](const QString& a) { actions << a; });
    // click() has no effect on a disabled button. The Paused state enables the continue and step
    // buttons, so the silence that follows comes from the missing debugger and not from the
    // buttons being off.
    panel.onDebugStateChanged(NVRDebugger::Paused, NVRDebugger::Running);
    for (QPushButton* b : {ui().stopButton, ui().continueButton, ui().stepOverButton, ui().stepIntoButton,
                           ui().stepOutButton, ui().restartButton, ui().removeAllBreakpointsButton})
        b->click();
    panel.showSource(QStringLiteral("/a.py"), 3);
    evaluate(QStringLiteral("x"));
    EXPECT_EQ(ui().evaluateInput->text(), QStringLiteral("x"));   // not emptied
    EXPECT_TRUE(panel.evaluationHistory().isEmpty());
    // Paused had disabled Start; Stopped enables it again, so this click does count.
    panel.onDebugStateChanged(NVRDebugger::Stopped, NVRDebugger::Paused);
    ui().startButton->click();
    EXPECT_EQ(actions, QStringList{QStringLiteral("start")});
}

TEST_F(DebugPanelTest, PauseAtLineZeroShowsReasonLineAndFileName)
{
    panel.onDebugStateChanged(NVRDebugger::Paused, NVRDebugger::Running);
    panel.onExecutionPaused(QStringLiteral("breakpoint"), 0, QStringLiteral("/work/script.py"));
    EXPECT_EQ(ui().stateLabel->text(), QStringLiteral("Paused: breakpoint (line 0) - script.py"));
    EXPECT_EQ(ui().tabs->currentIndex(), 0);
}

TEST_F(DebugPanelTest, EvaluationHistoryKeepsTwentyDistinctNewestFirst)
{
    // This debugger is local to the test and is destroyed before the fixture's panel, so the panel
    // must cope with its debugger going first. It has no session, so the history records what was
    // asked, not what was answered.
    NVRDebugger debugger;
    panel.setDebugger(&debugger);
    evaluate(QStringLiteral("a"));
    evaluate(QStringLiteral("b"));
    evaluate(QStringLiteral("a"));
    // Repeating an entry does not move it to the front: after a and b the list is b, a, and the
    // second a leaves it so.
    EXPECT_EQ(panel.evaluationHistory(), (QStringList{"b", "a"}));
    EXPECT_TRUE(ui().evaluateInput->text().isEmpty());
    // Twenty new entries on top of two make 22; the cut to 20 drops b and a and leaves e19 down to
    // e0.
    for (int i = 0; i < 20; ++i)
        evaluate(QStringLiteral("e%1").arg(i));
    EXPECT_EQ(panel.evaluationHistory().size(), 20);
    EXPECT_EQ(panel.evaluationHistory().first(), QStringLiteral("e19"));
    EXPECT_FALSE(panel.evaluationHistory().contains(QStringLiteral("a")));
    EXPECT_EQ(ui().historyBox->count(), 20);
}

TEST_F(DebugPanelTest, WatchesAreDistinctAndResultsUpdateTheFirstMatch)
{
    // The second x is not added to the list, yet the input field is emptied for it too.
    for (const char* w : {"x + 1", "x", "x"}) {
        ui().watchInput->setText(QString::fromLatin1(w));
        ui().watchAddButton->click();
        EXPECT_TRUE(ui().watchInput->text().isEmpty());
    }
    EXPECT_EQ(panel.watchExpressions(), (QStringList{"x + 1", "x"}));
    panel.onExpressionEvaluated(QStringLiteral("x"), QStringLiteral("4"), QStringLiteral("int"));
    EXPECT_EQ(ui().watchList->item(0)->text(), QStringLiteral("x = 4 (int)"));
    EXPECT_EQ(ui().watchList->item(1)->text(), QStringLiteral("x"));
    EXPECT_TRUE(ui().resultView->toPlainText().contains(QStringLiteral("Result: 4 (int)")));
    // A failed evaluation arrives through the same slot as a result. The type text beginning with
    // "Error" makes the panel show the value as an error message.
    panel.onExpressionEvaluated(QStringLiteral("zz"), QStringLiteral("name 'zz' is not defined"),
                                QStringLiteral("Error: NameError"));
    EXPECT_TRUE(ui().resultView->toPlainText().contains(QStringLiteral("Error: name 'zz' is not defined")));
}

TEST_F(DebugPanelTest, ErrorOutputMarksTheErrorTabUntilOverwritten)
{
    panel.onOutputReceived(QStringLiteral("plain"));
    EXPECT_EQ(ui().outputView->toPlainText(), QStringLiteral("plain"));
    panel.onOutputReceived(QStringLiteral("bad"), QStringLiteral("error"));
    EXPECT_EQ(ui().outputTabs->tabText(1), QStringLiteral("Errors (!)"));
    // Looking at the error tab does not take its mark away.
    ui().outputTabs->setCurrentIndex(1);
    EXPECT_EQ(ui().outputTabs->tabText(1), QStringLiteral("Errors (!)"));
    panel.onErrorReceived(QStringLiteral("Traceback"));
    EXPECT_EQ(ui().tabs->currentIndex(), 4);
    // The bracket closes a prefix the panel puts before the text; the test leaves open what the
    // prefix says.
    EXPECT_TRUE(ui().errorView->toPlainText().contains(QStringLiteral("] Traceback")));
}

TEST_F(DebugPanelTest, VariablesAreGroupedByScopeAndStackShowsDetails)
{
    NVRDebugger::Variable a{QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("int"),
                            QStringLiteral("local"), false, {}};
    NVRDebugger::Variable g = a;
    g.name = QStringLiteral("g");
    g.scope = QStringLiteral("global");
    // The global group comes first although a local variable arrives first. The repeated a is
    // counted twice, so equal entries are not merged.
    panel.onVariablesUpdated({a, g, a});
    ASSERT_EQ(ui().variablesTree->topLevelItemCount(), 2);
    EXPECT_EQ(ui().variablesTree->topLevelItem(0)->text(0), QStringLiteral("global (1)"));
    EXPECT_EQ(ui().variablesTree->topLevelItem(1)->text(0), QStringLiteral("local (2)"));
    EXPECT_EQ(ui().variablesTree->topLevelItem(1)->child(0)->text(1), QStringLiteral("1"));

    NVRDebugger::StackFrame f;
    f.function = QStringLiteral("scale");
    f.file = QStringLiteral("/w/s.py");
    f.line = 2;
    panel.onStackTraceUpdated({f, f});
    // Both frames are identical, so the leading 1 can come only from the position in the list.
    EXPECT_EQ(ui().frameList->item(1)->text(), QStringLiteral("1: scale (s.py:2)"));
    // The details are filled in although the test selects no frame. startsWith leaves the part
    // after the heading open.
    EXPECT_TRUE(ui().frameDetails->toPlainText().startsWith(
        QStringLiteral("Function: scale\nFile: s.py\nLine: 2\nFull path: /w/s.py\n\nLocal variables:\n")));
}

TEST_F(DebugPanelTest, BreakpointListFollowsTheDebugger)
{
    NVRDebugger debugger;
    // Added before the panel knows the debugger, so setDebugger has to load what already exists;
    // the conditional one below has to arrive while attached.
    const int first = debugger.addBreakpoint(QStringLiteral("/w/a.py"), 3);
    panel.setDebugger(&debugger);
    ASSERT_EQ(ui().breakpointList->count(), 1);
    debugger.addConditionalBreakpoint(QStringLiteral("/w/b.py"), 7, QStringLiteral("x > 1"));
    ASSERT_EQ(ui().breakpointList->count(), 2);
    EXPECT_EQ(ui().breakpointList->item(1)->text(), QStringLiteral("b.py:7 [condition: x > 1]"));
    // The check box writes back: unticking the row disables the breakpoint in the debugger itself.
    ui().breakpointList->item(0)->setCheckState(Qt::Unchecked);
    EXPECT_FALSE(debugger.getBreakpoints().first().enabled);
    // Removal acts on the current row. Row 0 is a.py:3, so the breakpoint left over must have
    // another id than the first.
    ui().breakpointList->setCurrentRow(0);
    ui().removeBreakpointButton->click();
    EXPECT_EQ(ui().breakpointList->count(), 1);
    EXPECT_NE(debugger.getBreakpoints().first().id, first);
    ui().removeAllBreakpointsButton->click();
    EXPECT_EQ(ui().breakpointList->count(), 0);
}
