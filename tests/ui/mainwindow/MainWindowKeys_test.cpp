// Keys and habits of the main window: Ctrl+C stops a running line wherever
// the focus is (the status bar says what happens, the focus comes back to
// the command line), Tab completion, recall by the typed start, Edit ▸ Copy,
// Help ▸ Command Help and File ▸ New from the command window.
#include "MainWindowTestSupport.h"

#include "core/BuiltinTable.h"
#include "core/WorkspaceStore.h"
#include "ui/ConsoleLineEdit.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/FigureWindows.h"
#include "ui/MainWindow.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRMatplotlibWidget.h"
#include "ui/NVRWorkspaceViewer.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/dialogs/CommandHelpDialog.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QAction>
#include <QImage>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTextBrowser>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

using mwtest::waitUntil;

namespace {

// The tests drive a real, active MainWindow with synthetic keys, menu actions and lines given to
// submitLine(), then read console text, variables, clipboard and focus. submitLine() returns only
// when its line has ended, so a test that interrupts a run plants a timer or a busyChanged handler
// beforehand; that code runs inside the evaluation's event handling, presses Ctrl+C and records
// what can be seen only during the run. The fixture owns the window, and makeShown() must come
// before any use of it.
class WindowKeysTest : public ::testing::Test
{
protected:
    void SetUp() override { mwtest::clearSettings(); }
    void TearDown() override
    {
        // Destroyed before the settings are cleared, so nothing it stores while closing reaches
        // the next test.
        window.reset();
        mwtest::clearSettings();
    }
    // Waits up to 5 seconds for activation, because QApplication::focusWidget() and shortcuts
    // depend on the window being the active one.
    MainWindow& makeShown()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        window->activateWindow();
        waitUntil([this] { return window->isActiveWindow(); }, 5000);
        return *window;
    }
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(WindowKeysTest, CtrlCInAnEditorStopsTheRunningLoop)
{
    MainWindow& w = makeShown();
    NVRCodeEditorDebug* editor = w.createEditorTab(QStringLiteral("matlab"));
    editor->setPlainText(QStringLiteral("a = 1;"));
    w.tabWidget()->addTab(editor, QStringLiteral("s.m"));
    w.tabWidget()->setCurrentWidget(editor);
    QString statusWhileRunning;
    bool editorHadFocus = false;
    // Set before submitLine(), which blocks, and fired 300 ms into the loop. Status and focus are
    // captured here because both have changed again by the time submitLine() returns.
    QTimer::singleShot(300, &w, [&] {
        statusWhileRunning = w.statusLabel()->text();
        editor->setFocus(Qt::OtherFocusReason);
        editorHadFocus = QApplication::focusWidget() == editor;
        QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    });
    w.mainConsole()->submitLine(QStringLiteral("k = 0; for i = 1:2000000000, k = i; end"));
    EXPECT_TRUE(editorHadFocus);
    EXPECT_EQ(statusWhileRunning, QStringLiteral("Executing..."));
    const double k = w.workspaceStore()->getVariable(QStringLiteral("k")).data.toDouble();
    // k keeps the last value assigned before the stop: a loop cut off at 5000000 passes, while one
    // that ran to its end would leave exactly 2000000000 and fail.
    EXPECT_LT(k, 2e9);
    EXPECT_TRUE(w.mainConsole()->outputText().contains(QStringLiteral("^C")));
    EXPECT_FALSE(w.mainConsole()->isEvaluating());
    EXPECT_EQ(w.statusLabel()->text(), QStringLiteral("Ready"));
    // QWidget::focusWidget() gives the window's own focus child, so this holds even if another
    // window is active at that moment.
    EXPECT_EQ(w.focusWidget(), w.mainConsole()->inputLine());
}

// Ctrl+C reaches the running loop from the workspace panel, the history, a
// figure and a window without a focused widget as well as from the editor. The key is
// pressed once the run has begun (its busy signal), not after a delay.
TEST_F(WindowKeysTest, CtrlCStopsTheLoopWhereverTheFocusIs)
{
    MainWindow& w = makeShown();
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("figure.png"));
    QImage white(160, 120, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(picture));
    w.figureWindows()->show(1, picture);
    w.mainConsole()->submitLine(QStringLiteral("seen = 1;"));
    const struct { const char* name; QWidget* widget; } places[] = {
        {"workspace panel", w.workspaceViewer()->findChild<QTreeWidget*>()},
        {"history", w.findChild<NVRCommandHistoryWidget*>()->table()},
        {"figure", w.figureWindows()->view(1)},
        {"no focused widget", nullptr},
    };
    for (const auto& place : places) {
        // A null widget is meant only for the last row; in the others it would be a failed lookup,
        // and the name tells the two apart.
        ASSERT_TRUE(place.widget || std::string(place.name) == "no focused widget") << place.name;
        // The output gathers a ^C from each round, so a round compares with its own start: the
        // third begins at 2 and must end at 3.
        const int stopsBefore = w.mainConsole()->outputText().count(QStringLiteral("^C"));
        QWidget* pressedIn = nullptr;
        const QMetaObject::Connection started =
            QObject::connect(w.mainConsole(), &NVRConsoleWidget::busyChanged, [&](bool busy) {
                // The signal also comes with false when the run ends; without this return a second
                // key press would be queued then.
                if (!busy)
                    return;
                // The zero timer moves the press out of the signal handler to the next time the
                // evaluation handles events, when the run is under way.
                QTimer::singleShot(0, [&] {
                    if (place.widget)
                        place.widget->setFocus(Qt::OtherFocusReason);
                    else if (QApplication::focusWidget())
                        QApplication::focusWidget()->clearFocus();
                    // The focus is read back rather than assumed, so the later comparison shows
                    // that the place really took it. With no focused widget this is null and the
                    // key goes to the window itself.
                    pressedIn = QApplication::focusWidget();
                    QTest::keyClick(pressedIn ? pressedIn : static_cast<QWidget*>(&w), Qt::Key_C,
                                    Qt::ControlModifier);
                });
            });
        w.mainConsole()->submitLine(QStringLiteral("k = 0; for i = 1:2000000000, k = i; end"));
        // Without this the next round would run two handlers, the older one holding references to
        // variables of a finished round.
        QObject::disconnect(started);
        EXPECT_EQ(pressedIn, place.widget) << place.name;
        EXPECT_LT(w.workspaceStore()->getVariable(QStringLiteral("k")).data.toDouble(), 2e9) << place.name;
        EXPECT_EQ(w.mainConsole()->outputText().count(QStringLiteral("^C")), stopsBefore + 1) << place.name;
        EXPECT_FALSE(w.mainConsole()->isEvaluating()) << place.name;
        EXPECT_EQ(w.focusWidget(), w.mainConsole()->inputLine()) << place.name;
    }
}

