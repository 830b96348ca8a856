// The matrix import dialog as a real widget (offscreen): name proposals and
// checks, the Import button's state, preview, a successful and a failed
// import, and File ▸ Import ▸ Matrix File in the main window.
#include "tests/support/EventWait.h"
#include "commands/files/MatrixMarketFormat.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"
#include "core/WorkspaceStore.h"
#include "ui/MainWindow.h"
#include "ui/NVRWorkspaceViewer.h"
#include "ui/dialogs/NVRImportMatrixDialog.h"
#include "tests/support/HostileSources.h"
#include "tests/support/ParamNames.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>

#include <functional>

namespace {

// Answers modal windows while it lives: message boxes are recorded and
// closed with OK; any other modal dialog is handed to `onDialog`.
class ModalCloser
{
public:
    explicit ModalCloser(std::function<void(QDialog*)> onDialog = {}) : m_onDialog(std::move(onDialog))
    {
        // Polling by timer works while a dialog blocks in exec(), because the dialog's own event
        // loop keeps delivering timeouts.
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start();
    }
    QStringList titles;
    QStringList texts;

private:
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        // QMessageBox is a QDialog too, so it has to be tested first; otherwise a box would be
        // handed to m_onDialog instead of being recorded.
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            titles << box->windowTitle();
            texts << box->text();
            // Queued, so step() has returned before the click closes the box and its event loop
            // unwinds.
            QMetaObject::invokeMethod(box->button(QMessageBox::Ok), "click", Qt::QueuedConnection);
        } else if (auto* dialog = qobject_cast<QDialog*>(modal); dialog && m_onDialog && dialog != m_handled) {
            // A dialog stays the active modal window over many ticks, and becomes so again once a
            // message box above it closes. Remembering it in m_handled hands it to the callback
            // once.
            m_handled = dialog;
            m_onDialog(dialog);
        }
    }
    std::function<void(QDialog*)> m_onDialog;
    QDialog* m_handled = nullptr;
    QTimer m_timer;
};

bool waitUntil(const std::function<bool()>& condition, int timeoutMs = 10000)
{
    return nvrtest::waitUntil(condition, timeoutMs);
}

// The file is closed when f leaves scope, so the text is on disk before a caller passes the path
// on. ASSERT_TRUE needs a void function and leaves only this one on failure; the calling test goes
// on.
void writeText(const QString& path, const QByteArray& text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Each test gets its own directory, workspace and dialog. Members are destroyed in reverse order,
// so the dialog goes before the workspace that setWorkspace() gives it, and the directory with the
// files goes last.
class ImportMatrixDialog : public ::testing::Test
{
protected:
    QString file(const QString& name, const QByteArray& text)
    {
        const QString path = dir.filePath(name);
        writeText(path, text);
        return path;
    }
    QTemporaryDir dir;
    NVRWorkspaceViewer workspace;
    NVRImportMatrixDialog dialog;
};

// The size line reads 3 rows, 3 columns, 3 entries; the entries are one-based and put 1 at (1,1),
// (2,2) and (3,3).
const QByteArray kIdentity3 =
    "%%MatrixMarket matrix coordinate real general\n3 3 3\n1 1 1\n2 2 1\n3 3 1\n";

// A path and the variable name expected from it. The path also supplies the test's name through
// namedBy().
struct Proposal {
    const char* path;
    const char* name;
};
// GoogleTest finds this overload by argument type and shows the path in failure messages instead
// of the raw bytes of the struct.
void PrintTo(const Proposal& p, std::ostream* os) { *os << p.path; }

class ProposedName : public ::testing::TestWithParam<Proposal>
{
};

TEST_P(ProposedName, ComesFromTheFileName)
{
    EXPECT_EQ(NVRImportMatrixDialog::proposeVariableName(QString::fromUtf8(GetParam().path)),
              QString::fromUtf8(GetParam().name));
}

// "3d-grid.old.mtx" loses everything from its first dot, "-" becomes "_", and the leading digit
// brings the prefix, giving "matrix_3d_grid". A 40-character name is cut to 30. ".hidden" has
// nothing before its first dot, so the prefix alone remains.
INSTANTIATE_TEST_SUITE_P(
    Table, ProposedName,
    ::testing::Values(Proposal{"C:/data/3d-grid.old.mtx", "matrix_3d_grid"},
                      Proposal{"/tmp/my matrix.npy", "my_matrix"},
                      Proposal{"/tmp/-x.mtx", "_x"},
                      Proposal{"/tmp/abcdefghijabcdefghijabcdefghijabcdefghij.mtx", "abcdefghijabcdefghijabcdefghij"},
                      Proposal{"/tmp/.hidden", "matrix_"}),
    nvrtest::namedBy(&Proposal::path));

} // namespace

