/*
 * Drives a real main window and checks its layout, command windows, run actions, shortcuts,
 * settings, workspace files, Python runs and editor tabs. Each test gets its window from make(),
 * works it through public methods or actions, and reads the outcome back from widgets, the
 * variable store, settings or files. Settings are emptied before and after each test, so a saved
 * layout or option cannot reach the next one. Results from Python arrive later and are polled with
 * waitUntil, while a message box blocks its caller and needs a MessageBoxAnswerer created
 * beforehand.
 */
#include "MainWindowTestSupport.h"

#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "python/NVRPythonExecutor.h"
#include "ui/MainWindow.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QProcess>
#include <QSet>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>

#include <cmath>
#include <limits>
#include <memory>

using mwtest::MessageBoxAnswerer;
using mwtest::waitUntil;

namespace {

// Fixture that owns the window. The helpers below read `window` without a check, so make() must
// come first in each test.
class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override { mwtest::clearSettings(); }
    void TearDown() override
    {
        // Destroyed before the clear, so that settings written during destruction are removed as
        // well.
        window.reset();
        mwtest::clearSettings();
    }
    // Builds the new window before the old one is released. Tests that need a restart call
    // window.reset() first, so that the two never overlap.
    MainWindow& make()
    {
        window = std::make_unique<MainWindow>();
        return *window;
    }
    // Searches the whole object tree by object name and gives null for an unknown one. Many
    // callers use the result at once, so a dock renamed in the window must be renamed here too.
    QDockWidget* dock(const char* name) const
    {
        return window->findChild<QDockWidget*>(QString::fromLatin1(name));
    }
    QAction* action(const char* name) const
    {
        return window->findChild<QAction*>(QString::fromLatin1(name));
    }
    // Reads the console's text afresh on each call, which lets the waiting conditions poll it.
    QString mainOutput() const { return window->mainConsole()->outputText(); }

    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(MainWindowTest, DefaultLayoutOnFirstRun)
{
    MainWindow& w = make();
    w.show();
    QCoreApplication::processEvents();
    // With the settings empty there is no saved layout to restore, so everything below describes
    // the built-in arrangement.
    EXPECT_FALSE(w.layoutRestored());
    EXPECT_EQ(w.dockWidgetArea(dock("WorkspaceDock")), Qt::LeftDockWidgetArea);
    EXPECT_EQ(w.dockWidgetArea(dock("CommandHistoryDock")), Qt::BottomDockWidgetArea);
    EXPECT_EQ(w.dockWidgetArea(dock("CommandWindowDock")), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(dock("WorkspaceDock")->isVisible());
    EXPECT_TRUE(dock("CommandHistoryDock")->isVisible());
    EXPECT_TRUE(dock("CommandWindowDock")->isVisible());
    // The Python console starts hidden but already shares a tab group with the command window, so
    // showing it later does not split the bottom area.
    EXPECT_TRUE(dock("PythonConsoleDock")->isHidden());
    EXPECT_TRUE(w.tabifiedDockWidgets(dock("CommandWindowDock")).contains(dock("PythonConsoleDock")));
    // History on the left of the command window along the bottom.
    EXPECT_LT(dock("CommandHistoryDock")->x(), dock("CommandWindowDock")->x());
    // The layout version is stored on the first start already, before any window has been closed.
    EXPECT_EQ(QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Application"))
                  .value(QStringLiteral("MainWindow/layoutVersion")).toInt(), 2);

    ASSERT_EQ(w.commandWindows().size(), 1);
    EXPECT_EQ(w.commandWindows().first().objectName, QStringLiteral("CommandWindowDock"));
    EXPECT_EQ(w.mainConsole(), w.activeConsole());
    EXPECT_EQ(w.mainConsole()->workspace(), w.workspaceViewer());
    EXPECT_TRUE(mainOutput().contains(QStringLiteral("Command system initialized with")));
    ASSERT_EQ(w.tabWidget()->count(), 1);
    auto* welcome = qobject_cast<NVRCodeEditorDebug*>(w.tabWidget()->widget(0));
    ASSERT_NE(welcome, nullptr);
    EXPECT_TRUE(welcome->isReadOnly());
    EXPECT_TRUE(welcome->toPlainText().startsWith(QStringLiteral("# 欢迎使用 Nuvrel - \n")));
    // The toggle actions have to agree with the docks they control from the start: the workspace
    // is shown, the Python console is not.
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("toggleWorkspaceAction"))->isChecked(), true);
    EXPECT_EQ(w.findChild<QAction*>(QStringLiteral("togglePythonConsoleAction"))->isChecked(), false);
}