namespace {

// Global because a Qt message handler is a plain function pointer and cannot capture a local list.
QStringList g_ambiguous;

// While installed it receives each Qt message, keeps those about an ambiguous shortcut and drops
// the rest. Qt gives this warning when several enabled shortcuts share a key, and then triggers
// none of them.
void noteAmbiguous(QtMsgType, const QMessageLogContext&, const QString& text)
{
    if (text.contains(QStringLiteral("Ambiguous shortcut")))
        g_ambiguous << text;
}

} // namespace

// One Ctrl+C decides: after the View menu was opened and escaped it still
// stops the loop (no ambiguous shortcut), and with text selected it copies
// the selection and the loop goes on until a Ctrl+C without one.
TEST_F(WindowKeysTest, OneCtrlCCopiesASelectionAndOtherwiseStopsTheLoop)
{
    MainWindow& w = makeShown();
    // Puts the digits into the output for the handler below to find and select.
    w.mainConsole()->submitLine(QStringLiteral("shown = 424242"));
    g_ambiguous.clear();
    const QtMessageHandler previous = qInstallMessageHandler(noteAmbiguous);
    QMenu* view = nullptr;
    for (QAction* a : w.menuBar()->actions())
        if (a->menu() && a->text() == QStringLiteral("&View"))
            view = a->menu();
    ASSERT_TRUE(view);
    bool menuWasOpen = false;
    QString copied;
    bool runningAfterCopy = false;
    const QMetaObject::Connection started =
        QObject::connect(w.mainConsole(), &NVRConsoleWidget::busyChanged, [&](bool busy) {
            if (!busy)
                return;
            QTimer::singleShot(0, [&] {
                ConsoleOutputEdit* output = w.mainConsole()->outputEdit();
                output->setFocus(Qt::OtherFocusReason);
                output->setTextCursor(output->document()->find(QStringLiteral("424242")));
                // Emptied so that the text read after the key press can only come from that press.
                QApplication::clipboard()->clear();
                QTest::keyClick(output, Qt::Key_C, Qt::ControlModifier);
                copied = QApplication::clipboard()->text();
                // Read right after the copy: still evaluating means the first Ctrl+C was spent on
                // the selection and did not stop the loop.
                runningAfterCopy = w.mainConsole()->isEvaluating();
                // Activating the menu's action in the menu bar pops the menu up; menuWasOpen
                // records that it did, since otherwise the Escape and what follows would test
                // nothing.
                w.menuBar()->setActiveAction(view->menuAction());
                menuWasOpen = view->isVisible();
                QTest::keyClick(view, Qt::Key_Escape);
                // Looked up anew because opening and closing a menu can move the focus; the key
                // goes to whatever holds it now, or to the window.
                QWidget* focus = QApplication::focusWidget();
                QTest::keyClick(focus ? focus : static_cast<QWidget*>(&w), Qt::Key_C, Qt::ControlModifier);
            });
        });
    // This loop has no end of its own, so submitLine() returns only after the second Ctrl+C has
    // stopped it; were the key not to arrive, the test would hang rather than fail.
    w.mainConsole()->submitLine(QStringLiteral("while true, end"));
    QObject::disconnect(started);
    qInstallMessageHandler(previous);
    EXPECT_EQ(copied, QStringLiteral("424242"));
    EXPECT_TRUE(runningAfterCopy);
    EXPECT_TRUE(menuWasOpen);
    EXPECT_FALSE(w.mainConsole()->isEvaluating());
    EXPECT_TRUE(w.mainConsole()->outputText().contains(QStringLiteral("^C")));
    EXPECT_TRUE(g_ambiguous.isEmpty()) << g_ambiguous.join(QLatin1Char('\n')).toStdString();
}

