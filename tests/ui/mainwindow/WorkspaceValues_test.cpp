// Values of the workspace as the window shows and stores them: function
// handles in the panel, the viewer, whos and workspace files; the MAT export
// written beside the GUI and read back by scipy.
#include "MainWindowTestSupport.h"

#include "core/FunctionHandle.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "ui/MainWindow.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRVariableViewer.h"
#include "ui/NVRWorkspaceViewer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QAction>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QLabel>
#include <QTimer>
#include <QProcess>
#include <QProgressBar>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <cmath>
#include <limits>
#include <memory>

using mwtest::waitUntil;

namespace {

// Takes the number from value when that holds a double and from data otherwise, so a check works
// whichever of the two fields carries it.
double scalarOf(const WorkspaceVariable& v)
{
    return v.value.isDouble() ? v.value.toDouble() : v.data.toDouble();
}

// Settings are cleared before and after each test, so no window starts from what another one left
// behind. The window is not built in SetUp: each test calls make() when it is ready for it.
class WorkspaceValuesTest : public ::testing::Test
{
protected:
    void SetUp() override { mwtest::clearSettings(); }
    void TearDown() override
    {
        // The window goes first, so that anything its destruction might write to the settings is
        // cleared by the next line.
        window.reset();
        mwtest::clearSettings();
    }
    // Must run before mainOutput() or panelRow(), which use the window without a null check. A
    // second call would destroy the first window and leave earlier references to it dangling.
    MainWindow& make()
    {
        window = std::make_unique<MainWindow>();
        return *window;
    }
    QString mainOutput() const { return window->mainConsole()->outputText(); }
    // Compares the first column of the top-level rows only, and gives nullptr when the tree or the
    // name is not there; callers assert on that before using the row.
    QTreeWidgetItem* panelRow(const QString& name) const
    {
        auto* tree = window->workspaceViewer()->findChild<QTreeWidget*>();
        for (int i = 0; tree && i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->text(0) == name)
                return tree->topLevelItem(i);
        return nullptr;
    }
    std::unique_ptr<MainWindow> window;
};

// Runs a Python program with Debian's interpreter (numpy and scipy) and
// returns what it printed.
QString python(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"), QStringList{QStringLiteral("-c"), program} + args);
    // On a timeout the marker matches no expected output, and the QProcess destructor kills the
    // program still running. Error output is appended to the normal output below, so a traceback
    // or a warning also breaks the caller's exact comparison.
    if (!p.waitForFinished(120000))
        return QStringLiteral("<timeout>");
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed() + QString::fromUtf8(p.readAllStandardError());
}

} // namespace

TEST_F(WorkspaceValuesTest, AHandleShowsItsTextAndClass)
{
    MainWindow& w = make();
    w.mainConsole()->submitLine(QStringLiteral("f = @(x) x.^2;"));
    // Lets pending events run, so that a queued panel update is done before the row is looked up.
    QCoreApplication::processEvents();
    QTreeWidgetItem* row = panelRow(QStringLiteral("f"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->text(1), QStringLiteral("function_handle"));
    EXPECT_EQ(row->text(3), QStringLiteral("@(x) x.^2"));
    EXPECT_EQ(row->childCount(), 0);

    w.mainConsole()->submitLine(QStringLiteral("whos"));
    const QString out = mainOutput();
    // The last match is the row of the whos just typed; the leading newline and two blanks keep
    // the search from hitting an f inside other text.
    const int at = out.lastIndexOf(QStringLiteral("\n  f "));
    ASSERT_GE(at, 0) << out.toStdString();
    // Cuts out the one row between two newlines: with at = 10 and the next newline at 40, it takes
    // 29 characters from position 11, ending just before 40.
    const QString line = out.mid(at + 1, out.indexOf(QLatin1Char('\n'), at + 1) - at - 1);
    EXPECT_TRUE(line.contains(QStringLiteral("function_handle"))) << line.toStdString();
    // A separate 0 in the row would mean that the handle is listed with an empty size or no bytes.
    EXPECT_FALSE(line.contains(QStringLiteral(" 0 "))) << line.toStdString();

    NVRVariableViewer viewer;
    viewer.setVariable(w.workspaceStore()->getVariable(QStringLiteral("f")));
    bool typeShown = false;
    for (QLabel* label : viewer.findChildren<QLabel*>())
        typeShown = typeShown || label->text() == QStringLiteral("function_handle");
    EXPECT_TRUE(typeShown);
}

TEST_F(WorkspaceValuesTest, AWorkspaceHoldingAHandleSavesAndLoads)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("w.nqw"));
    MainWindow& w = make();
    w.mainConsole()->submitLine(QStringLiteral("f = @(x) x.^2 + 1;"));
    w.mainConsole()->submitLine(QStringLiteral("a = 3;"));
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    ASSERT_TRUE(w.saveWorkspaceToFile(path));
    // No box may appear: a handle has a form in the workspace file, so saving it asks nothing.
    EXPECT_EQ(ok.answered(), 0);

    // Emptied first, so that f and a below can only come from the file.
    w.workspaceStore()->clearVariables();
    ASSERT_TRUE(w.loadWorkspaceFromFile(path, true));
    EXPECT_EQ(functionHandleText(w.workspaceStore()->getVariable(QStringLiteral("f")).data),
              QStringLiteral("@(x) x.^2 + 1"));
    w.mainConsole()->submitLine(QStringLiteral("y = f(a)"));
    // Both names were loaded: f(3) is 3^2 + 1 = 10, which shows that the handle still runs and not
    // just that its text came back.
    EXPECT_EQ(scalarOf(w.workspaceStore()->getVariable(QStringLiteral("y"))), 10.0);
    ASSERT_NE(panelRow(QStringLiteral("f")), nullptr);
    EXPECT_EQ(panelRow(QStringLiteral("f"))->text(1), QStringLiteral("function_handle"));
}

