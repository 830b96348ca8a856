/*
 * Declares the control pointers of a tabbed settings window, grouped by page, with one setup
 * method per page that takes the tab widget. The pointers are public and start as null, so the
 * surrounding code can read and connect the controls directly, but only once they have been built.
 * No destructor is declared here, so destroying this object does not by itself delete a control.
 */
#pragma once
#include <QObject>

// Forward declarations are enough because the header only holds pointers. A source file that calls
// into a control must include that control's own Qt header.
class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QSpinBox;
class QTabWidget;
class QTextEdit;
class QWidget;

// The six pages of the preferences dialog and their controls. The dialog
// owns the pages through the tab widget; this object only builds them and
// keeps the pointers.
class PreferencesPages : public QObject
{
    Q_OBJECT
public:
    // A parent deletes this object by the usual QObject rule. With the default null parent, the
    // creator has to delete it.
    explicit PreferencesPages(QObject* parent = nullptr);

    void setupGeneralTab(QTabWidget* tabs);
    void setupPathsTab(QTabWidget* tabs);
    void setupConsoleTab(QTabWidget* tabs);
    void setupEditorTab(QTabWidget* tabs);
    void setupPythonTab(QTabWidget* tabs);
    void setupAdvancedTab(QTabWidget* tabs);

    // General
    QComboBox* languageCombo = nullptr;
    QComboBox* themeCombo = nullptr;
    QSpinBox* globalFontSizeSpin = nullptr;
    QCheckBox* autoSaveCheck = nullptr;
    QSpinBox* autoSaveIntervalSpin = nullptr;
    QCheckBox* showSplashCheck = nullptr;
    QCheckBox* rememberWindowCheck = nullptr;
    // Paths
    QLineEdit* pythonPathEdit = nullptr;
    QPushButton* pythonPathBrowse = nullptr;
    QLineEdit* projectPathEdit = nullptr;
    QPushButton* projectPathBrowse = nullptr;
    QLineEdit* openPathEdit = nullptr;
    QPushButton* openPathBrowse = nullptr;
    QLineEdit* tempPathEdit = nullptr;
    QPushButton* tempPathBrowse = nullptr;
    QLineEdit* workspacePathEdit = nullptr;
    QPushButton* workspacePathBrowse = nullptr;
    // Console
    QPushButton* backgroundColorButton = nullptr;
    QPushButton* textColorButton = nullptr;
    // A push button has no colour or font value to read back, unlike a spin box with value(), so
    // the chosen value must be kept elsewhere.
    QPushButton* errorColorButton = nullptr;
    QPushButton* outputFontButton = nullptr;
    QPushButton* inputFontButton = nullptr;
    QSpinBox* inputHeightSpin = nullptr;
    QSpinBox* historySizeSpin = nullptr;
    QSpinBox* maxLinesSpin = nullptr;
    QCheckBox* autoCompleteCheck = nullptr;
    QCheckBox* consoleLineNumbersCheck = nullptr;
    // Editor
    QPushButton* editorFontButton = nullptr;
    QPushButton* editorBackgroundButton = nullptr;
    QSpinBox* tabSizeSpin = nullptr;
    QCheckBox* useSpacesCheck = nullptr;
    QCheckBox* autoIndentCheck = nullptr;
    QCheckBox* editorLineNumbersCheck = nullptr;
    QCheckBox* highlightLineCheck = nullptr;
    QCheckBox* wordWrapCheck = nullptr;
    // Python
    QLineEdit* executableEdit = nullptr;
    QPushButton* executableBrowse = nullptr;
    // A QTextEdit can hold several lines and is read with toPlainText(), where the line edits use
    // text().
    QTextEdit* startupArgumentsEdit = nullptr;
    QSpinBox* timeoutSpin = nullptr;
    QLineEdit* pipCommandEdit = nullptr;
    QCheckBox* autoInstallCheck = nullptr;
    QLineEdit* venvPathEdit = nullptr;
    QPushButton* venvPathBrowse = nullptr;
    // Advanced
    QSpinBox* maxUndoSpin = nullptr;
    QSpinBox* recentFilesSpin = nullptr;
    // Takes fractional values, unlike the integer spin boxes beside it.
    QDoubleSpinBox* uiScaleSpin = nullptr;
    QCheckBox* debugModeCheck = nullptr;
    QCheckBox* loggingCheck = nullptr;
    QComboBox* logLevelCombo = nullptr;
    QLineEdit* logFileEdit = nullptr;
    QPushButton* logFileBrowse = nullptr;
    QSlider* performanceSlider = nullptr;
    QLabel* performanceLabel = nullptr;
};
