/*
 * Checks the settings dialog against its INI store: defaults, clamping, saving, cancelling,
 * import, export and the choice of Python interpreter. The tests write keys before constructing a
 * dialog, edit its widgets, call its slots by name and then read the store or a second dialog. The
 * Apply button serves as the visible sign of unsaved edits. Expectations that depend on a bundled
 * interpreter ask PythonResolver first, so the tests fit machines with and without one. The last
 * test follows a chosen path from the dialog to the resolver.
 */
#include "../mainwindow/MainWindowTestSupport.h"

#include "python/PythonResolver.h"
#include "ui/dialogs/NVRSettingsDialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <ostream>

namespace {

// Format and scope are spelled out because they are part of the location: another format or scope
// would open a different store from the one the tests expect the dialog to use.
QSettings store()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nuvrel"),
                     QStringLiteral("Settings"));
}

// Empties the store on both sides of a test, so that checks such as "the key is absent" hold
// whatever ran before.
class SettingsDialogTest : public ::testing::Test
{
protected:
    void SetUp() override { store().clear(); }
    void TearDown() override { store().clear(); }
};

TEST_F(SettingsDialogTest, AnEmptyStoreShowsTheDefaults)
{
    NVRSettingsDialog dialog;
    EXPECT_FALSE(dialog.autoSaveCheck()->isChecked());
    EXPECT_EQ(dialog.autoSaveIntervalSpin()->value(), 5);
    // Ticked only where a bundled interpreter is present.
    EXPECT_EQ(dialog.useBundledPythonCheck()->isChecked(), !PythonResolver::bundled().isEmpty());
    EXPECT_TRUE(dialog.pythonPathEdit()->text().isEmpty());
    EXPECT_EQ(dialog.promptEdit()->text(), QStringLiteral(">> "));
    EXPECT_EQ(dialog.maxLinesSpin()->value(), 1000);
    EXPECT_TRUE(dialog.autoScrollCheck()->isChecked());
    EXPECT_EQ(dialog.consoleFontSizeSpin()->value(), 10);
    EXPECT_EQ(dialog.tabWidthSpin()->value(), 4);
    EXPECT_TRUE(dialog.showLineNumbersCheck()->isChecked());
    EXPECT_TRUE(dialog.highlightLineCheck()->isChecked());
    EXPECT_FALSE(dialog.wordWrapCheck()->isChecked());
    EXPECT_EQ(dialog.editorFontSizeSpin()->value(), 10);
    // Loading the values into the widgets must not count as an edit, or the dialog would open with
    // Apply already enabled.
    EXPECT_FALSE(dialog.applyButton()->isEnabled());
    EXPECT_FALSE(dialog.isModified());
    EXPECT_EQ(dialog.tabs()->count(), 4);
}

// The clamping happens in the widget: a stored 50 opens as 100, and saving writes back what the
// widget shows, so the store changes from 50 to 100.
TEST_F(SettingsDialogTest, OutOfRangeValuesOpenClampedAndAreSavedClamped)
{
    store().setValue(QStringLiteral("Console/MaxLines"), 50);
    NVRSettingsDialog dialog;
    EXPECT_EQ(dialog.maxLinesSpin()->value(), 100);
    dialog.saveSettings();
    EXPECT_EQ(store().value(QStringLiteral("Console/MaxLines")).toInt(), 100);
}

