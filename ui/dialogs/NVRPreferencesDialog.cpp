/*
 * Builds a tabbed preferences dialog and moves its values between three places: the page widgets,
 * the colour and font members, and a QSettings store. The constructor creates the pages, connects
 * the signals and then loads the store, so the change handlers already run during loading. Apply
 * and OK share one path: validate, save, apply, emit settingsChanged(). Colours and fonts live in
 * members because their buttons only display them, so a change to a member has to be followed by
 * the matching refresh call. Reset fills widgets and members and leaves the store alone until
 * Apply or OK.
 */
#include "ui/dialogs/NVRPreferencesDialog.h"

#include "base/DebugLog.h"
#include "base/NVRDefaultFonts.h"
#include "python/PythonResolver.h"
#include "ui/dialogs/PreferencesPages.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QSlider>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QCoreApplication>

namespace {

// Fallback folders for the Paths tab, used when a key is missing from the store and when the user
// resets.
struct PathDefaults {
    QString project;
    QString open;
    QString temp;
};

// Hands out a reference to one object that lives until the program ends. With documents at
// /home/user/Documents, project becomes /home/user/Documents/Nuvrel Projects and open is the
// documents folder itself. No folder is created here; validateSettings() offers that for the
// project path.
const PathDefaults& pathDefaults()
{
    // The lambda runs on the first call only, and lets two members share one lookup of the
    // documents folder.
    static const PathDefaults defaults = [] {
        const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        return PathDefaults{documents + QStringLiteral("/Nuvrel Projects"), documents,
                            QStandardPaths::writableLocation(QStandardPaths::TempLocation)};
    }();
    return defaults;
}

// The interpreter every Python run uses unless the user names another.
QString defaultPythonPath()
{
    // Not cached here, so each load or reset asks the resolver again.
    return PythonResolver::interpreter();
}

// Fallback for font keys missing from the store. loadSettings() uses it for all three fonts, while
// resetToDefaults() takes its fonts from defaultFonts().
QFont storedFontDefault()
{
    return QFont(QStringLiteral("Consolas"), 12);
}

// A bare name is looked up on the search path; anything else must name an
// executable file.
bool isPythonExecutable(const QString& path)
{
    // "python3" holds no slash and is searched for, while "/usr/bin/python3" or "./python3" goes
    // on to the file check.
    if (!path.contains(QLatin1Char('/')))
        return !QStandardPaths::findExecutable(path).isEmpty();
    const QFileInfo info(path);
    // Directories often carry the execute permission too, so isFile() is the test that rejects a
    // folder.
    return info.isFile() && info.isExecutable();
}

// Indexed by slider level minus 1, so order and count must match the range 1 to 5 that
// onPerformanceChanged() accepts. QT_TRANSLATE_NOOP only marks the texts for extraction; they are
// translated when shown, under the same context.
const char* const kPerformanceNames[] = {QT_TRANSLATE_NOOP("NVRPreferencesDialog", "最低"), QT_TRANSLATE_NOOP("NVRPreferencesDialog", "低"), QT_TRANSLATE_NOOP("NVRPreferencesDialog", "平衡"), QT_TRANSLATE_NOOP("NVRPreferencesDialog", "高"), QT_TRANSLATE_NOOP("NVRPreferencesDialog", "最高")};

} // namespace

