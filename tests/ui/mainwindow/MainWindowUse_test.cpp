// The main window as a user meets it: busy state, overwrite warnings, the
// editor's status, Reset Layout, the language switch, workspace files and
// the history across restarts.
#include "MainWindowTestSupport.h"

#include "base/NVRDefaultFonts.h"

#include "base/NVR_TranslationManager.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "ui/ConsoleLineEdit.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/MainWindow.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidget.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDockWidget>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

using mwtest::MessageBoxAnswerer;
using mwtest::waitUntil;

namespace {

// Fixture for tests that use one window at a time. The lookup helpers go through `window`, so they
// work only after make() has run, and the pointers they return die with the window.
class WindowUseTest : public ::testing::Test
{
protected:
    void SetUp() override { mwtest::clearSettings(); }
    void TearDown() override
    {
        // The window goes first: the language reset then has no window left to retranslate, and
        // anything the window stores on its way out is wiped by the clear below.
        window.reset();
        NVR_TranslationManager::instance()->showSourceTexts();
        mwtest::clearSettings();
    }
    // The new window is built before the assignment destroys the old one, so a second call without
    // window.reset() would have two alive for a moment. A test that imitates a restart must reset
    // first.
    MainWindow& make()
    {
        window = std::make_unique<MainWindow>();
        return *window;
    }
    QDockWidget* dock(const char* name) const { return window->findChild<QDockWidget*>(QString::fromLatin1(name)); }
    QAction* action(const char* name) const { return window->findChild<QAction*>(QString::fromLatin1(name)); }
    NVRCommandHistoryWidget* history() const { return window->findChild<NVRCommandHistoryWidget*>(); }
    // Finds the label by the start of its English text, so it gives null while another language is
    // shown. Callers check for null before reading it.
    QLabel* positionLabel() const
    {
        for (QLabel* l : window->findChildren<QLabel*>())
            if (l->text().startsWith(QStringLiteral("Line: ")))
                return l;
        return nullptr;
    }

    std::unique_ptr<MainWindow> window;
};

} // namespace

TEST_F(WindowUseTest, ALongRunShowsBusyAndStopInterruptsIt)
{
    MainWindow& w = make();
    w.show();
    QString statusWhileRunning;
    bool stopEnabledWhileRunning = false;
    QString rowWhileRunning;
    // submitLine() below returns only when the loop has ended, so the busy state has to be sampled
    // from inside the run. The timer is armed beforehand and fires as soon as the running command
    // lets events through. The results go into locals because the expectations come afterwards.
    QTimer::singleShot(400, &w, [&] {
        statusWhileRunning = w.statusLabel()->text();
        stopEnabledWhileRunning = action("stopAction")->isEnabled();
        // The newest command is the last row of the history table, and column 2 holds its status
        // text.
        rowWhileRunning = history()->table()->item(history()->table()->rowCount() - 1, 2)->text();
        action("stopAction")->trigger();
    });
    // The loop is long enough to be still running after 400 ms. If the stop action did not
    // interrupt it, the call would go on through all hundred million steps.
    w.mainConsole()->submitLine(QStringLiteral("for k = 1:100000000, x = k; end"));
    EXPECT_EQ(statusWhileRunning, QStringLiteral("Executing..."));
    EXPECT_TRUE(stopEnabledWhileRunning);
    EXPECT_EQ(rowWhileRunning, QStringLiteral("Running..."));
    EXPECT_EQ(w.statusLabel()->text(), QStringLiteral("Ready"));
    EXPECT_FALSE(action("stopAction")->isEnabled());
    // Only says that the row has left its running state; which final status an interrupted command
    // gets is left open.
    EXPECT_NE(history()->table()->item(history()->table()->rowCount() - 1, 2)->text(), QStringLiteral("Running..."));
}

