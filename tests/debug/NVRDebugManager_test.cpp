/*
 * Checks a debug manager wired to a live debugger and panel, by what reaches the user: message
 * boxes, requests to open a file, the line chosen in an editor and the end of a session. The
 * fixture turns the manager's signals into two lists and a counter; a test calls the manager or
 * clicks in the panel, then compares what was collected. Just one test runs a Python script, and
 * it waits on conditions because the process answers through the event loop. The hooks test
 * reports a state change by hand instead.
 */
#include "debug/NVRDebugManager.h"

#include "debug/NVRDebugPanel.h"
#include "tests/debug/DebuggerTestSupport.h"
#include "tests/projects/ModalAnswerer.h"

#include <QDir>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

using dbgtest::waitUntil;
using projtest::ModalAnswerer;

namespace {

// Members are destroyed in reverse order, so the manager, which is given pointers to the debugger
// and the panel, goes first. The lists stand above it because its signals write into them for as
// long as it lives.
class DebugManagerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { dbgtest::useSystemPython(); }
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test writes scripts into a
        // missing directory.
        ASSERT_TRUE(dir.isValid());
        QObject::connect(&manager, &NVRDebugManager::debugMessage, [this](const QString& m) { messages << m; });
        QObject::connect(&manager, &NVRDebugManager::requestOpenFile,
                         [this](const QString& f, int l) { opened << QStringLiteral("%1:%2").arg(f).arg(l); });
        QObject::connect(&manager, &NVRDebugManager::debuggingStopped, [this] { ++stopped; });
    }

    QTemporaryDir dir;
    QStringList messages;
    QStringList opened;
    int stopped = 0;
    NVRDebugger debugger;
    NVRDebugPanel panel;
    NVRDebugManager manager{nullptr, &debugger, &panel, &panel, QString()};
};

} // namespace

TEST_F(DebugManagerTest, StartWithoutAnyFileAsksForOne)
{
    // The box is modal and blocks startDebugging until it is answered, so the answerer has to
    // exist before the call.
    ModalAnswerer answers({QMessageBox::Ok});
    manager.startDebugging(QString());
    EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("Please open a Python file first")});
    EXPECT_FALSE(manager.isDebugging());
    EXPECT_EQ(debugger.getState(), NVRDebugger::NotStarted);
}

TEST_F(DebugManagerTest, MissingFileIsReportedAndNothingStarts)
{
    ModalAnswerer answers({QMessageBox::Ok});
    manager.startDebugging(QStringLiteral("no_such_script.py"));
    ASSERT_EQ(answers.texts().size(), 1);
    // The relative name is resolved against the current directory before it is reported, so the
    // expected text is built the same way.
    EXPECT_EQ(answers.texts().first(),
              QStringLiteral("File does not exist: %1").arg(QDir::current().absoluteFilePath(QStringLiteral("no_such_script.py"))));
    EXPECT_FALSE(manager.isDebugging());
}

TEST_F(DebugManagerTest, DynamicCodeLocationsOnlyReportAMessage)
{
    manager.showDebugLocation(QStringLiteral("<stdin>"), 3);
    manager.showDebugLocation(QStringLiteral("<frozen runpy>"), 8);
    EXPECT_EQ(messages, (QStringList{QStringLiteral("Debugging dynamic code - line 3 [<stdin>]"),
                                     QStringLiteral("Debugging dynamic code - line 8 [<frozen runpy>]")}));
    EXPECT_TRUE(opened.isEmpty());
}

TEST_F(DebugManagerTest, ExistingUnregisteredFileIsAskedToOpenAndMissingOneReported)
{
    const QString file = dbgtest::writeScript(dir, QStringLiteral("x.py"), "x = 1\n");
    manager.showDebugLocation(file, 1);
    EXPECT_EQ(opened, QStringList{file + QStringLiteral(":1")});
    manager.showDebugLocation(dir.filePath(QStringLiteral("gone.py")), 4);
    // One entry in total: asking to open the existing file above produced no message of its own.
    EXPECT_EQ(messages, QStringList{QStringLiteral("Debugged file does not exist: %1 (line 4)").arg(dir.filePath("gone.py"))});
}

TEST_F(DebugManagerTest, RegisteredEditorGetsTheLineAndAClosedOneIsForgotten)
{
    const QString file = dbgtest::writeScript(dir, QStringLiteral("e.py"), "a = 1\nb = 2\nc = 3\n");
    auto* editor = new QPlainTextEdit;
    editor->setPlainText(QStringLiteral("a = 1\nb = 2\nc = 3\n"));
    manager.registerEditor(file, editor);
    EXPECT_EQ(editor->property("filePath").toString(), file);
    EXPECT_EQ(manager.findEditor(file), editor);
    manager.showDebugLocation(file, 3);
    EXPECT_EQ(editor->textCursor().blockNumber(), 2);
    EXPECT_EQ(manager.activeFile(), file);
    EXPECT_TRUE(opened.isEmpty());

    // The manager is not told about the deletion. It must notice that the editor is gone and fall
    // back to an open request, not touch the old pointer.
    delete editor;
    manager.showDebugLocation(file, 2);
    EXPECT_EQ(opened, QStringList{file + QStringLiteral(":2")});
}

