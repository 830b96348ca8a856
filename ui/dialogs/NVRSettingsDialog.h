/*
 * Declares a settings dialog whose widgets are exposed through plain getters, so other code can
 * read or set them directly. Constructing it already loads the store; after that it can be shown,
 * or driven through the public slots. loadSettings and saveSettings move values between widgets
 * and store, and m_modified records that edits are waiting to be saved. Saving also passes the
 * interpreter choice to PythonResolver. The widgets belong to the dialog, so callers must neither
 * delete them nor keep the pointers longer than the dialog lives.
 */
#pragma once
#include <QDialog>

// Forward declarations are enough because these types appear here only as pointers. Code that uses
// a getter's result has to include the matching Qt header.
class QCheckBox;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QSettings;
class QSpinBox;
class QTabWidget;
class QWidget;

// Edits the settings store the main window applies (ini, user scope,
// "Nuvrel"/"Settings"): auto-save, the Python interpreter, the command window
// and the editor. Copies the whole store to and from an ini file. It only
// reads and writes the store; the main window applies it after acceptance.
class NVRSettingsDialog : public QDialog
{
    Q_OBJECT
public:
    explicit NVRSettingsDialog(QWidget* parent = nullptr);
    ~NVRSettingsDialog() override;

    // Becomes true with the first edit and stays so until a save or load. Typing a value and then
    // putting the old one back still leaves it true.
    bool isModified() const { return m_modified; }
    // Ownership stays with the dialog. Values written through this pointer do not reach the
    // widgets until loadSettings runs.
    QSettings* store() const { return m_settings; }

    // Copies every key of the store to / from the ini file at path.
    bool exportTo(const QString& path);
    bool importFrom(const QString& path);

    QTabWidget* tabs() const { return m_tabWidget; }
    QPushButton* applyButton() const { return m_applyButton; }
    QCheckBox* autoSaveCheck() const { return m_autoSaveCheck; }
    QSpinBox* autoSaveIntervalSpin() const { return m_autoSaveIntervalSpin; }
    QCheckBox* useBundledPythonCheck() const { return m_useBundledCheck; }
    QLineEdit* pythonPathEdit() const { return m_pythonPathEdit; }
    QPushButton* browsePythonButton() const { return m_browsePythonButton; }
    QPlainTextEdit* pythonTestOutput() const { return m_pythonTestOutput; }
    QLineEdit* promptEdit() const { return m_promptEdit; }
    QSpinBox* maxLinesSpin() const { return m_maxLinesSpin; }
    QCheckBox* autoScrollCheck() const { return m_autoScrollCheck; }
    QComboBox* consoleFontCombo() const { return m_consoleFontCombo; }
    QSpinBox* consoleFontSizeSpin() const { return m_consoleFontSizeSpin; }
    QSpinBox* tabWidthSpin() const { return m_tabWidthSpin; }
    QCheckBox* showLineNumbersCheck() const { return m_showLineNumbersCheck; }
    QCheckBox* highlightLineCheck() const { return m_highlightLineCheck; }
    QCheckBox* wordWrapCheck() const { return m_wordWrapCheck; }
    QComboBox* editorFontCombo() const { return m_editorFontCombo; }
    QSpinBox* editorFontSizeSpin() const { return m_editorFontSizeSpin; }

public Q_SLOTS:
    void loadSettings();
    void saveSettings();
    void restoreDefaults();
    void testPythonExecutable();

private Q_SLOTS:
    void onBrowsePythonExecutable();
    void onApply();
    void onCancel();
    void onOk();
    void onSettingsChanged();
    void onExportSettings();
    void onImportSettings();

private:
    void setupUI();
    QWidget* setupGeneralTab();
    QWidget* setupPythonTab();
    QWidget* setupConsoleTab();
    QWidget* setupEditorTab();
    void setupConnections();
    void connectChangeSignal(QWidget* widget);
    // Shows a message box and moves the focus on failure, so it suits a user's action and not a
    // silent check.
    bool validateSettings();
    void updatePythonPathEnabled();
    static bool hasBundled();
    void setModified(bool modified);
    // May return an empty path, which testPythonExecutable has to check for.
    QString interpreterToTest() const;

    QSettings* m_settings = nullptr;
    bool m_modified = false;
    // This and the widget pointers below are null until setupUI runs inside the constructor, so
    // the getters return live widgets once construction is done.
    QTabWidget* m_tabWidget = nullptr;
    QCheckBox* m_autoSaveCheck = nullptr;
    QSpinBox* m_autoSaveIntervalSpin = nullptr;
    QCheckBox* m_useBundledCheck = nullptr;
    QLineEdit* m_pythonPathEdit = nullptr;
    QPushButton* m_browsePythonButton = nullptr;
    QPushButton* m_testPythonButton = nullptr;
    QPlainTextEdit* m_pythonTestOutput = nullptr;
    QLineEdit* m_promptEdit = nullptr;
    QSpinBox* m_maxLinesSpin = nullptr;
    QCheckBox* m_autoScrollCheck = nullptr;
    QComboBox* m_consoleFontCombo = nullptr;
    QSpinBox* m_consoleFontSizeSpin = nullptr;
    QSpinBox* m_tabWidthSpin = nullptr;
    QCheckBox* m_showLineNumbersCheck = nullptr;
    QCheckBox* m_highlightLineCheck = nullptr;
    QCheckBox* m_wordWrapCheck = nullptr;
    QComboBox* m_editorFontCombo = nullptr;
    QSpinBox* m_editorFontSizeSpin = nullptr;
    QPushButton* m_restoreButton = nullptr;
    QPushButton* m_exportButton = nullptr;
    QPushButton* m_importButton = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_applyButton = nullptr;
};
