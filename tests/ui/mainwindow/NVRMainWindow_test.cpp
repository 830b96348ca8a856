/*
 * Drives the editor window through its public calls and checks the result against the files on
 * disk, the tabs and the labels. Pages come back as QTextEdit pointers, and the tests go through
 * those pointers, not tab positions, to reach a page's tab, path and modified flag. Where a call
 * is expected to raise a message box, an answerer is created first, because the box appears while
 * that call is still running.
 */
#include "MainWindowTestSupport.h"

#include "commands/utility/VersionCommand.h"
#include "ui/NVRMainWindow.h"

#include <Eigen/Core>

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>

namespace {

QByteArray readAll(const QString& path)
{
    // A file that can't be opened reads as empty, so a missing file fails the comparison with the
    // expected text.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    // ASSERT_TRUE returns from this helper only, which is why it must return void; the calling
    // test goes on.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace

TEST(NVRMainWindow, SaveWritesEachTabToItsOwnFileAfterTabsMove)
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a.m"));
    const QString b = dir.filePath(QStringLiteral("b.py"));
    writeAll(a, "A = 1\n");
    writeAll(b, "b = 2\n");
    NVRMainWindow w;
    QTextEdit* first = w.openFile(a);
    QTextEdit* second = w.openFile(b);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(w.tabWidget()->tabText(1), QStringLiteral("a.m"));

    // Moving the tabs must not swap which text goes to which file.
    w.tabWidget()->tabBar()->moveTab(1, 2);
    // The edit comes after the move: a.m now sits at index 2 and b.py at 1, so a path looked up by
    // the old index would put this text in b.py.
    first->setPlainText(QStringLiteral("A = 10\n"));
    w.tabWidget()->setCurrentWidget(first);
    ASSERT_TRUE(w.save());
    EXPECT_EQ(readAll(a), QByteArray("A = 10\n"));
    EXPECT_EQ(readAll(b), QByteArray("b = 2\n"));
    EXPECT_EQ(w.statusLabel()->text(), QStringLiteral("Saved: %1").arg(a));
    EXPECT_FALSE(first->document()->isModified());
}

TEST(NVRMainWindow, FailedSaveKeepsTheTabModified)
{
    QTemporaryDir dir;
    NVRMainWindow w;
    QTextEdit* page = w.newFile();
    page->insertPlainText(QStringLiteral("x = 1"));
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    // The fresh directory has no "missing" folder, so the file can't be created.
    EXPECT_FALSE(w.saveAs(dir.filePath(QStringLiteral("missing/x.py"))));
    EXPECT_EQ(ok.answered(), 1);
    EXPECT_TRUE(page->document()->isModified());
    EXPECT_TRUE(NVRMainWindow::filePath(page).isEmpty());
    EXPECT_EQ(w.tabWidget()->tabText(w.tabWidget()->indexOf(page)), QStringLiteral("Untitled.py"));
}

TEST(NVRMainWindow, DecliningExitKeepsTheWindowOpen)
{
    NVRMainWindow w;
    w.show();
    {
        mwtest::MessageBoxAnswerer no(QMessageBox::No);
        EXPECT_FALSE(w.close());
        EXPECT_EQ(no.answered(), 1);
        EXPECT_TRUE(w.isVisible());
    }
    mwtest::MessageBoxAnswerer yes(QMessageBox::Yes);
    EXPECT_TRUE(w.close());
}

TEST(NVRMainWindowAbout, NamesTheVersionsInUse)
{
    const QString text = NVRMainWindow::aboutText();
    // The trailing space ends the version, so 6.5.1 can't match inside 6.5.10.
    EXPECT_TRUE(text.contains(QStringLiteral("Qt %1 ").arg(QString::fromLatin1(qVersion())))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Eigen %1.%2.%3 ")
                                  .arg(EIGEN_WORLD_VERSION)
                                  .arg(EIGEN_MAJOR_VERSION)
                                  .arg(EIGEN_MINOR_VERSION)));
    EXPECT_TRUE(text.contains(VersionCommand::pythonVersion() + QStringLiteral(" for scripting")));
    EXPECT_TRUE(VersionCommand::pythonVersion().startsWith(QStringLiteral("Python 3.")));
}