TEST_F(WindowUseTest, OverwriteWarningOnlyForVariablesThatExisted)
{
    MainWindow& w = make();
    // `A` does not exist yet, so this assignment must not warn. The check looks for a capital A
    // and is case-sensitive, so the small letter in "Ready" does not trip it.
    w.mainConsole()->submitLine(QStringLiteral("A = rand(3);"));
    QCoreApplication::processEvents();
    EXPECT_FALSE(w.statusLabel()->text().contains(QStringLiteral("A"))) << w.statusLabel()->text().toStdString();
    // Now `A` exists, and the same kind of assignment has to name it in quotes in the status bar.
    w.mainConsole()->submitLine(QStringLiteral("A = 2;"));
    QCoreApplication::processEvents();
    EXPECT_TRUE(w.statusLabel()->text().contains(QStringLiteral("'A'"))) << w.statusLabel()->text().toStdString();
}

TEST_F(WindowUseTest, EditorStatusFollowsTheCursorAndMarksEdits)
{
    MainWindow& w = make();
    w.show();
    NVRCodeEditorDebug* editor = w.createEditorTab(QStringLiteral("matlab"));
    editor->setPlainText(QStringLiteral("a = 1;\nbcd = 2;\n"));
    w.tabWidget()->addTab(editor, QStringLiteral("s.m"));
    editor->setProperty("tabTitle", QStringLiteral("s.m"));
    w.tabWidget()->setCurrentWidget(editor);
    // The document must start unmodified, so that the insert further down really flips the
    // modified flag. A document already marked as modified would send no change for the tab title
    // to follow.
    editor->document()->setModified(false);
    QTextCursor c = editor->textCursor();
    // Start and Down lead to the second line, `bcd = 2;`, and three steps right put the cursor
    // behind the `d`. That is offset 3 counted from zero, which the label shows counted from one
    // as "Line: 2, Col: 4".
    c.movePosition(QTextCursor::Start);
    c.movePosition(QTextCursor::Down);
    c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 3);
    editor->setTextCursor(c);
    ASSERT_NE(positionLabel(), nullptr);
    EXPECT_EQ(positionLabel()->text(), QStringLiteral("Line: 2, Col: 4"));
    editor->insertPlainText(QStringLiteral("x"));
    const int index = w.tabWidget()->indexOf(editor);
    EXPECT_EQ(w.tabWidget()->tabText(index), QStringLiteral("s.m *"));
    // Clearing the flag by hand stands for a save: the star must go without the text changing
    // again.
    editor->document()->setModified(false);
    EXPECT_EQ(w.tabWidget()->tabText(index), QStringLiteral("s.m"));
}

TEST_F(WindowUseTest, ResetLayoutRestoresTheDefaultArrangement)
{
    MainWindow& w = make();
    w.show();
    QCoreApplication::processEvents();
    // Three separate disturbances: one dock floats, one is hidden and the editor area loses its
    // maximized state. Each has its own check after the reset.
    dock("CommandHistoryDock")->setFloating(true);
    dock("WorkspaceDock")->hide();
    w.mdiArea()->cascadeSubWindows();
    // The slot is called by name and, on the same thread, runs before invokeMethod() returns. The
    // events processed next let the docks and sub-windows take their final geometry before it is
    // measured.
    QMetaObject::invokeMethod(&w, "onResetLayout");
    QCoreApplication::processEvents();
    EXPECT_FALSE(dock("CommandHistoryDock")->isFloating());
    EXPECT_TRUE(dock("WorkspaceDock")->isVisible());
    EXPECT_EQ(w.dockWidgetArea(dock("WorkspaceDock")), Qt::LeftDockWidgetArea);
    EXPECT_EQ(w.dockWidgetArea(dock("CommandHistoryDock")), Qt::BottomDockWidgetArea);
    EXPECT_TRUE(w.tabifiedDockWidgets(dock("CommandWindowDock")).contains(dock("PythonConsoleDock")));
    QMdiSubWindow* editorArea = nullptr;
    for (QMdiSubWindow* sub : w.mdiArea()->subWindowList())
        if (sub->widget() == w.tabWidget())
            editorArea = sub;
    ASSERT_NE(editorArea, nullptr);
    EXPECT_TRUE(editorArea->isMaximized());
    // Being maximized is not enough, the area must also fill the viewport; two pixels are allowed
    // for a frame.
    EXPECT_GE(editorArea->width(), w.mdiArea()->viewport()->width() - 2);
}