TEST_F(MainWindowTest, NewCommandWindowsShareWorkspaceAndHistory)
{
    MainWindow& w = make();
    w.show();
    // The first window counts as number one, so the second has the title "Command Window 2" but
    // the object name suffix _1, and the third "Command Window 3" with _2.
    action("newCommandWindowAction")->trigger();
    action("newCommandWindowAction")->trigger();
    const QList<CommandWindowInfo> windows = w.commandWindows();
    ASSERT_EQ(windows.size(), 3);
    EXPECT_EQ(windows[1].objectName, QStringLiteral("CommandWindowDock_1"));
    EXPECT_EQ(windows[1].dock->windowTitle(), QStringLiteral("Command Window 2"));
    EXPECT_EQ(windows[2].objectName, QStringLiteral("CommandWindowDock_2"));
    EXPECT_EQ(windows[2].dock->windowTitle(), QStringLiteral("Command Window 3"));
    // The window opened last becomes the active console.
    EXPECT_EQ(w.activeConsole(), windows[2].console);
    EXPECT_TRUE(w.tabifiedDockWidgets(windows[0].dock).contains(windows[2].dock));
    for (const CommandWindowInfo& info : windows)
        EXPECT_EQ(info.console->workspace(), w.workspaceViewer());

    // A variable made through the third window is seen by the first.
    windows[2].console->workspace()->store()->addScalarVariable(QStringLiteral("shared"), 42);
    EXPECT_TRUE(windows[0].console->workspace()->store()->hasVariable(QStringLiteral("shared")));
    EXPECT_EQ(windows[0].console->historyWidget(), windows[2].console->historyWidget());

    // Closing a dock only hides it; the window keeps all three.
    windows[1].dock->close();
    EXPECT_EQ(w.commandWindows().size(), 3);
}

TEST_F(MainWindowTest, RunActionsFollowEditorAndPython)
{
    MainWindow& w = make();
    w.show();
    QAction* runFile = action("runFileAction");
    QAction* runSelection = action("runSelectionAction");
    QAction* stop = action("stopAction");
    QAction* restart = action("restartAction");
    // Stops here if one of the names is not found, since the checks below dereference all four.
    ASSERT_TRUE(runFile && runSelection && stop && restart);
    ASSERT_TRUE(w.pythonExecutor()->isPythonAvailable());
    EXPECT_TRUE(runFile->isEnabled());
    EXPECT_FALSE(runSelection->isEnabled());
    EXPECT_EQ(runSelection->text(), QStringLiteral("▶📝 Run Selection"));
    EXPECT_FALSE(stop->isEnabled());
    EXPECT_TRUE(restart->isEnabled());

    // The current tab is the welcome page. It is read-only, but it still counts as an editor, so
    // its text can be selected and run.
    auto* editor = qobject_cast<NVRCodeEditor*>(w.tabWidget()->currentWidget());
    editor->selectAll();
    EXPECT_TRUE(runSelection->isEnabled());

    // A page that is no editor disables both run actions.
    w.tabWidget()->addTab(new QLabel(QStringLiteral("not an editor")), QStringLiteral("other"));
    // The label was added behind the only tab, so it sits at index 1. Making it current is what
    // triggers the update of both actions.
    w.tabWidget()->setCurrentIndex(1);
    EXPECT_FALSE(runFile->isEnabled());
    EXPECT_FALSE(runSelection->isEnabled());
}

