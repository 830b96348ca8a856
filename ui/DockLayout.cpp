#include "ui/DockLayout.h"

#include "ui/MainWindowTexts.h"

#include <QDockWidget>
#include <QIcon>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTimer>

#include <algorithm>

DockLayout::DockLayout(QMainWindow* window, const Docks& docks)
    : QObject(window), m_window(window), m_workspace(docks.workspace), m_history(docks.history),
      m_pythonConsole(docks.pythonConsole), m_project(docks.project), m_debugger(docks.debugger),
      m_commandWindow(docks.commandWindow),
      m_mdiArea(docks.mdiArea), m_editor(docks.editor)
{
}

void DockLayout::applyDefault()
{
    QDockWidget* command = m_commandWindow();
    // Split first: splitting a tabbed dock would pull it out of its group.
    m_window->splitDockWidget(m_history, command, Qt::Horizontal);
    m_window->tabifyDockWidget(command, m_pythonConsole);
    command->raise();
    placeSideDocks();
    giveConsoleRoom();
}

// The debugger needs the height of a whole column: under the workspace or
// beside the project browser it would squeeze either to a few rows, and
// along the bottom it would take the command window's height. As tabs of
// one column right of the document area, showing one or both takes only
// width from the editor; each keeps whether it is shown.
void DockLayout::placeSideDocks()
{
    for (QDockWidget* dock : {m_project.data(), m_debugger.data()}) {
        if (!dock)
            continue;
        dock->setFloating(false);
        if (m_window->dockWidgetArea(dock) != Qt::RightDockWidgetArea)
            m_window->addDockWidget(Qt::RightDockWidgetArea, dock);
    }
    if (m_project && m_debugger)
        m_window->tabifyDockWidget(m_project, m_debugger);
}

void DockLayout::giveConsoleRoom()
{
    QDockWidget* command = m_commandWindow();
    if (!command)
        return;
    const auto apply = [window = m_window, command = QPointer<QDockWidget>(command)] {
        if (command)
            window->resizeDocks({command}, {std::max(300, window->height() * 9 / 20)}, Qt::Vertical);
    };
    apply();
    // Docks the reset moved are placed only when the event loop turns.
    if (m_window->isVisible())
        QTimer::singleShot(0, this, apply);
}

void DockLayout::reset()
{
    QDockWidget* command = m_commandWindow();
    if (m_workspace) {
        m_workspace->setFloating(false);
        m_workspace->show();
        m_window->addDockWidget(Qt::LeftDockWidgetArea, m_workspace);
    }
    const struct { QDockWidget* dock; const char* icon; } bottom[] = {
        {m_history, ":/icons/history.svg"},
        {command, ":/icons/matlab.svg"},
        {m_pythonConsole, ":/icons/python.svg"},
    };
    for (const auto& entry : bottom) {
        if (!entry.dock)
            continue;
        entry.dock->setFloating(false);
        entry.dock->show();
        entry.dock->setWindowIcon(MainWindowTexts::resourceIcon(QString::fromLatin1(entry.icon)));
        m_window->addDockWidget(Qt::BottomDockWidgetArea, entry.dock);
    }
    if (m_history && command)
        m_window->splitDockWidget(m_history, command, Qt::Horizontal);
    if (m_pythonConsole && command) {
        m_window->tabifyDockWidget(command, m_pythonConsole);
        command->raise();
    }
    placeSideDocks();
    giveConsoleRoom();
    // Cascading would shrink the editor to a small floating frame; the
    // default layout has it filling the document area.
    if (m_editor) {
        m_editor->showMaximized();
        m_mdiArea->setActiveSubWindow(m_editor);
    }
}

void DockLayout::toggleWorkspace()
{
    if (m_workspace)
        m_workspace->setVisible(m_workspace->isHidden());
}

void DockLayout::toggleHistory()
{
    if (m_history)
        m_history->setVisible(m_history->isHidden());
}

void DockLayout::toggleCommandWindow()
{
    QDockWidget* command = m_commandWindow();
    if (!command)
        return;
    const bool show = command->isHidden();
    command->setVisible(show);
    if (show)
        command->raise();
}

void DockLayout::togglePythonConsole()
{
    if (m_pythonConsole)
        m_pythonConsole->setVisible(m_pythonConsole->isHidden());
}

void DockLayout::toggleConsoles()
{
    QDockWidget* command = m_commandWindow();
    if (!command || !m_pythonConsole)
        return;
    const bool anyShown = !command->isHidden() || !m_pythonConsole->isHidden();
    command->setVisible(!anyShown);
    m_pythonConsole->setVisible(!anyShown);
}

void DockLayout::showConsoles()
{
    for (QDockWidget* dock : {m_commandWindow(), m_pythonConsole.data()}) {
        if (dock) {
            dock->show();
            dock->raise();
        }
    }
}