TEST_F(SettingsDialogTest, EveryEditRoundTripsThroughTheStore)
{
    {
        NVRSettingsDialog dialog;
        dialog.autoSaveCheck()->setChecked(true);
        dialog.autoSaveIntervalSpin()->setValue(12);
        dialog.promptEdit()->setText(QStringLiteral("N> "));
        dialog.maxLinesSpin()->setValue(2500);
        dialog.tabWidthSpin()->setValue(8);
        dialog.wordWrapCheck()->setChecked(true);
        dialog.editorFontSizeSpin()->setValue(14);
        EXPECT_TRUE(dialog.applyButton()->isEnabled());
        // The slot is looked up by name at run time, so the compiler does not notice a renamed
        // slot; the check of the result on the next line does.
        QMetaObject::invokeMethod(&dialog, "onOk");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_TRUE(store().value(QStringLiteral("General/AutoSave")).toBool());
    EXPECT_EQ(store().value(QStringLiteral("Editor/FontSize")).toInt(), 14);
    // The first dialog is gone by now, so these values can come only from the store. They must
    // also load without marking the new dialog as modified.
    NVRSettingsDialog reopened;
    EXPECT_EQ(reopened.autoSaveIntervalSpin()->value(), 12);
    EXPECT_EQ(reopened.promptEdit()->text(), QStringLiteral("N> "));
    EXPECT_EQ(reopened.maxLinesSpin()->value(), 2500);
    EXPECT_EQ(reopened.tabWidthSpin()->value(), 8);
    EXPECT_TRUE(reopened.wordWrapCheck()->isChecked());
    EXPECT_FALSE(reopened.isModified());
}

TEST_F(SettingsDialogTest, TheBundledChoiceLocksThePathField)
{
    store().setValue(QStringLiteral("Python/UseBundled"), true);
    NVRSettingsDialog dialog;
    // Setting the box from code works even where it is disabled for lack of a bundled interpreter,
    // since a disabled widget ignores only user input.
    dialog.useBundledPythonCheck()->setChecked(true);
    EXPECT_FALSE(dialog.pythonPathEdit()->isEnabled());
    EXPECT_FALSE(dialog.browsePythonButton()->isEnabled());
    dialog.useBundledPythonCheck()->setChecked(false);
    EXPECT_TRUE(dialog.pythonPathEdit()->isEnabled());
    EXPECT_TRUE(dialog.browsePythonButton()->isEnabled());
    EXPECT_TRUE(dialog.applyButton()->isEnabled());
}

// A system without a bundled interpreter: the box is neither ticked nor
// offered, whatever an older setting says; the path box names the
// interpreter in use.
TEST_F(SettingsDialogTest, NoBundledInterpreterLeavesTheBoxUnticked)
{
    if (!PythonResolver::bundled().isEmpty())
        GTEST_SKIP() << "a bundled interpreter is present";
    // A stored true is put in place on purpose: it must be overruled by the absence of a bundled
    // interpreter.
    store().setValue(QStringLiteral("Python/UseBundled"), true);
    NVRSettingsDialog dialog;
    EXPECT_FALSE(dialog.useBundledPythonCheck()->isChecked());
    EXPECT_FALSE(dialog.useBundledPythonCheck()->isEnabled());
    EXPECT_TRUE(dialog.pythonPathEdit()->isEnabled());
    EXPECT_EQ(dialog.pythonPathEdit()->placeholderText(), PythonResolver::interpreter());
    // Restoring the defaults is a second way to tick the box, and it must respect the same rule.
    dialog.restoreDefaults();
    EXPECT_FALSE(dialog.useBundledPythonCheck()->isChecked());
}

// One row of the path table, with the expected verdict for a machine that has a bundled
// interpreter; the test adjusts the empty row for the others.
struct PathCase {
    const char* name;
    const char* path;   // "<dir>" for a folder, "<file>" for a plain file
    bool valid;
};

// Lets GoogleTest show the row's name in failure messages; it is found by argument-dependent
// lookup, so it must stay in the namespace of PathCase.
inline void PrintTo(const PathCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

// Combines the store-clearing fixture with a path parameter, so each row starts with an empty
// store.
class SettingsPythonPath : public SettingsDialogTest, public ::testing::WithParamInterface<PathCase>
{
};

TEST_P(SettingsPythonPath, OkNeedsAnExecutableFile)
{
    QTemporaryDir dir;
    QString path = QString::fromLatin1(GetParam().path);
    if (path == QLatin1String("<dir>"))
        path = dir.path();
    if (path == QLatin1String("<file>")) {
        path = dir.filePath(QStringLiteral("data.txt"));
        // Opening creates the file, and leaving the block closes it. It gets no execute
        // permission, so only that part of the check can reject it.
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    NVRSettingsDialog dialog;
    // With the bundled choice ticked the path field is locked, so it is cleared to make the typed
    // path the one that counts.
    dialog.useBundledPythonCheck()->setChecked(false);
    dialog.pythonPathEdit()->setText(path);
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    QMetaObject::invokeMethod(&dialog, "onOk");
    // Without a bundled interpreter an empty path leaves the choice to the
    // program: the interpreter it finds on the system.
    const bool valid = GetParam().valid || (path.isEmpty() && PythonResolver::bundled().isEmpty());
    if (valid) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(store().value(QStringLiteral("Python/Executable")).toString(), path);
    } else {
        EXPECT_EQ(ok.lastText(), QStringLiteral("Invalid Python executable path"));
        EXPECT_EQ(dialog.tabs()->currentIndex(), 1);
        // A QDialog starts with result 0, which is Rejected, so a refused OK must leave it at
        // anything but Accepted.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // The path is checked before it is stored: after a refusal the key does not exist at all.
        EXPECT_FALSE(store().contains(QStringLiteral("Python/Executable")));
    }
}

// The last row needs a real interpreter at that path on the test machine. The two placeholder rows
// become paths inside a temporary folder.
const PathCase kPaths[] = {
    {"Empty", "", false},
    {"Missing", "/no/such/python", false},
    {"Folder", "<dir>", false},
    {"PlainFile", "<file>", false},
    {"Interpreter", "/usr/bin/python3", true},
};

// The row names become the last part of the test names, as in
// Paths/SettingsPythonPath.OkNeedsAnExecutableFile/Folder, so they must be unique and free of
// spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Paths, SettingsPythonPath, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsDialogTest, CancelAfterApplyClosesWithoutAskingAndKeepsTheValues)
{
    NVRSettingsDialog dialog;
    dialog.promptEdit()->setText(QStringLiteral("A> "));
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    QMetaObject::invokeMethod(&dialog, "onApply");
    EXPECT_EQ(ok.lastText(), QStringLiteral("Settings have been saved"));
    QMetaObject::invokeMethod(&dialog, "onCancel");
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    // Still 1: the only box was the one confirming Apply. Had Cancel asked about changes, the same
    // answerer would have counted a second.
    EXPECT_EQ(ok.answered(), 1);
    EXPECT_EQ(store().value(QStringLiteral("Console/Prompt")).toString(), QStringLiteral("A> "));
}

TEST_F(SettingsDialogTest, CancelWithEditsAsksAndDiscardLeavesTheStore)
{
    NVRSettingsDialog dialog;
    dialog.promptEdit()->setText(QStringLiteral("B> "));
    // Discard is the answer that closes the dialog without saving; the key was never stored
    // before, so it must still be absent afterwards.
    mwtest::MessageBoxAnswerer discard(QMessageBox::Discard);
    QMetaObject::invokeMethod(&dialog, "onCancel");
    EXPECT_EQ(discard.answered(), 1);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(store().contains(QStringLiteral("Console/Prompt")));
}

TEST_F(SettingsDialogTest, RestoreDefaultsTouchesOnlyTheWidgets)
{
    store().setValue(QStringLiteral("Editor/TabWidth"), 6);
    NVRSettingsDialog dialog;
    dialog.restoreDefaults();
    EXPECT_EQ(dialog.tabWidthSpin()->value(), 4);
    // The defaults now differ from the store (4 against 6), so they count as an unsaved edit that
    // Apply could write.
    EXPECT_TRUE(dialog.applyButton()->isEnabled());
    EXPECT_EQ(store().value(QStringLiteral("Editor/TabWidth")).toInt(), 6);
}

TEST_F(SettingsDialogTest, ImportCopiesOnlyTheKeysTheFileHolds)
{
    store().setValue(QStringLiteral("Editor/TabWidth"), 6);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("in.ini"));
    {
        // The inner scope destroys this object, which writes the file to disk before the dialog
        // imports it.
        QSettings file(path, QSettings::IniFormat);
        file.setValue(QStringLiteral("Console/Prompt"), QStringLiteral("imported> "));
    }
    NVRSettingsDialog dialog;
    dialog.wordWrapCheck()->setChecked(true);
    ASSERT_TRUE(dialog.importFrom(path));
    EXPECT_EQ(dialog.promptEdit()->text(), QStringLiteral("imported> "));
    // The file has no such key, so the stored 6 survives; a missing key does not fall back to the
    // default of 4.
    EXPECT_EQ(dialog.tabWidthSpin()->value(), 6);
    EXPECT_FALSE(dialog.wordWrapCheck()->isChecked()) << "unsaved edits give way to the store";
    EXPECT_FALSE(dialog.applyButton()->isEnabled());
    EXPECT_FALSE(dialog.importFrom(dir.filePath(QStringLiteral("missing.ini"))));
}

TEST_F(SettingsDialogTest, ExportWritesTheStoredValuesNotUnsavedEdits)
{
    store().setValue(QStringLiteral("Console/Prompt"), QStringLiteral("saved> "));
    // A key that the dialog has no widget for; finding it in the file shows that the export covers
    // the whole store and not just the values on screen.
    store().setValue(QStringLiteral("Other/Key"), 7);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("out.ini"));
    NVRSettingsDialog dialog;
    dialog.promptEdit()->setText(QStringLiteral("edited> "));
    ASSERT_TRUE(dialog.exportTo(path));
    QSettings file(path, QSettings::IniFormat);
    EXPECT_EQ(file.value(QStringLiteral("Console/Prompt")).toString(), QStringLiteral("saved> "));
    EXPECT_EQ(file.value(QStringLiteral("Other/Key")).toInt(), 7);
    // A plain file where the folder should be: nothing can be written.
    QFile blocker(dir.filePath(QStringLiteral("blocker")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(dialog.exportTo(dir.filePath(QStringLiteral("blocker/out.ini"))));
}

TEST_F(SettingsDialogTest, PythonTestReportsTheVersionOrAClearError)
{
    NVRSettingsDialog dialog;
    // Run first with the dialog as it opened, so the interpreter in use on this machine has to
    // answer as Python 3.
    dialog.testPythonExecutable();
    EXPECT_TRUE(dialog.pythonTestOutput()->toPlainText().startsWith(QStringLiteral("Python Version: Python 3")))
        << dialog.pythonTestOutput()->toPlainText().toStdString();
    dialog.useBundledPythonCheck()->setChecked(false);
    dialog.pythonPathEdit()->setText(QStringLiteral("/no/such/python"));
    dialog.testPythonExecutable();
    EXPECT_EQ(dialog.pythonTestOutput()->toPlainText(),
              QStringLiteral("Error: Invalid Python path or file does not exist"));
}

// The limit counts the child's CPU time; a child that only sleeps is ended
// by the wall-clock guard at ten times the limit.
TEST_F(SettingsDialogTest, APythonThatNeverEndsIsReported)
{
    QTemporaryDir dir;
    const QString script = dir.filePath(QStringLiteral("slow"));
    {
        // Closed at the end of the block, so the buffered script text is on disk before anything
        // tries to run it.
        QFile f(script);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\nsleep 120\n");
    }
    // The execute bit is what gets the script past the path check; without it the run would end
    // with the error for an invalid path instead.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    NVRSettingsDialog dialog;
    dialog.useBundledPythonCheck()->setChecked(false);
    dialog.pythonPathEdit()->setText(script);
    dialog.testPythonExecutable();
    EXPECT_EQ(dialog.pythonTestOutput()->toPlainText(), QStringLiteral("Error: Unable to run Python"));
}

} // namespace

namespace {

// The interpreter chosen in the dialog is the one every executor and the
// debugger run: the resolver reads what the dialog stored.
TEST_F(SettingsDialogTest, TheChosenInterpreterIsTheOneTheResolverUses)
{
    {
        NVRSettingsDialog dialog;
        dialog.useBundledPythonCheck()->setChecked(false);
        dialog.pythonPathEdit()->setText(QStringLiteral("/usr/bin/python3"));
        mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
        QMetaObject::invokeMethod(&dialog, "onOk");
        ASSERT_EQ(dialog.result(), QDialog::Accepted);
    }
    EXPECT_EQ(PythonResolver::configured(), QStringLiteral("/usr/bin/python3"));
    // The chosen path comes ahead of the other candidates, which is why interpreter() below
    // settles on it.
    EXPECT_EQ(PythonResolver::candidates().first(), QStringLiteral("/usr/bin/python3"));
    EXPECT_EQ(PythonResolver::interpreter(), QStringLiteral("/usr/bin/python3"));
    {
        // The second dialog shows the saved path, then goes back to the bundled choice; after OK
        // the resolver must no longer report a configured path.
        NVRSettingsDialog dialog;
        EXPECT_EQ(dialog.pythonPathEdit()->text(), QStringLiteral("/usr/bin/python3"));
        dialog.useBundledPythonCheck()->setChecked(true);
        mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
        QMetaObject::invokeMethod(&dialog, "onOk");
    }
    EXPECT_TRUE(PythonResolver::configured().isEmpty());
    // Runs even if the check above fails, as EXPECT does not end the test, so later tests start
    // without a chosen interpreter.
    PythonResolver::setConfigured(QString());
}

} // namespace
