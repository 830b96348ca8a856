/*
 * Saves the workspace to a file, loads it back, exports it as a MAT file through Python and
 * imports matrices. The menu slots ask for a path and pass it to functions that do the work and
 * return success, so loadProjectData can load a workspace without the dialogs. Saving, loading and
 * exporting first fetch the store from workspaceStore() and give up with a warning if there is
 * none. Saving and loading finish before they return, while the export is only handed to the
 * Python executor and reports later.
 */
#include "ui/MainWindow.h"

#include "core/WorkspaceStore.h"
#include "python/NVRPythonExecutor.h"
#include "python/PythonNameChecker.h"
#include "ui/MainWindowOptional.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"
#include "ui/WorkspaceFile.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStatusBar>

namespace {

// Adds the suffix unless the path already ends in it, in either case: "a" becomes "a.nqw", "a.NQW"
// stays, and "a.txt" becomes "a.txt.nqw".
QString withSuffix(QString path, const QString& suffix)
{
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

} // namespace

void MainWindow::onSaveWorkspace()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Save Workspace"), QDir::homePath() + QStringLiteral("/workspace.nqw"),
        tr("Nuvrel Workspace Files (*.nqw);;All Files (*)"));
    if (path.isEmpty())
        return;
    saveWorkspaceToFile(withSuffix(path, QStringLiteral(".nqw")));
}

bool MainWindow::saveWorkspaceToFile(const QString& path)
{
    WorkspaceStore* store = workspaceStore();
    if (!store) {
        warn(tr("Save Workspace"), tr("Workspace viewer not available"));
        return false;
    }
    // This message has no timeout and would stay on display, so both outcomes below replace it
    // with one that lasts 3000 ms.
    m_statusBar->showMessage(tr("Saving workspace..."));
    QString error;
    if (!WorkspaceFile::save(store, path, &error)) {
        m_statusBar->showMessage(tr("Failed to write file: %1").arg(path), 3000);
        warn(tr("Save Workspace"), tr("Failed to write file: %1").arg(path) + QStringLiteral("\n") + error);
        return false;
    }
    const int count = store->getVariableNames().size();
    m_statusBar->showMessage(tr("✅ Workspace saved: %1 variables to %2").arg(count).arg(path), 3000);
    if (m_mainConsole)
        m_mainConsole->appendOutput(
            QStringLiteral("✅ Workspace saved: %1 variables to %2\n").arg(count).arg(path));
    return true;
}