// The length limit is tested on both sides: 63 characters pass, 64 fail. The refused names also
// cover the empty string, a leading digit or underscore, a hyphen and two language keywords.
TEST(ImportMatrixDialogNames, ValidNamesFollowTheIdentifierRule)
{
    for (const QString& ok : {QStringLiteral("A"), QStringLiteral("x_1"), QStringLiteral("a").repeated(63)})
        EXPECT_TRUE(NVRImportMatrixDialog::isValidVariableName(ok)) << ok.toStdString();
    for (const QString& bad : {QString(), QStringLiteral("1A"), QStringLiteral("_a"), QStringLiteral("my-matrix"),
                               QStringLiteral("a").repeated(64), QStringLiteral("end"), QStringLiteral("for")})
        EXPECT_FALSE(NVRImportMatrixDialog::isValidVariableName(bad)) << bad.toStdString();
}

TEST_F(ImportMatrixDialog, StartsEmptyWithTheFormatsListed)
{
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Import Matrix File"));
    EXPECT_FALSE(dialog.importButton()->isEnabled());
    EXPECT_FALSE(dialog.importSucceeded());
    // Both the count and the position of "npy" are fixed here, so adding or reordering formats
    // means changing these two lines.
    EXPECT_EQ(dialog.formatCombo()->count(), 8);
    EXPECT_EQ(dialog.formatCombo()->itemData(7).toString(), QStringLiteral("npy"));
}

TEST_F(ImportMatrixDialog, PathDrivesNameInfoAndImportButton)
{
    dialog.filePathEdit()->setText(dir.filePath(QStringLiteral("missing.mtx")));
    EXPECT_EQ(dialog.infoLabel()->text(), QStringLiteral("⚠ File not found"));
    EXPECT_FALSE(dialog.importButton()->isEnabled());

    // 1536 bytes / 1024 gives the "1.50 KB" expected below. The file holds only spaces, yet Import
    // becomes enabled: the button depends on the path and the name, not on whether the content
    // parses.
    const QString path = file(QStringLiteral("grid.mtx"), QByteArray(1536, ' '));
    dialog.filePathEdit()->setText(path);
    EXPECT_EQ(dialog.getVariableName(), QStringLiteral("grid"));
    EXPECT_EQ(dialog.infoLabel()->text(), QStringLiteral("File: 1.50 KB"));
    EXPECT_TRUE(dialog.importButton()->isEnabled());

    // The file is still valid here, so the name alone disables the button, and the message takes
    // the place of the file size in the same label.
    dialog.variableNameEdit()->setText(QStringLiteral("my-matrix"));
    EXPECT_FALSE(dialog.importButton()->isEnabled());
    EXPECT_TRUE(dialog.infoLabel()->text().startsWith(QStringLiteral("⚠ Invalid variable name")));
    dialog.variableNameEdit()->setText(QStringLiteral("B"));
    EXPECT_TRUE(dialog.importButton()->isEnabled());

    // Choosing another file replaces the name "B" set by hand with the new proposal.
    const QString other = file(QStringLiteral("other.mtx"), kIdentity3);
    dialog.filePathEdit()->setText(other);
    EXPECT_EQ(dialog.getVariableName(), QStringLiteral("other"));
}