// The order of steps matters: the pages must exist before the refresh calls and setupConnections()
// reach into them, and loadSettings() comes last so that the handlers follow the loaded values.
// The console colours and the fonts set up here are starting values, which loadSettings() replaces
// with the stored ones or its own fallbacks.
NVRPreferencesDialog::NVRPreferencesDialog(QWidget* parent)
    : QDialog(parent),
      m_consoleBackgroundColor(QStringLiteral("#ffffff")),
      m_consoleTextColor(QStringLiteral("#000000")),
      m_consoleErrorColor(QStringLiteral("#cc0000")),
      m_consoleFont(defaultFonts().font0()),
      m_editorFont(defaultFonts().font1()),
      m_editorBackgroundColor(Qt::white)
{
    // Both names are given explicitly, so the store does not depend on the names set on the
    // application object.
    m_settings = new QSettings(QStringLiteral("Nuvrel"), QStringLiteral("Preferences"), this);
    setWindowTitle(tr("Preferences"));
    setMinimumSize(700, 500);
    resize(800, 600);
    m_mainLayout = new QVBoxLayout(this);
    // Created without a parent; adding it to m_mainLayout below hands it to the dialog.
    m_tabWidget = new QTabWidget;
    m_pages = new PreferencesPages(this);
    m_pages->setupGeneralTab(m_tabWidget);
    m_pages->setupPathsTab(m_tabWidget);
    m_consoleInputFont = defaultFonts().font0();
    m_pages->setupConsoleTab(m_tabWidget);
    m_pages->setupEditorTab(m_tabWidget);
    m_pages->setupPythonTab(m_tabWidget);
    m_pages->setupAdvancedTab(m_tabWidget);
    refreshColorButtons();
    refreshFontButtons();
    m_mainLayout->addWidget(m_tabWidget);
    setupButtons();
    setupConnections();
    loadSettings();
}

// Qt deletes the child objects, among them m_settings, which was created with the dialog as its
// parent.
NVRPreferencesDialog::~NVRPreferencesDialog() = default;

// Gives the caption of a font button, for example "字体: Consolas, 12pt". QFont::pointSize() is -1
// for a font sized in pixels, and the caption then shows that number.
QString NVRPreferencesDialog::fontLabel(const QFont& font)
{
    return QCoreApplication::translate("NVRPreferencesDialog", "字体: %1, %2pt").arg(font.family()).arg(font.pointSize());
}

void NVRPreferencesDialog::setupButtons()
{
    m_buttonLayout = new QHBoxLayout;
    m_resetButton = new QPushButton(QCoreApplication::translate("NVRPreferencesDialog", "恢复默认"));
    m_cancelButton = new QPushButton(QCoreApplication::translate("NVRPreferencesDialog", "取消"));
    m_applyButton = new QPushButton(QCoreApplication::translate("NVRPreferencesDialog", "应用"));
    m_okButton = new QPushButton(QCoreApplication::translate("NVRPreferencesDialog", "确定"));
    // Push buttons in a dialog are auto-default, so Enter would press whichever of these has the
    // focus. Turning that off leaves Enter to the OK button.
    for (QPushButton* b : {m_resetButton, m_cancelButton, m_applyButton})
        b->setAutoDefault(false);
    m_okButton->setDefault(true);
    m_buttonLayout->addWidget(m_resetButton);
    // The stretch keeps Reset at one end of the row, away from the three buttons that finish or
    // apply the edit.
    m_buttonLayout->addStretch();
    m_buttonLayout->addWidget(m_cancelButton);
    m_buttonLayout->addWidget(m_applyButton);
    m_buttonLayout->addWidget(m_okButton);
    // m_mainLayout is installed on the dialog, so adding the row gives the parentless buttons
    // their owner.
    m_mainLayout->addLayout(m_buttonLayout);
}

