/*
 * Builds a tabbed settings dialog over an ini-backed QSettings store and moves values between that
 * store and the widgets. The constructor opens the store, builds the widgets, connects their
 * change signals and then loads, because connecting needs the widgets and loading needs all three.
 * User edits reach m_modified through onSettingsChanged, and that flag drives the Apply button and
 * the question asked by onCancel. OK and Apply pass validateSettings before saveSettings writes
 * the store and hands the interpreter choice to PythonResolver. Import and export work on the
 * store, while the interpreter test reads the widgets, so a path can be tried before it is saved.
 */
#include "ui/dialogs/NVRSettingsDialog.h"

#include "python/PythonProcessRunner.h"
#include "python/PythonResolver.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Shared by loadSettings and restoreDefaults, so a missing key and a restore give the same prompt.
// The string is built on the first call, and the returned reference stays valid until the program
// exits.
const QString& defaultPrompt()
{
    static const QString prompt = QStringLiteral(">> ");
    return prompt;
}

// Fallback family for both the console and the editor font. It is read at each call, so it follows
// a later change of the application font.
QString applicationFontFamily()
{
    return QApplication::font().family();
}

// Returns the box without a parent; the layout it is added to supplies one. The range also guards
// loading, because setValue clamps: with 1 to 60, a stored 0 shows as 1 and a stored 90 as 60.
QSpinBox* makeSpin(int min, int max, const QString& suffix)
{
    auto* spin = new QSpinBox;
    spin->setRange(min, max);
    spin->setSuffix(suffix);
    return spin;
}

// Asks QFontInfo about each family, because it reports on the font Qt really resolves for that
// name. The combo is not editable, so the font name saveSettings writes is one of these entries.
QComboBox* makeFixedFontCombo()
{
    auto* combo = new QComboBox;
    QStringList fixed;
    for (const QString& family : QFontDatabase::families()) {
        if (QFontInfo(QFont(family)).fixedPitch())
            fixed << family;
    }
    // Without this, a system reporting no fixed-pitch family would leave the combo empty, and
    // saveSettings would store an empty font name.
    if (fixed.isEmpty())
        fixed = QStringList{"Consolas", "Courier New", "Monospace"};
    combo->addItems(fixed);
    return combo;
}

// A spin box followed by a stretch, as one form row.
QHBoxLayout* spinRow(QSpinBox* spin)
{
    auto* row = new QHBoxLayout;
    row->addWidget(spin);
    row->addStretch();
    return row;
}

// The caller creates both widgets and keeps them in its members; the form makes them children of
// the group. The console and editor pages share this layout, so a change here shows on both.
QGroupBox* fontGroup(QComboBox* family, QSpinBox* size)
{
    auto* group = new QGroupBox(NVRSettingsDialog::tr("Font Settings"));
    auto* form = new QFormLayout(group);
    form->addRow(NVRSettingsDialog::tr("Font:"), family);
    form->addRow(NVRSettingsDialog::tr("Font Size:"), spinRow(size));
    return group;
}

// Qt follows symbolic links here, so a python3 link to a real program passes. A folder can carry
// the execute permission too, which is why isFile is also tested. An empty path gives false.
bool isExecutableFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isExecutable();
}

} // namespace

// The signals are already connected when the first load runs, so that load marks the dialog as
// modified until loadSettings clears the flag at its end.
NVRSettingsDialog::NVRSettingsDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Settings"));
    setMinimumSize(700, 500);
    resize(800, 600);
    // Parented to the dialog, so the store object is deleted with it and a pointer taken from
    // store() must not be used afterwards.
    m_settings = new QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Nuvrel"),
                               QStringLiteral("Settings"), this);
    setupUI();
    setupConnections();
    loadSettings();
}

NVRSettingsDialog::~NVRSettingsDialog() = default;

