#pragma once
#include <QObject>
#include <QPointer>

class QDockWidget;
class QMainWindow;
class NVRCommandHistoryWidget;
class NVRPythonConsole;
class NVRPythonExecutor;
class NVRWorkspaceViewer;

// The panels of the main window besides the command windows: the workspace,
// command history and Python console docks with their widgets. It makes them
// (children of the window) and gives them their titles in the current
// language.
class MainWindowPanels : public QObject
{
    Q_OBJECT
public:
    explicit MainWindowPanels(QMainWindow* window);

    // Workspace dock on the left, history dock along the bottom.
    void createWorkspaceAndHistory();
    // Python console dock along the bottom, with its own executor.
    void createPythonConsole(NVRPythonExecutor* executor);

    QDockWidget* workspaceDock() const { return m_workspaceDock; }
    NVRWorkspaceViewer* workspace() const { return m_workspace; }
    QDockWidget* historyDock() const { return m_historyDock; }
    NVRCommandHistoryWidget* history() const { return m_history; }
    QDockWidget* pythonConsoleDock() const { return m_pythonConsoleDock; }
    NVRPythonConsole* pythonConsole() const { return m_pythonConsole; }

    void retranslate();

private:
    QDockWidget* newDock(const char* objectName, const QString& icon);

    QMainWindow* m_window;
    QPointer<QDockWidget> m_workspaceDock;
    QPointer<NVRWorkspaceViewer> m_workspace;
    QPointer<QDockWidget> m_historyDock;
    QPointer<NVRCommandHistoryWidget> m_history;
    QPointer<QDockWidget> m_pythonConsoleDock;
    QPointer<NVRPythonConsole> m_pythonConsole;
};