// Runs after the tabs are built, since many senders are page widgets, and before loadSettings(),
// so that values changed by loading reach the theme, font size and performance handlers.
void NVRPreferencesDialog::setupConnections()
{
    PreferencesPages* p = m_pages;
    connect(m_okButton, &QPushButton::clicked, this, &NVRPreferencesDialog::onOkClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &NVRPreferencesDialog::onCancelClicked);
    connect(m_applyButton, &QPushButton::clicked, this, &NVRPreferencesDialog::onApplyClicked);
    connect(m_resetButton, &QPushButton::clicked, this, &NVRPreferencesDialog::onResetClicked);
    connect(p->pythonPathBrowse, &QPushButton::clicked, this, &NVRPreferencesDialog::onBrowsePythonPath);
    connect(p->projectPathBrowse, &QPushButton::clicked, this,
            &NVRPreferencesDialog::onBrowseDefaultProjectPath);
    connect(p->openPathBrowse, &QPushButton::clicked, this,
            &NVRPreferencesDialog::onBrowseDefaultOpenPath);
    connect(p->tempPathBrowse, &QPushButton::clicked, this, &NVRPreferencesDialog::onBrowseTempPath);
    connect(p->backgroundColorButton, &QPushButton::clicked, this,
            &NVRPreferencesDialog::onConsoleBackgroundColorClicked);
    connect(p->textColorButton, &QPushButton::clicked, this,
            &NVRPreferencesDialog::onConsoleTextColorClicked);
    connect(p->errorColorButton, &QPushButton::clicked, this,
            &NVRPreferencesDialog::onConsoleErrorColorClicked);
    connect(p->outputFontButton, &QPushButton::clicked, this, &NVRPreferencesDialog::onConsoleFontClicked);
    connect(p->inputFontButton, &QPushButton::clicked, this,
            &NVRPreferencesDialog::onConsoleInputFontClicked);
    connect(p->editorFontButton, &QPushButton::clicked, this, &NVRPreferencesDialog::onEditorFontClicked);
    // QOverload picks the int form, because some Qt versions give this signal and the spin box one
    // below a QString overload as well.
    connect(p->themeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &NVRPreferencesDialog::onUIThemeChanged);
    connect(p->globalFontSizeSpin, QOverload<int>::of(&QSpinBox::valueChanged), this,
            &NVRPreferencesDialog::onGlobalFontSizeChanged);
    connect(p->performanceSlider, &QSlider::valueChanged, this,
            &NVRPreferencesDialog::onPerformanceChanged);
}

