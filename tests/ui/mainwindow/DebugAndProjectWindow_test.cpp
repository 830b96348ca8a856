// The Debug and Project menus of the main window: a Python page debugged
// with breakpoints set in its margin, stepping and reading a variable; a
// project made from the menu whose script runs from the browser.
#include "MainWindowTestSupport.h"

#include "core/WorkspaceStore.h"
#include "debug/NVRDebugManager.h"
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
#include "ui/ProjectControl.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <memory>

#include <sys/stat.h>

using mwtest::waitUntil;

namespace {

// A scalar may arrive in either field: value is used when it holds a double, otherwise data is
// converted.
double scalarOf(const WorkspaceVariable& v)
{
    return v.value.isDouble() ? v.value.toDouble() : v.data.toDouble();
}

const char* const kScript =
    "def scale(a):\n"      // 1
    "    b = a * 2\n"       // 2
    "    return b\n"        // 3
    "\n"                    // 4
    "x = 20\n"              // 5
    "y = scale(x)\n"        // 6
    "z = y + 2\n"           // 7
    "print('z is', z)\n";   // 8

// Gives each test a temporary folder, cleared settings and, once makeShown() is called, a main
// window of its own.
class DebugProjectWindowTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // Fixes the interpreter for the whole suite. The variable is set before the reset, so that
        // a lookup after it finds the new value.
        qputenv("NUVREL_PYTHON", "/usr/bin/python3");
        PythonResolver::reset();
    }
    void SetUp() override
    {
        mwtest::clearSettings();
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        // The window goes first: anything it still stores while closing is then wiped by the line
        // below and cannot reach the next test.
        window.reset();
        mwtest::clearSettings();
    }
    // Must be called before action() or screenshot(), which use the window without checking that
    // it exists.
    MainWindow& makeShown()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        return *window;
    }
    // Finds an action by its object name and returns null if there is none.
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    // Creates or overwrites a file below the temporary folder and returns its absolute path. The
    // folder part of the name must exist already, as QFile creates no directories. The buffered
    // text reaches the disk when f is destroyed on return, before the caller can use the path.
    QString write(const QString& name, const QByteArray& text) const
    {
        QFile f(dir.filePath(name));
        // EXPECT and not ASSERT, because ASSERT returns without a value and this function has one
        // to return.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(text);
        return QFileInfo(f).absoluteFilePath();
    }
    static void clickMargin(NVRCodeEditorDebug* editor, int block)
    {
        // Aims ten pixels to the right of the line number area, at mid-height of the block.
        // lineRect is taken relative to the contents area, so that area's top left corner is
        // added.
        const QPoint pos = QPoint(editor->lineNumberAreaWidth() + 10, editor->lineRect(block).center().y())
                           + editor->contentsRect().topLeft();
        QMouseEvent press(QEvent::MouseButtonPress, pos, editor->mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        // sendEvent delivers the press at once, so the caller can check the breakpoints straight
        // after the call.
        QApplication::sendEvent(editor, &press);
    }
    // Pictures of the window for looking at by eye, only when
    // NUVREL_SCREENSHOT_DIR is set.
    void screenshot(const QString& file)
    {
        const QString folder = qEnvironmentVariable("NUVREL_SCREENSHOT_DIR");
        if (folder.isEmpty())
            return;
        QDir().mkpath(folder);
        // Pending layout and paint work is done first, so the picture shows the current state.
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QDir(folder).filePath(file)));
    }
    // Looks a variable up in the debug panel's tree: column 0 holds the name and column 1 the
    // value. The marker returned for an unknown name differs from an empty value, so a caller can
    // keep polling until the variable appears.
    static QString variable(NVRDebugPanel* panel, const QString& name)
    {
        // Items without a parent are skipped, so a top-level entry that happens to have the same
        // text is not taken for a variable.
        for (QTreeWidgetItemIterator it(panel->ui().variablesTree); *it; ++it)
            if ((*it)->parent() && (*it)->text(0) == name)
                return (*it)->text(1);
        return QStringLiteral("<absent>");
    }

    // Declared before the window and so destroyed after it: the files outlive the window that has
    // them open.
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(DebugProjectWindowTest, TheMenusHoldTheDebugAndProjectEntries)
{
    makeShown();
    // An empty key means that the action must have no shortcut, as an empty text gives an empty
    // QKeySequence.
    const struct { const char* name; const char* key; } keys[] = {
        {"startDebugAction", "F5"},       {"stopDebugAction", "Shift+F5"}, {"stepOverAction", "F10"},
        {"stepIntoAction", "F11"},        {"stepOutAction", "Shift+F11"},  {"continueAction", ""},
        {"toggleBreakpointAction", "Ctrl+F9"}};
    for (const auto& k : keys) {
        QAction* a = action(k.name);
        ASSERT_NE(a, nullptr) << k.name;
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(k.key))) << k.name;
    }
    for (const char* name : {"newProjectAction", "openProjectAction", "closeProjectAction"})
        EXPECT_NE(action(name), nullptr) << name;
    EXPECT_NE(window->findChild<QMenu*>(QStringLiteral("recentProjectsMenu")), nullptr);
    EXPECT_NE(window->findChild<QDockWidget*>(QStringLiteral("DebugDock")), nullptr);
    EXPECT_NE(window->findChild<QDockWidget*>(QStringLiteral("ProjectDock")), nullptr);
}

