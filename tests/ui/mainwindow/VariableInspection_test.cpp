// Inspecting values in the real window: double-clicking a 3000×3000 matrix
// in the workspace panel opens a scrolling grid over all of it at once
// (only the cells on screen are formatted, the last row is reachable); a
// cell of magic(4) edited there is written back to the workspace; the
// panel's context menu opens, renames, deletes, copies names and saves the
// selected variables.
#include "MainWindowTestSupport.h"

#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "ui/MainWindow.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRVariableViewer.h"
#include "ui/NVRVariableViewerModel.h"
#include "ui/NVRWorkspaceViewer.h"
#include "commands/files/WorkspaceFile.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

#include <memory>

using mwtest::waitUntil;

// Each test drives its own shown MainWindow. Lines typed into the console create the variables,
// synthetic mouse and key events sent to the tree or the grid act on them, and the results are
// read back from the viewer, the store or the console.
class VariableInspectionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mwtest::clearSettings();
        window = std::make_unique<MainWindow>();
        window->resize(1280, 860);
        window->show();
        // Lets the pending show and layout events run, so the row rectangles the helpers click on
        // are real.
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        // The window goes first, so that any setting it writes while being destroyed is cleared as
        // well.
        window.reset();
        mwtest::clearSettings();
    }
    QTreeWidget* tree() const { return window->workspaceViewer()->tree(); }
    QPoint rowCentre(const QString& name) const
    {
        QTreeWidgetItem* item = window->workspaceViewer()->itemFor(name);
        EXPECT_TRUE(item) << name.toStdString();
        // visualItemRect is relative to the viewport, so the row is scrolled into view before its
        // centre is taken; a row outside the view would give a point no click can hit.
        tree()->scrollToItem(item);
        return tree()->visualItemRect(item).center();
    }
    // Finds the viewer by comparing the window's viewers before and after the double click. The
    // result is null when no new one appears, so callers assert it before use.
    NVRVariableViewer* openByDoubleClick(const QString& name)
    {
        const QList<NVRVariableViewer*> before = window->findChildren<NVRVariableViewer*>();
        // A double click is the second press of two on the same row.
        const QPoint at = rowCentre(name);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree()->viewport(), Qt::LeftButton, {}, at);
        for (NVRVariableViewer* viewer : window->findChildren<NVRVariableViewer*>())
            if (!before.contains(viewer))
                return viewer;
        return nullptr;
    }
    // The left click first makes the named row the whole selection, which the menu then acts on.
    // sendEvent delivers the request synchronously, and the menu is picked up as the active popup;
    // null means none opened.
    QMenu* rightClick(const QString& name)
    {
        const QPoint at = rowCentre(name);
        QTest::mouseClick(tree()->viewport(), Qt::LeftButton, {}, at);
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(tree()->viewport(), &event);
        return qobject_cast<QMenu*>(QApplication::activePopupWidget());
    }
    // Matches the whole label, dots included, and returns null when no action carries it.
    static QAction* entry(QMenu* menu, const QString& text)
    {
        for (QAction* a : menu->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    std::unique_ptr<MainWindow> window;
};


TEST_F(VariableInspectionTest, ALargeMatrixOpensAsAGridWithEveryRowReachable)
{
    window->mainConsole()->submitLine(QStringLiteral("A = reshape(1:9000000, 3000, 3000);"));
    NVRVariableViewer* viewer = openByDoubleClick(QStringLiteral("A"));
    ASSERT_TRUE(viewer);
    ASSERT_TRUE(viewer->table()->isVisible());
    EXPECT_TRUE(viewer->textView()->isHidden());
    EXPECT_EQ(viewer->tableModel()->rowCount(), 3000);
    EXPECT_EQ(viewer->tableModel()->columnCount(), 3000);
    QCoreApplication::processEvents();
    // 20000 is about 0.2 % of the 9000000 cells: formatting as few as seven full rows (21000
    // cells) would already fail.
    EXPECT_LT(viewer->tableModel()->formattedCells(), 20000);
    QTableView* table = viewer->table();
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentIndex(table->model()->index(0, 0));
    // End alone stops at the last column of the current row; with Ctrl it goes to the last row
    // too.
    QTest::keyClick(table, Qt::Key_End, Qt::ControlModifier);
    const QModelIndex last = table->currentIndex();
    EXPECT_EQ(last.row(), 2999);
    EXPECT_EQ(last.column(), 2999);
    // A current index can lie outside the view, so this checks that the grid really scrolled to
    // the cell.
    EXPECT_TRUE(table->viewport()->rect().intersects(table->visualRect(last)));
    // Column-major numbering: A(3000, 3000) is 9000000.
    EXPECT_EQ(viewer->cellText(2999, 2999), viewer->formatValue(9000000.0));
    EXPECT_LT(viewer->tableModel()->formattedCells(), 40000);
    QDir().mkpath(QStringLiteral("/tmp/shots"));
    viewer->grab().save(QStringLiteral("/tmp/shots/viewer_3000.png"));
}

TEST_F(VariableInspectionTest, AnEditedCellGoesBackToTheWorkspace)
{
    window->mainConsole()->submitLine(QStringLiteral("M = magic(4);"));
    NVRVariableViewer* viewer = openByDoubleClick(QStringLiteral("M"));
    ASSERT_TRUE(viewer);
    QTableView* table = viewer->table();
    table->setFocus(Qt::OtherFocusReason);
    // Model indexes count from 0, so (1, 2) is M(2,3), which holds 10.
    table->setCurrentIndex(table->model()->index(1, 2));
    QTest::keyClick(table, Qt::Key_F2);
    // The open cell editor is a child of the table's viewport, not of the model or the viewer's
    // own layout.
    auto* editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    // With the old text selected, the typed digits replace it instead of joining it.
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("99"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits when the event loop turns.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer->cellText(1, 2), QStringLiteral("99"));
    // The grid showing 99 does not prove the write-back, so the value is read again from the
    // store.
    const NVRMatrixDouble m = window->workspaceStore()->getVariable(QStringLiteral("M")).data.value<NVRMatrixDouble>();
    EXPECT_DOUBLE_EQ(m(1, 2), 99.0);
    // magic(4) is [16 2 3 13; 5 11 10 8; 9 7 6 12; 4 14 15 1]: only M(2,3) changed.
    EXPECT_DOUBLE_EQ(m(1, 1), 11.0);
    EXPECT_DOUBLE_EQ(m(3, 3), 1.0);
    window->mainConsole()->submitLine(QStringLiteral("s = sum(M(:))"));
    EXPECT_TRUE(window->mainConsole()->outputText().contains(QStringLiteral("s = 225"))) // 136 - 10 + 99
        << window->mainConsole()->outputText().toStdString();
    // A text that is no number leaves the cell and says why.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    table->setCurrentIndex(table->model()->index(0, 0));
    QTest::keyClick(table, Qt::Key_F2);
    // The first editor was removed by the flush of deferred deletions just above; were it still a
    // child of the viewport, this search could return it instead of the new one.
    editor = table->viewport()->findChild<QLineEdit*>();
    ASSERT_TRUE(editor);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("abc"));
    QTest::keyClick(editor, Qt::Key_Return);
    // The delegate commits when the event loop turns.
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer->cellText(0, 0), QStringLiteral("16"));
    EXPECT_FALSE(viewer->noticeText().isEmpty());
}