void MainWindow::onLoadWorkspace()
{
    const QString path = QFileDialog::getOpenFileName(this, tr("Load Workspace"), QDir::homePath(),
                                                      tr("Nuvrel Workspace Files (*.nqw);;All Files (*)"));
    if (path.isEmpty())
        return;
    const auto answer = QMessageBox::question(
        this, tr("Load Workspace"), tr("Do you want to clear the current workspace before loading?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    // Goes on only for Yes or No, so Cancel and a closed box both back out before the file is
    // read. Yes clears the workspace first; No adds the file's variables to those already there.
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;
    loadWorkspaceFromFile(path, answer == QMessageBox::Yes);
}

// The file is read and checked as a whole before anything is cleared or
// stored, so a corrupt file leaves the workspace as it was.
bool MainWindow::loadWorkspaceFromFile(const QString& path, bool clearFirst)
{
    WorkspaceStore* store = workspaceStore();
    if (!store) {
        warn(tr("Load Workspace"), tr("Workspace viewer not available"));
        return false;
    }
    // Shown without a timeout, which is why the two error branches clear it before their warning
    // appears.
    m_statusBar->showMessage(tr("Loading workspace..."));
    WorkspaceFile::Contents contents;
    QString error;
    switch (WorkspaceFile::read(path, &contents, &error)) {
    case WorkspaceFile::ReadError::Open:
        m_statusBar->clearMessage();
        warn(tr("Load Workspace"), tr("Failed to open file: %1").arg(path));
        return false;
    case WorkspaceFile::ReadError::Parse:
        m_statusBar->clearMessage();
        warn(tr("Load Workspace"), tr("Failed to parse JSON: %1").arg(error));
        return false;
    case WorkspaceFile::ReadError::None:
        break;
    }
    // The first point at which the workspace changes; both error cases have returned by now.
    const int count = WorkspaceFile::store(store, contents, clearFirst);
    m_statusBar->showMessage(tr("✅ Loaded %1 variables from %2").arg(count).arg(path), 3000);
    if (m_mainConsole) {
        m_mainConsole->appendOutput(QStringLiteral("✅ Loaded %1 variables from %2\n").arg(count).arg(path));
        // Variables that could not be read do not fail the load: their names are listed in the
        // console, as in "a, b", and the result is still true.
        if (!contents.skipped.isEmpty())
            m_mainConsole->appendError(QStringLiteral("⚠️ 未能读取的变量: %1")
                                           .arg(contents.skipped.join(QStringLiteral(", "))));
    }
    return true;
}

void MainWindow::onExportWorkspaceAsMAT()
{
    const QString path = QFileDialog::getSaveFileName(
        this, tr("Export Workspace as MAT"), QDir::homePath() + QStringLiteral("/workspace.mat"),
        tr("MATLAB MAT Files (*.mat);;All Files (*)"));
    if (path.isEmpty())
        return;
    exportWorkspaceToMat(withSuffix(path, QStringLiteral(".mat")));
}

// Builds a Python script that writes the file and submits it. True means the script was accepted,
// not that the file exists yet: its output and errors arrive later through the handlers. It needs
// the store, an executor with Python available, and at least one variable.
bool MainWindow::exportWorkspaceToMat(const QString& path)
{
    WorkspaceStore* store = workspaceStore();
    if (!store || !m_pythonExecutor || !m_pythonExecutor->isPythonAvailable()) {
        warn(tr("Error"), tr("Python executor or workspace not available."));
        return false;
    }
    m_statusBar->showMessage(tr("Exporting to MAT format..."));
    if (store->getVariableNames().isEmpty()) {
        inform(tr("Export to MAT"), tr("No variables to export"));
        return false;
    }
    int exported = 0;
    QStringList refused;
    const QString script = WorkspaceFile::matExportScript(store, path, &exported, &refused);
    // Refused names are reported one by one and do not stop the export.
    for (const QString& name : refused)
        if (m_mainConsole)
            m_mainConsole->appendError(QStringLiteral("⚠️ ") + PythonNameChecker::refusal(name));
    // Being busy is no reason to give up: the request is submitted all the same, and this line
    // only tells the user that it has to wait.
    if (m_pythonExecutor->isBusy() && m_mainConsole)
        m_mainConsole->appendOutput(QStringLiteral("⏳ Python正在执行，本次请求已排队"));
    // The export's lines go to the main command window; no workspace query
    // runs and nothing comes back into the workspace.
    QPointer<NVRConsoleWidget> console = m_mainConsole;
    PythonRequestHandlers handlers;
    handlers.context = this;
    handlers.hasContext = true;
    // The handlers can run after this function has returned, so they hold the guarded pointer by
    // value. It turns null if the console is destroyed, and later lines are then dropped.
    handlers.output = [console](const QString& line) {
        if (console)
            console->appendOutput(line);
    };
    handlers.error = [console](const QString& line) {
        if (console)
            console->appendError(line);
    };
    handlers.finished = [this](int) { setRunsPending(-1); };
    // The count goes up before the submit, so a finished handler that ran at once would still find
    // it raised. Each +1 needs one -1: from finished for an accepted request, or from the branch
    // below when submitCode returns 0.
    setRunsPending(+1);
    if (m_pythonExecutor->submitCode(script, handlers) == 0) {
        setRunsPending(-1);
        return false;
    }
    return true;
}

// With the import dialog built in, runs it modally and reports the size of the new matrix;
// otherwise only says that the import is not available in this build.
void MainWindow::onImportMatrix()
{
#ifdef NUVREL_HAS_IMPORT_DIALOG
    auto* dialog = new NVRImportMatrixDialog(this);
    // The dialog needs the workspace before exec(), which blocks until the user is done.
    dialog->setWorkspace(m_workspace);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QString name = dialog->getVariableName();
    // Acceptance alone is not enough: the variable must be in the workspace under that name before
    // its rows and columns are read.
    if (accepted && m_workspace && m_workspace->hasVariable(name)) {
        const WorkspaceVariable record = m_workspace->getVariable(name);
        if (m_mainConsole)
            m_mainConsole->appendOutput(QStringLiteral("Matrix imported: %1 (%2 x %3)")
                                            .arg(name)
                                            .arg(record.rows)
                                            .arg(record.cols));
        m_statusBar->showMessage(tr("Matrix imported successfully: %1").arg(name), 3000);
    }
    // Deleted only at the end, because the variable name is read from the dialog after it has
    // closed.
    dialog->deleteLater();
#else
    inform(tr("Import Matrix File"), tr("Matrix file import is not available in this build."));
#endif
}

void MainWindow::onNewProject()
{
    inform(QStringLiteral("功能已禁用"), QStringLiteral("项目资源管理器功能已被禁用"));
}

void MainWindow::onOpenProject()
{
    onNewProject();
}

void MainWindow::onSaveProject()
{
    onNewProject();
}

void MainWindow::onCloseProject()
{
    onNewProject();
}

void MainWindow::onRunProjectScript(QString)
{
    onNewProject();
}

void MainWindow::onEditProjectScript(QString)
{
    onNewProject();
}

void MainWindow::onLoadProjectDataFile(QString)
{
    onNewProject();
}