// The member widgets are created here and in the four tab builders. Nothing that dereferences them
// may run earlier, and that includes setModified, which uses m_applyButton.
void NVRSettingsDialog::setupUI()
{
    auto* layout = new QVBoxLayout(this);
    m_tabWidget = new QTabWidget;
    m_tabWidget->addTab(setupGeneralTab(), tr("General"));
    // Python must stay the second tab, because validateSettings opens it by index 1.
    m_tabWidget->addTab(setupPythonTab(), tr("Python"));
    m_tabWidget->addTab(setupConsoleTab(), tr("Console"));
    m_tabWidget->addTab(setupEditorTab(), tr("Editor"));
    layout->addWidget(m_tabWidget);
    auto* buttons = new QHBoxLayout;
    m_restoreButton = new QPushButton(tr("Restore Defaults"));
    m_exportButton = new QPushButton(tr("Export..."));
    m_importButton = new QPushButton(tr("Import..."));
    m_okButton = new QPushButton(tr("OK"));
    m_cancelButton = new QPushButton(tr("Cancel"));
    m_applyButton = new QPushButton(tr("Apply"));
    // Push buttons in a QDialog are auto-default unless told otherwise, and one with focus would
    // take the default role from OK. Turning this off keeps OK as the default.
    for (QPushButton* b : {m_restoreButton, m_exportButton, m_importButton, m_cancelButton,
                           m_applyButton})
        b->setAutoDefault(false);
    m_okButton->setDefault(true);
    m_applyButton->setEnabled(false);
    buttons->addWidget(m_restoreButton);
    buttons->addWidget(m_exportButton);
    buttons->addWidget(m_importButton);
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_applyButton);
    layout->addLayout(buttons);
}

// Returns a page without a parent, as the other tab builders do; addTab in setupUI takes
// ownership. The closing stretch keeps the group at the top when the dialog is taller than its
// content.
QWidget* NVRSettingsDialog::setupGeneralTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(tr("Auto Save"));
    auto* form = new QFormLayout(group);
    m_autoSaveCheck = new QCheckBox(tr("Enable Auto Save"));
    m_autoSaveIntervalSpin = makeSpin(1, 60, tr(" minutes"));
    form->addRow(m_autoSaveCheck);
    form->addRow(tr("Save Interval:"), spinRow(m_autoSaveIntervalSpin));
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QWidget* NVRSettingsDialog::setupPythonTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* group = new QGroupBox(tr("Python Interpreter"));
    auto* groupLayout = new QVBoxLayout(group);
    m_useBundledCheck = new QCheckBox(tr("Use bundled Python (recommended)"));
    // The box starts ticked before any signal is connected. If loading also yields true, toggled
    // does not fire, so loadSettings has to call updatePythonPathEnabled itself.
    m_useBundledCheck->setChecked(true);
    groupLayout->addWidget(m_useBundledCheck);
    auto* row = new QHBoxLayout;
    m_pythonPathEdit = new QLineEdit;
    m_browsePythonButton = new QPushButton(tr("Browse..."));
    m_testPythonButton = new QPushButton(tr("Test"));
    m_browsePythonButton->setAutoDefault(false);
    m_testPythonButton->setAutoDefault(false);
    row->addWidget(new QLabel(tr("Python Path:")));
    row->addWidget(m_pythonPathEdit);
    row->addWidget(m_browsePythonButton);
    row->addWidget(m_testPythonButton);
    groupLayout->addLayout(row);
    m_pythonTestOutput = new QPlainTextEdit;
    // Filled by testPythonExecutable and absent from the list in setupConnections, so running a
    // test does not count as changing a setting.
    m_pythonTestOutput->setReadOnly(true);
    m_pythonTestOutput->setMaximumHeight(150);
    m_pythonTestOutput->setPlaceholderText(
        tr("Click 'Test' button to view Python environment information..."));
    groupLayout->addWidget(m_pythonTestOutput);
    layout->addWidget(group);
    layout->addStretch();
    return page;
}

QWidget* NVRSettingsDialog::setupConsoleTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* basic = new QGroupBox(tr("Basic Settings"));
    auto* form = new QFormLayout(basic);
    m_promptEdit = new QLineEdit;
    // The default of 1000 lies inside this range; a stored 50 would load as 100.
    m_maxLinesSpin = makeSpin(100, 10000, tr(" lines"));
    m_autoScrollCheck = new QCheckBox(tr("Auto-scroll to bottom"));
    form->addRow(tr("Prompt:"), m_promptEdit);
    form->addRow(tr("Max Lines:"), spinRow(m_maxLinesSpin));
    form->addRow(m_autoScrollCheck);
    layout->addWidget(basic);
    m_consoleFontCombo = makeFixedFontCombo();
    m_consoleFontSizeSpin = makeSpin(8, 24, tr(" pt"));
    layout->addWidget(fontGroup(m_consoleFontCombo, m_consoleFontSizeSpin));
    layout->addStretch();
    return page;
}

