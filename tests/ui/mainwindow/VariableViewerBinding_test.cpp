// The variable viewer in the real window stays bound to its variable: a
// value typed in the command window replaces the one shown (shape and all),
// a cleared variable marks the viewer read-only, and a cell edited there
// reaches the workspace in the variable's class or is refused with a notice.
#include "MainWindowTestSupport.h"

#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "ui/MainWindow.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRVariableViewer.h"
#include "ui/NVRVariableViewerModel.h"
#include "ui/NVRWorkspaceViewer.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

#include <memory>

using mwtest::waitUntil;

namespace {

class VariableViewerBindingTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        mwtest::clearSettings();
        window = std::make_unique<MainWindow>();
        window->resize(1280, 860);
        window->show();
        QCoreApplication::processEvents();
    }
    void TearDown() override
    {
        window.reset();
        mwtest::clearSettings();
    }
    WorkspaceStore* store() const { return window->workspaceStore(); }
    // Types a line into the command window and waits until it has run.
    void type(const QString& line)
    {
        window->mainConsole()->submitLine(line);
        ASSERT_TRUE(waitUntil([&] { return !window->isExecuting(); })) << line.toStdString();
        QCoreApplication::processEvents();
    }
    QString output() const { return window->mainConsole()->outputText(); }
    NVRVariableViewer* openByDoubleClick(const QString& name)
    {
        QTreeWidget* tree = window->workspaceViewer()->tree();
        QTreeWidgetItem* item = window->workspaceViewer()->itemFor(name);
        if (!item)
            return nullptr;
        tree->scrollToItem(item);
        const QPoint at = tree->visualItemRect(item).center();
        const QList<NVRVariableViewer*> before = window->findChildren<NVRVariableViewer*>();
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);
        for (NVRVariableViewer* viewer : window->findChildren<NVRVariableViewer*>())
            if (!before.contains(viewer))
                return viewer;
        return nullptr;
    }
    // Types `text` into cell (row, column) as a user does: F2, the text, Return.
    // False when no editor opens.
    static bool editCell(NVRVariableViewer* viewer, int row, int column, const QString& text)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QTableView* table = viewer->table();
        table->setFocus(Qt::OtherFocusReason);
        table->setCurrentIndex(table->model()->index(row, column));
        QTest::keyClick(table, Qt::Key_F2);
        auto* editor = table->viewport()->findChild<QLineEdit*>();
        if (!editor || !editor->isVisible())
            return false;
        editor->selectAll();
        QTest::keyClicks(editor, text);
        QTest::keyClick(editor, Qt::Key_Return);
        // The delegate commits when the event loop turns.
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return true;
    }
    NVRMatrixDouble stored(const QString& name) const
    {
        return store()->getVariable(name).data.value<NVRMatrixDouble>();
    }
    std::unique_ptr<MainWindow> window;
};

} // namespace

// The reported case: a 3000×3000 A is open, A = [1 2] is typed; the viewer
// shows [1 2], and after A = magic(4) an edited cell lands in that A.
TEST_F(VariableViewerBindingTest, AReassignedVariableIsShownAndEditedAsItIsNow)
{
    type(QStringLiteral("A = reshape(1:9000000, 3000, 3000);"));
    NVRVariableViewer* viewer = openByDoubleClick(QStringLiteral("A"));
    ASSERT_TRUE(viewer);
    ASSERT_EQ(viewer->tableModel()->rowCount(), 3000);

    type(QStringLiteral("A = [1 2]"));
    EXPECT_EQ(viewer->sizeText(), QStringLiteral("1×2"));
    EXPECT_EQ(viewer->tableModel()->rowCount(), 0);
    ASSERT_TRUE(viewer->textView()->isVisible());
    EXPECT_TRUE(viewer->textView()->toPlainText().startsWith(QStringLiteral("Vector 1×2:")));
    EXPECT_TRUE(viewer->textView()->toPlainText().contains(QStringLiteral("(2) 2")));

    type(QStringLiteral("A = magic(4);"));
    ASSERT_TRUE(viewer->table()->isVisible());
    EXPECT_EQ(viewer->sizeText(), QStringLiteral("4×4"));
    EXPECT_EQ(viewer->cellText(0, 0), QStringLiteral("16"));
    ASSERT_TRUE(editCell(viewer, 0, 1, QStringLiteral("9")));
    EXPECT_EQ(viewer->cellText(0, 1), QStringLiteral("9"));
    EXPECT_TRUE(viewer->noticeText().isEmpty()) << viewer->noticeText().toStdString();
    type(QStringLiteral("A"));
    // magic(4)'s first row is 16 2 3 13: A(1,2) is now 9.
    EXPECT_TRUE(output().contains(QStringLiteral("16     9     3    13"))) << output().toStdString();
    const NVRMatrixDouble a = stored(QStringLiteral("A"));
    ASSERT_EQ(a.rows(), 4);
    EXPECT_EQ(a(0, 1), 9.0);
}