TEST_F(WindowUseTest, LanguageSwitchRetranslatesAndPersists)
{
    MainWindow& w = make();
    // Clicks OK in a message box the switch may open, which would otherwise block the call. The
    // count is not checked, so the test does not insist on a box.
    MessageBoxAnswerer ok(QMessageBox::Ok);
    QMetaObject::invokeMethod(&w, "onChangeLanguage", Q_ARG(QString, QStringLiteral("zh_CN")));
    EXPECT_EQ(w.menuBar()->actions().first()->text(), QStringLiteral("文件(&F)"));
    EXPECT_EQ(dock("WorkspaceDock")->windowTitle(), QStringLiteral("工作空间"));
    EXPECT_EQ(dock("CommandWindowDock")->windowTitle(), QStringLiteral("命令窗口"));
    EXPECT_EQ(w.statusLabel()->text(), QStringLiteral("就绪"));
    EXPECT_EQ(history()->table()->horizontalHeaderItem(0)->text(), QStringLiteral("命令"));
    // Read through a new QSettings object, so the choice has to be in the store and not just in
    // the window.
    EXPECT_EQ(QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Application")).value(QStringLiteral("language")),
              QStringLiteral("zh_CN"));
    // Switching back has to restore the English source texts on widgets that were already
    // translated once.
    QMetaObject::invokeMethod(&w, "onChangeLanguage", Q_ARG(QString, QStringLiteral("en")));
    EXPECT_EQ(w.menuBar()->actions().first()->text(), QStringLiteral("&File"));
    EXPECT_EQ(dock("WorkspaceDock")->windowTitle(), QStringLiteral("Workspace"));
    EXPECT_EQ(w.statusLabel()->text(), QStringLiteral("Ready"));
}

TEST_F(WindowUseTest, WelcomePageAndExampleFollowTheLanguage)
{
    MainWindow& w = make();
    MessageBoxAnswerer ok(QMessageBox::Ok);
    // Matches one character from U+4E00 to U+9FFF, the main block of Chinese characters. A single
    // untranslated word in the English page is enough to fail.
    const QRegularExpression chinese(QStringLiteral("[\\x{4e00}-\\x{9fff}]"));
    // The same pointer is used through both switches, so the open page must be rewritten in place
    // and not replaced by a new tab.
    auto* welcome = qobject_cast<QPlainTextEdit*>(w.tabWidget()->widget(0));
    ASSERT_NE(welcome, nullptr);
    QMetaObject::invokeMethod(&w, "onChangeLanguage", Q_ARG(QString, QStringLiteral("en")));
    EXPECT_TRUE(welcome->toPlainText().startsWith(QStringLiteral("# Welcome to Nuvrel - \n")));
    EXPECT_TRUE(welcome->toPlainText().contains(QStringLiteral("title('Sine wave');")));
    EXPECT_FALSE(welcome->toPlainText().contains(chinese)) << welcome->toPlainText().toStdString();
    EXPECT_TRUE(welcome->isReadOnly());

    // The action is looked up by its visible English text, so this has to come after the switch to
    // English.
    QAction* examples = nullptr;
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QStringLiteral("💡 Examples"))
            examples = a;
    ASSERT_NE(examples, nullptr);
    examples->trigger();
    auto* example = qobject_cast<QPlainTextEdit*>(w.tabWidget()->currentWidget());
    ASSERT_NE(example, nullptr);
    EXPECT_TRUE(example->toPlainText().contains(QStringLiteral("print(\"=== Nuvrel Python example ===\")")));
    EXPECT_FALSE(example->toPlainText().contains(chinese)) << example->toPlainText().toStdString();

    QMetaObject::invokeMethod(&w, "onChangeLanguage", Q_ARG(QString, QStringLiteral("zh_CN")));
    EXPECT_TRUE(welcome->toPlainText().startsWith(QStringLiteral("# 欢迎使用 Nuvrel - \n")));
    EXPECT_TRUE(welcome->toPlainText().contains(QStringLiteral("title('正弦波');")));
}