TEST_F(WindowKeysTest, TheInputsFocusStaysInTheCommandWindowDuringARun)
{
    MainWindow& w = makeShown();
    w.mainConsole()->inputLine()->setFocus(Qt::OtherFocusReason);
    QWidget* focusDuringRun = nullptr;
    QTimer::singleShot(300, &w, [&] {
        focusDuringRun = QApplication::focusWidget();
        // Falling back to the window still ends the loop when nothing has the focus, so the null
        // check below can report it.
        QTest::keyClick(focusDuringRun ? focusDuringRun : &w, Qt::Key_C, Qt::ControlModifier);
    });
    w.mainConsole()->submitLine(QStringLiteral("k = 0; for i = 1:2000000000, k = i; end"));
    ASSERT_NE(focusDuringRun, nullptr);
    // Asks only that the focus is somewhere inside the console, leaving open which of its widgets
    // holds it during the run.
    EXPECT_TRUE(w.mainConsole()->isAncestorOf(focusDuringRun));
    EXPECT_LT(w.workspaceStore()->getVariable(QStringLiteral("k")).data.toDouble(), 2e9);
    EXPECT_EQ(w.focusWidget(), w.mainConsole()->inputLine());
}

TEST_F(WindowKeysTest, CtrlCOutsideARunLeavesTheEditorsCopyAlone)
{
    MainWindow& w = makeShown();
    NVRCodeEditorDebug* editor = w.createEditorTab(QStringLiteral("matlab"));
    editor->setPlainText(QStringLiteral("abc"));
    w.tabWidget()->addTab(editor, QStringLiteral("s.m"));
    w.tabWidget()->setCurrentWidget(editor);
    editor->setFocus(Qt::OtherFocusReason);
    editor->selectAll();
    const int lines = w.mainConsole()->lineCount();
    QTest::keyClick(editor, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("abc"));
    // An unchanged line count shows that the key printed no ^C in the console.
    EXPECT_EQ(w.mainConsole()->lineCount(), lines);
}

