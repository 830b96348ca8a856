/*
 * Drives the preferences dialog through its controls and slots, then compares the widgets with the
 * QSettings store that the dialog reads and writes. Fixture tests start and end with an empty
 * store, so a value read back was put there during the same test. Where a slot opens a message
 * box, a MessageBoxAnswerer is created first to answer it. The table of Python paths runs one
 * validation test per row, and a separate screenshot test saves a picture of the tabs when an
 * environment variable names a folder.
 */
#include "../mainwindow/MainWindowTestSupport.h"

#include "app/NVRApplicationCore.h"
#include "python/PythonResolver.h"
#include "ui/dialogs/NVRPreferencesDialog.h"
#include "ui/dialogs/PreferencesPages.h"

#include "EditorTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <ostream>

namespace {

// Every call opens a fresh QSettings on the same pair of names. QSettings objects in one process
// share their data per location, so a value the dialog has set is visible here without a sync.
// Returning the object by value relies on guaranteed copy elision, as a QObject can be neither
// copied nor moved.
QSettings store()
{
    return QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Preferences"));
}

class PreferencesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Cleared here as well as in TearDown, because a run that crashed midway would have left
        // its values behind.
        store().clear();
        // The default project folder exists, so saving asks nothing.
        QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                      + QStringLiteral("/Nuvrel Projects"));
    }
    void TearDown() override { store().clear(); }
};

TEST_F(PreferencesTest, AnEmptyStoreOpensWithTheDefaults)
{
    NVRPreferencesDialog dialog;
    PreferencesPages* p = dialog.pages();
    EXPECT_EQ(dialog.tabs()->count(), 6);
    EXPECT_EQ(p->globalFontSizeSpin->value(), 12);
    EXPECT_TRUE(p->autoSaveCheck->isChecked());
    // Compared with the resolver rather than a literal, since the interpreter found depends on the
    // machine.
    EXPECT_EQ(p->pythonPathEdit->text(), PythonResolver::interpreter());
    EXPECT_EQ(p->historySizeSpin->value(), 100);
    EXPECT_FALSE(p->consoleLineNumbersCheck->isChecked());
    EXPECT_EQ(dialog.consoleFont().family(), QStringLiteral("Consolas"));
    EXPECT_EQ(dialog.consoleFont().pointSize(), 12);
    EXPECT_EQ(p->logLevelCombo->currentIndex(), 1);
    EXPECT_EQ(p->performanceLabel->text(), QStringLiteral("平衡"));
    // An empty store leaves this box clear, while restoring the defaults ticks it; the two
    // starting points differ for this control.
    EXPECT_FALSE(p->useSpacesCheck->isChecked());
    EXPECT_EQ(p->backgroundColorButton->styleSheet(), QStringLiteral("background-color: #ffffff"));
    EXPECT_EQ(p->errorColorButton->styleSheet(), QStringLiteral("background-color: #cc0000"));
    EXPECT_EQ(p->outputFontButton->text(), QStringLiteral("字体: Consolas, 12pt"));
}

// The first dialog lives in an inner scope, so the reopened one can take its values only from the
// store.
TEST_F(PreferencesTest, ApplyStoresEveryKeyAndAnnouncesIt)
{
    {
        NVRPreferencesDialog dialog;
        PreferencesPages* p = dialog.pages();
        // Connected before the edits, so a size of 1 after Apply also shows that changing controls
        // announces nothing by itself.
        edtest::SignalLog changed(&dialog, &NVRPreferencesDialog::settingsChanged);
        p->languageCombo->setCurrentIndex(2);
        p->historySizeSpin->setValue(250);
        p->uiScaleSpin->setValue(1.5);
        p->performanceSlider->setValue(5);
        p->logFileEdit->setText(QStringLiteral("/tmp/n.log"));
        dialog.onApplyClicked();
        EXPECT_EQ(changed.size(), 1);
        EXPECT_EQ(p->performanceLabel->text(), QStringLiteral("最高"));
    }
    EXPECT_EQ(store().value(QStringLiteral("General/language")).toInt(), 2);
    EXPECT_EQ(store().value(QStringLiteral("Console/historySize")).toInt(), 250);
    NVRPreferencesDialog reopened;
    EXPECT_EQ(reopened.pages()->historySizeSpin->value(), 250);
    EXPECT_DOUBLE_EQ(reopened.pages()->uiScaleSpin->value(), 1.5);
    EXPECT_EQ(reopened.pages()->performanceSlider->value(), 5);
    EXPECT_EQ(reopened.pages()->logFileEdit->text(), QStringLiteral("/tmp/n.log"));
}

