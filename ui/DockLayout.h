#pragma once
#include <QObject>
#include <QPointer>

#include <functional>

class QDockWidget;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

// Arrangement and visibility of the main window's docks: the default
// layout, the reset, and the View toggles.
class DockLayout : public QObject
{
    Q_OBJECT
public:
    struct Docks
    {
        QDockWidget* workspace = nullptr;
        QDockWidget* history = nullptr;
        QDockWidget* pythonConsole = nullptr;
        // Beside the document area, shown on demand.
        QDockWidget* project = nullptr;
        QDockWidget* debugger = nullptr;
        // The main command window's dock changes when that window is closed.
        std::function<QDockWidget*()> commandWindow;
        QMdiArea* mdiArea = nullptr;
        QMdiSubWindow* editor = nullptr;
    };

    DockLayout(QMainWindow* window, const Docks& docks);

    // History and command window side by side along the bottom, the Python
    // console behind the command window; the project browser and the
    // debugger as tabs of one column right of the document area.
    void applyDefault();
    // The default layout again: every dock docked and shown in its default
    // place (the Python console as a tab behind the command window), the
    // editor filling the document area.
    void reset();
    // The bottom docks 45% of the window's height: a command window of some
    // sixteen lines in the default window.
    void giveConsoleRoom();

    void toggleWorkspace();
    void toggleHistory();
    void toggleCommandWindow();
    void togglePythonConsole();
    // Both consoles hidden when either is shown, else both shown.
    void toggleConsoles();
    void showConsoles();

private:
    void placeSideDocks();

    QMainWindow* m_window;
    QPointer<QDockWidget> m_workspace;
    QPointer<QDockWidget> m_history;
    QPointer<QDockWidget> m_pythonConsole;
    QPointer<QDockWidget> m_project;
    QPointer<QDockWidget> m_debugger;
    std::function<QDockWidget*()> m_commandWindow;
    QPointer<QMdiArea> m_mdiArea;
    QPointer<QMdiSubWindow> m_editor;
};
