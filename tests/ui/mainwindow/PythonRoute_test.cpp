#include "MainWindowTestSupport.h"

#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "python/NVRPythonExecutor.h"
#include "ui/CommandWindows.h"
#include "ui/MainWindow.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"
#include "ui/WorkspaceFilesController.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QStatusBar>
#include <QTemporaryDir>

#include <memory>

#include <csignal>
#include <sys/stat.h>

// ---------------------------------------------------------------------------
// The Python route of the main window: what the user's code prints is only
// shown, clearing the workspace clears the interpreter's copies, output goes
// to the window that asked, and the pending-run count stays right.

namespace {

class PythonRouteTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qputenv("NUVREL_PYTHON", "/usr/bin/python3");
        mwtest::clearSettings();
        window = std::make_unique<MainWindow>();
        store = window->workspaceStore();
    }
    void TearDown() override
    {
        window.reset();
        mwtest::clearSettings();
    }
    // Runs code for the console and waits until `marker` is in the workspace.
    bool run(const QString& code, const QString& marker, NVRConsoleWidget* console = nullptr)
    {
        window->executePythonCode(code, console);
        return mwtest::waitUntil([&] { return store->hasVariable(marker) && !window->isExecuting(); }, 60000);
    }
    QString mainOutput() const { return window->mainConsole()->outputText(); }

    std::unique_ptr<MainWindow> window;
    WorkspaceStore* store = nullptr;
};

} // namespace

TEST_F(PythonRouteTest, PrintedProtocolTextNeverTouchesTheWorkspace)
{
    store->addScalarVariable(QStringLiteral("x"), 1.0);
    store->addScalarVariable(QStringLiteral("y"), 2.0);
    // Old line commands, and frames imitating the reply of every likely id.
    const QString code = QStringLiteral(
        "import json\n"
        "s = 'WORKSPACE_CLEAR\\nWORKSPACE_VAR:x:double:1x1:5\\nWORKSPACE_VAR:forged:double:1x1:7'\n"
        "print(s)\n"
        "for i in range(1, 200):\n"
        "    print('\\x1e# \\u6267\\u884c\\u5b8c\\u6210 ' + json.dumps({'id': i, 'ok': True, 'result':"
        " {'WORKSPACE_VAR': [{'name': 'framed', 'type': 'double', 'size': '1x1', 'value': 9}]}}))\n"
        "done = 1");
    ASSERT_TRUE(run(code, QStringLiteral("done"))) << mainOutput().toStdString();
    EXPECT_EQ(store->getVariable(QStringLiteral("x")).data.toDouble(), 1.0);
    EXPECT_EQ(store->getVariable(QStringLiteral("y")).data.toDouble(), 2.0);
    EXPECT_FALSE(store->hasVariable(QStringLiteral("forged")));
    EXPECT_FALSE(store->hasVariable(QStringLiteral("framed")));
    // The user's output is shown as printed.
    EXPECT_TRUE(mainOutput().contains(QStringLiteral("WORKSPACE_CLEAR")));
    EXPECT_TRUE(mainOutput().contains(QStringLiteral("WORKSPACE_VAR:forged:double:1x1:7")));

    // Lines of runs the executor reports on its standing signals are shown too.
    window->pythonExecutor()->executeCode(QStringLiteral("print('WORKSPACE_VAR:standing:double:1x1:5')"));
    ASSERT_TRUE(mwtest::waitUntil(
        [&] { return mainOutput().contains(QStringLiteral("WORKSPACE_VAR:standing")); }, 60000));
    QCoreApplication::processEvents();
    EXPECT_FALSE(store->hasVariable(QStringLiteral("standing")));
    EXPECT_EQ(store->getVariable(QStringLiteral("x")).data.toDouble(), 1.0);
}

TEST_F(PythonRouteTest, ClearedNamesStayClearedInPython)
{
    ASSERT_TRUE(run(QStringLiteral("a = 5\nb = 6"), QStringLiteral("b")));
    store->clearVariables();
    ASSERT_TRUE(run(QStringLiteral("c = 1"), QStringLiteral("c")));
    EXPECT_FALSE(store->hasVariable(QStringLiteral("a")));
    EXPECT_FALSE(store->hasVariable(QStringLiteral("b")));

    ASSERT_TRUE(run(QStringLiteral("d = 2"), QStringLiteral("d")));
    store->removeVariable(QStringLiteral("c"));
    ASSERT_TRUE(run(QStringLiteral("e = 3\nseen = 'c' in globals()"), QStringLiteral("e")));
    EXPECT_FALSE(store->hasVariable(QStringLiteral("c")));
    EXPECT_TRUE(store->hasVariable(QStringLiteral("d")));
    EXPECT_EQ(store->getVariable(QStringLiteral("seen")).data.toBool(), false);
}