// Copies the store into widgets and members, with a fallback for each missing key. The group
// prefixes the key, which keeps Console/font and Editor/font apart. Each beginGroup() needs its
// endGroup(), or the next group would nest, as in General/Paths. Groups and key names must match
// saveSettings().
void NVRPreferencesDialog::loadSettings()
{
    QSettings& s = *m_settings;
    PreferencesPages* p = m_pages;
    s.beginGroup(QStringLiteral("General"));
    p->languageCombo->setCurrentIndex(s.value(QStringLiteral("language"), 0).toInt());
    p->themeCombo->setCurrentIndex(s.value(QStringLiteral("theme"), 0).toInt());
    // If this changes the spin box, onGlobalFontSizeChanged() runs at once and resizes the three
    // font members. The fonts read further down then replace them, so a console font stored at
    // 10pt stays at 10pt under a global size of 12. Moving this group below the fonts would lose
    // their stored sizes.
    p->globalFontSizeSpin->setValue(s.value(QStringLiteral("globalFontSize"), 12).toInt());
    p->autoSaveCheck->setChecked(s.value(QStringLiteral("autoSave"), true).toBool());
    p->autoSaveIntervalSpin->setValue(s.value(QStringLiteral("autoSaveInterval"), 5).toInt());
    p->showSplashCheck->setChecked(s.value(QStringLiteral("showSplash"), true).toBool());
    p->rememberWindowCheck->setChecked(s.value(QStringLiteral("rememberWindowState"), true).toBool());
    s.endGroup();
    s.beginGroup(QStringLiteral("Paths"));
    // The fallback applies only when the key is absent. An empty path that was saved comes back
    // empty, and validateSettings() accepts it.
    p->pythonPathEdit->setText(s.value(QStringLiteral("pythonPath"), defaultPythonPath()).toString());
    p->projectPathEdit->setText(
        s.value(QStringLiteral("defaultProjectPath"), pathDefaults().project).toString());
    p->openPathEdit->setText(s.value(QStringLiteral("defaultOpenPath"), pathDefaults().open).toString());
    p->tempPathEdit->setText(s.value(QStringLiteral("tempPath"), pathDefaults().temp).toString());
    s.endGroup();
    s.beginGroup(QStringLiteral("Console"));
    // QVariant has no toColor() or toFont(), because those types belong to Qt GUI, so value<T>()
    // does the conversion.
    m_consoleBackgroundColor =
        s.value(QStringLiteral("backgroundColor"), QColor(QStringLiteral("#ffffff"))).value<QColor>();
    m_consoleTextColor = s.value(QStringLiteral("textColor"), QColor(QStringLiteral("#000000"))).value<QColor>();
    m_consoleErrorColor = s.value(QStringLiteral("errorColor"), QColor(QStringLiteral("#cc0000"))).value<QColor>();
    m_consoleFont = s.value(QStringLiteral("font"), storedFontDefault()).value<QFont>();
    m_consoleInputFont = s.value(QStringLiteral("inputFont"), storedFontDefault()).value<QFont>();
    p->inputHeightSpin->setValue(s.value(QStringLiteral("inputHeight"), 30).toInt());
    p->historySizeSpin->setValue(s.value(QStringLiteral("historySize"), 100).toInt());
    p->maxLinesSpin->setValue(s.value(QStringLiteral("maxLines"), 1000).toInt());
    p->autoCompleteCheck->setChecked(s.value(QStringLiteral("autoComplete"), true).toBool());
    p->consoleLineNumbersCheck->setChecked(s.value(QStringLiteral("showLineNumbers"), false).toBool());
    s.endGroup();
    s.beginGroup(QStringLiteral("Editor"));
    m_editorFont = s.value(QStringLiteral("font"), storedFontDefault()).value<QFont>();
    s.endGroup();
    s.beginGroup(QStringLiteral("Advanced"));
    p->maxUndoSpin->setValue(s.value(QStringLiteral("maxUndoSteps"), 100).toInt());
    p->recentFilesSpin->setValue(s.value(QStringLiteral("maxRecentFiles"), 10).toInt());
    p->uiScaleSpin->setValue(s.value(QStringLiteral("uiScale"), 1.0).toDouble());
    p->debugModeCheck->setChecked(s.value(QStringLiteral("debugMode"), false).toBool());
    p->loggingCheck->setChecked(s.value(QStringLiteral("enableLogging"), true).toBool());
    p->logLevelCombo->setCurrentIndex(s.value(QStringLiteral("logLevel"), 1).toInt());
    p->logFileEdit->setText(s.value(QStringLiteral("logFilePath"), QString()).toString());
    // When the level differs from the slider's current one, this fires onPerformanceChanged(),
    // which updates the label.
    p->performanceSlider->setValue(s.value(QStringLiteral("performanceLevel"), 3).toInt());
    s.endGroup();
    // The colour and font members were assigned without any signal, so their buttons have to be
    // brought up to date by hand.
    refreshColorButtons();
    refreshFontButtons();
}

