// The window's arrangement, recall and words as a user meets them: the
// default layout and View ▸ Reset Layout give the command window room for
// fifteen lines and more; View lists Command History; a new command window writes
// in a fixed-pitch font; the Project dock leaves the workspace its rows;
// completion and Help offer no internal names; a recalled line the user
// changed starts a new recall; imported history lines have no outcome or
// time; in Chinese the input's placeholder, the Welcome tab and the
// editor's breakpoint entries are Chinese.
#include "MainWindowTestSupport.h"

#include "base/NVR_TranslationManager.h"
#include "debug/NVRDebugPanel.h"
#include "ui/ConsoleLineEdit.h"
#include "ui/ConsoleOutputEdit.h"
#include "ui/MainWindow.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"
#include "ui/dialogs/CommandHelpDialog.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFontInfo>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <memory>

using mwtest::waitUntil;

// Each test drives a real MainWindow made by makeShown and reads the result back from live
// widgets: viewport heights, dock states, input text, menu entries. Sizes mean something only once
// the window is shown and its events have run, so the layout tests process events or wait before
// they measure. Several limits are fractions of a size taken beforehand or counts of text lines,
// so they follow the font in use. The fixture owns the window and clears the settings before and
// after a test; the restart test alone builds two windows on the same settings.
class WindowLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { mwtest::clearSettings(); }
    void TearDown() override
    {
        // The window goes first, so that nothing it stores on its way out outlasts the clearing of
        // the settings below.
        window.reset();
        NVR_TranslationManager::instance()->showSourceTexts();
        mwtest::clearSettings();
    }
    // The new window is constructed before the assignment releases the old one. A test that
    // restarts must therefore reset `window` itself first, and references from an earlier call are
    // dead afterwards.
    MainWindow& makeShown()
    {
        window = std::make_unique<MainWindow>();
        window->show();
        QCoreApplication::processEvents();
        return *window;
    }
    QAction* action(const QString& name) const { return window->findChild<QAction*>(name); }
    // Compares the whole text, mnemonic ampersand included, so "Reset Layout" would not match
    // "&Reset Layout". The first match wins, and nullptr means there is none.
    QAction* actionTexted(const QString& text) const
    {
        for (QAction* a : window->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    static int shownLines(NVRConsoleWidget* console)
    {
        // Integer division counts whole lines only: a viewport 250 pixels high with a line spacing
        // of 16 gives 15, and one of 239 gives 14.
        ConsoleOutputEdit* output = console->outputEdit();
        return output->viewport()->height() / output->fontMetrics().lineSpacing();
    }
    std::unique_ptr<MainWindow> window;
};


TEST_F(WindowLayoutTest, TheCommandWindowHasRoomByDefaultAndAfterAReset)
{
    MainWindow& w = makeShown();
    EXPECT_GE(shownLines(w.mainConsole()), 15) << shownLines(w.mainConsole());
    // Squeezed by hand, then reset.
    auto* dock = qobject_cast<QDockWidget*>(w.mainConsole()->parentWidget());
    ASSERT_TRUE(dock);
    // The 60 pixels are a request that the layout weighs against minimum sizes. The assertion
    // below proves the squeeze took effect; without it the check after the reset could pass on a
    // window that never changed.
    w.resizeDocks({dock}, {60}, Qt::Vertical);
    QCoreApplication::processEvents();
    ASSERT_LT(shownLines(w.mainConsole()), 6);
    actionTexted(QStringLiteral("&Reset Layout"))->trigger();
    QCoreApplication::processEvents();
    EXPECT_GE(shownLines(w.mainConsole()), 15) << shownLines(w.mainConsole());
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    w.grab().save(QStringLiteral("/tmp/shots/layout_reset.png"));
}

TEST_F(WindowLayoutTest, ViewListsCommandHistoryAndANewCommandWindowIsFixedPitch)
{
    MainWindow& w = makeShown();
    QAction* history = action(QStringLiteral("toggleHistoryAction"));
    ASSERT_TRUE(history);
    auto* historyDock = w.findChild<QDockWidget*>(QStringLiteral("CommandHistoryDock"));
    ASSERT_TRUE(historyDock);
    // The check mark has to follow the dock both ways, so the action is triggered twice and both
    // states are read after each step.
    EXPECT_TRUE(history->isChecked());
    history->trigger();
    EXPECT_TRUE(historyDock->isHidden());
    EXPECT_FALSE(history->isChecked());
    history->trigger();
    EXPECT_TRUE(historyDock->isVisible());
    EXPECT_TRUE(history->isChecked());

    action(QStringLiteral("newCommandWindowAction"))->trigger();
    NVRConsoleWidget* second = w.commandWindows().last().console;
    // Were this the main console again, the family comparison below would compare a font with
    // itself.
    ASSERT_NE(second, w.mainConsole());
    // QFontInfo describes the font the system really picked, while QFont holds only what was asked
    // for; a missing family could be replaced by a proportional one.
    EXPECT_TRUE(QFontInfo(second->outputEdit()->font()).fixedPitch());
    EXPECT_TRUE(QFontInfo(second->inputLine()->font()).fixedPitch());
    EXPECT_EQ(second->outputEdit()->font().family(), w.mainConsole()->outputEdit()->font().family());
}

TEST_F(WindowLayoutTest, TheProjectDockLeavesTheWorkspaceItsRows)
{
    MainWindow& w = makeShown();
    QTreeWidget* tree = w.workspaceViewer()->tree();
    const int before = tree->viewport()->height();
    action(QStringLiteral("toggleProjectBrowserAction"))->trigger();
    QCoreApplication::processEvents();
    // The dock may cost the tree a quarter of its height at most: from 400 pixels, 300 must
    // remain.
    EXPECT_GE(tree->viewport()->height(), before * 3 / 4);
}

// Showing the debugger (alone, then with the project browser) leaves the
// workspace its rows and width and the command window its lines, and the
// debugger at least the size it needs; the two side panels share one column
// as tabs. The arrangement comes back after a restart.
TEST_F(WindowLayoutTest, TheDebuggerDockLeavesEveryPanelItsRoom)
{
    MainWindow& w = makeShown();
    QTreeWidget* tree = w.workspaceViewer()->tree();
    auto* workspace = w.findChild<QDockWidget*>(QStringLiteral("WorkspaceDock"));
    auto* debugger = w.findChild<QDockWidget*>(QStringLiteral("DebugDock"));
    auto* project = w.findChild<QDockWidget*>(QStringLiteral("ProjectDock"));
    ASSERT_TRUE(workspace && debugger && project);
    const int heightBefore = tree->viewport()->height();
    const int widthBefore = workspace->width();
    // Eight text lines are the floor below which the workspace list counts as unusable, whatever
    // its height was before.
    const int usableRows = tree->fontMetrics().lineSpacing() * 8;
    ASSERT_GE(heightBefore, usableRows);
    // Captures the first window's widgets by reference, so it may be called only until that window
    // is reset. A failed ASSERT inside leaves just the lambda, and the test goes on.
    const auto expectRoom = [&](const char* when) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(debugger->isVisible()) << when;
        EXPECT_FALSE(debugger->isFloating()) << when;
        // The stricter limit rules. With a line spacing of 16 the floor is 128: a former height of
        // 160 gives 120, so 128 applies, while 400 gives 300, which applies instead.
        EXPECT_GE(tree->viewport()->height(), std::max(usableRows, heightBefore * 3 / 4)) << when;
        EXPECT_GE(workspace->width(), widthBefore * 3 / 4) << when;
        EXPECT_GE(shownLines(w.mainConsole()), 15) << when;
        // The debugger's whole width, and a height that shows its tool bar
        // and a list (the rest scrolls).
        auto* panel = debugger->findChild<NVRDebugPanel*>();
        ASSERT_TRUE(panel) << when;
        EXPECT_GE(panel->width(), panel->minimumSizeHint().width()) << when;
        // Only buttons placed directly on the panel are checked; those nested in inner widgets are
        // left out. A button narrower than its size hint would cut off its label.
        for (QPushButton* b : panel->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
            EXPECT_GE(b->width(), b->sizeHint().width()) << when << " " << b->text().toStdString();
        EXPECT_GE(debugger->widget()->height(), 250) << when;
    };
    action(QStringLiteral("toggleDebugPanelAction"))->trigger();
    ASSERT_TRUE(waitUntil([&] { return debugger->isVisible(); }, 5000));
    expectRoom("debugger");
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    w.grab().save(QStringLiteral("/tmp/shots/layout_debugger.png"));
    action(QStringLiteral("toggleProjectBrowserAction"))->trigger();
    // Tabbed docks show one page at a time, so the debugger is brought to the front before its
    // room is measured again.
    debugger->raise();
    expectRoom("debugger and project");
    EXPECT_TRUE(w.tabifiedDockWidgets(debugger).contains(project));
    w.grab().save(QStringLiteral("/tmp/shots/layout_debugger_project.png"));

    // Closed and started again: the saved arrangement is restored.
    window.reset();
    // The settings were not cleared in between, so this window can find the saved arrangement.
    // Both dock pointers are looked up anew because the old docks died with their window;
    // usableRows is a plain number and stays valid.
    MainWindow& again = makeShown();
    debugger = again.findChild<QDockWidget*>(QStringLiteral("DebugDock"));
    project = again.findChild<QDockWidget*>(QStringLiteral("ProjectDock"));
    ASSERT_TRUE(waitUntil([&] { return debugger->isVisible(); }, 5000));
    EXPECT_EQ(again.dockWidgetArea(debugger), Qt::RightDockWidgetArea);
    EXPECT_TRUE(again.tabifiedDockWidgets(debugger).contains(project));
    EXPECT_GE(again.workspaceViewer()->tree()->viewport()->height(), usableRows);
}

TEST_F(WindowLayoutTest, CompletionAndHelpOfferNoInternalNames)
{
    MainWindow& w = makeShown();
    ConsoleLineEdit* input = w.mainConsole()->inputLine();
    input->setFocus(Qt::OtherFocusReason);
    input->setText(QStringLiteral("subplot"));
    QTest::keyClick(input, Qt::Key_Tab);
    // The word is already complete, so Tab must add nothing to it. The output is checked as well,
    // in case candidates were listed there instead.
    EXPECT_EQ(input->text(), QStringLiteral("subplot"));
    EXPECT_FALSE(w.mainConsole()->outputText().contains(QStringLiteral("_session")));
    input->setText(QStringLiteral("plot_"));
    QTest::keyClick(input, Qt::Key_Tab);
    // A prefix ending in an underscore would grow here if completion still knew a single name that
    // continues it.
    EXPECT_EQ(input->text(), QStringLiteral("plot_"));
    for (const QString& name : CommandHelpDialog::allNames())
        EXPECT_FALSE(name.endsWith(QStringLiteral("_session"))) << name.toStdString();
}

TEST_F(WindowLayoutTest, ARecalledLineChangedStartsANewRecall)
{
    MainWindow& w = makeShown();
    ConsoleLineEdit* input = w.mainConsole()->inputLine();
    for (const char* line : {"a = 1;", "b = 2;", "a = 3;"})
        w.mainConsole()->submitLine(QString::fromLatin1(line));
    input->setFocus(Qt::OtherFocusReason);
    input->setText(QStringLiteral("a"));
    QTest::keyClick(input, Qt::Key_Up);
    // Up searches from the newest line back for the typed prefix, so "a" finds "a = 3;" before "a
    // = 1;".
    EXPECT_EQ(input->text(), QStringLiteral("a = 3;"));
    input->selectAll();
    // Real key presses replace the selection as a user's edit would; QLineEdit::setText would not
    // emit textEdited. If the old recall were still running, the next Up would go on to "a = 1;"
    // and not reach "b = 2;".
    QTest::keyClicks(input, QStringLiteral("b"));
    QTest::keyClick(input, Qt::Key_Up);
    EXPECT_EQ(input->text(), QStringLiteral("b = 2;"));
}

TEST_F(WindowLayoutTest, ImportedHistoryLinesShowNoOutcomeOrTime)
{
    MainWindow& w = makeShown();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("old.txt"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x = 1\ny = 2\n");
    // Closing flushes the buffered bytes, so that the import reads both lines from disk.
    file.close();
    auto* history = w.findChild<NVRCommandHistoryWidget*>();
    ASSERT_TRUE(history->importFromFile(path, true));
    QTableWidget* table = history->table();
    // The newline after the last line must not produce a third, empty row.
    ASSERT_EQ(table->rowCount(), 2);
    for (int row = 0; row < 2; ++row) {
        EXPECT_TRUE(table->item(row, 1)->text().isEmpty()) << row;
        EXPECT_EQ(table->item(row, 2)->text(), QStringLiteral("Imported")) << row;
    }
}

TEST_F(WindowLayoutTest, ChineseReachesThePlaceholderTheWelcomeTabAndTheBreakpointEntries)
{
    // The window and the editor exist before the language changes, so what is tested is that live
    // widgets take on the new language, not that they are built in it.
    MainWindow& w = makeShown();
    NVRCodeEditorDebug* editor = w.createEditorTab(QStringLiteral("python"));
    editor->setPlainText(QStringLiteral("x = 1\n"));
    w.tabWidget()->addTab(editor, QStringLiteral("s.py"));
    // Tools ▸ Language ▸ 中文, as the user switches.
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    // The slot runs directly on this thread, and the call returns when it is done. The answerer
    // must already be in place, because a modal message box would otherwise block here.
    QMetaObject::invokeMethod(&w, "onChangeLanguage", Q_ARG(QString, QStringLiteral("zh_CN")));
    QCoreApplication::processEvents();
    const QString placeholder = w.mainConsole()->inputLine()->placeholderText();
    EXPECT_TRUE(placeholder.startsWith(QStringLiteral("输入命令"))) << placeholder.toStdString();
    // The editor page was appended, so the Welcome tab keeps index 0.
    EXPECT_EQ(w.tabWidget()->tabText(0), QStringLiteral("欢迎"));
    QStringList entries;
    // The menu is built after the switch, and the caller owns it.
    std::unique_ptr<QMenu> menu(editor->createContextMenu(QPoint(5, 5)));
    for (QAction* a : menu->actions())
        entries << a->text();
    EXPECT_TRUE(entries.contains(QStringLiteral("切换断点"))) << entries.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(entries.contains(QStringLiteral("条件断点..."))) << entries.join(QLatin1Char('|')).toStdString();
}