// The steps build on each other: alpha is renamed to gamma, gamma and beta are saved together, and
// then beta alone is deleted.
TEST_F(VariableInspectionTest, TheContextMenuOpensRenamesCopiesSavesAndDeletes)
{
    NVRConsoleWidget* console = window->mainConsole();
    console->submitLine(QStringLiteral("alpha = [1 2; 3 4];"));
    console->submitLine(QStringLiteral("beta = 7;"));

    QMenu* menu = rightClick(QStringLiteral("alpha"));
    ASSERT_TRUE(menu);
    QStringList texts;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            texts << a->text();
    EXPECT_EQ(texts, (QStringList{"Open", "Rename...", "Delete", "Copy Name", "Save Selected..."}));
    const QList<NVRVariableViewer*> before = window->findChildren<NVRVariableViewer*>();
    entry(menu, QStringLiteral("Open"))->trigger();
    menu->close();
    EXPECT_EQ(window->findChildren<NVRVariableViewer*>().size(), before.size() + 1);

    menu = rightClick(QStringLiteral("alpha"));
    ASSERT_TRUE(menu);
    entry(menu, QStringLiteral("Copy Name"))->trigger();
    menu->close();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("alpha"));

    menu = rightClick(QStringLiteral("alpha"));
    ASSERT_TRUE(menu);
    // Triggering Rename blocks in a modal dialog, so the answer is queued beforehand; the zero
    // timer fires once the dialog's own event loop runs.
    QTimer::singleShot(0, [] {
        if (auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget())) {
            dialog->setTextValue(QStringLiteral("gamma"));
            dialog->accept();
        }
    });
    entry(menu, QStringLiteral("Rename..."))->trigger();
    menu->close();
    WorkspaceStore* store = window->workspaceStore();
    EXPECT_FALSE(store->hasVariable(QStringLiteral("alpha")));
    ASSERT_TRUE(store->hasVariable(QStringLiteral("gamma")));
    // Row 2, column 1 of [1 2; 3 4] is 3, so the value moved along with the name.
    console->submitLine(QStringLiteral("g = gamma(2, 1)"));
    EXPECT_TRUE(console->outputText().contains(QStringLiteral("g = 3"))) << console->outputText().toStdString();

    // Both selected: saved together into one workspace file.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("chosen.nqw"));
    tree()->clearSelection();
    window->workspaceViewer()->itemFor(QStringLiteral("gamma"))->setSelected(true);
    window->workspaceViewer()->itemFor(QStringLiteral("beta"))->setSelected(true);
    const QPoint at = rowCentre(QStringLiteral("beta"));
    // The event is sent directly because rightClick's left click would reduce the selection to
    // beta.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, tree()->viewport()->mapToGlobal(at));
    QApplication::sendEvent(tree()->viewport(), &event);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_TRUE(menu);
    QTimer::singleShot(0, [path] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            dialog->selectFile(path);
            // The name box keeps its own text while it has the focus.
            if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(path);
            // accept() is protected in QFileDialog but public in QDialog; being virtual, the call
            // through the base still runs the file dialog's version.
            static_cast<QDialog*>(dialog)->accept();
        }
    });
    entry(menu, QStringLiteral("Save Selected..."))->trigger();
    menu->close();
    WorkspaceFile::Contents contents;
    QString error;
    ASSERT_EQ(WorkspaceFile::read(path, &contents, &error), WorkspaceFile::ReadError::None) << error.toStdString();
    QStringList saved;
    for (const auto& v : contents.variables)
        saved << v.name;
    // Sorted so that the order of variables in the file does not matter.
    saved.sort();
    EXPECT_EQ(saved, (QStringList{"beta", "gamma"}));

    // The click inside rightClick leaves only beta selected, so Delete must spare gamma, which was
    // selected for the save.
    menu = rightClick(QStringLiteral("beta"));
    ASSERT_TRUE(menu);
    entry(menu, QStringLiteral("Delete"))->trigger();
    menu->close();
    EXPECT_FALSE(store->hasVariable(QStringLiteral("beta")));
    EXPECT_TRUE(store->hasVariable(QStringLiteral("gamma")));
}