TEST_F(ImportMatrixDialog, PreviewShowsLinesAndMatrixInformation)
{
    // Five lines of matrix plus 20 of padding make 25, enough for the preview to be cut while the
    // dimensions still come from the size line.
    QByteArray text = "%%MatrixMarket matrix coordinate real general\n3 3 3\n1 1 1\n2 2 1\n3 3 1\n";
    for (int i = 0; i < 20; ++i)
        text += "% padding\n";
    dialog.filePathEdit()->setText(file(QStringLiteral("i.mtx"), text));
    dialog.previewButton()->click();
    const QString shown = dialog.previewText()->toPlainText();
    EXPECT_TRUE(shown.contains(QStringLiteral("... (more lines)")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Dimensions: 3 x 3")));
    EXPECT_TRUE(shown.contains(QStringLiteral("Non-zeros: 3")));
    // 3 of 9 cells are filled, so 6 / 9 = 66.67% are zero.
    EXPECT_TRUE(shown.contains(QStringLiteral("Sparsity: 66.67%")));
}

// The preview reads the first block of a file and no more: what is no file
// is refused by name, a file of zeros as no text, a line of 64 MB is cut.
TEST_F(ImportMatrixDialog, PreviewRefusesWhatIsNoFileAndReadsOnlyTheHead)
{
    for (nvrtest::HostileSource source : nvrtest::kHostileSources) {
        const QString path = dir.filePath(QString::fromLatin1(nvrtest::hostileSourceName(source)) + ".mtx");
        ASSERT_TRUE(nvrtest::makeHostileSource(source, path));
        // The peak never falls, so the difference taken after the preview shows how far this
        // source pushed it beyond everything before, including the earlier sources in the loop.
        const long long peakBefore = nvrtest::peakResident();
        dialog.filePathEdit()->setText(path);
        dialog.previewButton()->click();
        const char* words = nvrtest::hostileSourceWords(source);
        const QString shown = dialog.previewText()->toPlainText();
        // A source without words of its own is one that can be opened and read, so the refusal
        // expected is the one about its content.
        EXPECT_TRUE(shown.contains(QString::fromLatin1(words ? words : "it is not a text file")))
            << shown.toStdString();
        EXPECT_LT(nvrtest::peakResident() - peakBefore, 256LL << 20);
    }
    const QString longLine = dir.filePath(QStringLiteral("long.mtx"));
    {
        // The inner scope closes the file, so all 1,048,576 digits are written out before the
        // preview reads them. There is no newline among them.
        QFile f(longLine);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(QByteArray(1 << 20, '7')), 1 << 20);
    }
    dialog.filePathEdit()->setText(longLine);
    dialog.previewButton()->click();
    const QString shown = dialog.previewText()->toPlainText();
    // 70 << 10 is 71,680 characters, a small part of the file, so a limit on lines alone would not
    // pass. The cut is still announced although the file has a single line.
    EXPECT_LT(shown.size(), 70 << 10);
    EXPECT_TRUE(shown.contains(QStringLiteral("... (more lines)")));
}

TEST_F(ImportMatrixDialog, PreviewOfNothingWarns)
{
    // Created before the click, so its timer is already running should the warning block inside
    // click().
    ModalCloser closer;
    dialog.previewButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !closer.titles.isEmpty(); }));
    EXPECT_EQ(closer.titles.first(), QStringLiteral("Preview"));
    EXPECT_EQ(closer.texts.first(), QStringLiteral("Please select a valid file first."));
}

