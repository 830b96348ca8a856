// Small things of the real window as a user meets them: the debugger's
// Output shows printed lines as printed; Settings ticks "Use bundled Python"
// only where one is bundled; the project tree shows whole names and a new
// project is noted in the status bar; a text variable is "char" in the
// workspace panel as in whos; Load asks about clearing only a workspace that
// holds something; the status bar says Python is busy while a Python script
// runs, and a cell the user edits raises no overwrite warning; Ctrl+Q names
// the unsaved pages it asks about.
#include "MainWindowTestSupport.h"

#include "core/WorkspaceStore.h"
#include "debug/NVRDebugPanel.h"
#include "debug/NVRDebugger.h"
#include "projects/NVRProjectBrowser.h"
#include "projects/NVRProjectManager.h"
#include "python/PythonResolver.h"
#include "tests/projects/ModalAnswerer.h"
#include "ui/DebugControl.h"
#include "ui/MainWindow.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRVariableViewer.h"
#include "ui/NVRWorkspaceViewer.h"
#include "ui/ProjectControl.h"
#include "ui/dialogs/NVRSettingsDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

using mwtest::waitUntil;

namespace {

// Events still waiting are handled before the grab, so layout and repaints the test has just
// caused are in the picture. The result of save() is dropped, so a picture that cannot be written
// does not fail a test.
void shoot(QWidget* widget, const QString& name)
{
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    QCoreApplication::processEvents();
    widget->grab().save(QStringLiteral("/tmp/shots/%1.png").arg(name));
}

class WindowPapercutsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Set before the reset, so that whatever is resolved afterwards finds the variable already
        // in the environment. This runs once, ahead of the first test of the suite.
        qputenv("NUVREL_PYTHON", "/usr/bin/python3");
        PythonResolver::reset();
    }
    void SetUp() override
    {
        mwtest::clearSettings();
        ASSERT_TRUE(dir.isValid());
    }
    // googletest calls this even when an assertion in SetUp failed, and then no window has been
    // built, hence the null check. Clearing the modified flags leaves no editor page counting as
    // unsaved when the window goes; pages that are not a QPlainTextEdit fail the cast and are
    // passed over.
    void TearDown() override
    {
        if (window)
            for (int i = 0; i < window->tabWidget()->count(); ++i)
                if (auto* editor = qobject_cast<QPlainTextEdit*>(window->tabWidget()->widget(i)))
                    editor->document()->setModified(false);
        // The window goes before the settings are cleared, so that anything it might store while
        // being destroyed is cleared too and does not reach the next test.
        window.reset();
        mwtest::clearSettings();
    }
    // The fixture keeps ownership: the reference holds until TearDown or a second call replaces
    // the window. Shortcuts and keyboard focus need an active window, so this waits up to 5
    // seconds for it, but goes on without a failure if activation does not come.
    MainWindow& makeShown()
    {
        window = std::make_unique<MainWindow>();
        window->resize(1400, 900);
        window->show();
        window->activateWindow();
        waitUntil([this] { return window->isActiveWindow(); }, 5000);
        return *window;
    }
    // Searches by object name through all descendants of the window; the result is null when
    // nothing matches.
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    // Compares the full text, so callers must include the mnemonic mark and any dots, as in
    // "E&xit" or "&Load Workspace...". The first match wins, and null means there was none.
    QAction* menuAction(const QString& text) const
    {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // The folder part of the name must exist already, since QFile creates files but not folders.
    // The check is an EXPECT because a fatal assertion cannot be used in a function that returns a
    // value. The file is closed, and so flushed, when f goes out of scope.
    QString write(const QString& name, const QByteArray& text) const
    {
        QFile f(dir.filePath(name));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return QFileInfo(f).absoluteFilePath();
    }

    // Declared before the window, so it is destroyed after it: files that are open in the window
    // outlive it.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(WindowPapercutsTest, TheDebuggersOutputShowsPrintedLinesAsPrinted)
{
    const QString path = write(QStringLiteral("talk.py"),
                               "print('first line of the script')\nprint('second')\nprint('third')\n");
    MainWindow& w = makeShown();
    NVRCodeEditorDebug* editor = w.openFileInTab(path);
    ASSERT_TRUE(editor);
    DebugControl* debug = w.debugControl();
    action("startDebugAction")->trigger();
    ASSERT_TRUE(waitUntil([&] { return debug->debugger()->getState() == NVRDebugger::Stopped; }, 60000));
    // Output still queued in the event loop when the state changes gets delivered before the text
    // is read.
    QCoreApplication::processEvents();
    const QString shown = debug->panel()->ui().outputView->toPlainText();
    // print() already ends each line with a newline. If the panel added one of its own, the text
    // would read "first line of the script", an empty line, then "second": the first check would
    // miss its match and the second would find the double newline.
    EXPECT_TRUE(shown.contains(QStringLiteral("first line of the script\nsecond\nthird"))) << shown.toStdString();
    EXPECT_FALSE(shown.contains(QStringLiteral("\n\n"))) << shown.toStdString();
    // Only for the picture: brings forward the page that holds the output view, wherever that page
    // stands among the tabs.
    QTabWidget* tabs = debug->panel()->ui().tabs;
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(debug->panel()->ui().outputView))
            tabs->setCurrentIndex(i);
    shoot(debug->dock(), QStringLiteral("debugger_output"));
}

