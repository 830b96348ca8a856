// The main window's debugger and project docks with their menu entries,
// Edit ▸ Copy and Help ▸ Command Help.
#include "ui/MainWindow.h"

#include "ui/DebugControl.h"
#include "ui/EditorFileText.h"
#include "ui/EditorTabsController.h"
#include "ui/NVRCodeEditorDebug.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/ProjectControl.h"
#include "ui/RunInterruptShortcut.h"
#include "ui/dialogs/CommandHelpDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

#include <QFileInfo>
#include <QTabWidget>

// Builds the two controllers that the menu slots below forward to. Each gets a struct of callbacks
// instead of access to the window, and the struct must be filled before it goes to the
// constructor. m_tabWidget and m_editorTabs must exist by now, because their signals are connected
// here. The slots below use m_debug and m_projects without a null test, so this has to run before
// one of them can fire.
void MainWindow::createDebugAndProjects()
{
    DebugControl::Hooks debug;
    debug.currentEditor = [this] { return currentEditor(); };
    // The list is gathered anew on each call, in tab order. The null test sits in the loop
    // condition, so without a tab widget the list is empty. Pages that are not code editors are
    // passed over: three tabs with another widget in the middle give two editors.
    debug.editors = [this] {
        QList<NVRCodeEditor*> editors;
        for (int i = 0; m_tabWidget && i < m_tabWidget->count(); ++i)
            if (auto* editor = qobject_cast<NVRCodeEditor*>(m_tabWidget->widget(i)))
                editors << editor;
        return editors;
    };
    debug.openFile = [this](const QString& path) { return pageForFile(path); };
    debug.saveToOwnFile = [this](NVRCodeEditor* editor) {
        return m_editorTabs->saveTo(editor, editor->property("filePath").toString(), false);
    };
    // m_mainConsole is read when the hook runs, not when it is made; with no console the text is
    // dropped.
    debug.report = [this](const QString& text) {
        if (m_mainConsole)
            m_mainConsole->appendError(text);
    };
    m_debug = new DebugControl(this, debug);
    // Pages come and go after m_debug is built, so registerEditors runs again on each of these
    // three signals.
    connect(m_tabWidget, &QTabWidget::currentChanged, m_debug, &DebugControl::registerEditors);
    connect(m_editorTabs, &EditorTabsController::fileOpened, m_debug, &DebugControl::registerEditors);
    connect(m_editorTabs, &EditorTabsController::editorStateChanged, m_debug, &DebugControl::registerEditors);

    ProjectControl::Hooks projects;
    projects.runScript = [this](const QString& path) { runProjectScript(path); };
    projects.editScript = [this](const QString& path) { pageForFile(path); };
    projects.loadData = [this](const QString& path) { loadProjectData(path); };
    m_projects = new ProjectControl(this, projects);
}

NVRCodeEditorDebug* MainWindow::pageForFile(const QString& path) { return m_editorTabs->pageForFile(path); }

// Runs the text read from the path, with the language taken from its suffix: "fit.py" runs as
// python under the name "fit.py". A failed read is reported to the console and nothing runs.
void MainWindow::runProjectScript(const QString& path)
{
    QString code;
    QString error;
    if (!EditorFileText::read(path, &code, &error)) {
        if (m_mainConsole)
            m_mainConsole->appendError(error);
        return;
    }
    m_editorTabs->runCode(code, languageForFile(path), QFileInfo(path).fileName());
}

// Workspace files load as they are; other data files through the load
// command, as if typed.
void MainWindow::loadProjectData(const QString& path)
{
    // The suffix matches in either case, so "Data.NQW" counts too. Passing false keeps the
    // variables already in the workspace instead of clearing them first.
    if (path.endsWith(QLatin1String(".nqw"), Qt::CaseInsensitive)) {
        loadWorkspaceFromFile(path, false);
        return;
    }
    // A quote inside the path is doubled, or it would end the quoted name early: /tmp/it's.csv
    // becomes load '/tmp/it''s.csv'. The replacement works on a copy because path is const.
    if (m_mainConsole)
        m_mainConsole->submitLine(QStringLiteral("load '%1'").arg(QString(path).replace(QLatin1Char('\''),
                                                                                      QStringLiteral("''"))));
}

void MainWindow::fillRecentProjects(QMenu* menu) { m_projects->fillRecentMenu(menu); }

void MainWindow::onStartDebugging() { m_debug->start(); }
void MainWindow::onStopDebugging() { m_debug->stop(); }
void MainWindow::onToggleBreakpoint() { m_debug->toggleBreakpoint(); }
void MainWindow::onStepOver() { m_debug->stepOver(); }
void MainWindow::onStepInto() { m_debug->stepInto(); }
void MainWindow::onStepOut() { m_debug->stepOut(); }
void MainWindow::onContinueExecution() { m_debug->continueRun(); }
void MainWindow::onToggleDebugPanel() { m_debug->togglePanel(); }
void MainWindow::onToggleProjectExplorer() { m_projects->togglePanel(); }

void MainWindow::onNewProject() { m_projects->newProject(); }
void MainWindow::onOpenProject() { m_projects->openProject(); }
void MainWindow::onSaveProject() { m_projects->saveProject(); }
void MainWindow::onCloseProject() { m_projects->closeProject(); }
void MainWindow::onRunProjectScript(QString scriptPath) { runProjectScript(scriptPath); }
void MainWindow::onEditProjectScript(QString scriptPath) { pageForFile(scriptPath); }
void MainWindow::onLoadProjectDataFile(QString dataPath) { loadProjectData(dataPath); }

// Copies from the text widget that has the focus (command window, output,
// an editor), else from the editor page in front.
void MainWindow::onCopy()
{
    // This test must come before any copying: while interrupts() is true, the command stops the
    // running line and the clipboard is left alone.
    if (m_interruptKeys && m_interruptKeys->interrupts()) {
        interruptRunningLine();
        return;
    }
    // QPlainTextEdit does not derive from QTextEdit, so each needs its own cast. With no focused
    // widget the pointer is null, every cast yields null, and the editor page in front is used.
    QWidget* focus = QApplication::focusWidget();
    if (auto* line = qobject_cast<QLineEdit*>(focus))
        line->copy();
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(focus))
        plain->copy();
    else if (auto* text = qobject_cast<QTextEdit*>(focus))
        text->copy();
    else
        withCurrentEditor(&NVRCodeEditor::copy);
}

void MainWindow::onHelp()
{
    CommandHelpDialog dialog(this);
    dialog.exec();
}