TEST_F(DebugManagerTest, SetNextStatementOnlyShowsInformation)
{
    ModalAnswerer answers({QMessageBox::Ok});
    manager.onDebugActionRequested(QStringLiteral("setNextStatement"), 4);
    EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("Set next statement feature is not implemented yet")});
    EXPECT_TRUE(debugger.getBreakpoints().isEmpty());
}

TEST_F(DebugManagerTest, StopWhileIdleDoesNothing)
{
    manager.stopDebugging();
    EXPECT_EQ(stopped, 0);
}

TEST_F(DebugManagerTest, SessionThroughTheManagerShowsThePauseAndStopsOnce)
{
    const QString file = dbgtest::writeScript(dir, QStringLiteral("s.py"), "a = 1\nb = a + 1\nprint(b)\n");
    auto editor = std::make_unique<QPlainTextEdit>();
    editor->setPlainText(QStringLiteral("a = 1\nb = a + 1\nprint(b)\n"));
    manager.registerEditor(file, editor.get());
    // Needed before the click below: the start request from the panel names no file.
    manager.setActiveFile(file);
    debugger.addBreakpoint(file, 2);

    panel.ui().startButton->click();   // the panel asks, the manager starts the active file
    EXPECT_TRUE(manager.isDebugging());
    {
        // The inner scope ends the answerer with the refused second start, before the session goes
        // on.
        ModalAnswerer answers({QMessageBox::Ok});
        manager.startDebugging(file);
        EXPECT_EQ(answers.texts(), QStringList{QStringLiteral("Debugging is already in progress")});
    }
    ASSERT_TRUE(waitUntil([&] { return manager.currentDebugLine() == 2; }));
    EXPECT_EQ(editor->textCursor().blockNumber(), 1);
    EXPECT_EQ(panel.ui().breakpointList->count(), 1);

    // With a set to 41 the script computes 41 + 1 and prints 42; unchanged, it would print 2.
    manager.onVariableChangeRequested(QStringLiteral("a"), QStringLiteral("41"));
    debugger.continueExecution();
    ASSERT_TRUE(waitUntil([&] { return stopped > 0; }));
    // Delivers signals still queued, so that a second stop would be counted before the check for
    // exactly one.
    QCoreApplication::processEvents();
    EXPECT_EQ(stopped, 1);
    EXPECT_FALSE(manager.isDebugging());
    // -1 stands for no current line once the session is over.
    EXPECT_EQ(manager.currentDebugLine(), -1);
    EXPECT_TRUE(panel.ui().outputView->toPlainText().contains(QStringLiteral("42")));
}

TEST_F(DebugManagerTest, EditorHooksAreCalledWhereTheEditorTakesPart)
{
    QStringList calls;
    DebugEditorHooks hooks;
    // The pointer comparison puts "?" into the list if a hook is handed some other debugger, which
    // makes the final comparison fail.
    hooks.setDebugger = [&](QPlainTextEdit*, NVRDebugger* d) { calls << (d == &debugger ? "attach" : "?"); };
    hooks.connectEditor = [&](QPlainTextEdit*, NVRDebugManager* m) { calls << (m == &manager ? "connect" : "?"); };
    hooks.syncBreakpoints = [&](QPlainTextEdit*) { calls << "sync"; };
    hooks.highlightLine = [&](QPlainTextEdit*, int line) { calls << QStringLiteral("highlight:%1").arg(line); };
    hooks.clearCurrentLine = [&](QPlainTextEdit*) { calls << "clearLine"; };
    hooks.clearExceptionMarkers = [&](QPlainTextEdit*) { calls << "clearMarkers"; };
    manager.setEditorHooks(hooks);

    const QString file = dbgtest::writeScript(dir, QStringLiteral("h.py"), "a = 1\nb = 2\n");
    QPlainTextEdit editor(QStringLiteral("a = 1\nb = 2\n"));
    manager.registerEditor(file, &editor);
    manager.showDebugLocation(file, 2);
    // No process runs here. The reported change to Running makes the manager count as debugging;
    // without it stopDebugging would do nothing, as the idle test shows.
    manager.onDebugStateChanged(NVRDebugger::Running, NVRDebugger::Starting);
    ASSERT_TRUE(manager.isDebugging());
    manager.stopDebugging();
    // Order matters as well as content: registering gives the first three entries, showing the
    // location gives highlight:2, and the two clearing calls follow it.
    EXPECT_EQ(calls, (QStringList{"attach", "connect", "sync", "highlight:2", "clearLine", "clearMarkers"}));
    EXPECT_EQ(stopped, 1);
}