TEST_F(WindowPapercutsTest, SettingsTicksBundledPythonOnlyWhereOneIsBundled)
{
    MainWindow& w = makeShown();
    // Both begin as true, the wrong answer where nothing is bundled, so there the test passes only
    // if the dialog was really read.
    bool ticked = true;
    bool offered = true;
    QTimer poll;
    poll.setInterval(20);
    // Runs inside the dialog's own event loop. Until the settings dialog is the active modal
    // widget it returns and tries again 20 ms later. The check box is read before the page is
    // switched for the picture, and reject() comes last because it ends the dialog and lets
    // trigger() return.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<NVRSettingsDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        ticked = dialog->useBundledPythonCheck()->isChecked();
        offered = dialog->useBundledPythonCheck()->isEnabled();
        dialog->tabs()->setCurrentIndex(1);
        shoot(dialog, QStringLiteral("settings_python"));
        dialog->reject();
    });
    // Must be running before the action is triggered, because trigger() does not come back while
    // the modal dialog is open.
    poll.start();
    menuAction(QStringLiteral("&Settings"))->trigger();
    // The expected value comes from the machine the test runs on, so the same two checks serve
    // with and without a bundled interpreter.
    const bool bundled = !PythonResolver::bundled().isEmpty();
    EXPECT_EQ(ticked, bundled);
    EXPECT_EQ(offered, bundled);
    Q_UNUSED(w);
}

TEST_F(WindowPapercutsTest, ANewProjectIsNotedInTheStatusBarAndItsTreeShowsWholeNames)
{
    // write() does not make folders, so this one has to exist before the script is written into
    // it.
    QDir().mkpath(dir.filePath(QStringLiteral("course")));
    const QString projectFile = dir.filePath(QStringLiteral("course/course.nqj"));
    const QString script = write(QStringLiteral("course/walk_through_the_samples.m"), "r = 1;\n");
    MainWindow& w = makeShown();
    ProjectControl* projects = w.projectControl();
    {
        // Set up before the trigger, since the file dialog blocks until it is answered. The block
        // ends this answerer before the next one, with its own answer, is made.
        projtest::ModalAnswerer answers({projectFile});
        action("newProjectAction")->trigger();
        // No box to dismiss after the file dialog.
        EXPECT_EQ(answers.remaining(), 0);
        EXPECT_TRUE(answers.texts().isEmpty()) << answers.texts().join(QStringLiteral(" | ")).toStdString();
    }
    ASSERT_TRUE(projects->manager()->isProjectOpen());
    EXPECT_EQ(w.statusBar()->currentMessage(), QStringLiteral("Project created successfully!"));
    {
        projtest::ModalAnswerer answers({script});
        projects->browser()->findChild<QAction*>(QStringLiteral("addScript"))->trigger();
    }
    auto* tree = projects->browser()->findChild<QTreeWidget*>(QStringLiteral("projectTree"));
    ASSERT_TRUE(tree);
    // A narrow dock is the hard case: the 26 characters of the script's name must still fit in
    // their column, even if the column grows wider than the view.
    projects->dock()->resize(260, projects->dock()->height());
    QCoreApplication::processEvents();
    const QFontMetrics metrics(tree->font());
    int rows = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        if (item->text(0).isEmpty())
            continue;
        ++rows;
        // Nested rows start further right and so have less room. With a column 240 pixels wide at
        // position 0 and a row starting at 40, 200 pixels are left, and the drawn name may need no
        // more than that.
        const QRect text = tree->visualItemRect(item);
        // The name column holds the whole name: no "…" in what is drawn.
        EXPECT_GE(tree->columnWidth(0) - (text.left() + tree->header()->sectionPosition(0)),
                  metrics.horizontalAdvance(item->text(0)))
            << item->text(0).toStdString();
        if (item->text(0) == QStringLiteral("walk_through_the_samples.m")) {
            EXPECT_EQ(QFileInfo(item->toolTip(0)).fileName(), item->text(0));
        }
    }
    // Guards the loop above: with an empty tree none of its checks would run and the test would
    // prove nothing.
    EXPECT_GE(rows, 5);
    shoot(projects->dock(), QStringLiteral("project_tree"));
}