TEST_F(MainWindowTest, EveryKeySequenceIsBoundOnce)
{
    MainWindow& w = make();
    QSet<QString> seen;
    // Covers the actions of the whole window, nested menus and docks included, because two enabled
    // actions with the same shortcut make it ambiguous and Qt then triggers neither in the normal
    // way.
    for (QAction* a : w.findChildren<QAction*>()) {
        // Sub-windows bring their own system menu, scoped to themselves.
        bool inSubWindow = false;
        // Walks the full parent chain, since an action may sit several levels below its
        // sub-window.
        for (QObject* o = a->parent(); o; o = o->parent())
            inSubWindow = inSubWindow || qobject_cast<QMdiSubWindow*>(o);
        if (inSubWindow)
            continue;
        for (const QKeySequence& key : a->shortcuts()) {
            // Portable text is the same on each platform and language, so it can be compared with
            // the plain strings in the list below.
            const QString text = key.toString(QKeySequence::PortableText);
            EXPECT_FALSE(seen.contains(text)) << text.toStdString() << " bound twice";
            seen.insert(text);
        }
    }
    // Without these known shortcuts the loop would also pass if it had found no shortcut at all.
    for (const char* key : {"Ctrl+F5", "F9", "Ctrl+Shift+C", "Ctrl+N", "Ctrl+S"})
        EXPECT_TRUE(seen.contains(QString::fromLatin1(key))) << key;
}

TEST_F(MainWindowTest, SettingsRoundTrip)
{
    // The values are written and synced before the window exists, because it is expected to pick
    // them up while it is being built.
    QSettings ini(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nuvrel"),
                  QStringLiteral("Settings"));
    ini.setValue(QStringLiteral("Console/Prompt"), QStringLiteral("nv> "));
    ini.setValue(QStringLiteral("Console/MaxLines"), 321);
    ini.setValue(QStringLiteral("UI/ShowWorkspace"), false);
    ini.setValue(QStringLiteral("General/AutoSave"), true);
    ini.setValue(QStringLiteral("General/AutoSaveInterval"), 5);
    ini.sync();
    {
        MainWindow& w = make();
        EXPECT_EQ(w.mainConsole()->prompt(), QStringLiteral("nv> "));
        EXPECT_EQ(w.mainConsole()->maxLines(), 321);
        // isHidden() is used because the window has not been shown yet: isVisible() would be false
        // for each dock at this point, whatever the setting says.
        EXPECT_TRUE(dock("WorkspaceDock")->isHidden());
        ASSERT_NE(w.autoSaveTimer(), nullptr);
        EXPECT_TRUE(w.autoSaveTimer()->isActive());
        // The setting is in minutes and the timer in milliseconds: 5 * 60 * 1000 = 300000.
        EXPECT_EQ(w.autoSaveTimer()->interval(), 300000);
        w.resize(1000, 700);
        w.show();
        dock("CommandHistoryDock")->hide();
        // close() alone has to store the layout. The window object is still alive when the
        // settings are read below, so its destructor cannot be what wrote them.
        w.close();
    }
    const QSettings app(QStringLiteral("Nuvrel"), QStringLiteral("Application"));
    EXPECT_EQ(app.value(QStringLiteral("MainWindow/layoutVersion")).toInt(), 2);
    EXPECT_FALSE(app.value(QStringLiteral("MainWindow/state")).toByteArray().isEmpty());
    EXPECT_FALSE(app.value(QStringLiteral("MainWindow/geometry")).toByteArray().isEmpty());

    // The first window must be gone before the second reads the saved state.
    window.reset();
    MainWindow& again = make();
    EXPECT_TRUE(again.layoutRestored());
    EXPECT_TRUE(dock("CommandHistoryDock")->isHidden());
    EXPECT_EQ(again.size(), QSize(1000, 700));
}