// Writes what loadSettings() reads, under the same groups and keys. Combo boxes are stored by
// index, so reordering their entries changes the meaning of preferences already saved. Nothing is
// checked here; the callers run validateSettings() first.
void NVRPreferencesDialog::saveSettings()
{
    QSettings& s = *m_settings;
    PreferencesPages* p = m_pages;
    s.beginGroup(QStringLiteral("General"));
    s.setValue(QStringLiteral("language"), p->languageCombo->currentIndex());
    s.setValue(QStringLiteral("theme"), p->themeCombo->currentIndex());
    s.setValue(QStringLiteral("globalFontSize"), p->globalFontSizeSpin->value());
    s.setValue(QStringLiteral("autoSave"), p->autoSaveCheck->isChecked());
    s.setValue(QStringLiteral("autoSaveInterval"), p->autoSaveIntervalSpin->value());
    s.setValue(QStringLiteral("showSplash"), p->showSplashCheck->isChecked());
    s.setValue(QStringLiteral("rememberWindowState"), p->rememberWindowCheck->isChecked());
    s.endGroup();
    s.beginGroup(QStringLiteral("Paths"));
    s.setValue(QStringLiteral("pythonPath"), p->pythonPathEdit->text());
    s.setValue(QStringLiteral("defaultProjectPath"), p->projectPathEdit->text());
    s.setValue(QStringLiteral("defaultOpenPath"), p->openPathEdit->text());
    s.setValue(QStringLiteral("tempPath"), p->tempPathEdit->text());
    s.endGroup();
    s.beginGroup(QStringLiteral("Console"));
    // The buttons carry only a swatch or a caption, so colours and fonts are taken from the
    // members.
    s.setValue(QStringLiteral("backgroundColor"), m_consoleBackgroundColor);
    s.setValue(QStringLiteral("textColor"), m_consoleTextColor);
    s.setValue(QStringLiteral("errorColor"), m_consoleErrorColor);
    s.setValue(QStringLiteral("font"), m_consoleFont);
    s.setValue(QStringLiteral("inputFont"), m_consoleInputFont);
    s.setValue(QStringLiteral("inputHeight"), p->inputHeightSpin->value());
    s.setValue(QStringLiteral("historySize"), p->historySizeSpin->value());
    s.setValue(QStringLiteral("maxLines"), p->maxLinesSpin->value());
    s.setValue(QStringLiteral("autoComplete"), p->autoCompleteCheck->isChecked());
    s.setValue(QStringLiteral("showLineNumbers"), p->consoleLineNumbersCheck->isChecked());
    s.endGroup();
    s.beginGroup(QStringLiteral("Editor"));
    s.setValue(QStringLiteral("font"), m_editorFont);
    s.endGroup();
    s.beginGroup(QStringLiteral("Advanced"));
    s.setValue(QStringLiteral("maxUndoSteps"), p->maxUndoSpin->value());
    s.setValue(QStringLiteral("maxRecentFiles"), p->recentFilesSpin->value());
    s.setValue(QStringLiteral("uiScale"), p->uiScaleSpin->value());
    s.setValue(QStringLiteral("debugMode"), p->debugModeCheck->isChecked());
    s.setValue(QStringLiteral("enableLogging"), p->loggingCheck->isChecked());
    s.setValue(QStringLiteral("logLevel"), p->logLevelCombo->currentIndex());
    s.setValue(QStringLiteral("logFilePath"), p->logFileEdit->text());
    s.setValue(QStringLiteral("performanceLevel"), p->performanceSlider->value());
    s.endGroup();
    // Flushes the changes to permanent storage now instead of at a later pass of the event loop,
    // and so ahead of the settingsChanged() signal.
    s.sync();
}

// Returns false to stop the callers from saving. A missing project folder does so only if the user
// agrees to create it and the creation fails; declining keeps the path as typed and lets the save
// go on.
bool NVRPreferencesDialog::validateSettings()
{
    const QString python = m_pages->pythonPathEdit->text().trimmed();
    // An empty field skips the check, so the interpreter may be left unnamed.
    if (!python.isEmpty() && !isPythonExecutable(python)) {
        QMessageBox::warning(this, tr("Settings Error"),
                             tr("The specified Python interpreter is not an executable file!"));
        // Tabs count from 0, so 1 is the Paths tab, the second one set up in the constructor.
        // Reordering the tabs there means changing this number.
        m_tabWidget->setCurrentIndex(1);
        return false;
    }
    const QString project = m_pages->projectPathEdit->text();
    if (QDir(project).exists())
        return true;
    const auto answer = QMessageBox::question(
        this, QCoreApplication::translate("NVRPreferencesDialog", "路径不存在"),
        QCoreApplication::translate("NVRPreferencesDialog", "项目路径 '%1' 不存在，是否创建？").arg(project),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton);
    // Answering No, or dismissing the question, counts as consent to save without the folder.
    if (answer != QMessageBox::Yes)
        return true;
    // mkpath() creates missing parent folders too. On failure the dialog stays open and nothing
    // has been saved.
    if (!QDir().mkpath(project)) {
        QMessageBox::warning(this, tr("Creation Failed"), tr("Failed to create project directory!"));
        return false;
    }
    return true;
}