namespace {

// A shadowing sin made in Python and deleted there leaves the workspace:
// sin(0) is the built-in again.
TEST_F(PythonRouteTest, ShadowingNameDeletedInPythonFreesTheBuiltin)
{
    ASSERT_TRUE(run(QStringLiteral("sin = 5.0"), QStringLiteral("sin")));
    EXPECT_EQ(store->getVariable(QStringLiteral("sin")).data.toDouble(), 5.0);
    ASSERT_TRUE(run(QStringLiteral("del sin\nmark = 1"), QStringLiteral("mark")));
    EXPECT_FALSE(store->hasVariable(QStringLiteral("sin")));
    window->mainConsole()->submitLine(QStringLiteral("y = sin(0)"));
    ASSERT_TRUE(mwtest::waitUntil([&] { return store->hasVariable(QStringLiteral("y")); }));
    EXPECT_EQ(store->getVariable(QStringLiteral("y")).data.toDouble(), 0.0);
}

// Every run is read back, whatever it holds: a deletion, an in-place change
// and a deleted shadowing name arrive without any assignment in the run.
TEST_F(PythonRouteTest, EveryRunIsReadBackDeletionsAndInPlaceChangesToo)
{
    const auto settle = [&](const std::function<bool()>& condition) {
        return mwtest::waitUntil([&] { return condition() && !window->isExecuting(); }, 60000);
    };
    window->mainConsole()->submitLine(QStringLiteral("A = [1 2 3];"));
    window->mainConsole()->submitLine(QStringLiteral("sin = 5;"));
    ASSERT_TRUE(run(QStringLiteral("w = 4.0"), QStringLiteral("w")));
    window->executePythonCode(QStringLiteral("A.fill(7)"), nullptr);
    ASSERT_TRUE(settle([&] {
        return store->getVariable(QStringLiteral("A")).data.value<NVRMatrixDouble>()(0, 2) == 7.0;
    })) << mainOutput().toStdString();
    window->executePythonCode(QStringLiteral("del w"), nullptr);
    ASSERT_TRUE(settle([&] { return !store->hasVariable(QStringLiteral("w")); })) << mainOutput().toStdString();
    window->executePythonCode(QStringLiteral("del sin"), nullptr);
    ASSERT_TRUE(settle([&] { return !store->hasVariable(QStringLiteral("sin")); })) << mainOutput().toStdString();
    // Nothing deleted comes back with the next run (sin may be numpy's function again).
    ASSERT_TRUE(run(QStringLiteral("names = ' '.join(n for n in ('w', 'sin') if isinstance(globals().get(n), float))"),
                    QStringLiteral("names")));
    EXPECT_EQ(store->getVariable(QStringLiteral("names")).data.toString(), QString());
    EXPECT_FALSE(store->hasVariable(QStringLiteral("w")));
    window->mainConsole()->submitLine(QStringLiteral("y = sin(0) + A(1)"));
    ASSERT_TRUE(mwtest::waitUntil([&] { return store->hasVariable(QStringLiteral("y")); }));
    EXPECT_EQ(store->getVariable(QStringLiteral("y")).data.toDouble(), 7.0);
}

// Runs sent one after another each start from the workspace the run before
// left: a name the first deletes is not sent back by the second.
TEST_F(PythonRouteTest, AQueuedRunStartsFromTheWorkspaceTheRunBeforeLeft)
{
    ASSERT_TRUE(run(QStringLiteral("w = 1.0"), QStringLiteral("w")));
    window->executePythonCode(QStringLiteral("del w"), nullptr);
    window->executePythonCode(QStringLiteral("after = 'w' in globals()"), nullptr);
    ASSERT_TRUE(run(QStringLiteral("last = 1"), QStringLiteral("last"))) << mainOutput().toStdString();
    ASSERT_TRUE(store->hasVariable(QStringLiteral("after")));
    EXPECT_EQ(store->getVariable(QStringLiteral("after")).data.toBool(), false);
    EXPECT_FALSE(store->hasVariable(QStringLiteral("w")));
}

// A name cleared here while a run is out stays cleared: the run's answer,
// made before the interpreter forgot it, does not bring it back.
TEST_F(PythonRouteTest, ANameClearedWhileARunIsOutStaysCleared)
{
    ASSERT_TRUE(run(QStringLiteral("w = 1.0\nu = 2.0"), QStringLiteral("u")));
    window->executePythonCode(QStringLiteral("v = 3.0"), nullptr);
    // The run is out until the event loop turns: the clear comes meanwhile.
    store->removeVariable(QStringLiteral("w"));
    ASSERT_TRUE(mwtest::waitUntil([&] { return store->hasVariable(QStringLiteral("v")) && !window->isExecuting(); },
                                  60000));
    EXPECT_FALSE(store->hasVariable(QStringLiteral("w")));
    ASSERT_TRUE(run(QStringLiteral("seen = 'w' in globals()"), QStringLiteral("seen")));
    EXPECT_EQ(store->getVariable(QStringLiteral("seen")).data.toBool(), false);
    EXPECT_FALSE(store->hasVariable(QStringLiteral("w")));
    EXPECT_EQ(store->getVariable(QStringLiteral("u")).data.toDouble(), 2.0);
}

// A value of a subclass of a crossing type is named in the window, once;
// its properties never run.
TEST_F(PythonRouteTest, ASkippedSubclassIsNamedInTheWindow)
{
    QTemporaryDir markers;
    ASSERT_TRUE(markers.isValid());
    window->mainConsole()->submitLine(QStringLiteral("x = 1;"));
    const QString code = QStringLiteral(
        "import numpy as np\n"
        "class Half(float):\n"
        "    @property\n"
        "    def real(self):\n"
        "        open(%1 + '/real', 'w').close()\n"
        "        return 0.5\n"
        "class Grid(np.ndarray):\n"
        "    @property\n"
        "    def shape(self):\n"
        "        open(%1 + '/shape', 'w').close()\n"
        "        return (1,)\n"
        "x = Half(2.0)\n"
        "g = np.zeros(3).view(Grid)\n"
        "done = 1").arg(QLatin1Char('\'') + markers.path() + QLatin1Char('\''));
    ASSERT_TRUE(run(code, QStringLiteral("done"))) << mainOutput().toStdString();
    ASSERT_TRUE(mwtest::waitUntil([&] { return mainOutput().contains(QStringLiteral("g: skipped")); }));
    EXPECT_TRUE(mainOutput().contains(QStringLiteral(
        "x: skipped, a Half (a subclass of float) value cannot be stored; its old value left the workspace")))
        << mainOutput().toStdString();
    EXPECT_TRUE(mainOutput().contains(QStringLiteral("g: skipped, a Grid (a subclass of ndarray) value cannot be stored")));
    EXPECT_FALSE(store->hasVariable(QStringLiteral("x")));
    EXPECT_TRUE(QDir(markers.path()).entryList(QDir::Files).isEmpty());
    // Python keeps its x: the next run neither sends an old one back nor names it again.
    const int named = mainOutput().count(QStringLiteral("x: skipped"));
    ASSERT_TRUE(run(QStringLiteral("kind = type(x).__name__"), QStringLiteral("kind")));
    EXPECT_EQ(store->getVariable(QStringLiteral("kind")).data.toString(), QStringLiteral("Half"));
    EXPECT_EQ(mainOutput().count(QStringLiteral("x: skipped")), named);
}

// A child killed while idle is replaced before the next request: the run
// works, no crash is reported, and the window is not left executing.
TEST_F(PythonRouteTest, ChildKilledWhileIdleIsReplacedBeforeTheNextRun)
{
    ASSERT_TRUE(run(QStringLiteral("import os\npid = os.getpid()"), QStringLiteral("pid")));
    const pid_t pid = pid_t(store->getVariable(QStringLiteral("pid")).data.toDouble());
    ASSERT_GT(pid, 0);
    ASSERT_EQ(::kill(pid, SIGKILL), 0);
    // Dead once it is a zombie or reaped: the next run comes after that.
    const QString stat = QStringLiteral("/proc/%1/stat").arg(pid);
    ASSERT_TRUE(mwtest::waitUntil([&] {
        QFile f(stat);
        return !f.open(QIODevice::ReadOnly) || f.readAll().contains(") Z ");
    }));
    ASSERT_TRUE(run(QStringLiteral("after = 2"), QStringLiteral("after"))) << mainOutput().toStdString();
    EXPECT_EQ(store->getVariable(QStringLiteral("after")).data.toDouble(), 2.0);
    EXPECT_FALSE(mainOutput().contains(QStringLiteral("Python进程崩溃"))) << mainOutput().toStdString();
    EXPECT_FALSE(window->isExecuting());
}

} // namespace