// Follows one run through four pauses: at the breakpoint, inside scale, after one step there, and
// back in the caller. Each step waits for the pause count to reach the next number, so a late or
// missing pause cannot be mistaken for the one before.
TEST_F(DebugProjectWindowTest, APythonPageIsDebuggedFromTheDebugMenu)
{
    const QString path = write(QStringLiteral("walk.py"), kScript);
    MainWindow& w = makeShown();
    NVRCodeEditorDebug* editor = w.openFileInTab(path);
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(editor->language(), QStringLiteral("python"));
    // Lets the page settle before clickMargin reads its geometry.
    QCoreApplication::processEvents();
    DebugControl* debug = w.debugControl();
    EXPECT_EQ(editor->debugger(), debug->debugger());

    clickMargin(editor, 5);                       // line 6: y = scale(x)
    ASSERT_EQ(editor->breakpointLines(), QSet<int>{5});
    // The click must reach the debugger too and not only change the margin of the editor.
    ASSERT_EQ(debug->debugger()->getBreakpoints().size(), 1);

    // The lambda holds a reference to this local, which is safe to count with as long as the test
    // body is running.
    int paused = 0;
    QObject::connect(debug->debugger(), &NVRDebugger::executionPaused, [&] { ++paused; });
    action("startDebugAction")->trigger();
    ASSERT_TRUE(waitUntil([&] { return paused == 1; }, 60000)) << w.mainConsole()->outputText().toStdString();
    EXPECT_TRUE(debug->dock()->isVisible());
    EXPECT_EQ(editor->currentLine(), 5);
    EXPECT_TRUE(editor->currentLineShown());
    // Waited for separately, because the panel may receive the values only after the pause has
    // been announced.
    ASSERT_TRUE(waitUntil([&] { return variable(debug->panel(), QStringLiteral("x")) == QStringLiteral("20"); }, 60000));

    screenshot(QStringLiteral("debug-dock-paused.png"));
    action("stepIntoAction")->trigger();
    ASSERT_TRUE(waitUntil([&] { return paused == 2; }, 60000));
    EXPECT_EQ(editor->currentLine(), 1);          // inside scale
    // Runs b = a * 2 with a = 20, so b must become 40.
    action("stepOverAction")->trigger();
    ASSERT_TRUE(waitUntil([&] { return paused == 3; }, 60000));
    ASSERT_TRUE(waitUntil([&] { return variable(debug->panel(), QStringLiteral("b")) == QStringLiteral("40"); }, 60000));
    action("stepOutAction")->trigger();
    ASSERT_TRUE(waitUntil([&] { return paused == 4; }, 60000));
    // The value of y is already there, so stepping out has gone past the whole assignment y =
    // scale(x) and not just the return.
    ASSERT_TRUE(waitUntil([&] { return variable(debug->panel(), QStringLiteral("y")) == QStringLiteral("40"); }, 60000));

    // No breakpoint lies ahead, so the script runs to its end; the marker for the current line
    // must then disappear.
    action("continueAction")->trigger();
    ASSERT_TRUE(waitUntil([&] { return debug->debugger()->getState() == NVRDebugger::Stopped; }, 60000));
    EXPECT_FALSE(editor->currentLineShown());
}