QWidget* NVRSettingsDialog::setupEditorTab()
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    auto* basic = new QGroupBox(tr("Basic Settings"));
    auto* basicLayout = new QVBoxLayout(basic);
    m_showLineNumbersCheck = new QCheckBox(tr("Show Line Numbers"));
    m_highlightLineCheck = new QCheckBox(tr("Highlight Current Line"));
    m_wordWrapCheck = new QCheckBox(tr("Word Wrap"));
    basicLayout->addWidget(m_showLineNumbersCheck);
    basicLayout->addWidget(m_highlightLineCheck);
    basicLayout->addWidget(m_wordWrapCheck);
    auto* form = new QFormLayout;
    m_tabWidthSpin = makeSpin(2, 8, tr(" spaces"));
    form->addRow(tr("Tab Width:"), spinRow(m_tabWidthSpin));
    basicLayout->addLayout(form);
    layout->addWidget(basic);
    // A second combo with the same entries as the console's. A widget has one parent, so sharing a
    // single combo would move it from one page to the other.
    m_editorFontCombo = makeFixedFontCombo();
    m_editorFontSizeSpin = makeSpin(8, 24, tr(" pt"));
    layout->addWidget(fontGroup(m_editorFontCombo, m_editorFontSizeSpin));
    layout->addStretch();
    return page;
}

// Must run exactly once, after setupUI. A second call would double the connections, and one click
// on OK would then run onOk twice.
void NVRSettingsDialog::setupConnections()
{
    connect(m_browsePythonButton, &QPushButton::clicked, this,
            &NVRSettingsDialog::onBrowsePythonExecutable);
    // Kept out of the list below because a toggle must also lock or unlock the path controls. It
    // runs during loadSettings too, whenever the loaded value differs from the current state.
    connect(m_useBundledCheck, &QCheckBox::toggled, this, [this] {
        updatePythonPathEnabled();
        setModified(true);
    });
    connect(m_testPythonButton, &QPushButton::clicked, this, &NVRSettingsDialog::testPythonExecutable);
    connect(m_okButton, &QPushButton::clicked, this, &NVRSettingsDialog::onOk);
    connect(m_cancelButton, &QPushButton::clicked, this, &NVRSettingsDialog::onCancel);
    connect(m_applyButton, &QPushButton::clicked, this, &NVRSettingsDialog::onApply);
    connect(m_restoreButton, &QPushButton::clicked, this, &NVRSettingsDialog::restoreDefaults);
    connect(m_exportButton, &QPushButton::clicked, this, &NVRSettingsDialog::onExportSettings);
    connect(m_importButton, &QPushButton::clicked, this, &NVRSettingsDialog::onImportSettings);
    // The element type is spelled out because the widgets have different classes, from which no
    // common type would be deduced. The widget of a new setting belongs here, or editing it would
    // not enable Apply.
    for (QWidget* w : std::initializer_list<QWidget*>{
             m_autoSaveCheck, m_autoSaveIntervalSpin, m_pythonPathEdit, m_promptEdit,
             m_maxLinesSpin, m_autoScrollCheck, m_consoleFontCombo, m_consoleFontSizeSpin,
             m_tabWidthSpin, m_showLineNumbersCheck, m_highlightLineCheck, m_wordWrapCheck,
             m_editorFontCombo, m_editorFontSizeSpin})
        connectChangeSignal(w);
}

// Picks the signal by the widget's real type; a type with no branch here is skipped silently. The
// signals' arguments are dropped, since onSettingsChanged takes none. Naming a signal this plainly
// compiles only where it has a single overload.
void NVRSettingsDialog::connectChangeSignal(QWidget* widget)
{
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        connect(edit, &QLineEdit::textChanged, this, &NVRSettingsDialog::onSettingsChanged);
    else if (auto* check = qobject_cast<QCheckBox*>(widget))
        connect(check, &QCheckBox::toggled, this, &NVRSettingsDialog::onSettingsChanged);
    else if (auto* spin = qobject_cast<QSpinBox*>(widget))
        connect(spin, &QSpinBox::valueChanged, this, &NVRSettingsDialog::onSettingsChanged);
    else if (auto* combo = qobject_cast<QComboBox*>(widget))
        connect(combo, &QComboBox::currentIndexChanged, this, &NVRSettingsDialog::onSettingsChanged);
}

// Later changes of m_modified all go through here, so the flag and the Apply button change
// together.
void NVRSettingsDialog::setModified(bool modified)
{
    m_modified = modified;
    m_applyButton->setEnabled(modified);
}