TEST_F(WindowKeysTest, TabCompletesVariablesBuiltinsAndCommands)
{
    MainWindow& w = makeShown();
    ConsoleLineEdit* input = w.mainConsole()->inputLine();
    w.mainConsole()->submitLine(QStringLiteral("myVariable = 3;"));
    input->setFocus(Qt::OtherFocusReason);
    // Only the name at the end is completed, so "y = " stays as typed. "who" is unchanged because
    // the common start of who and whos is "who" itself.
    const struct { const char* typed; const char* completed; } rows[] = {
        {"y = myV", "y = myVariable"}, {"linsp", "linspace"}, {"who", "who"}, {"form", "format"}};
    for (const auto& row : rows) {
        input->setText(QString::fromLatin1(row.typed));
        QTest::keyClick(input, Qt::Key_Tab);
        EXPECT_EQ(input->text(), QString::fromLatin1(row.completed)) << row.typed;
        // Tab normally moves the focus to the next widget; here the input must consume it.
        EXPECT_EQ(QApplication::focusWidget(), input) << row.typed;
    }
    // "who" is a whole name and the start of "whos": both are listed.
    input->setText(QStringLiteral("who"));
    QTest::keyClick(input, Qt::Key_Tab);
    EXPECT_TRUE(w.mainConsole()->outputText().contains(QStringLiteral("who  whos"))) << w.mainConsole()->outputText().toStdString();
}

TEST_F(WindowKeysTest, UpAndDownRecallOnlyLinesWithTheTypedStart)
{
    MainWindow& w = makeShown();
    ConsoleLineEdit* input = w.mainConsole()->inputLine();
    // Submitted oldest first: with "a" typed, Up must skip "c = 4;" to reach "a = 3;", then skip
    // "b = 2;" to reach "a = 1;".
    for (const char* line : {"a = 1;", "b = 2;", "a = 3;", "c = 4;"})
        w.mainConsole()->submitLine(QString::fromLatin1(line));
    input->setFocus(Qt::OtherFocusReason);
    input->setText(QStringLiteral("a"));
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QStringLiteral("a = 3;"));
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QStringLiteral("a = 1;"));
    // No older line starts with "a", so the oldest match stays instead of wrapping round or going
    // blank.
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QStringLiteral("a = 1;"));
    QTest::keyClick(input, Qt::Key_Down);
    EXPECT_EQ(input->text(), QStringLiteral("a = 3;"));
    // Down past the newest match gives back the text typed before the recall began.
    QTest::keyClick(input, Qt::Key_Down);
    EXPECT_EQ(input->text(), QStringLiteral("a"));
    // An empty start matches every line, so Up now yields the newest one.
    input->clear();
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QStringLiteral("c = 4;"));
}