TEST_F(MainWindowTest, WorkspaceFileRoundTripThroughTheWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("session.nqw"));
    MainWindow& w = make();
    WorkspaceStore* store = w.workspaceStore();
    // The double quote, the backslash and the line break must all be escaped in JSON, so a slip in
    // writing or reading changes the text.
    const QString text = QStringLiteral("quote ' \" back\\slash\nnew line");
    store->addStringVariable(QStringLiteral("s"), text);
    // JSON has no number for NaN or infinity, so the file needs a form of its own for them that
    // comes back as a double.
    store->addScalarVariable(QStringLiteral("n"), std::numeric_limits<double>::quiet_NaN());
    store->addScalarVariable(QStringLiteral("i"), std::numeric_limits<double>::infinity());
    ASSERT_TRUE(w.saveWorkspaceToFile(path));
    EXPECT_TRUE(mainOutput().contains(QStringLiteral("✅ Workspace saved: 3 variables to ") + path));

    store->clearVariables();
    store->addScalarVariable(QStringLiteral("keep"), 1);
    // With false the file is merged into the workspace: `keep` stays and s, n and i join it, which
    // makes the four variables counted at the end.
    ASSERT_TRUE(w.loadWorkspaceFromFile(path, false));
    EXPECT_TRUE(store->hasVariable(QStringLiteral("keep")));
    EXPECT_EQ(store->getVariable(QStringLiteral("s")).data.toString(), text);
    // NaN is not equal to itself, so it can only be recognised with isnan.
    EXPECT_TRUE(std::isnan(store->getVariable(QStringLiteral("n")).data.toDouble()));
    EXPECT_TRUE(std::isinf(store->getVariable(QStringLiteral("i")).data.toDouble()));

    // A corrupt file with "clear first" answers with a warning and clears nothing.
    QFile bad(dir.filePath(QStringLiteral("bad.nqw")));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("{ not json");
    bad.close();
    MessageBoxAnswerer ok(QMessageBox::Ok);
    // Clearing was asked for, yet parsing has to succeed before anything is removed.
    EXPECT_FALSE(w.loadWorkspaceFromFile(bad.fileName(), true));
    EXPECT_EQ(ok.answered(), 1);
    EXPECT_TRUE(ok.lastText().startsWith(QStringLiteral("Failed to parse JSON: ")));
    EXPECT_EQ(store->getVariableNames().size(), 4);
}

TEST_F(MainWindowTest, MatExportIsReadBackByScipy)
{
    QTemporaryDir dir;
    // The apostrophes in the file name and in the string value would end a single-quoted literal
    // early if they were passed on unescaped.
    const QString path = dir.filePath(QStringLiteral("export's.mat"));
    MainWindow& w = make();
    NVRMatrixDouble m(2, 2);
    m(0, 0) = 1;
    m(0, 1) = 2;
    m(1, 0) = 3;
    m(1, 1) = std::numeric_limits<double>::quiet_NaN();
    w.workspaceStore()->addMatrixVariable(QStringLiteral("A"), m);
    w.workspaceStore()->addStringVariable(QStringLiteral("s"), QStringLiteral("it's"));
    // A true result only means that the export is under way. The file is ready once the console
    // reports the two variables.
    ASSERT_TRUE(w.exportWorkspaceToMat(path));
    ASSERT_TRUE(waitUntil([&] { return mainOutput().contains(QStringLiteral("Exported 2 variables")); }, 60000))
        << mainOutput().toStdString();

    // Reads the file in a separate process with scipy, so the check does not depend on the
    // window's own reader. It needs scipy installed for this interpreter.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import scipy.io, sys, math\nd = scipy.io.loadmat(sys.argv[1])\n"
                            "A = d['A']\nprint(A.shape, A[1,0], math.isnan(A[1,1]), str(d['s'][0]))"),
             path});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Python counts from zero as the matrix does, so A[1,0] is the 3 set above and A[1,1] the NaN.
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardOutput()).trimmed(), QStringLiteral("(2, 2) 3.0 True it's"));
}