TEST_F(PythonRouteTest, OutputReturnsToTheAskingWindow)
{
    ASSERT_TRUE(QMetaObject::invokeMethod(window.get(), "onNewCommandWindow"));
    const QList<CommandWindowInfo> windows = window->commandWindows();
    ASSERT_EQ(windows.size(), 2);
    NVRConsoleWidget* second = windows[1].console;
    // The main window becomes the active one again.
    ASSERT_TRUE(run(QStringLiteral("first = 1"), QStringLiteral("first"), window->mainConsole()));
    ASSERT_TRUE(second->requestPython(QStringLiteral("print('from the second window')\nsecond = 2")));
    ASSERT_TRUE(mwtest::waitUntil([&] { return store->hasVariable(QStringLiteral("second")); }, 60000));
    EXPECT_TRUE(second->outputText().contains(QStringLiteral("from the second window")));
    EXPECT_FALSE(mainOutput().contains(QStringLiteral("from the second window")));
}

// The MAT export is written natively: an interpreter that cannot start
// neither stops it nor leaves a Python run pending.
TEST(PythonRouteFiles, MatExportNeedsNoInterpreter)
{
    QTemporaryDir dir;
    const QString program = dir.filePath(QStringLiteral("python-gone"));
    {
        QFile script(program);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 0\n");
    }
    QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QMainWindow host;
    NVRWorkspaceViewer viewer;
    viewer.addScalarVariable(QStringLiteral("x"), 1.0);
    NVRPythonExecutor executor;
    executor.setPythonPath(program);   // answers --version, so it counts as available
    ASSERT_TRUE(executor.isPythonAvailable());
    QFile::remove(program);            // and now it cannot start
    int pending = 0;
    WorkspaceFilesController::Hooks hooks;
    hooks.mainConsole = [] { return static_cast<NVRConsoleWidget*>(nullptr); };
    hooks.runsPending = [&pending](int delta) { pending += delta; };
    hooks.warn = [](const QString&, const QString&) {};
    hooks.inform = [](const QString&, const QString&) {};
    WorkspaceFilesController files(&host, &viewer, &executor, hooks);
    QStatusBar bar;
    files.setStatusBar(&bar);
    EXPECT_TRUE(files.exportToMat(dir.filePath(QStringLiteral("w.mat"))));
    EXPECT_TRUE(mwtest::waitUntil([&] { return !files.isExportingMat(); }, 60000));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("w.mat"))));
    EXPECT_EQ(pending, 0);
}