// Brings the running program in line with the dialog. The signal goes last, when the callers have
// written the store and the shared fonts and the debug switch are set, so a listener can read the
// new state from any of them.
void NVRPreferencesDialog::applySettings()
{
    defaultFonts().applyFontSize(m_pages->globalFontSizeSpin->value());
    DebugLog::setEnabled(m_pages->debugModeCheck->isChecked());
    Q_EMIT settingsChanged();
}

void NVRPreferencesDialog::onApplyClicked()
{
    // A failed check returns before the store is touched. Saving precedes applying because
    // applySettings() announces the change to listeners.
    if (!validateSettings())
        return;
    saveSettings();
    applySettings();
}

void NVRPreferencesDialog::onOkClicked()
{
    if (!validateSettings())
        return;
    saveSettings();
    applySettings();
    // Closing comes after settingsChanged(), so directly connected slots run before the dialog is
    // accepted. A failed check above leaves it open for correction.
    accept();
}

void NVRPreferencesDialog::onCancelClicked()
{
    // Closes without calling saveSettings(), so the store keeps the values saved last.
    reject();
}

void NVRPreferencesDialog::onResetClicked()
{
    // No is the default button, so a stray Enter does not replace the user's settings.
    const auto answer = QMessageBox::question(
        this, QCoreApplication::translate("NVRPreferencesDialog", "恢复默认设置"),
        QCoreApplication::translate("NVRPreferencesDialog", "确定要恢复所有设置到默认值吗？这将覆盖当前的自定义设置。"),
        QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    if (answer == QMessageBox::Yes)
        resetToDefaults();
}

// Nothing reaches the store until Apply or OK calls saveSettings(). Many of these values appear
// again as fallbacks in loadSettings(), such as 100 undo steps and 10 recent files, so a changed
// default has to be changed in both methods.
void NVRPreferencesDialog::resetToDefaults()
{
    PreferencesPages* p = m_pages;
    p->languageCombo->setCurrentIndex(0);
    p->themeCombo->setCurrentIndex(0);
    // Has to precede the font assignments below: a change here resizes the font members through
    // onGlobalFontSizeChanged(), which would otherwise alter the defaults just assigned.
    p->globalFontSizeSpin->setValue(12);
    p->showSplashCheck->setChecked(true);
    p->rememberWindowCheck->setChecked(true);
    p->autoSaveCheck->setChecked(true);
    p->autoSaveIntervalSpin->setValue(5);
    p->pythonPathEdit->setText(defaultPythonPath());
    p->projectPathEdit->setText(pathDefaults().project);
    p->openPathEdit->setText(pathDefaults().open);
    p->tempPathEdit->setText(pathDefaults().temp);
    m_consoleBackgroundColor = QColor(QStringLiteral("#ffffff"));
    m_consoleTextColor = QColor(QStringLiteral("#000000"));
    m_consoleErrorColor = QColor(QStringLiteral("#cc0000"));
    m_consoleFont = defaultFonts().font0();
    m_consoleInputFont = defaultFonts().font0();
    p->historySizeSpin->setValue(100);
    p->maxLinesSpin->setValue(1000);
    p->autoCompleteCheck->setChecked(true);
    p->consoleLineNumbersCheck->setChecked(false);
    m_editorFont = defaultFonts().font1();
    p->tabSizeSpin->setValue(4);
    for (QCheckBox* box : {p->useSpacesCheck, p->autoIndentCheck, p->editorLineNumbersCheck,
                           p->highlightLineCheck})
        box->setChecked(true);
    p->wordWrapCheck->setChecked(false);
    p->executableEdit->setText(QStringLiteral("python"));
    p->timeoutSpin->setValue(30);
    p->pipCommandEdit->setText(QStringLiteral("pip"));
    p->autoInstallCheck->setChecked(false);
    p->maxUndoSpin->setValue(100);
    p->recentFilesSpin->setValue(10);
    p->performanceSlider->setValue(3);
    p->uiScaleSpin->setValue(1.0);
    p->debugModeCheck->setChecked(false);
    p->loggingCheck->setChecked(true);
    p->logLevelCombo->setCurrentIndex(1);
    refreshColorButtons();
    refreshFontButtons();
}

// Runs on each change of the spin box, so the shared fonts take the new size before Apply is
// pressed. The members keep their family and style: Consolas at 12 with size 14 becomes Consolas
// at 14. Sizes picked separately for one font are overwritten.
void NVRPreferencesDialog::onGlobalFontSizeChanged(int size)
{
    defaultFonts().applyFontSize(size);
    m_consoleFont.setPointSize(size);
    m_consoleInputFont.setPointSize(size);
    m_editorFont.setPointSize(size);
    refreshFontButtons();
}

void NVRPreferencesDialog::onPerformanceChanged(int level)
{
    // Level 3 reads entry 2, "平衡". The range check protects the array access; a level outside 1 to
    // 5 leaves the label as it was.
    if (level >= 1 && level <= 5)
        m_pages->performanceLabel->setText(QCoreApplication::translate("NVRPreferencesDialog", kPerformanceNames[level - 1]));
}

void NVRPreferencesDialog::onUIThemeChanged(int index)
{
    // An empty sheet removes application-wide styling, while widgets with a sheet of their own,
    // such as the colour buttons, keep it. The signal also arrives from loadSettings() and
    // resetToDefaults() when they change the index.
    if (index == 0)
        qApp->setStyleSheet(QString());
}

void NVRPreferencesDialog::refreshColorButtons()
{
    // QColor::name() yields #rrggbb without alpha, so the default error colour becomes
    // "background-color: #cc0000". A null button is skipped.
    const auto paint = [](QPushButton* button, const QColor& colour) {
        if (button)
            button->setStyleSheet(QStringLiteral("background-color: %1").arg(colour.name()));
    };
    paint(m_pages->backgroundColorButton, m_consoleBackgroundColor);
    paint(m_pages->textColorButton, m_consoleTextColor);
    paint(m_pages->errorColorButton, m_consoleErrorColor);
}

// Needed after a change to a font member, since a plain QFont sends no signal that could update
// the caption.
void NVRPreferencesDialog::refreshFontButtons()
{
    if (m_pages->outputFontButton)
        m_pages->outputFontButton->setText(fontLabel(m_consoleFont));
    if (m_pages->inputFontButton)
        m_pages->inputFontButton->setText(fontLabel(m_consoleInputFont));
    if (m_pages->editorFontButton)
        m_pages->editorFontButton->setText(fontLabel(m_editorFont));
}

// Edits the colour in place through the pointer; the callers pass the address of a member. The
// picker opens on the present colour.
void NVRPreferencesDialog::chooseColor(QColor* colour, const QString& title)
{
    const QColor chosen = QColorDialog::getColor(*colour, this, title);
    // A cancelled picker returns an invalid colour, and the previous one stays.
    if (!chosen.isValid())
        return;
    *colour = chosen;
    refreshColorButtons();
}

// Works like chooseColor(), with an optional reminder about fixed-pitch fonts. The reminder only
// informs: a proportional font is kept once chosen. An empty monospaceHint turns the check off.
void NVRPreferencesDialog::chooseFont(QFont* font, const QString& title, const QString& monospaceHint)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, *font, this, title);
    if (!ok)
        return;
    *font = chosen;
    refreshFontButtons();
    // QFontInfo describes the font the system really resolved, not the one requested, so a
    // fixed-pitch family replaced by a proportional one is noticed too.
    if (!monospaceHint.isEmpty() && !QFontInfo(chosen).fixedPitch())
        QMessageBox::information(this, QCoreApplication::translate("NVRPreferencesDialog", "字体提醒"), monospaceHint);
}