TEST_F(WindowPapercutsTest, ATextVariableIsCharInThePanelAndInWhos)
{
    MainWindow& w = makeShown();
    w.mainConsole()->submitLine(QStringLiteral("s = 'hello'"));
    QTreeWidgetItem* row = w.workspaceViewer()->itemFor(QStringLiteral("s"));
    ASSERT_TRUE(row);
    EXPECT_EQ(row->text(1), QStringLiteral("char"));
    // Marks where the output ends now, so only what whos adds is searched. With 120 characters
    // already there, mid(120) begins at the first new one, and the echo of the assignment cannot
    // satisfy or spoil the checks.
    const qsizetype before = w.mainConsole()->outputText().size();
    w.mainConsole()->submitLine(QStringLiteral("whos s"));
    const QString whos = w.mainConsole()->outputText().mid(before);
    EXPECT_TRUE(whos.contains(QStringLiteral("char"))) << whos.toStdString();
    EXPECT_FALSE(whos.contains(QStringLiteral("string"))) << whos.toStdString();
}

TEST_F(WindowPapercutsTest, LoadAsksAboutClearingOnlyAWorkspaceThatHoldsSomething)
{
    MainWindow& w = makeShown();
    const QString file = dir.filePath(QStringLiteral("saved.nqw"));
    w.mainConsole()->submitLine(QStringLiteral("a = 1; b = [1 2 3];"));
    ASSERT_TRUE(w.saveWorkspaceToFile(file));
    w.mainConsole()->submitLine(QStringLiteral("clear"));
    // The first load needs a truly empty workspace; otherwise a question would be justified and
    // the count of zero below would mean nothing.
    ASSERT_EQ(w.workspaceStore()->count(), 0);
    {
        mwtest::FileDialogAnswerer files([&](QFileDialog*) { return file; });
        // Stands ready to answer Yes so that an unwanted question is counted and its text
        // reported, instead of blocking the test.
        mwtest::MessageBoxAnswerer questions(QMessageBox::Yes);
        menuAction(QStringLiteral("&Load Workspace..."))->trigger();
        EXPECT_EQ(files.opened(), 1);
        EXPECT_EQ(questions.answered(), 0) << questions.lastText().toStdString();
    }
    EXPECT_TRUE(w.workspaceStore()->hasVariable(QStringLiteral("b")));
    // The file holds only a and b, so c tells the outcomes apart: it survives only if answering No
    // really left the workspace uncleared.
    w.mainConsole()->submitLine(QStringLiteral("c = 3;"));
    {
        mwtest::FileDialogAnswerer files([&](QFileDialog*) { return file; });
        mwtest::MessageBoxAnswerer questions(QMessageBox::No);
        menuAction(QStringLiteral("&Load Workspace..."))->trigger();
        EXPECT_EQ(questions.answered(), 1);
    }
    EXPECT_TRUE(w.workspaceStore()->hasVariable(QStringLiteral("c")));
}