// A change typed while the viewer is open replaces the cells shown; the
// cell the user was at stays current.
TEST_F(VariableViewerBindingTest, AChangedElementIsShownWhereTheUserWas)
{
    type(QStringLiteral("M = zeros(50, 40);"));
    NVRVariableViewer* viewer = openByDoubleClick(QStringLiteral("M"));
    ASSERT_TRUE(viewer);
    viewer->table()->setCurrentIndex(viewer->tableModel()->index(30, 20));
    type(QStringLiteral("M(31, 21) = 5;"));
    EXPECT_EQ(viewer->cellText(30, 20), QStringLiteral("5"));
    EXPECT_EQ(viewer->table()->currentIndex().row(), 30);
    EXPECT_EQ(viewer->table()->currentIndex().column(), 20);
    type(QStringLiteral("for k = 1:3, M(k, 1) = k * 10; end"));
    EXPECT_EQ(viewer->cellText(2, 0), QStringLiteral("30"));
    type(QStringLiteral("M = M(1:2, 1:3);"));
    EXPECT_EQ(viewer->sizeText(), QStringLiteral("2×3"));
    EXPECT_EQ(viewer->tableModel()->rowCount(), 2);
    EXPECT_EQ(viewer->tableModel()->columnCount(), 3);
}

// A cleared variable marks its viewer: the last value stays, no cell opens
// for editing, and the notice says why. Made again, it is shown again.
TEST_F(VariableViewerBindingTest, AClearedVariableMarksTheViewerUntilItComesBack)
{
    type(QStringLiteral("B = magic(3);"));
    NVRVariableViewer* viewer = openByDoubleClick(QStringLiteral("B"));
    ASSERT_TRUE(viewer);
    for (const char* clearing : {"clear B", "clear"}) {
        type(QStringLiteral("B = magic(3);"));
        ASSERT_FALSE(viewer->isDetached());
        type(QString::fromLatin1(clearing));
        EXPECT_TRUE(viewer->isDetached()) << clearing;
        EXPECT_EQ(viewer->noticeText(),
                  QStringLiteral("'B' no longer exists in the workspace: this is its last value, and it cannot be edited."))
            << clearing;
        EXPECT_TRUE(viewer->windowTitle().contains(QStringLiteral("no longer in the workspace")));
        EXPECT_EQ(viewer->cellText(0, 0), QStringLiteral("8"));
        EXPECT_FALSE(editCell(viewer, 0, 0, QStringLiteral("5"))) << clearing;
        EXPECT_FALSE(store()->hasVariable(QStringLiteral("B"))) << clearing;
    }
    // A display format chosen meanwhile keeps the mark.
    viewer->setDisplayFormat(NVRVariableViewer::Long);
    EXPECT_TRUE(viewer->isDetached());
    EXPECT_FALSE(viewer->noticeText().isEmpty());
    type(QStringLiteral("B = eye(2);"));
    EXPECT_FALSE(viewer->isDetached());
    EXPECT_TRUE(viewer->noticeText().isEmpty());
    EXPECT_EQ(viewer->sizeText(), QStringLiteral("2×2"));
    ASSERT_TRUE(editCell(viewer, 1, 0, QStringLiteral("4")));
    EXPECT_EQ(stored(QStringLiteral("B"))(1, 0), 4.0);
}