TEST_F(WindowKeysTest, EditCopyCopiesTheSelectedOutput)
{
    MainWindow& w = makeShown();
    w.mainConsole()->submitLine(QStringLiteral("x = 12345"));
    ConsoleOutputEdit* output = w.mainConsole()->outputEdit();
    output->setFocus(Qt::OtherFocusReason);
    QTextCursor c = output->document()->find(QStringLiteral("12345"));
    // find() returns a null cursor when the text is not there, which would leave nothing selected
    // to copy.
    ASSERT_FALSE(c.isNull());
    output->setTextCursor(c);
    QApplication::clipboard()->clear();
    auto* copy = w.findChild<QAction*>(QStringLiteral("copyAction"));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->shortcut(), QKeySequence(QKeySequence::Copy));
    // Triggers the action rather than the key, so the menu's own path to the focused output is
    // what gets tested.
    copy->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12345"));
}

TEST_F(WindowKeysTest, CommandHelpListsTheBuiltinTableBesideAbout)
{
    MainWindow& w = makeShown();
    auto* help = w.findChild<QAction*>(QStringLiteral("commandHelpAction"));
    ASSERT_NE(help, nullptr);
    QStringList names;
    QString whosHelp;
    QString sqrtHelp;
    // Queued before trigger(), which stays in the modal dialog until it closes; the timer fires
    // inside it. If no such dialog is up, the strings stay empty and the checks below fail.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<CommandHelpDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        // Gathered before any filter text is set, so this is the full list.
        for (int i = 0; i < dialog->nameList()->count(); ++i)
            names << dialog->nameList()->item(i)->text();
        dialog->filterEdit()->setText(QStringLiteral("whos"));
        whosHelp = dialog->helpView()->toPlainText();
        dialog->filterEdit()->setText(QStringLiteral("sqrt"));
        sqrtHelp = dialog->helpView()->toPlainText();
        // Closes the dialog, which lets trigger() return to the checks.
        dialog->accept();
    });
    help->trigger();
    // One-way check: each name of the table must be listed, but the dialog may hold more.
    for (const QString& name : BuiltinTable::names())
        EXPECT_TRUE(names.contains(name)) << name.toStdString();
    EXPECT_TRUE(names.contains(QStringLiteral("whos")));
    EXPECT_TRUE(whosHelp.contains(QStringLiteral("List variables with detailed information"))) << whosHelp.toStdString();
    EXPECT_TRUE(sqrtHelp.contains(QStringLiteral("sqrt is a built-in function"))) << sqrtHelp.toStdString();
    // Reaches the menu through the first object the action was added to, which has to be a QMenu.
    // An action in no menu gives an empty list, caught by the size check before last() is called.
    const QList<QAction*> helpMenu = help->associatedObjects().isEmpty()
                                         ? QList<QAction*>()
                                         : qobject_cast<QMenu*>(help->associatedObjects().first())->actions();
    ASSERT_EQ(helpMenu.size(), 2);
    EXPECT_EQ(helpMenu.last()->text(), QStringLiteral("&About"));
}

TEST_F(WindowKeysTest, NewFromTheCommandWindowOpensACommandScript)
{
    MainWindow& w = makeShown();
    // The focus is part of the case: New is triggered from the command line, and the page must
    // come out as a matlab one.
    w.mainConsole()->inputLine()->setFocus(Qt::OtherFocusReason);
    QAction* newAction = nullptr;
    // Finds the action by its standard key, so the test does not depend on its name or menu text.
    for (QAction* a : w.findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(QKeySequence::New))
            newAction = a;
    ASSERT_NE(newAction, nullptr);
    newAction->trigger();
    // The cast gives null if the current tab is not a code editor or there is no tab at all.
    auto* page = qobject_cast<NVRCodeEditorDebug*>(w.tabWidget()->currentWidget());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->language(), QStringLiteral("matlab"));
    EXPECT_EQ(w.tabWidget()->tabText(w.tabWidget()->currentIndex()), QStringLiteral("Untitled.m"));
    EXPECT_TRUE(page->toPlainText().isEmpty());
}