void NVRPreferencesDialog::onConsoleBackgroundColorClicked()
{
    chooseColor(&m_consoleBackgroundColor, QCoreApplication::translate("NVRPreferencesDialog", "选择控制台背景颜色"));
}

void NVRPreferencesDialog::onConsoleTextColorClicked()
{
    chooseColor(&m_consoleTextColor, QCoreApplication::translate("NVRPreferencesDialog", "选择控制台文字颜色"));
}

void NVRPreferencesDialog::onConsoleErrorColorClicked()
{
    chooseColor(&m_consoleErrorColor, QCoreApplication::translate("NVRPreferencesDialog", "选择控制台错误颜色"));
}

void NVRPreferencesDialog::onConsoleFontClicked()
{
    // The empty hint means that a proportional font is accepted for output without a reminder.
    chooseFont(&m_consoleFont, QCoreApplication::translate("NVRPreferencesDialog", "选择控制台输出字体"), QString());
}

void NVRPreferencesDialog::onConsoleInputFontClicked()
{
    chooseFont(&m_consoleInputFont, QCoreApplication::translate("NVRPreferencesDialog", "选择控制台输入字体"),
               QCoreApplication::translate("NVRPreferencesDialog", "建议使用等宽字体（如 Consolas、Monaco、Courier New）以获得更好的控制台显示效果。"));
}