TEST_F(ImportMatrixDialog, SuccessfulImportStoresVariableAndAccepts)
{
    dialog.setWorkspace(&workspace);
    dialog.filePathEdit()->setText(file(QStringLiteral("ident.mtx"), kIdentity3));
    dialog.variableNameEdit()->setText(QStringLiteral("A"));
    ModalCloser closer;
    dialog.show();
    dialog.importButton()->click();
    // result() starts as Rejected, so this waits for the dialog to accept itself, not just for the
    // message box to appear.
    ASSERT_TRUE(waitUntil([&] { return dialog.result() == QDialog::Accepted; }));
    EXPECT_TRUE(dialog.importSucceeded());
    // Comparing the whole list also checks that exactly one box was shown.
    EXPECT_EQ(closer.titles, QStringList{QStringLiteral("Import Successful")});
    EXPECT_EQ(closer.texts.first(),
              QStringLiteral("Matrix imported successfully to variable 'A'\nDimensions: 3 x 3"));
    ASSERT_TRUE(workspace.hasVariable(QStringLiteral("A")));
    NVRMatrixDouble stored;
    const WorkspaceVariable v = workspace.getVariable(QStringLiteral("A"));
    // A value that is no matrix becomes an empty one, which makes the comparison with the identity
    // fail instead of converting something unsuitable.
    stored = v.value.isMatrix() ? v.value.toMatrix() : NVRMatrixDouble();
    EXPECT_EQ(stored, NVRMatrixDouble::identity(3));
    EXPECT_EQ(dialog.loadedMatrix(), NVRMatrixDouble::identity(3));
}

TEST_F(ImportMatrixDialog, FailedImportShowsErrorAndStaysOpen)
{
    dialog.setWorkspace(&workspace);
    // The size line promises a 2 x 2 matrix with one entry, and that entry sits at row 9, column
    // 9.
    dialog.filePathEdit()->setText(file(QStringLiteral("bad.mtx"), "%%MatrixMarket matrix coordinate real general\n2 2 1\n9 9 1\n"));
    ModalCloser closer;
    dialog.show();
    dialog.importButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !closer.titles.isEmpty(); }));
    EXPECT_EQ(closer.titles.first(), QStringLiteral("Import Error"));
    EXPECT_TRUE(closer.texts.first().startsWith(QStringLiteral("Failed to load matrix file.\nPlease check the file format.")));
    EXPECT_TRUE(closer.texts.first().contains(QStringLiteral("lies outside the 2 x 2 matrix")));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_FALSE(dialog.importSucceeded());
    // The refused file leaves no variable behind, not even an empty one.
    EXPECT_EQ(workspace.getVariableNames().size(), 0);
}

TEST(ImportMatrixFromMainWindow, MenuEntryRunsTheDialogIntoTheWorkspace)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fromMenu.mtx"));
    writeText(path, kIdentity3);
    MainWindow window;
    QAction* entry = nullptr;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->text() == QStringLiteral("Matrix File (Text/Binary)..."))
            entry = a;
    // The entry is looked up by its visible text, so renaming the menu item stops the test here,
    // before a null action is triggered.
    ASSERT_NE(entry, nullptr);
    ModalCloser closer([&](QDialog* d) {
        auto* dialog = qobject_cast<NVRImportMatrixDialog*>(d);
        if (!dialog)
            return;
        dialog->filePathEdit()->setText(path);
        // Queued, so the closer's step() returns before the import starts and later ticks can deal
        // with the success box.
        QMetaObject::invokeMethod(dialog->importButton(), "click", Qt::QueuedConnection);
    });
    // Queued as well: the dialog then opens from the event loop during the wait below, and this
    // function is not held up in trigger().
    QMetaObject::invokeMethod(entry, "trigger", Qt::QueuedConnection);
    ASSERT_TRUE(waitUntil([&] { return window.workspaceViewer()->hasVariable(QStringLiteral("fromMenu")); }));
    EXPECT_EQ(closer.titles.first(), QStringLiteral("Import Successful"));
}