TEST_F(WindowUseTest, CommandWindowUsesTheFixedFont)
{
    MainWindow& w = make();
    // The font actually chosen (not the one asked for) is fixed-pitch and
    // the one the fallback chain picks.
    const QFont fixed = NVRDefaultFonts::fixedFont();
    EXPECT_TRUE(QFontInfo(fixed).fixedPitch()) << QFontInfo(fixed).family().toStdString();
    const QFontInfo output(w.mainConsole()->outputEdit()->font());
    EXPECT_TRUE(output.fixedPitch()) << output.family().toStdString();
    EXPECT_TRUE(QFontInfo(w.mainConsole()->inputLine()->font()).fixedPitch())
        << QFontInfo(w.mainConsole()->inputLine()->font()).family().toStdString();
    // Both sides are families Qt resolved on this machine, so the check holds whichever font of
    // the fallback chain is installed.
    EXPECT_EQ(output.family(), QFontInfo(fixed).family());
}

TEST_F(WindowUseTest, MalformedFileWithClearFirstChangesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.nqw"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The JSON itself is well formed and `good` could be loaded. Only the name `a b`, with its
    // space, is unacceptable, and it must make the whole file fail.
    f.write(R"({"variables": {"good": {"type": "float", "data": 1}, "a b": {"type": "float", "data": 2}}})");
    f.close();
    MainWindow& w = make();
    w.workspaceStore()->addScalarVariable(QStringLiteral("keep"), 5);
    MessageBoxAnswerer ok(QMessageBox::Ok);
    // The second argument asks to clear the workspace first. The file therefore has to be checked
    // completely before the clear, or `keep` would be lost to a load that then fails.
    EXPECT_FALSE(w.loadWorkspaceFromFile(path, true));
    EXPECT_EQ(ok.answered(), 1);
    EXPECT_TRUE(ok.lastText().contains(QStringLiteral("\"a b\""))) << ok.lastText().toStdString();
    // Comparing the full list covers both halves: `keep` was not cleared and `good` was not added.
    EXPECT_EQ(w.workspaceStore()->getVariableNames(), QStringList{QStringLiteral("keep")});
    EXPECT_FALSE(w.mainConsole()->outputText().contains(QStringLiteral("Loaded")));
}

TEST_F(WindowUseTest, SaveOfAValueWithoutFormFailsVisibly)
{
    QTemporaryDir dir;
    MainWindow& w = make();
    // A matrix the Python route shows only as text has no form in the file
    // (structs have one).
    w.workspaceStore()->setVariable(QStringLiteral("s"), MatrixType, QStringLiteral("<array from Python>"), QString());
    MessageBoxAnswerer ok(QMessageBox::Ok);
    EXPECT_FALSE(w.saveWorkspaceToFile(dir.filePath(QStringLiteral("w.nqw"))));
    EXPECT_EQ(ok.answered(), 1);
    // A refused save must not leave an empty or partial file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("w.nqw"))));
}

TEST_F(WindowUseTest, HistoryStatusesAndTimesSurviveARestart)
{
    MainWindow& w = make();
    w.mainConsole()->submitLine(QStringLiteral("x = 1;"));
    // The name is undefined, so this entry ends as an error and the restart is checked with a
    // failed command too.
    w.mainConsole()->submitLine(QStringLiteral("y = nosuchname"));
    const QList<CommandHistoryEntry> before = history()->entries();
    ASSERT_EQ(before.size(), 2);
    EXPECT_EQ(before[1].status, CommandError);
    // The first window has to be gone before the second is built, so the entries compared below
    // can only come from what was stored.
    window.reset();
    MainWindow& again = make();
    Q_UNUSED(again);
    const QList<CommandHistoryEntry> after = history()->entries();
    ASSERT_EQ(after.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(after[i].command, before[i].command);
        EXPECT_EQ(after[i].status, before[i].status);
        EXPECT_EQ(after[i].timestamp, before[i].timestamp);
    }
}

TEST(CommandHistoryImport, RefusesABinaryFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("h.bin"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The literal is split after \x7f because the hex escape would otherwise take in the E. The
    // length is given because the zero bytes would end a plain C string early.
    f.write(QByteArray("\x7f" "ELF\x02\x01\x01\x00\x00\x00 x = 1\n\xff\xfe", 18));
    f.close();
    NVRCommandHistoryWidget w;
    // The readable `x = 1` inside the bytes must not be picked out: the file is refused as a whole
    // and no entry is added.
    EXPECT_FALSE(w.importFromFile(path, false));
    EXPECT_TRUE(w.entries().isEmpty());
}
