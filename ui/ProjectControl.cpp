/*
 * Puts a project manager and its browser into a dock of the main window and routes commands to
 * them. New, open, save and close trigger the browser's own actions, found by name, while a recent
 * entry goes straight to the manager. Requests travel the other way as browser signals, which are
 * passed on to the window's hooks. The manager's projectOpened signal brings the dock into view.
 */
#include "ui/ProjectControl.h"

#include "projects/NVRProjectBrowser.h"
#include "projects/NVRProjectManager.h"

#include <QAction>
#include <QDockWidget>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QStatusBar>

ProjectControl::ProjectControl(QMainWindow* window, Hooks hooks)
    : QObject(window), m_window(window), m_hooks(std::move(hooks))
{
    m_manager = new NVRProjectManager(this);
    m_manager->setSaveQuestion([window](const QString& title, const QString& text) {
        const auto answer = QMessageBox::question(window, title, text,
                                                  QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        // Anything other than Save or Discard becomes Cancel, so closing the box with Escape is
        // answered as Cancel.
        if (answer == QMessageBox::Save)
            return ProjectSaveAnswer::Save;
        return answer == QMessageBox::Discard ? ProjectSaveAnswer::Discard : ProjectSaveAnswer::Cancel;
    });
    m_dock = new QDockWidget(window);
    // QMainWindow saves and restores dock layouts by object name, so this stays fixed and
    // untranslated.
    m_dock->setObjectName(QStringLiteral("ProjectDock"));
    // Created without a parent because setWidget hands it to the dock, which then owns it.
    m_browser = new NVRProjectBrowser(m_manager);
    m_dock->setWidget(m_browser);
    // Beside the document area, like the debugger: under the workspace it
    // would squeeze the variable list to a few rows.
    window->addDockWidget(Qt::RightDockWidgetArea, m_dock);
    m_dock->hide();
    connect(m_browser, &NVRProjectBrowser::runScript, this, [this](const QString& path) {
        // Calling an empty std::function throws, so a hook that was not supplied is skipped.
        if (m_hooks.runScript)
            m_hooks.runScript(path);
    });
    connect(m_browser, &NVRProjectBrowser::editScript, this, [this](const QString& path) {
        if (m_hooks.editScript)
            m_hooks.editScript(path);
    });
    connect(m_browser, &NVRProjectBrowser::loadDataFile, this, [this](const QString& path) {
        if (m_hooks.loadData)
            m_hooks.loadData(path);
    });
    // Success is noted in the status bar; only failures need a box.
    connect(m_browser, &NVRProjectBrowser::statusMessage, this, [window](const QString& text) {
        window->statusBar()->showMessage(text, 5000);
    });
    connect(m_manager, &NVRProjectManager::projectOpened, this, &ProjectControl::showDock);
    retranslate();
}

void ProjectControl::retranslate() { m_dock->setWindowTitle(tr("Project")); }

void ProjectControl::showDock()
{
    m_dock->show();
    // A dock tabbed with others can be shown and still be covered, hence the raise.
    m_dock->raise();
}

// The browser's own entries carry its dialogs and messages.
void ProjectControl::trigger(const char* browserAction)
{
    // The name must equal the action's objectName inside the browser; without a match nothing
    // happens.
    if (auto* action = m_browser->findChild<QAction*>(QString::fromLatin1(browserAction)))
        action->trigger();
}

void ProjectControl::newProject()
{
    trigger("newProject");
    if (m_manager->isProjectOpen())
        showDock();
}

void ProjectControl::openProject()
{
    trigger("openProject");
}

void ProjectControl::saveProject()
{
    if (m_manager->isProjectOpen())
        trigger("saveProject");
}

void ProjectControl::closeProject()
{
    if (m_manager->isProjectOpen())
        trigger("closeProject");
}

void ProjectControl::openRecent(const QString& path)
{
    if (!QFileInfo::exists(path)) {
        QMessageBox::warning(m_window, tr("Open Project"), tr("The project file no longer exists: %1").arg(path));
        return;
    }
    // The manager checks the file before it asks about, or closes, the open project.
    if (!m_manager->openProject(path))
        QMessageBox::warning(m_window, tr("Open Project"),
                             (tr("Cannot open project file!") + QLatin1Char('\n') + m_manager->lastError()).trimmed());
}

void ProjectControl::fillRecentMenu(QMenu* menu)
{
    menu->clear();
    const QStringList recent = m_manager->recentProjects();
    for (const QString& path : recent) {
        // For "/a/run.v2.prj" the label starts with "run.v2", since only the last suffix is cut;
        // the path tells projects of the same name apart.
        QAction* action = menu->addAction(QFileInfo(path).completeBaseName() + QStringLiteral("  —  ") + path);
        // The path is captured by value because the loop's reference is gone by the time the entry
        // is clicked.
        connect(action, &QAction::triggered, this, [this, path] { openRecent(path); });
    }
    if (recent.isEmpty())
        menu->addAction(tr("(no recent projects)"))->setEnabled(false);
}

void ProjectControl::togglePanel()
{
    m_dock->setVisible(!m_dock->isVisible());
    if (m_dock->isVisible())
        m_dock->raise();
}