TEST_F(DebugProjectWindowTest, AConditionalBreakpointStopsOnlyWhenItHolds)
{
    // The loop takes k from 0 to 9, so the condition k == 7 holds exactly once, on the eighth
    // pass.
    const QString path = write(QStringLiteral("loop.py"), "total = 0\nfor k in range(10):\n    total += k\nprint(total)\n");
    MainWindow& w = makeShown();
    NVRCodeEditorDebug* editor = w.openFileInTab(path);
    ASSERT_NE(editor, nullptr);
    QCoreApplication::processEvents();
    DebugControl* debug = w.debugControl();
    // Set on the debugger directly and with a line counted from 1. A result above 0 means that the
    // breakpoint was accepted.
    ASSERT_GT(debug->debugger()->addConditionalBreakpoint(path, 3, QStringLiteral("k == 7")), 0);
    editor->syncBreakpoints();
    EXPECT_TRUE(editor->breakpointLines().contains(2));
    int paused = 0;
    QObject::connect(debug->debugger(), &NVRDebugger::executionPaused, [&] { ++paused; });
    action("startDebugAction")->trigger();
    ASSERT_TRUE(waitUntil([&] { return paused == 1; }, 60000));
    ASSERT_TRUE(waitUntil([&] { return variable(debug->panel(), QStringLiteral("k")) == QStringLiteral("7"); }, 60000));
    action("stopDebugAction")->trigger();
    // Asks whether the session is still active instead of naming one final state.
    EXPECT_TRUE(waitUntil([&] { return !NVRDebugger::isActive(debug->debugger()->getState()); }, 60000));
}

TEST_F(DebugProjectWindowTest, CommandLanguagePagesOfferNoBreakpoints)
{
    const QString path = write(QStringLiteral("s.m"), "a = 1;\nb = 2;\n");
    MainWindow& w = makeShown();
    NVRCodeEditorDebug* editor = w.openFileInTab(path);
    ASSERT_NE(editor, nullptr);
    QCoreApplication::processEvents();
    EXPECT_FALSE(editor->offersBreakpoints());
    clickMargin(editor, 0);
    EXPECT_TRUE(editor->breakpointLines().isEmpty());
    // The caller owns the menu that is returned, so a unique_ptr deletes it.
    std::unique_ptr<QMenu> menu(editor->createContextMenu(QPoint(5, 5)));
    for (QAction* a : menu->actions())
        EXPECT_FALSE(a->text().contains(QStringLiteral("Breakpoint"))) << a->text().toStdString();
    // With no Python page in front the start is refused: the state stays NotStarted and the reason
    // goes to the console.
    action("startDebugAction")->trigger();
    EXPECT_EQ(w.debugControl()->debugger()->getState(), NVRDebugger::NotStarted);
    EXPECT_TRUE(w.mainConsole()->outputText().contains(QStringLiteral("no Python file")));
}

