#include "ui/MainWindowPanels.h"

#include "ui/MainWindowTexts.h"
#include "ui/NVRCommandHistoryWidget.h"
#include "ui/NVRPythonConsole.h"
#include "ui/NVRWorkspaceViewer.h"

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QVBoxLayout>

MainWindowPanels::MainWindowPanels(QMainWindow* window) : QObject(window), m_window(window) {}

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

void MainWindowPanels::createGraphicsWindow(QMdiArea* mdiArea)
{
    m_graphicsWidget = new QWidget;
    auto* layout = new QVBoxLayout(m_graphicsWidget);
    m_graphicsLabel = new QLabel;
    m_graphicsLabel->setAlignment(Qt::AlignCenter);
    m_graphicsLabel->setStyleSheet(QStringLiteral("QLabel { color: #666; padding: 20px; }"));
    layout->addWidget(m_graphicsLabel);
    m_graphicsWindow = mdiArea->addSubWindow(m_graphicsWidget, Qt::SubWindow);
    // Closing only hides it, so its widget is never left dangling.
    m_graphicsWindow->setAttribute(Qt::WA_DeleteOnClose, false);
    m_graphicsWindow->resize(500, 400);
    m_graphicsWindow->move(150, 200);
    m_graphicsWindow->hide();
    retranslate();
}

void MainWindowPanels::retranslate()
{
    if (m_workspaceDock)
        m_workspaceDock->setWindowTitle(tr("Workspace"));
    if (m_historyDock)
        m_historyDock->setWindowTitle(tr("Command History"));
    if (m_pythonConsoleDock)
        m_pythonConsoleDock->setWindowTitle(tr("Python Console"));
    if (m_graphicsWindow)
        m_graphicsWindow->setWindowTitle(tr("3D Graphics Window"));
    if (m_graphicsLabel)
        m_graphicsLabel->setText(tr("3D Graphics Display Area\n(Using matplotlib via inter-process communication)"));
}
