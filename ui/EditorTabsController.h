#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QSettings;
class QTabWidget;
class QTimer;
class NVRCodeEditor;
class NVRCodeEditorDebug;
class NVRConsoleWidget;

// The editor pages of the main window: making editors with the user's editor
// settings, opening and saving files, closing pages with unsaved edits,
// auto-save, and running the text or selection of the page in front.
class EditorTabsController : public QObject
{
    Q_OBJECT
public:
    // What the controller asks of the window it serves.
    struct Hooks
    {
        std::function<NVRConsoleWidget*()> mainConsole;
        std::function<bool()> hasPythonExecutor;
        // source: the script's name, which its errors name.
        std::function<void(const QString& code, const QString& source)> runPython;
        std::function<void(const QString& title, const QString& text)> warn;
    };

    // The tab widget and its MDI area belong to the window; the controller
    // only fills them. Dialogs and the auto-save timer have `window` as parent.
    EditorTabsController(QWidget* window, QTabWidget* tabs, QMdiArea* mdiArea, Hooks hooks);

    // The tab widget in its own sub-window of the document area, filling it,
    // with a read-only welcome page. The sub-window only hides when closed.
    // welcomeText gives the page's text in the current language.
    QMdiSubWindow* createEditorArea(std::function<QString()> welcomeText);
    // Titles of the editor area and the welcome page, and the welcome page's
    // text, in the current language.
    void retranslate();
    void setStatusLabel(QLabel* label) { m_statusLabel = label; }
    // The status-bar label that follows the cursor of the page in front.
    void setPositionLabel(QLabel* label);
    QTabWidget* tabWidget() const { return m_tabs; }
    QTimer* autoSaveTimer() const { return m_autoSaveTimer; }

    NVRCodeEditorDebug* createEditor(const QString& language);
    static QString languageForFile(const QString& path);
    static void setLanguageForFile(NVRCodeEditor* editor, const QString& path);
    NVRCodeEditor* currentEditor() const;
    void addPage(NVRCodeEditor* editor, const QString& title);

    void openWithDialog();
    void openMatlabScriptWithDialog();
    NVRCodeEditorDebug* openFile(const QString& path, bool forceMatlab);
    // The page holding the file, brought forward; opened when no page holds it.
    NVRCodeEditorDebug* pageForFile(const QString& path);
    // Files dropped onto the window or an editor, each on its page.
    void openFiles(const QStringList& paths);
    void saveCurrent();
    void saveCurrentAs();
    bool saveTo(NVRCodeEditor* editor, const QString& path, bool rename);
    // Closing a page with unsaved edits asks Save / Discard / Cancel; true
    // when the page is gone.
    bool closePage(int index);
    // One question for all modified pages when the window closes; false
    // keeps the window open.
    bool confirmCloseModified();

    // The "Editor/" keys of the settings store on every open page.
    void applyEditorSettings(const QSettings& settings);
    void setAutoSave(bool enabled, int minutes);

    void runCurrentFile();
    void runCurrentSelection();
    // `source` names the page in error lines of a command-language run.
    void runCode(const QString& code, const QString& mode, const QString& source = QString());

Q_SIGNALS:
    // Text, selection or cursor of an editor changed.
    void editorStateChanged();
    // A file was opened as a new page.
    void fileOpened();

private:
    bool saveAs(NVRCodeEditor* editor);
    bool saveToOwnFile(NVRCodeEditor* editor);
    void autoSave();
    void reportToMainConsole(const QString& error) const;
    void showPosition(const NVRCodeEditor* editor) const;
    void updateTabTitle(NVRCodeEditor* editor) const;
    QString pageName(NVRCodeEditor* editor) const;
    void setPageTitle(NVRCodeEditor* editor, const QString& title) const;
    static void configure(NVRCodeEditor* editor, const QSettings& settings);

    QWidget* m_window;
    QPointer<QTabWidget> m_tabs;
    QPointer<QMdiArea> m_mdiArea;
    QPointer<QMdiSubWindow> m_editorSubWindow;
    QPointer<QWidget> m_welcomePage;
    std::function<QString()> m_welcomeText;
    QPointer<QLabel> m_statusLabel;
    QPointer<QLabel> m_positionLabel;
    QTimer* m_autoSaveTimer = nullptr;
    Hooks m_hooks;
};