TEST_F(DebugProjectWindowTest, AProjectMadeFromTheMenuRunsItsScriptFromTheBrowser)
{
    const QString projectFile = QDir(dir.path()).filePath(QStringLiteral("course/course.nqj"));
    // Needed before write(), which cannot create the folder itself.
    QDir().mkpath(dir.filePath(QStringLiteral("course")));
    const QString script = write(QStringLiteral("course/roots.m"), "r = sqrt(2) + 1;\n");
    MainWindow& w = makeShown();
    ProjectControl* projects = w.projectControl();
    {
        // Supplies the file name for the dialog that the action opens. None remaining afterwards
        // shows that the dialog did ask for it. The inner scope ends the answerer before the next
        // one is made.
        projtest::ModalAnswerer answers({projectFile});
        action("newProjectAction")->trigger();
        EXPECT_EQ(answers.remaining(), 0) << answers.titles().join(QStringLiteral(" | ")).toStdString();
    }
    ASSERT_TRUE(projects->manager()->isProjectOpen());
    EXPECT_TRUE(projects->dock()->isVisible());
    NVRProjectBrowser* browser = projects->browser();
    const auto browserAction = [browser](const char* name) {
        return browser->findChild<QAction*>(QString::fromLatin1(name));
    };
    {
        projtest::ModalAnswerer answers({script});
        browserAction("addScript")->trigger();
    }
    ASSERT_EQ(projects->manager()->getScripts(QString()).size(), 1);

    auto* tree = browser->findChild<QTreeWidget*>();
    ASSERT_NE(tree, nullptr);
    // Selects the first entry whose text contains the name. Changing the current item from code
    // emits no click, so itemClicked is emitted by hand for the browser to react to.
    const auto select = [tree](const QString& name) {
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            if ((*it)->text(0).contains(name)) {
                tree->setCurrentItem(*it);
                Q_EMIT tree->itemClicked(*it, 0);
                return true;
            }
        return false;
    };
    ASSERT_TRUE(select(QStringLiteral("roots.m")));
    browserAction("runScript")->trigger();
    // The script does not have to be finished when the action returns, so the test waits for the
    // variable; on failure the console text is printed as a clue.
    ASSERT_TRUE(waitUntil([&] { return w.workspaceStore()->hasVariable(QStringLiteral("r")); }, 20000))
        << w.mainConsole()->outputText().toStdString();
    // The root of 2 plus 1. Neighbouring doubles at this size lie about 4.4e-16 apart, so the
    // tolerance allows only the last couple of steps.
    EXPECT_NEAR(scalarOf(w.workspaceStore()->getVariable(QStringLiteral("r"))), 2.414213562373095, 1e-15);

    screenshot(QStringLiteral("project-dock.png"));
    browserAction("editScript")->trigger();
    // The tab page carries its path in the property filePath; comparing absolute paths shows that
    // the right script was opened.
    EXPECT_EQ(QFileInfo(w.tabWidget()->currentWidget()->property("filePath").toString()).absoluteFilePath(), script);

    const QString data = write(QStringLiteral("course/samples.csv"), "1,2\n3,4\n");
    {
        projtest::ModalAnswerer answers({data});
        browserAction("addDataFile")->trigger();
    }
    ASSERT_TRUE(select(QStringLiteral("samples.csv")));
    browserAction("loadDataFile")->trigger();
    // The variable is named after the file without its suffix, so samples.csv becomes samples.
    ASSERT_TRUE(waitUntil([&] { return w.workspaceStore()->hasVariable(QStringLiteral("samples")); }, 20000))
        << w.mainConsole()->outputText().toStdString();

    QMenu* recent = w.findChild<QMenu*>(QStringLiteral("recentProjectsMenu"));
    // Emitting the signal brings the list up to date as opening the menu would, without showing a
    // popup that waits for the user.
    Q_EMIT recent->aboutToShow();
    ASSERT_FALSE(recent->actions().isEmpty());
    EXPECT_TRUE(recent->actions().first()->text().contains(QStringLiteral("course.nqj")));
    {
        // Closing asks once, as the added files have not been saved; Discard lets the project
        // close all the same.
        projtest::ModalAnswerer answers({QMessageBox::Discard});
        action("closeProjectAction")->trigger();
        EXPECT_EQ(answers.titles().size(), 1) << answers.titles().join(QStringLiteral(" | ")).toStdString();
    }
    EXPECT_FALSE(projects->manager()->isProjectOpen());
}

// A recent project whose file became a FIFO: choosing it from the menu says
// why at once (nothing waits for a writer) and the open project stays open.
TEST_F(DebugProjectWindowTest, ARecentProjectThatIsNoLongerAFileIsRefusedAndTheOpenOneStays)
{
    QDir().mkpath(dir.filePath(QStringLiteral("old")));
    QDir().mkpath(dir.filePath(QStringLiteral("now")));
    MainWindow& w = makeShown();
    NVRProjectManager* manager = w.projectControl()->manager();
    ASSERT_TRUE(manager->createProject(QStringLiteral("old"), dir.filePath(QStringLiteral("old"))));
    // Remembered now, because creating the second project changes the manager's current path.
    const QString oldFile = manager->projectFilePath();
    ASSERT_TRUE(manager->createProject(QStringLiteral("now"), dir.filePath(QStringLiteral("now"))));
    const QString nowFile = manager->projectFilePath();
    // The regular file has to go first: mkfifo fails when the path already exists.
    ASSERT_TRUE(QFile::remove(oldFile));
    ASSERT_EQ(::mkfifo(QFile::encodeName(oldFile).constData(), 0600), 0);

    QMenu* recent = w.findChild<QMenu*>(QStringLiteral("recentProjectsMenu"));
    Q_EMIT recent->aboutToShow();
    QAction* entry = nullptr;
    // Matched by the full path, so the entry of the project that is open now cannot be picked by
    // mistake.
    for (QAction* a : recent->actions())
        if (a->text().contains(oldFile))
            entry = a;
    ASSERT_NE(entry, nullptr);
    projtest::ModalAnswerer answers({QMessageBox::Ok});
    entry->trigger();
    // One box gives the complete reason; a second one would mean that the refusal was reported
    // twice.
    ASSERT_EQ(answers.texts().size(), 1);
    EXPECT_EQ(answers.texts().first(), QStringLiteral("Cannot open project file!\nCannot read %1: it is a FIFO "
                                                      "(named pipe), not a file").arg(oldFile));
    EXPECT_TRUE(manager->isProjectOpen());
    // The file is checked before the current project is given up, so the manager still points to
    // the second one.
    EXPECT_EQ(manager->projectFilePath(), nowFile);
}