// Also runs when code sets a widget to a new value, not just when the user does. That is why
// loadSettings must clear the flag after filling the widgets.
void NVRSettingsDialog::onSettingsChanged()
{
    setModified(true);
}

// Without a bundled interpreter its box is neither ticked nor offered; the
// path box shows the interpreter in use.
bool NVRSettingsDialog::hasBundled()
{
    // Asked of the resolver at each call rather than remembered, so loading, restoring and
    // validating work with its current answer.
    return !PythonResolver::bundled().isEmpty();
}

void NVRSettingsDialog::updatePythonPathEnabled()
{
    // The second condition matters when nothing is bundled but the box is ticked. It stays enabled
    // so the user can untick it, and that toggle leads back here and disables it.
    m_useBundledCheck->setEnabled(hasBundled() || m_useBundledCheck->isChecked());
    m_pythonPathEdit->setPlaceholderText(PythonResolver::interpreter());
    // While the bundled interpreter is chosen the path is locked, not cleared, so its text is
    // still there when the box is unticked.
    const bool ownChoice = !m_useBundledCheck->isChecked();
    m_pythonPathEdit->setEnabled(ownChoice);
    m_browsePythonButton->setEnabled(ownChoice);
}

// Fills the widgets from the store, overwriting unsaved edits. Most fallbacks for missing keys
// repeat the values in restoreDefaults and must change with them. Numbers out of range are clamped
// by the spin boxes: Console/MaxLines=50000 shows as 10000, while the store keeps 50000 until the
// next save.
void NVRSettingsDialog::loadSettings()
{
    QSettings& s = *m_settings;
    m_autoSaveCheck->setChecked(s.value(QStringLiteral("General/AutoSave"), false).toBool());
    m_autoSaveIntervalSpin->setValue(s.value(QStringLiteral("General/AutoSaveInterval"), 5).toInt());
    // A stored true counts only while an interpreter is bundled. Otherwise the box loads unticked
    // and the path box decides.
    m_useBundledCheck->setChecked(hasBundled() && s.value(QStringLiteral("Python/UseBundled"), true).toBool());
    // With no stored path the resolver's configured one is shown, so saving with the box unticked
    // hands it back instead of an empty path.
    m_pythonPathEdit->setText(s.value(QStringLiteral("Python/Executable"), PythonResolver::configured()).toString());
    m_promptEdit->setText(s.value(QStringLiteral("Console/Prompt"), defaultPrompt()).toString());
    m_maxLinesSpin->setValue(s.value(QStringLiteral("Console/MaxLines"), 1000).toInt());
    m_autoScrollCheck->setChecked(s.value(QStringLiteral("Console/AutoScroll"), true).toBool());
    m_consoleFontCombo->setCurrentText(
        s.value(QStringLiteral("Console/Font"), applicationFontFamily()).toString());
    m_consoleFontSizeSpin->setValue(s.value(QStringLiteral("Console/FontSize"), 10).toInt());
    m_tabWidthSpin->setValue(s.value(QStringLiteral("Editor/TabWidth"), 4).toInt());
    m_showLineNumbersCheck->setChecked(s.value(QStringLiteral("Editor/ShowLineNumbers"), true).toBool());
    m_highlightLineCheck->setChecked(
        s.value(QStringLiteral("Editor/HighlightCurrentLine"), true).toBool());
    m_wordWrapCheck->setChecked(s.value(QStringLiteral("Editor/WordWrap"), false).toBool());
    m_editorFontCombo->setCurrentText(
        s.value(QStringLiteral("Editor/Font"), applicationFontFamily()).toString());
    m_editorFontSizeSpin->setValue(s.value(QStringLiteral("Editor/FontSize"), 10).toInt());
    // The setters above emit change signals that turn the flag on, so it is cleared only after the
    // last of them. The call that follows changes no setting, so it cannot turn the flag on again.
    setModified(false);
    updatePythonPathEnabled();
}

