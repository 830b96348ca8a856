#include "ui/WorkspaceFilesController.h"

#include "base/AtomicFileWriter.h"

#include "core/WorkspaceStore.h"
#include "python/NVRPythonExecutor.h"
#include "python/PythonNameChecker.h"
#include "ui/MainWindowOptional.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"
#include "ui/WorkspaceFile.h"
#include "ui/dialogs/NVRImportMatrixDialog.h"
#include "ui/WorkspaceSync.h"
#include "ui/WorkProgress.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QStatusBar>

#include <memory>

namespace {

QString withSuffix(QString path, const QString& suffix)
{
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

} // namespace

WorkspaceFilesController::WorkspaceFilesController(QWidget* window, NVRWorkspaceViewer* workspace,
                                                   NVRPythonExecutor* executor, Hooks hooks)
    : QObject(window), m_window(window), m_workspace(workspace), m_executor(executor),
      m_hooks(std::move(hooks))
{
}

WorkspaceStore* WorkspaceFilesController::store() const
{
    return m_workspace ? m_workspace->store() : nullptr;
}

void WorkspaceFilesController::saveWithDialog()
{
    const QString path = QFileDialog::getSaveFileName(
        m_window, tr("Save Workspace"), QDir::homePath() + QStringLiteral("/workspace.nqw"),
        tr("Nuvrel Workspace Files (*.nqw);;All Files (*)"));
    if (path.isEmpty())
        return;
    saveToFile(withSuffix(path, QStringLiteral(".nqw")));
}

bool WorkspaceFilesController::saveToFile(const QString& path)
{
    WorkspaceStore* store = this->store();
    if (!store) {
        m_hooks.warn(tr("Save Workspace"), tr("Workspace viewer not available"));
        return false;
    }
    m_statusBar->showMessage(tr("Saving workspace..."));
    QString error;
    bool saved = false;
    {
        WorkProgress progress(m_window, tr("Saving workspace..."));
        saved = WorkspaceFile::save(store, path, &error, progress.callback());
    }
    if (!saved) {
        m_statusBar->showMessage(tr("Failed to write file: %1").arg(path), 3000);
        m_hooks.warn(tr("Save Workspace"), tr("Failed to write file: %1").arg(path) + QStringLiteral("\n") + error);
        return false;
    }
    const int count = store->count();
    m_statusBar->showMessage(tr("✅ Workspace saved: %1 variables to %2").arg(count).arg(path), 3000);
    if (NVRConsoleWidget* console = mainConsole())
        console->appendOutput(tr("✅ Workspace saved: %1 variables to %2").arg(count).arg(path) + QStringLiteral("\n"));
    return true;
}

void WorkspaceFilesController::loadWithDialog()
{
    const QString path = QFileDialog::getOpenFileName(m_window, tr("Load Workspace"), QDir::homePath(),
                                                      tr("Nuvrel Workspace Files (*.nqw);;All Files (*)"));
    if (path.isEmpty())
        return;
    const auto answer = QMessageBox::question(
        m_window, tr("Load Workspace"), tr("Do you want to clear the current workspace before loading?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    if (answer != QMessageBox::Yes && answer != QMessageBox::No)
        return;
    loadFromFile(path, answer == QMessageBox::Yes);
}

// The file is read and checked as a whole before anything is cleared or
// stored, so a corrupt file leaves the workspace as it was.
bool WorkspaceFilesController::loadFromFile(const QString& path, bool clearFirst)
{
    WorkspaceStore* store = this->store();
    if (!store) {
        m_hooks.warn(tr("Load Workspace"), tr("Workspace viewer not available"));
        return false;
    }
    m_statusBar->showMessage(tr("Loading workspace..."));
    WorkspaceFile::Contents contents;
    QString error;
    WorkspaceFile::ReadError result = WorkspaceFile::ReadError::None;
    {
        WorkProgress progress(m_window, tr("Loading workspace..."));
        result = WorkspaceFile::read(path, &contents, &error, progress.callback());
    }
    switch (result) {
    case WorkspaceFile::ReadError::Open:
        m_statusBar->clearMessage();
        m_hooks.warn(tr("Load Workspace"), tr("Failed to open file: %1").arg(path));
        return false;
    case WorkspaceFile::ReadError::Parse:
        m_statusBar->clearMessage();
        m_hooks.warn(tr("Load Workspace"), tr("Failed to parse JSON: %1").arg(error));
        return false;
    case WorkspaceFile::ReadError::Invalid:
        m_statusBar->clearMessage();
        m_hooks.warn(tr("Load Workspace"),
                     tr("The workspace file cannot be loaded: %1\nThe workspace is unchanged.").arg(error));
        return false;
    case WorkspaceFile::ReadError::None:
        break;
    }
    const int count = WorkspaceFile::store(store, contents, clearFirst);
    m_statusBar->showMessage(tr("✅ Loaded %1 variables from %2").arg(count).arg(path), 3000);
    if (NVRConsoleWidget* console = mainConsole())
        console->appendOutput(tr("✅ Loaded %1 variables from %2").arg(count).arg(path) + QStringLiteral("\n"));
    return true;
}

void WorkspaceFilesController::exportMatWithDialog()
{
    const QString path = QFileDialog::getSaveFileName(
        m_window, tr("Export Workspace as MAT"), QDir::homePath() + QStringLiteral("/workspace.mat"),
        tr("MATLAB MAT Files (*.mat);;All Files (*)"));
    if (path.isEmpty())
        return;
    exportToMat(withSuffix(path, QStringLiteral(".mat")));
}

bool WorkspaceFilesController::exportToMat(const QString& path)
{
    WorkspaceStore* store = this->store();
    if (!store || !m_executor || !m_executor->isPythonAvailable()) {
        m_hooks.warn(tr("Error"), tr("Python executor or workspace not available."));
        return false;
    }
    // Saved as every file is (temporary file and rename, in the interpreter):
    // a device, folder or pipe in the target's place is refused here.
    AtomicFileWriter target(path);
    if (AtomicFileWriter::checkTarget(path) != AtomicFileWriter::Failure::None && !target.open()) {
        m_hooks.warn(tr("Error"), target.errorString());
        return false;
    }
    m_statusBar->showMessage(tr("Exporting to MAT format..."));
    if (store->getVariableNames().isEmpty()) {
        m_hooks.inform(tr("Export to MAT"), tr("No variables to export"));
        return false;
    }
    int exported = 0;
    QStringList refused;
    QStringList unsupported;
    const QString script = WorkspaceFile::matExportScript(store, path, &exported, &refused, &unsupported);
    NVRConsoleWidget* console = mainConsole();
    if (console) {
        for (const QString& name : refused)
            console->appendError(QStringLiteral("⚠️ ") + PythonNameChecker::refusal(name));
        for (const QString& name : unsupported)
            console->appendError(tr("⚠️ Variable \"%1\" has a type the MAT export cannot write; it is left out.")
                                     .arg(name));
        if (m_executor->isBusy())
            console->appendOutput(tr("⏳ Python is busy; the export waits its turn"));
    }
    // The values travel as the workspace data sent with the script.
    return submitMatExport(script, WorkspaceSync::injection(store).text);
}

// The export's lines go to the main command window; no workspace query runs
// and nothing comes back into the workspace.
bool WorkspaceFilesController::submitMatExport(const QString& script, const QString& workspaceJson)
{
    QPointer<NVRConsoleWidget> console = mainConsole();
    PythonRequestHandlers handlers;
    handlers.context = this;
    handlers.hasContext = true;
    handlers.output = [console](const QString& line) {
        if (console)
            console->appendOutput(line);
    };
    handlers.error = [console](const QString& line) {
        if (console)
            console->appendError(line);
    };
    // A refused request may already have finished through the handler: the
    // pending count goes down once either way.
    auto counted = std::make_shared<bool>(true);
    const auto release = [this, counted] {
        if (*counted) {
            *counted = false;
            m_hooks.runsPending(-1);
        }
    };
    handlers.finished = [release](int) { release(); };
    m_hooks.runsPending(+1);
    if (m_executor->submitCode(script, handlers, workspaceJson) == 0) {
        release();
        return false;
    }
    return true;
}

void WorkspaceFilesController::importMatrixWithDialog()
{
    auto* dialog = new NVRImportMatrixDialog(m_window);
    dialog->setWorkspace(m_workspace);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QString name = dialog->getVariableName();
    if (accepted && m_workspace && m_workspace->hasVariable(name)) {
        const WorkspaceVariable record = m_workspace->getVariable(name);
        if (NVRConsoleWidget* console = mainConsole())
            console->appendOutput(tr("Matrix imported: %1 (%2 x %3)")
                                      .arg(name)
                                      .arg(record.rows)
                                      .arg(record.cols));
        m_statusBar->showMessage(tr("Matrix imported successfully: %1").arg(name), 3000);
    }
    dialog->deleteLater();
}

void WorkspaceFilesController::reportProjectsDisabled()
{
    m_hooks.inform(tr("Feature Disabled"), tr("The project explorer is disabled"));
}