TEST_F(WorkspaceValuesTest, AFileWithABrokenHandleChangesNothing)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bad.nqw"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The data has a body but no @(x) in front, so it cannot be read as a handle, and the whole
    // load has to fail.
    f.write(R"({"variables": {"f": {"type": "function_handle", "data": "x.^2"}}})");
    // Closing flushes the buffered text, so the load reads the complete file.
    f.close();
    MainWindow& w = make();
    w.workspaceStore()->addScalarVariable(QStringLiteral("keep"), 5);
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    EXPECT_FALSE(w.loadWorkspaceFromFile(path, true));
    EXPECT_EQ(ok.answered(), 1);
    // Exactly the one old name is left: the failed load neither added f nor cleared the store
    // beforehand.
    EXPECT_EQ(w.workspaceStore()->getVariableNames(), QStringList{QStringLiteral("keep")});
}

// File > Save Workspace with a value the file has no form for (a matrix
// the Python route shows only as text): the window asks before writing,
// writes nothing when told not to, and after a save without it says so in
// the status bar and names it in the command window; never a plain "saved".
// What was saved loads back equal, class by class.
TEST_F(WorkspaceValuesTest, SaveWorkspaceAsksBeforeLeavingAValueOut)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("part.nqw"));
    MainWindow& w = make();
    // Covers nested struct fields, an int32, logicals, text and a handle whose body reads a struct
    // field, so the later comparison goes through several classes.
    for (const char* line : {"st.n.k = int32(3);", "st.n.on = true;", "st.t = 'txt';", "x32 = int32(9) / int32(2);",
                             "mask = [3 0 1] > 0;", "f = @(x) st.n.k * x;"})
        w.mainConsole()->submitLine(QString::fromUtf8(line));
    WorkspaceStore* store = w.workspaceStore();
    store->setVariable(QStringLiteral("shown"), MatrixType, QStringLiteral("<2x2 array from Python>"), QString());
    QAction* save = nullptr;
    // The menu entry is found by its text, mnemonic ampersand included; a renamed entry leaves
    // save null and stops the test at the assertion.
    for (QAction* a : w.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Save &Workspace..."))
            save = a;
    ASSERT_NE(save, nullptr);
    {
        // The answerers live only inside this block, so the second attempt below gets fresh
        // counters and can give the opposite answer.
        mwtest::FileDialogAnswerer file([&](QFileDialog*) { return path; });
        mwtest::MessageBoxAnswerer no(QMessageBox::Cancel);
        save->trigger();
        EXPECT_EQ(file.opened(), 1);
        ASSERT_EQ(no.answered(), 1);
        EXPECT_TRUE(no.lastText().contains(QStringLiteral("shown"))) << no.lastText().toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(path));
    EXPECT_TRUE(w.statusBar()->currentMessage().contains(QStringLiteral("not saved")))
        << w.statusBar()->currentMessage().toStdString();
    {
        mwtest::FileDialogAnswerer file([&](QFileDialog*) { return path; });
        mwtest::MessageBoxAnswerer yes(QMessageBox::Save);
        save->trigger();
        ASSERT_EQ(yes.answered(), 1);
    }
    ASSERT_TRUE(QFileInfo::exists(path));
    const QString status = w.statusBar()->currentMessage();
    EXPECT_TRUE(status.contains(QStringLiteral("⚠")) && status.contains(QStringLiteral("shown"))) << status.toStdString();
    EXPECT_FALSE(mainOutput().contains(QStringLiteral("✅ Workspace saved"))) << mainOutput().toStdString();
    EXPECT_TRUE(mainOutput().contains(QStringLiteral("Not saved"))) << mainOutput().toStdString();

    // Asked before the store is cleared and again after loading, and compared with themselves, so
    // no expected text has to be spelled out. f(2) also depends on st.n.k.
    const QStringList asked = {QStringLiteral("class(st.n.k)"), QStringLiteral("class(st.n.on)"),
                               QStringLiteral("class(x32)"),    QStringLiteral("x32"),
                               QStringLiteral("class(mask)"),   QStringLiteral("f(2)")};
    QStringList before;
    for (const QString& line : asked) {
        w.mainConsole()->submitLine(line);
        // Keeps what follows the last echo of the line. The last one matters: the text >> x32 also
        // opens the earlier assignment to x32.
        before << mainOutput().section(QStringLiteral(">> ") + line, -1);
    }
    store->clearVariables();
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    ASSERT_TRUE(w.loadWorkspaceFromFile(path, true));
    EXPECT_EQ(ok.answered(), 0);
    // The value left out of the file must stay absent, not return as an empty or text variable.
    EXPECT_FALSE(store->hasVariable(QStringLiteral("shown")));
    for (int k = 0; k < asked.size(); ++k) {
        w.mainConsole()->submitLine(asked[k]);
        EXPECT_EQ(mainOutput().section(QStringLiteral(">> ") + asked[k], -1), before[k]) << asked[k].toStdString();
    }
}