// Does no checking of its own. onOk and onApply call validateSettings first, and any other caller
// of this public slot has to do the same if the path may be wrong.
void NVRSettingsDialog::saveSettings()
{
    QSettings& s = *m_settings;
    s.setValue(QStringLiteral("General/AutoSave"), m_autoSaveCheck->isChecked());
    s.setValue(QStringLiteral("General/AutoSaveInterval"), m_autoSaveIntervalSpin->value());
    s.setValue(QStringLiteral("Python/UseBundled"), m_useBundledCheck->isChecked());
    // Stored even while the bundled box is ticked, so the path returns when the user unticks it in
    // a later session. The resolver gets an empty string in that case.
    s.setValue(QStringLiteral("Python/Executable"), m_pythonPathEdit->text());
    // The interpreter every executor and the debugger run is the resolver's.
    PythonResolver::setConfigured(m_useBundledCheck->isChecked() ? QString() : m_pythonPathEdit->text());
    s.setValue(QStringLiteral("Console/Prompt"), m_promptEdit->text());
    s.setValue(QStringLiteral("Console/MaxLines"), m_maxLinesSpin->value());
    s.setValue(QStringLiteral("Console/AutoScroll"), m_autoScrollCheck->isChecked());
    s.setValue(QStringLiteral("Console/Font"), m_consoleFontCombo->currentText());
    s.setValue(QStringLiteral("Console/FontSize"), m_consoleFontSizeSpin->value());
    s.setValue(QStringLiteral("Editor/TabWidth"), m_tabWidthSpin->value());
    s.setValue(QStringLiteral("Editor/ShowLineNumbers"), m_showLineNumbersCheck->isChecked());
    s.setValue(QStringLiteral("Editor/HighlightCurrentLine"), m_highlightLineCheck->isChecked());
    s.setValue(QStringLiteral("Editor/WordWrap"), m_wordWrapCheck->isChecked());
    s.setValue(QStringLiteral("Editor/Font"), m_editorFontCombo->currentText());
    s.setValue(QStringLiteral("Editor/FontSize"), m_editorFontSizeSpin->value());
    // Writes the ini file now instead of whenever QSettings next does so by itself.
    s.sync();
    setModified(false);
}

// Changes the widgets only. The store and the resolver keep their old values until OK or Apply, so
// a restore can still be discarded through Cancel.
void NVRSettingsDialog::restoreDefaults()
{
    m_autoSaveCheck->setChecked(false);
    m_autoSaveIntervalSpin->setValue(5);
    // With nothing bundled this unticks the box, and the path cleared next still passes
    // validateSettings.
    m_useBundledCheck->setChecked(hasBundled());
    m_pythonPathEdit->clear();
    m_promptEdit->setText(defaultPrompt());
    m_maxLinesSpin->setValue(1000);
    m_autoScrollCheck->setChecked(true);
    m_consoleFontCombo->setCurrentText(applicationFontFamily());
    m_consoleFontSizeSpin->setValue(10);
    m_tabWidthSpin->setValue(4);
    m_showLineNumbersCheck->setChecked(true);
    m_highlightLineCheck->setChecked(true);
    m_wordWrapCheck->setChecked(false);
    m_editorFontCombo->setCurrentText(applicationFontFamily());
    m_editorFontSizeSpin->setValue(10);
    // Set outright because the setters emit nothing when the widgets already hold these values.
    setModified(true);
}

// Checks the interpreter choice alone, since the spin boxes keep their numbers in range. With the
// box unticked, a folder fails, and an empty path fails if an interpreter is bundled but passes if
// none is.
bool NVRSettingsDialog::validateSettings()
{
    if (m_useBundledCheck->isChecked())
        return true;
    // An interpreter is a program: a folder or a data file cannot run. With
    // none bundled, an empty path means the one found on the system.
    const QString path = m_pythonPathEdit->text().trimmed();
    if (isExecutableFile(path) || (path.isEmpty() && !hasBundled()))
        return true;
    QMessageBox::warning(this, tr("Settings Error"), tr("Invalid Python executable path"));
    // Index 1 is the Python page added in setupUI. It is brought forward first so that the box
    // receiving focus is in view.
    m_tabWidget->setCurrentIndex(1);
    m_pythonPathEdit->setFocus();
    return false;
}

// When validation fails the dialog stays open with the edits intact. Saving comes before accept,
// so code that reacts to acceptance finds the new values in the store.
void NVRSettingsDialog::onOk()
{
    if (!validateSettings())
        return;
    saveSettings();
    accept();
}

// Takes the same path as onOk but does not close. saveSettings clears the flag, so Apply is
// disabled again and Cancel then closes without asking.
void NVRSettingsDialog::onApply()
{
    if (!validateSettings())
        return;
    saveSettings();
    QMessageBox::information(this, tr("Settings"), tr("Settings have been saved"));
}