void NVRPreferencesDialog::onEditorFontClicked()
{
    chooseFont(&m_editorFont, QCoreApplication::translate("NVRPreferencesDialog", "选择编辑器字体"),
               QCoreApplication::translate("NVRPreferencesDialog", "建议使用等宽字体（如 Consolas、Monaco、Courier New）以获得更好的代码编辑效果。"));
}

// Starts in the folder named in the field and changes only that field; the store follows on Apply
// or OK.
void NVRPreferencesDialog::browseDirectory(const QString& title, QLineEdit* edit)
{
    const QString dir = QFileDialog::getExistingDirectory(this, title, edit->text());
    // Cancelling returns an empty string, which must not wipe the path already entered.
    if (!dir.isEmpty())
        edit->setText(dir);
}

void NVRPreferencesDialog::onBrowsePythonPath()
{
    // The interpreter is a program, so a file is chosen, not its folder.
    const QString file = QFileDialog::getOpenFileName(this, QCoreApplication::translate("NVRPreferencesDialog", "选择Python解释器"),
                                                      m_pages->pythonPathEdit->text());
    // Empty means cancelled. The chosen file is not tested here; validateSettings() does that
    // before saving.
    if (!file.isEmpty())
        m_pages->pythonPathEdit->setText(file);
}

void NVRPreferencesDialog::onBrowseDefaultProjectPath()
{
    // Of the three folders, this is the one whose existence validateSettings() checks.
    browseDirectory(QCoreApplication::translate("NVRPreferencesDialog", "选择默认项目目录"), m_pages->projectPathEdit);
}

void NVRPreferencesDialog::onBrowseDefaultOpenPath()
{
    browseDirectory(QCoreApplication::translate("NVRPreferencesDialog", "选择默认打开目录"), m_pages->openPathEdit);
}

void NVRPreferencesDialog::onBrowseTempPath()
{
    browseDirectory(QCoreApplication::translate("NVRPreferencesDialog", "选择临时文件目录"), m_pages->tempPathEdit);
}
