#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QStatusBar;
class NVRConsoleWidget;
class NVRPythonExecutor;
class NVRWorkspaceViewer;
class WorkspaceStore;

// Workspace files of the main window: saving and loading ".nqw" files, the
// MAT export through the window's Python executor and the matrix import
// dialog. Results are reported in the status bar and the main command window.
class WorkspaceFilesController : public QObject
{
    Q_OBJECT
public:
    // What the controller asks of the window it serves.
    struct Hooks
    {
        std::function<NVRConsoleWidget*()> mainConsole;
        // Counts a Python run the window waits for (+1) or that ended (-1).
        std::function<void(int delta)> runsPending;
        std::function<void(const QString& title, const QString& text)> warn;
        std::function<void(const QString& title, const QString& text)> inform;
    };

    // Dialogs have `window` as parent; the panels belong to the window.
    WorkspaceFilesController(QWidget* window, NVRWorkspaceViewer* workspace,
                             NVRPythonExecutor* executor, Hooks hooks);
    void setStatusBar(QStatusBar* statusBar) { m_statusBar = statusBar; }

    void saveWithDialog();
    void loadWithDialog();
    void exportMatWithDialog();
    void importMatrixWithDialog();
    // The project explorer is switched off; every project action says so.
    void reportProjectsDisabled();

    // Without their dialogs; failures are shown as the dialogs show them.
    // True on success.
    bool saveToFile(const QString& path);
    bool loadFromFile(const QString& path, bool clearFirst);
    bool exportToMat(const QString& path);

private:
    WorkspaceStore* store() const;
    NVRConsoleWidget* mainConsole() const { return m_hooks.mainConsole(); }
    bool submitMatExport(const QString& script, const QString& workspaceJson);

    QWidget* m_window;
    QPointer<NVRWorkspaceViewer> m_workspace;
    QPointer<NVRPythonExecutor> m_executor;
    QPointer<QStatusBar> m_statusBar;
    Hooks m_hooks;
};
