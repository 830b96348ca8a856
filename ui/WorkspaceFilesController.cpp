#include "ui/WorkspaceFilesController.h"

#include "base/AtomicFileWriter.h"

#include "core/WorkspaceStore.h"
#include "python/NVRPythonExecutor.h"
#include "ui/MainWindowOptional.h"
#include "ui/NVRConsoleWidget.h"
#include "ui/NVRWorkspaceViewer.h"
#include "commands/files/WorkspaceFile.h"
#include "ui/dialogs/NVRImportMatrixDialog.h"
#include "ui/WorkProgress.h"
#include "ui/MatExportJob.h"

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
        m_window, tr("Save Workspace"), QDir::currentPath() + QStringLiteral("/workspace.nqw"),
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
    QStringList skipped;
    bool saved = false;
    {
        WorkProgress progress(m_window, tr("Saving workspace..."));
        saved = WorkspaceFile::save(store, path, &error, progress.callback(), &skipped);
    }
    if (!saved) {
        m_statusBar->showMessage(tr("Failed to write file: %1").arg(path), 3000);
        m_hooks.warn(tr("Save Workspace"), tr("Failed to write file: %1").arg(path) + QStringLiteral("\n") + error);
        return false;
    }
    const int count = store->count() - static_cast<int>(skipped.size());
    m_statusBar->showMessage(tr("✅ Workspace saved: %1 variables to %2").arg(count).arg(path), 3000);
    if (NVRConsoleWidget* console = mainConsole()) {
        console->appendOutput(tr("✅ Workspace saved: %1 variables to %2").arg(count).arg(path) + QStringLiteral("\n"));
        for (const QString& name : skipped)
            console->appendError(tr("⚠️ Not saved, the workspace file has no form for it: %1").arg(name));
    }
    return true;
}

void WorkspaceFilesController::loadWithDialog()
{
    const QString path = QFileDialog::getOpenFileName(m_window, tr("Load Workspace"), QDir::currentPath(),
                                                      tr("Nuvrel Workspace Files (*.nqw);;All Files (*)"));
    if (path.isEmpty())
        return;
    // Nothing to clear in an empty workspace: nothing to ask.
    WorkspaceStore* current = store();
    if (!current || current->count() == 0) {
        loadFromFile(path, false);
        return;
    }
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
        m_hooks.warn(tr("Load Workspace"), error.isEmpty() ? tr("Failed to open file: %1").arg(path) : error);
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
        m_window, tr("Export Workspace as MAT"), QDir::currentPath() + QStringLiteral("/workspace.mat"),
        tr("MATLAB MAT Files (*.mat);;All Files (*)"));
    if (path.isEmpty())
        return;
    exportToMat(withSuffix(path, QStringLiteral(".mat")));
}

bool WorkspaceFilesController::exportToMat(const QString& path)
{
    WorkspaceStore* store = this->store();
    if (!store) {
        m_hooks.warn(tr("Export to MAT"), tr("Workspace viewer not available"));
        return false;
    }
    // A device, folder or pipe in the target's place is refused before any work.
    AtomicFileWriter target(path);
    if (AtomicFileWriter::checkTarget(path) != AtomicFileWriter::Failure::None && !target.open()) {
        m_hooks.warn(tr("Error"), target.errorString());
        return false;
    }
    if (store->getVariableNames().isEmpty()) {
        m_hooks.inform(tr("Export to MAT"), tr("No variables to export"));
        return false;
    }
    if (m_matExport && m_matExport->isRunning()) {
        m_hooks.inform(tr("Export to MAT"), tr("An export is still being written; try again when it is done."));
        return false;
    }
    QStringList skipped;
    const QList<MatFileWriter::Entry> entries = MatFileWriter::collect(store, &skipped);
    if (NVRConsoleWidget* console = mainConsole())
        for (const QString& name : skipped)
            console->appendError(tr("⚠️ Variable \"%1\" has a type the MAT export cannot write; it is left out.")
                                     .arg(name));
    if (entries.isEmpty()) {
        m_hooks.inform(tr("Export to MAT"), tr("No variables to export"));
        return false;
    }
    auto* job = new MatExportJob(entries, path, this);
    m_matExport = job;
    connect(job, &MatExportJob::finished, this, [this, job](bool ok, const QString& error) {
        reportMatExport(job->count(), job->path(), ok, error);
        job->deleteLater();
    });
    job->start(m_statusBar);
    return true;
}

void WorkspaceFilesController::reportMatExport(int count, const QString& path, bool ok, const QString& error)
{
    if (!ok) {
        if (m_statusBar)
            m_statusBar->showMessage(tr("Failed to write file: %1").arg(path), 3000);
        m_hooks.warn(tr("Export to MAT"), tr("Failed to write file: %1").arg(path) + QStringLiteral("\n") + error);
        return;
    }
    const QString text = tr("✅ Exported %1 variables to %2").arg(count).arg(path);
    if (m_statusBar)
        m_statusBar->showMessage(text, 3000);
    if (NVRConsoleWidget* console = mainConsole())
        console->appendOutput(text);
}

bool WorkspaceFilesController::isExportingMat() const { return m_matExport && m_matExport->isRunning(); }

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