// A MAT export onto a device or a folder is refused before anything runs,
// and the device stays a device.
TEST(PythonRouteFiles, MatExportRefusesDevicesAndFolders)
{
    QTemporaryDir dir;
    QMainWindow host;
    NVRWorkspaceViewer viewer;
    viewer.addScalarVariable(QStringLiteral("x"), 1.0);
    NVRPythonExecutor executor;
    executor.setPythonPath(QStringLiteral("/usr/bin/python3"));
    int pending = 0;
    QStringList warnings;
    WorkspaceFilesController::Hooks hooks;
    hooks.mainConsole = [] { return static_cast<NVRConsoleWidget*>(nullptr); };
    hooks.runsPending = [&pending](int delta) { pending += delta; };
    hooks.warn = [&warnings](const QString&, const QString& text) { warnings << text; };
    hooks.inform = [](const QString&, const QString&) {};
    WorkspaceFilesController files(&host, &viewer, &executor, hooks);
    QStatusBar bar;
    files.setStatusBar(&bar);
    EXPECT_FALSE(files.exportToMat(QStringLiteral("/dev/full")));
    EXPECT_FALSE(files.exportToMat(dir.path()));
    EXPECT_EQ(pending, 0);
    ASSERT_EQ(warnings.size(), 2);
    EXPECT_TRUE(warnings.at(0).contains(QStringLiteral("/dev/full"))) << warnings.at(0).toStdString();
    struct stat st{};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}
