/*
 * Builds the workspace, command history and Python console docks and attaches them to the main
 * window. Both create methods get their docks from newDock, put a widget in each, and end with
 * retranslate, which sets the titles.
 */
#include "ui/MainWindowPanels.h"

#include "ui/MainWindowTexts.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRPythonConsole.h"
#include "ui/NVRWorkspaceViewer.h"

#include <QDockWidget>
#include <QMainWindow>

MainWindowPanels::MainWindowPanels(QMainWindow* window) : QObject(window), m_window(window) {}

// The dock is owned by the window and has no title yet. QMainWindow's saveState and restoreState
// recognise docks by object name, so a changed name would lose its saved position.
QDockWidget* MainWindowPanels::newDock(const char* objectName, const QString& icon)
{
    auto* dock = new QDockWidget(m_window);
    dock->setObjectName(QString::fromLatin1(objectName));
    if (!icon.isEmpty())
        dock->setWindowIcon(MainWindowTexts::resourceIcon(icon));
    return dock;
}

void MainWindowPanels::createWorkspaceAndHistory()
{
    m_workspaceDock = newDock("WorkspaceDock", QString());
    m_workspace = new NVRWorkspaceViewer;
    // The widget was made without a parent; setWidget gives it to the dock.
    m_workspaceDock->setWidget(m_workspace);
    m_window->addDockWidget(Qt::LeftDockWidgetArea, m_workspaceDock);

    m_historyDock = newDock("CommandHistoryDock", QStringLiteral(":/icons/history.svg"));
    m_history = new NVRCommandHistoryWidget;
    m_historyDock->setWidget(m_history);
    m_window->addDockWidget(Qt::BottomDockWidgetArea, m_historyDock);
    retranslate();
}

void MainWindowPanels::createPythonConsole(NVRPythonExecutor* executor)
{
    m_pythonConsoleDock = newDock("PythonConsoleDock", QStringLiteral(":/icons/python.svg"));
    m_pythonConsole = new NVRPythonConsole;
    m_pythonConsole->setPythonExecutor(executor);
    m_pythonConsoleDock->setWidget(m_pythonConsole);
    m_window->addDockWidget(Qt::BottomDockWidgetArea, m_pythonConsoleDock);
    retranslate();
}

// Each dock is tested because this already runs at the end of the first create method, when others
// may not exist.
void MainWindowPanels::retranslate()
{
    if (m_workspaceDock)
        m_workspaceDock->setWindowTitle(tr("Workspace"));
    if (m_historyDock)
        m_historyDock->setWindowTitle(tr("Command History"));
    if (m_pythonConsoleDock)
        m_pythonConsoleDock->setWindowTitle(tr("Python Console"));
}