// The MAT export answers with the write's own outcome: false, and a
// warning, when the file could not be written.
TEST_F(WorkspaceValuesTest, AFailedMatExportSaysSo)
{
    MainWindow& w = make();
    w.workspaceStore()->addScalarVariable(QStringLiteral("x"), 1);
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    // The parent folder does not exist, so the file cannot be created.
    EXPECT_FALSE(w.exportWorkspaceToMat(QStringLiteral("/no-such-folder-here/w.mat")));
    EXPECT_EQ(ok.answered(), 1);
    EXPECT_FALSE(mainOutput().contains(QStringLiteral("Exported"))) << mainOutput().toStdString();
}

TEST_F(WorkspaceValuesTest, ALargeMatExportRunsBesideTheWindow)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("big.mat"));
    MainWindow& w = make();
    // Each element is r + 2000 * c, a different number for each position, so a transposed or
    // shifted matrix would be noticed. Its four million doubles take 32 MB, which gives the write
    // some length.
    NVRMatrixDouble big(2000, 2000);
    for (int c = 0; c < 2000; ++c)
        for (int r = 0; r < 2000; ++r)
            big(r, c) = r + 2000.0 * c;
    w.workspaceStore()->addMatrixVariable(QStringLiteral("big"), big);
    w.mainConsole()->submitLine(QStringLiteral("f = @(t) sin(t);"));
    // The window may own other progress bars, so the later check compares with this count and not
    // with zero.
    const int barsBefore = w.findChildren<QProgressBar*>().size();
    // The window's loop keeps turning while the file is written; the
    // export answers once it is.
    int ticks = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { ++ticks; });
    // The timer can fire only while an event loop turns; a write that blocked the window
    // throughout would leave ticks at 0.
    tick.start(1);
    {
        // The handle has no MAT form: the export asks before leaving it out.
        mwtest::MessageBoxAnswerer yes(QMessageBox::Save);
        ASSERT_TRUE(w.exportWorkspaceToMat(path));
        EXPECT_EQ(yes.answered(), 1);
        EXPECT_TRUE(yes.lastText().contains(QStringLiteral("f"))) << yes.lastText().toStdString();
    }
    // One of two because big is written and f is left out. The wait allows two minutes and shows
    // the console text if the line never comes.
    ASSERT_TRUE(waitUntil([&] { return mainOutput().contains(QStringLiteral("⚠ Exported 1 of 2 variables")); }, 120000))
        << mainOutput().toStdString();
    EXPECT_GT(ticks, 0);
    EXPECT_TRUE(mainOutput().contains(QStringLiteral("\"f\""))) << mainOutput().toStdString();
    // Runs pending events once more before counting, so that a bar whose removal is still queued
    // does not count.
    QCoreApplication::processEvents();
    EXPECT_EQ(w.findChildren<QProgressBar*>().size(), barsBefore); // the export's bar is gone
    const QString check = QStringLiteral(
        "import scipy.io, sys\nB = scipy.io.loadmat(sys.argv[1])['big']\n"
        "print(B.shape, B[1999, 0], B[0, 1999], B[1234, 567])");
    // The indices are zero-based: B[0, 1999] is 1999 * 2000 = 3998000, and B[1234, 567] is 1234 +
    // 567 * 2000 = 1135234.
    EXPECT_EQ(python(check, {path}), QStringLiteral("(2000, 2000) 1999.0 3998000.0 1135234.0"));
}