void NVRSettingsDialog::onCancel()
{
    if (!m_modified) {
        reject();
        return;
    }
    const auto answer = QMessageBox::question(
        this, tr("Settings Changed"),
        tr("Settings have been changed but not saved. Do you want to save them?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    if (answer == QMessageBox::Save) {
        // Going through onOk keeps the validation: with a bad path the dialog stays open instead
        // of closing. The third answer, Cancel, matches neither branch and also returns to the
        // dialog.
        onOk();
    } else if (answer == QMessageBox::Discard) {
        reject();
    }
}

QString NVRSettingsDialog::interpreterToTest() const
{
    const QString path = m_pythonPathEdit->text().trimmed();
    // The conditional binds more loosely than ||, so this reads as (ticked or empty) ? resolver :
    // path. With the box unticked and /opt/python3 typed, that path is tested even if it was never
    // saved.
    return m_useBundledCheck->isChecked() || path.isEmpty() ? PythonResolver::interpreter() : path;
}

void NVRSettingsDialog::testPythonExecutable()
{
    const QString python = interpreterToTest();
    // Stops an empty or missing path before any process is started. An existing file that is not a
    // program gets past this check and is left to the run below.
    if (python.isEmpty() || !QFileInfo::exists(python)) {
        m_pythonTestOutput->setPlainText(tr("Error: Invalid Python path or file does not exist"));
        return;
    }
    const PythonRunResult run =
        PythonProcessRunner::run(python, {QStringLiteral("--version")}, 3000, 3000);
    if (!run.started || !run.finished) {
        m_pythonTestOutput->setPlainText(tr("Error: Unable to run Python"));
        return;
    }
    // Both texts are joined because older Python releases print the answer to --version on
    // standard error.
    m_pythonTestOutput->setPlainText(tr("Python Version: ") + run.output + run.error);
}

void NVRSettingsDialog::onBrowsePythonExecutable()
{
    // Starts from the path already entered. Cancelling returns an empty string, which must not
    // wipe that path. Setting a different file emits textChanged and so enables Apply.
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Select Python Executable"), m_pythonPathEdit->text(),
        tr("Python (python.exe python python3);;All Files (*)"));
    if (!file.isEmpty())
        m_pythonPathEdit->setText(file);
}

// Copies what is stored, so edits not yet saved are left out of the file.
bool NVRSettingsDialog::exportTo(const QString& path)
{
    QSettings out(path, QSettings::IniFormat);
    // An existing file may hold other keys. Clearing it first makes the export a copy of the store
    // and not a merge with old content.
    out.clear();
    const QStringList keys = m_settings->allKeys();
    for (const QString& key : keys)
        out.setValue(key, m_settings->value(key));
    // QSettings delays its writes, so status can report a failed write only after sync.
    out.sync();
    return out.status() == QSettings::NoError;
}

// Merges the file into the store: a file holding only Editor/TabWidth=2 changes that key and
// leaves the others alone. The store is written at once, so a later Cancel does not undo an
// import, and the reload drops unsaved edits.
bool NVRSettingsDialog::importFrom(const QString& path)
{
    // QSettings treats a missing file as an empty one without an error, so without this test such
    // an import would count as a success.
    if (!QFileInfo(path).isFile())
        return false;
    QSettings in(path, QSettings::IniFormat);
    if (in.status() != QSettings::NoError)
        return false;
    const QStringList keys = in.allKeys();
    for (const QString& key : keys)
        m_settings->setValue(key, in.value(key));
    m_settings->sync();
    loadSettings();
    return m_settings->status() == QSettings::NoError;
}

// An empty path means the user cancelled, which ends without a message.
void NVRSettingsDialog::onExportSettings()
{
    const QString path = QFileDialog::getSaveFileName(this, tr("Export Settings"),
                                                      QStringLiteral("nuvrel_settings.ini"),
                                                      tr("Config Files (*.ini);;All Files (*)"));
    if (path.isEmpty())
        return;
    if (exportTo(path))
        QMessageBox::information(this, tr("Export Successful"),
                                 tr("Settings have been exported to: ") + path);
    else
        QMessageBox::warning(this, tr("Export Failed"),
                             tr("Settings could not be written to: ") + path);
}

// By the time the success message appears, importFrom has already reloaded the widgets from the
// store.
void NVRSettingsDialog::onImportSettings()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Import Settings"), QString(),
                                                      tr("Config Files (*.ini);;All Files (*)"));
    if (path.isEmpty())
        return;
    if (importFrom(path))
        QMessageBox::information(this, tr("Import Successful"),
                                 tr("Settings have been imported from file: ") + path);
    else
        QMessageBox::warning(this, tr("Import Failed"),
                             tr("Settings could not be read from: ") + path);
}