TEST_F(WindowPapercutsTest, TheStatusBarSaysPythonIsBusyWhileAScriptRuns)
{
    MainWindow& w = makeShown();
    NVRCodeEditorDebug* editor = w.createEditorTab(QStringLiteral("python"));
    // Two seconds of sleep give the 100 ms sampler about twenty chances to see the label. The
    // variable is assigned after the sleep, so its arrival in the store shows that the script got
    // past it.
    editor->setPlainText(QStringLiteral("import time\ntime.sleep(2)\ndone = 1\n"));
    w.tabWidget()->addTab(editor, QStringLiteral("slow.py"));
    w.tabWidget()->setCurrentWidget(editor);
    QStringList seen;
    QTimer sample;
    sample.setInterval(100);
    // Fires while the waits below let events run, collecting each text the label shows in passing;
    // reading it once at the end would miss the busy state.
    QObject::connect(&sample, &QTimer::timeout, [&] { seen << w.pythonStatusLabel()->text(); });
    sample.start();
    menuAction(QStringLiteral("Run &File"))->trigger();
    ASSERT_TRUE(waitUntil([&] { return w.workspaceStore()->hasVariable(QStringLiteral("done")); }, 60000))
        << w.mainConsole()->outputText().toStdString();
    // The variable may reach the store before the run is wound up, so the label is not expected to
    // be back at "Ready" until execution has ended.
    ASSERT_TRUE(waitUntil([&] { return !w.isExecuting(); }, 30000));
    sample.stop();
    EXPECT_TRUE(seen.contains(QStringLiteral("Python: Busy"))) << seen.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(w.pythonStatusLabel()->text(), QStringLiteral("Python: Ready"));
}

TEST_F(WindowPapercutsTest, ACellTheUserEditsRaisesNoOverwriteWarning)
{
    MainWindow& w = makeShown();
    // magic(3) holds the numbers 1 to 9, so a 42 in the store can only come from the edit.
    w.mainConsole()->submitLine(QStringLiteral("T = magic(3);"));
    QTreeWidget* tree = w.workspaceViewer()->tree();
    QTreeWidgetItem* row = w.workspaceViewer()->itemFor(QStringLiteral("T"));
    ASSERT_TRUE(row);
    // The row's rectangle is in viewport coordinates, which is why the mouse events go to the
    // viewport and not to the tree.
    const QPoint at = tree->visualItemRect(row).center();
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
    const QList<NVRVariableViewer*> viewers = w.findChildren<NVRVariableViewer*>();
    ASSERT_FALSE(viewers.isEmpty());
    QTableView* table = viewers.last()->table();
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(table->model()->index(0, 0));
    // F2 opens the cell's in-place editor, a line edit that the view creates as a child of its
    // viewport.
    QTest::keyClick(table, Qt::Key_F2);
    auto* cell = table->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(cell);
    // With the old value selected, the typed digits replace it instead of being added to it.
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("42"));
    QTest::keyClick(cell, Qt::Key_Return);
    QCoreApplication::processEvents();
    // Read from the store rather than from the table, to show that the edit went all the way
    // through. The store is also where an overwrite would be noticed, so the warning checks follow
    // a real write.
    const NVRMatrixDouble m = w.workspaceStore()->getVariable(QStringLiteral("T")).data.value<NVRMatrixDouble>();
    EXPECT_DOUBLE_EQ(m(0, 0), 42.0);
    EXPECT_FALSE(w.statusLabel()->text().contains(QStringLiteral("overwritten"))) << w.statusLabel()->text().toStdString();
    EXPECT_FALSE(w.statusBar()->currentMessage().contains(QStringLiteral("overwritten")));
}

TEST_F(WindowPapercutsTest, CtrlQNamesTheUnsavedPages)
{
    MainWindow& w = makeShown();
    const QString path = write(QStringLiteral("walk.m"), "x = 1;\n");
    NVRCodeEditorDebug* editor = w.openFileInTab(path);
    ASSERT_TRUE(editor);
    editor->moveCursor(QTextCursor::End);
    // Typed as keystrokes rather than set as text, so the document becomes modified the way it
    // does for a user.
    QTest::keyClicks(editor, QStringLiteral("y = 2;"));
    ASSERT_TRUE(editor->document()->isModified());
    QAction* exit = menuAction(QStringLiteral("E&xit"));
    ASSERT_TRUE(exit);
    ASSERT_EQ(exit->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
    editor->setFocus(Qt::OtherFocusReason);
    // Must exist before the key press, because the question blocks inside it. Cancel has to stop
    // the exit, which the visible window at the end confirms.
    mwtest::MessageBoxAnswerer cancel(QMessageBox::Cancel);
    QTest::keyClick(editor, Qt::Key_Q, Qt::ControlModifier);
    ASSERT_EQ(cancel.answered(), 1);
    EXPECT_TRUE(cancel.lastText().contains(QStringLiteral("walk.m"))) << cancel.lastText().toStdString();
    EXPECT_TRUE(w.isVisible());
}