TEST_F(MainWindowTest, PythonRouteRoundTripsAVariable)
{
    MainWindow& w = make();
    WorkspaceStore* store = w.workspaceStore();
    NVRMatrixDouble m(2, 2);
    m(0, 0) = 1;
    m(0, 1) = 2;
    m(1, 0) = 3;
    m(1, 1) = 4;
    store->addMatrixVariable(QStringLiteral("A"), m);
    // Pasted unescaped into Python source, this value would close its string and raise SystemExit.
    // It has to arrive as plain text, which the printed label proves.
    store->addStringVariable(QStringLiteral("label"), QStringLiteral("x'); raise SystemExit('boom') #"));
    // With A = [1 2; 3 4], A @ A is [7 10; 15 22], so adding 0.1 gives 7.1 and 22.1 in the two
    // corners checked below.
    w.executePythonCode(QStringLiteral("B = A @ A + 0.1\nprint(label)"), nullptr);
    ASSERT_TRUE(waitUntil([&] { return store->hasVariable(QStringLiteral("B")); }, 60000))
        << mainOutput().toStdString();
    const NVRMatrixDouble b = store->getVariable(QStringLiteral("B")).data.value<NVRMatrixDouble>();
    ASSERT_EQ(b.rows(), 2);
    EXPECT_DOUBLE_EQ(b(0, 0), 7.1);
    EXPECT_DOUBLE_EQ(b(1, 1), 22.1);
    EXPECT_EQ(store->getVariable(QStringLiteral("A")).data.value<NVRMatrixDouble>()(1, 1), 4.0);
    const QString out = mainOutput();
    // The run prints what Python printed, and no announcement of its own.
    EXPECT_FALSE(out.contains(QStringLiteral(">>> ")));
    EXPECT_TRUE(out.contains(QStringLiteral("x'); raise SystemExit('boom') #")));
    // Lines with this marker must not show up among the text the user sees.
    EXPECT_FALSE(out.contains(QStringLiteral("WORKSPACE_VAR:")));
    // The variable can be in the store a moment before the run is over. The next part needs an
    // idle window, or its first request would be queued as well.
    EXPECT_TRUE(waitUntil([&] { return !w.isExecuting(); }, 10000));

    // A second request while one runs is queued, announced, and both answer.
    w.executePythonCode(QStringLiteral("import time\ntime.sleep(0.3)\nfirst = 1"), nullptr);
    // Sent while the first run still sleeps. It uses `first`, so it can only succeed if it runs
    // afterwards and sees that result: 1 + 1 = 2.
    w.executePythonCode(QStringLiteral("second = first + 1"), nullptr);
    EXPECT_TRUE(mainOutput().contains(QStringLiteral("⏳")));
    ASSERT_TRUE(waitUntil([&] { return store->hasVariable(QStringLiteral("second")); }, 60000));
    EXPECT_EQ(store->getVariable(QStringLiteral("second")).data.toDouble(), 2.0);
}

TEST_F(MainWindowTest, PythonRouteBarePlotNameAndSuppression)
{
    MainWindow& w = make();
    // A bare plot name is answered with a usage hint. The text is there as soon as the call
    // returns and nothing is left executing, so no wait is needed. The semicolon neither hides the
    // hint nor appears in the name.
    w.executePythonCode(QStringLiteral("Grid;"), nullptr);
    EXPECT_TRUE(mainOutput().contains(QStringLiteral(">>> Grid 命令使用示例:")));
    EXPECT_TRUE(mainOutput().contains(QStringLiteral("Grid(data)  # 请提供数据参数")));
    EXPECT_FALSE(w.isExecuting());
}

TEST_F(MainWindowTest, ClosingAModifiedTabAsks)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("script.py"));
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("print(1)\n");
    }
    MainWindow& w = make();
    NVRCodeEditorDebug* editor = w.openFileInTab(path);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->language(), QStringLiteral("python"));
    const int index = w.tabWidget()->indexOf(editor);
    // The file ends in a line break, so the document already has an empty last line. The appended
    // paragraph goes below it, which explains the blank line in the text read back at the end.
    editor->appendPlainText(QStringLiteral("print(2)"));

    {
        // Each answerer lives in its own block, so two of them with different buttons never
        // compete for the same box.
        MessageBoxAnswerer cancel(QMessageBox::Cancel);
        EXPECT_FALSE(w.closeEditorTab(index));
        EXPECT_EQ(cancel.answered(), 1);
    }
    EXPECT_EQ(w.tabWidget()->indexOf(editor), index);
    {
        MessageBoxAnswerer save(QMessageBox::Save);
        EXPECT_TRUE(w.closeEditorTab(index));
        EXPECT_EQ(save.answered(), 1);
    }
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("print(1)\n\nprint(2)"));
    // Only the welcome page is left.
    EXPECT_EQ(w.tabWidget()->count(), 1);
    EXPECT_EQ(w.statusLabel()->text(), QStringLiteral("File saved"));
}