// An edit made while a command holds the workspace is refused with a
// notice, and the value the command left is then shown.
TEST_F(VariableViewerBindingTest, AnEditDuringARunningCommandIsRefusedAloud)
{
    type(QStringLiteral("C = [1 2; 3 4];"));
    NVRVariableViewer* viewer = openByDoubleClick(QStringLiteral("C"));
    ASSERT_TRUE(viewer);
    {
        // What a running loop does: writes held back until it ends.
        WorkspaceStore::QuietScope running(store());
        store()->addMatrixVariable(QStringLiteral("C"), NVRMatrixDouble({{7, 7}, {7, 7}}));
        ASSERT_TRUE(editCell(viewer, 0, 0, QStringLiteral("9")));
        EXPECT_EQ(viewer->noticeText(), QStringLiteral("The edit of 'C' was not kept: a command is running. "
                                                       "Edit again when it has finished."));
        EXPECT_EQ(stored(QStringLiteral("C"))(0, 0), 7.0);
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(viewer->cellText(0, 0), QStringLiteral("7"));
    EXPECT_EQ(stored(QStringLiteral("C"))(0, 0), 7.0);
    // Once the command is over the edit goes through.
    ASSERT_TRUE(editCell(viewer, 0, 0, QStringLiteral("9")));
    EXPECT_EQ(stored(QStringLiteral("C"))(0, 0), 9.0);
    EXPECT_EQ(stored(QStringLiteral("C"))(1, 1), 7.0);
}

// An edited cell keeps the variable's class: a logical cell becomes 0 or 1,
// an int32 cell a whole number (rounded, saturated); NaN is no logical.
TEST_F(VariableViewerBindingTest, AnEditKeepsTheVariablesClass)
{
    type(QStringLiteral("L = logical(eye(3));"));
    NVRVariableViewer* logicalViewer = openByDoubleClick(QStringLiteral("L"));
    ASSERT_TRUE(logicalViewer);
    ASSERT_TRUE(editCell(logicalViewer, 0, 1, QStringLiteral("5")));
    ASSERT_TRUE(editCell(logicalViewer, 0, 0, QStringLiteral("0")));
    ASSERT_TRUE(editCell(logicalViewer, 2, 2, QStringLiteral("NaN")));
    EXPECT_TRUE(logicalViewer->noticeText().contains(QStringLiteral("a logical value cannot be NaN")))
        << logicalViewer->noticeText().toStdString();
    type(QStringLiteral("cl = class(L)"));
    EXPECT_TRUE(output().contains(QStringLiteral("cl = \"logical\""))) << output().toStdString();
    const NVRMatrixDouble l = stored(QStringLiteral("L"));
    EXPECT_TRUE(l.isLogical());
    EXPECT_EQ(l(0, 1), 1.0);
    EXPECT_EQ(l(0, 0), 0.0);
    EXPECT_EQ(l(2, 2), 1.0);

    type(QStringLiteral("I = int32(magic(3));"));
    NVRVariableViewer* intViewer = openByDoubleClick(QStringLiteral("I"));
    ASSERT_TRUE(intViewer);
    ASSERT_TRUE(editCell(intViewer, 0, 0, QStringLiteral("2.5")));
    ASSERT_TRUE(editCell(intViewer, 1, 1, QStringLiteral("-1e12")));
    type(QStringLiteral("ci = class(I)"));
    EXPECT_TRUE(output().contains(QStringLiteral("ci = \"int32\""))) << output().toStdString();
    const NVRMatrixDouble i = stored(QStringLiteral("I"));
    EXPECT_TRUE(i.isInt32());
    EXPECT_EQ(i(0, 0), 3.0);
    EXPECT_EQ(i(1, 1), -2147483648.0);
    EXPECT_EQ(intViewer->cellText(0, 0), QStringLiteral("3"));
}