// One row of the path table; the placeholders are replaced inside the test, where the temporary
// folder exists.
struct PythonPathCase {
    const char* name;
    const char* path;   // "<dir>" a folder, "<file>" a data file
    bool valid;
};

// GoogleTest finds this overload by argument-dependent lookup and prints the row's name instead of
// its raw bytes.
inline void PrintTo(const PythonPathCase& c, std::ostream* os) { *os << (c.name ? c.name : ""); }

class PreferencesPythonPath : public PreferencesTest,
                              public ::testing::WithParamInterface<PythonPathCase>
{
};

TEST_P(PreferencesPythonPath, OnlyAnExecutableFilePasses)
{
    QTemporaryDir dir;
    QString path = QString::fromLatin1(GetParam().path);
    if (path == QLatin1String("<dir>"))
        path = dir.path();
    if (path == QLatin1String("<file>")) {
        // Opening for writing creates an empty file without execute permission: it exists but
        // cannot be run, which is what this row is about.
        path = dir.filePath(QStringLiteral("python"));
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    NVRPreferencesDialog dialog;
    dialog.pages()->pythonPathEdit->setText(path);
    // Must exist before the slot runs, or the modal box would wait for a click that never comes.
    mwtest::MessageBoxAnswerer ok(QMessageBox::Ok);
    dialog.onOkClicked();
    if (GetParam().valid) {
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        // The text is stored as typed: for the row "sh" the store holds "sh", not the full path
        // found for it.
        EXPECT_EQ(store().value(QStringLiteral("Paths/pythonPath")).toString(), path);
    } else {
        EXPECT_EQ(ok.lastText(), QStringLiteral("The specified Python interpreter is not an executable file!"));
        EXPECT_EQ(dialog.tabs()->currentIndex(), 1);
        // A refused path must stop the save before this key is written.
        EXPECT_FALSE(store().contains(QStringLiteral("Paths/pythonPath")));
    }
}

const PythonPathCase kPythonPaths[] = {
    {"Empty", "", true},
    {"Interpreter", "/usr/bin/python3", true},
    {"NameOnSearchPath", "sh", true},
    {"Folder", "<dir>", false},
    {"DataFile", "<file>", false},
    {"Missing", "/no/such/python", false},
    {"UnknownName", "no-such-python-name", false},
};

INSTANTIATE_TEST_SUITE_P(Paths, PreferencesPythonPath, ::testing::ValuesIn(kPythonPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// Three folder levels are missing below the temporary one, so the dialog has to create the parents
// too.
TEST_F(PreferencesTest, AMissingProjectFolderIsCreatedOnYes)
{
    QTemporaryDir dir;
    const QString project = dir.filePath(QStringLiteral("a/b/projects"));
    NVRPreferencesDialog dialog;
    dialog.pages()->projectPathEdit->setText(project);
    mwtest::MessageBoxAnswerer yes(QMessageBox::Yes);
    dialog.onApplyClicked();
    EXPECT_TRUE(QDir(project).exists());
    EXPECT_EQ(store().value(QStringLiteral("Paths/defaultProjectPath")).toString(), project);
}

TEST_F(PreferencesTest, ABadPythonPathLeavesTheProjectFolderUnasked)
{
    QTemporaryDir dir;
    NVRPreferencesDialog dialog;
    dialog.pages()->pythonPathEdit->setText(QStringLiteral("/no/such/python"));
    dialog.pages()->projectPathEdit->setText(dir.filePath(QStringLiteral("missing")));
    mwtest::MessageBoxAnswerer yes(QMessageBox::Yes);
    dialog.onApplyClicked();
    // Exactly one box appears, the one about Python. A question about the folder would also have
    // been answered Yes, raising the count to 2 and creating the folder.
    EXPECT_EQ(yes.answered(), 1);
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("missing"))).exists());
}