TEST_F(MainWindowTest, FailedSaveKeepsTheDocumentModified)
{
    QTemporaryDir dir;
    MainWindow& w = make();
    NVRCodeEditorDebug* editor = w.createEditorTab(QStringLiteral("python"));
    w.tabWidget()->addTab(editor, QStringLiteral("x.py"));
    editor->insertPlainText(QStringLiteral("x = 1"));
    MessageBoxAnswerer ok(QMessageBox::Ok);
    // The directory `missing` does not exist, so the file cannot be opened for writing. The
    // failure must be shown once and must not count as a save.
    EXPECT_FALSE(w.saveEditorTo(editor, dir.filePath(QStringLiteral("missing/x.py")), true));
    EXPECT_EQ(ok.answered(), 1);
    EXPECT_TRUE(editor->document()->isModified());
    EXPECT_NE(w.statusLabel()->text(), QStringLiteral("File saved"));
    // Still its old name, marked as modified.
    EXPECT_EQ(w.tabWidget()->tabText(w.tabWidget()->indexOf(editor)), QStringLiteral("x.py *"));

    const QString good = dir.filePath(QStringLiteral("b.m"));
    // Saving under a new name also takes over what follows from it: the .m ending turns the
    // language from python to matlab, and the tab title and the stored path change along.
    EXPECT_TRUE(w.saveEditorTo(editor, good, true));
    EXPECT_FALSE(editor->document()->isModified());
    EXPECT_EQ(editor->language(), QStringLiteral("matlab"));
    EXPECT_EQ(w.tabWidget()->tabText(w.tabWidget()->indexOf(editor)), QStringLiteral("b.m"));
    EXPECT_EQ(editor->property("filePath").toString(), good);
}

TEST_F(MainWindowTest, ClosingTheEditorSubWindowKeepsTheTabs)
{
    MainWindow& w = make();
    w.show();
    QTabWidget* tabs = w.tabWidget();
    // Becomes null if closing the sub-window deletes the tab widget. The raw pointer would then
    // dangle, so this is checked before `tabs` is used again.
    QPointer<QTabWidget> guard = tabs;
    w.mdiArea()->closeAllSubWindows();
    QCoreApplication::processEvents();
    ASSERT_FALSE(guard.isNull());
    QAction* newAction = nullptr;
    // Found by its standard shortcut, which does not depend on the language of the menu.
    for (QAction* a : w.findChildren<QAction*>())
        if (a->shortcut() == QKeySequence(QKeySequence::New))
            newAction = a;
    ASSERT_NE(newAction, nullptr);
    newAction->trigger();
    EXPECT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(1), QStringLiteral("Untitled.m"));
    // A new document has to bring the closed sub-window back, or the tab would be added out of
    // sight.
    EXPECT_TRUE(tabs->isVisible());
}

TEST_F(MainWindowTest, AutoSaveWritesOnlyToEachDocumentsOwnPath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("kept.m"));
    MainWindow& w = make();
    NVRCodeEditorDebug* withFile = w.createEditorTab(QStringLiteral("matlab"));
    w.tabWidget()->addTab(withFile, QStringLiteral("kept.m"));
    // The document's own path lives in this property. The second editor never gets one, which is
    // what makes it untitled.
    withFile->setProperty("filePath", path);
    withFile->insertPlainText(QStringLiteral("a = 1;"));
    NVRCodeEditorDebug* untitled = w.createEditorTab(QStringLiteral("python"));
    w.tabWidget()->addTab(untitled, QStringLiteral("Untitled.py"));
    untitled->insertPlainText(QStringLiteral("x = 1"));
    // Where a save that used the tab title as a relative path would end up. It must not exist
    // beforehand, or the last check would prove nothing.
    const QString stray = QDir::current().filePath(QStringLiteral("Untitled.py"));
    ASSERT_FALSE(QFile::exists(stray));

    ASSERT_NE(w.autoSaveTimer(), nullptr);
    // Restarting with 10 ms replaces the timer's usual interval, so the test does not have to wait
    // for minutes.
    w.autoSaveTimer()->start(10);
    ASSERT_TRUE(waitUntil([&] { return QFile::exists(path); }, 5000));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("a = 1;"));
    EXPECT_FALSE(withFile->document()->isModified());
    // The untitled document keeps its modified mark, so the user can still see that it was not
    // saved.
    EXPECT_TRUE(untitled->document()->isModified());
    EXPECT_FALSE(QFile::exists(stray));
}
