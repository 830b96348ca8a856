#pragma once
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class QStatusBar;
class MatExportJob;
class NVRConsoleWidget;
class NVRPythonExecutor;
class NVRWorkspaceViewer;
class WorkspaceStore;

// Workspace files of the main window: saving and loading ".nqw" files, the
// MAT export written natively on a worker thread and the matrix import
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

    // Without their dialogs; failures are shown as the dialogs show them.
    // True on success. A save that would leave values out asks first and
    // says so when it is done.
    bool saveToFile(const QString& path);
    bool loadFromFile(const QString& path, bool clearFirst);
    // Writes the MAT file on a worker thread, the window's loop turning
    // meanwhile; true once the file is written, false when it was not.
    bool exportToMat(const QString& path);
    bool isExportingMat() const;

private:
    WorkspaceStore* store() const;
    NVRConsoleWidget* mainConsole() const { return m_hooks.mainConsole(); }
    void reportMatExport(int count, const QString& path, bool ok, const QString& error, const QStringList& skipped);
    bool confirmPartialSave(int total, const QStringList& skipped);
    bool askToLeaveOut(const QString& title, const QString& question, int total, const QStringList& skipped);

    QWidget* m_window;
    QPointer<NVRWorkspaceViewer> m_workspace;
    QPointer<NVRPythonExecutor> m_executor;
    QPointer<QStatusBar> m_statusBar;
    QPointer<MatExportJob> m_matExport;
    Hooks m_hooks;
};