TEST_F(PreferencesTest, OutOfRangeValuesOpenClamped)
{
    // Stored before the dialog is constructed, because that is when it reads the store. Level 9
    // opens as 5 and a history size of 5 opens as 10.
    store().setValue(QStringLiteral("Advanced/performanceLevel"), 9);
    store().setValue(QStringLiteral("Console/historySize"), 5);
    NVRPreferencesDialog dialog;
    EXPECT_EQ(dialog.pages()->performanceSlider->value(), 5);
    EXPECT_EQ(dialog.pages()->historySizeSpin->value(), 10);
}

// Resetting fills the widgets and saves nothing: maxLines goes from 5000 to 1000 on screen while
// the store keeps 5000, even after Cancel.
TEST_F(PreferencesTest, RestoreDefaultsChangesOnlyTheControls)
{
    store().setValue(QStringLiteral("Console/maxLines"), 5000);
    NVRPreferencesDialog dialog;
    dialog.pages()->inputHeightSpin->setValue(44);
    mwtest::MessageBoxAnswerer yes(QMessageBox::Yes);
    dialog.onResetClicked();
    EXPECT_EQ(dialog.pages()->maxLinesSpin->value(), 1000);
    EXPECT_TRUE(dialog.pages()->useSpacesCheck->isChecked());
    EXPECT_EQ(dialog.pages()->inputHeightSpin->value(), 44) << "not among the defaults";
    EXPECT_EQ(store().value(QStringLiteral("Console/maxLines")).toInt(), 5000);
    dialog.onCancelClicked();
    EXPECT_EQ(store().value(QStringLiteral("Console/maxLines")).toInt(), 5000);
}

TEST_F(PreferencesTest, GlobalFontSizeResizesTheThreeFonts)
{
    NVRPreferencesDialog dialog;
    const QString family = dialog.editorFont().family();
    dialog.pages()->globalFontSizeSpin->setValue(16);
    EXPECT_EQ(dialog.consoleFont().pointSize(), 16);
    EXPECT_EQ(dialog.consoleInputFont().pointSize(), 16);
    EXPECT_EQ(dialog.editorFont().pointSize(), 16);
    EXPECT_EQ(dialog.editorFont().family(), family);
    EXPECT_EQ(dialog.pages()->editorFontButton->text(),
              QStringLiteral("字体: %1, 16pt").arg(family));
}

TEST_F(PreferencesTest, DebugModeSwitchesTheProgramsDebugOutput)
{
    NVRPreferencesDialog dialog;
    dialog.pages()->debugModeCheck->setChecked(true);
    dialog.onApplyClicked();
    EXPECT_TRUE(NVRApplicationCore::isDebugOutputActive());
    // Switching it off again checks the OK path and also returns this process-wide flag to off for
    // later tests.
    dialog.pages()->debugModeCheck->setChecked(false);
    dialog.onOkClicked();
    EXPECT_FALSE(NVRApplicationCore::isDebugOutputActive());
}

TEST_F(PreferencesTest, TheDefaultThemeClearsTheApplicationStyleSheet)
{
    NVRPreferencesDialog dialog;
    qApp->setStyleSheet(QStringLiteral("QWidget { color: red; }"));
    // Moving to index 2 first makes the later step to 0 a real change; a combo box emits
    // currentIndexChanged only when the index moves. Both take effect without Apply.
    dialog.pages()->themeCombo->setCurrentIndex(2);
    EXPECT_FALSE(qApp->styleSheet().isEmpty());
    dialog.pages()->themeCombo->setCurrentIndex(0);
    EXPECT_TRUE(qApp->styleSheet().isEmpty());
}

TEST(PreferencesScreenshot, EveryTab)
{
    const QString dir = qEnvironmentVariable("NUVREL_SCREENSHOT_DIR");
    if (dir.isEmpty())
        GTEST_SKIP() << "NUVREL_SCREENSHOT_DIR not set";
    NVRPreferencesDialog dialog;
    dialog.show();
    QDir().mkpath(dir);
    for (int i = 0; i < dialog.tabs()->count(); ++i) {
        dialog.tabs()->setCurrentIndex(i);
        // Lets the newly selected tab be laid out and painted before it is grabbed.
        QApplication::processEvents();
        ASSERT_TRUE(dialog.grab().save(QDir(dir).filePath(QStringLiteral("dialog_preferences_%1.png").arg(i))));
    }
}

} // namespace
