#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QDockWidget;
class QMainWindow;
class QMenu;
class NVRProjectBrowser;
class NVRProjectManager;

// Projects in the main window: the project manager and its browser in a dock
// on the left. The Project menu drives the browser's own New, Open and Close;
// scripts run and open as pages, data files load into the workspace, through
// the window's hooks.
class ProjectControl : public QObject
{
    Q_OBJECT
public:
    struct Hooks
    {
        // Runs a file's text as its language runs ("matlab" or "python").
        std::function<void(const QString& path)> runScript;
        std::function<void(const QString& path)> editScript;
        std::function<void(const QString& path)> loadData;
    };

    ProjectControl(QMainWindow* window, Hooks hooks);

    QDockWidget* dock() const { return m_dock; }
    NVRProjectManager* manager() const { return m_manager; }
    NVRProjectBrowser* browser() const { return m_browser; }

    void newProject();
    void openProject();
    void saveProject();
    void closeProject();
    void openRecent(const QString& path);
    // Fills the Recent Projects menu from the manager's list.
    void fillRecentMenu(QMenu* menu);
    void togglePanel();
    void retranslate();

private:
    void trigger(const char* browserAction);
    void showDock();

    QMainWindow* m_window;
    Hooks m_hooks;
    QDockWidget* m_dock = nullptr;
    NVRProjectManager* m_manager = nullptr;
    NVRProjectBrowser* m_browser = nullptr;
};
