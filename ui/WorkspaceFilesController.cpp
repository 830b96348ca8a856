/*
 * Saves, loads and exports the workspace and opens the matrix import dialog, turning the results
 * into dialogs, status bar texts and console lines. The WithDialog methods for files only ask for
 * a path and then hand over to saveToFile, loadFromFile or exportToMat, which can also be called
 * directly. Saving and exporting share one pattern: gather the data and a list of what does not
 * fit, ask the user about that list, then write and report. setStatusBar has to be called before
 * these methods run, and the mainConsole hook has to be set, though it may return null.
 */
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

#include <QDateTime>
#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QStatusBar>
#include <QTimer>

#include <memory>

namespace {

// "name (reason)" entries: the names alone.
QStringList namesOf(const QStringList& skipped)
{
    // An entry such as "z (reason)" is cut at its first space, which leaves "z"; an entry without
    // a space passes through unchanged.
    QStringList names;
    for (const QString& entry : skipped)
        names << entry.section(QLatin1Char(' '), 0, 0);
    return names;
}

// The entries one a line, a long list cut short.
QString listed(const QStringList& skipped)
{
    // Keeps a message box readable: 18 entries give 15 lines and then "… and 3 more", while
    // exactly 15 give no extra line.
    constexpr int kShown = 15;
    QStringList lines = skipped.mid(0, kShown);
    if (skipped.size() > kShown)
        lines << WorkspaceFilesController::tr("… and %1 more").arg(skipped.size() - kShown);
    return lines.join(QLatin1Char('\n'));
}

// Compares without regard to case, so "run.NQW" stays as it is, while "run" becomes "run.nqw" and
// "run.txt" becomes "run.txt.nqw".
QString withSuffix(QString path, const QString& suffix)
{
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

} // namespace

// The window is also the QObject parent, so it deletes the controller along with itself. The
// status bar is not among the arguments and is given later through setStatusBar.
WorkspaceFilesController::WorkspaceFilesController(QWidget* window, NVRWorkspaceViewer* workspace,
                                                   NVRPythonExecutor* executor, Hooks hooks)
    : QObject(window), m_window(window), m_workspace(workspace), m_executor(executor),
      m_hooks(std::move(hooks))
{
}

// Null once the viewer has been destroyed, because m_workspace is a QPointer. It is looked up anew
// for each operation instead of being kept, and the callers test it.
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

// The workspace is first encoded completely in memory, so the question about skipped values comes
// before the target file is touched. Returns false when there is no store, when the user declines
// or when the write fails.
bool WorkspaceFilesController::saveToFile(const QString& path)
{
    WorkspaceStore* store = this->store();
    if (!store) {
        m_hooks.warn(tr("Save Workspace"), tr("Workspace viewer not available"));
        return false;
    }
    // Shown without a timeout, so the text stays until it is replaced; the ways out below this
    // point each put another message in its place.
    m_statusBar->showMessage(tr("Saving workspace..."));
    QStringList skipped;
    QByteArray bytes;
    {
        // The inner scope ends the progress object before a question or a warning can open.
        WorkProgress progress(m_window, tr("Saving workspace..."));
        bytes = WorkspaceFile::encode(store, QDateTime::currentDateTime(), &skipped, progress.callback());
    }
    if (!skipped.isEmpty() && !confirmPartialSave(store->count(), skipped)) {
        m_statusBar->showMessage(tr("⚠ Workspace not saved"), 10000);
        return false;
    }
    QString error;
    if (!AtomicFileWriter::writeFile(path, bytes, &error)) {
        m_statusBar->showMessage(tr("Failed to write file: %1").arg(path), 3000);
        m_hooks.warn(tr("Save Workspace"), tr("Failed to write file: %1").arg(path) + QStringLiteral("\n") + error);
        return false;
    }
    // Only what was really written is counted: 10 variables with 2 skipped are reported as 8.
    const int count = store->count() - static_cast<int>(skipped.size());
    NVRConsoleWidget* console = mainConsole();
    if (skipped.isEmpty()) {
        const QString text = tr("✅ Workspace saved: %1 variables to %2").arg(count).arg(path);
        m_statusBar->showMessage(text, 3000);
        if (console)
            console->appendOutput(text + QStringLiteral("\n"));
        return true;
    }
    // Saved in part, as the user agreed: said so where it is seen, the
    // status bar, and named in the command window.
    const QString text = tr("⚠ Workspace saved without %1 of its %2 variables to %3; not saved: %4")
                             .arg(skipped.size())
                             .arg(store->count())
                             .arg(path, namesOf(skipped).join(QStringLiteral(", ")));
    m_statusBar->showMessage(text, 15000);
    if (console) {
        console->appendError(text);
        for (const QString& name : skipped)
            console->appendError(tr("⚠️ Not saved, the workspace file has no form for it: %1").arg(name));
    }
    return true;
}

// The question before a save or an export that would leave values out:
// `question` has %1 skipped, %2 total, %3 the list and %4 the rest.
bool WorkspaceFilesController::askToLeaveOut(const QString& title, const QString& question, int total,
                                             const QStringList& skipped)
{
    // With 10 variables and 3 skipped the markers become 3, 10, the list and 7. Cancel is the
    // default button, so pressing Enter at once leaves nothing written.
    const auto answer = QMessageBox::question(m_window, title,
                                              question.arg(skipped.size())
                                                  .arg(total)
                                                  .arg(listed(skipped))
                                                  .arg(total - static_cast<int>(skipped.size())),
                                              QMessageBox::Save | QMessageBox::Cancel, QMessageBox::Cancel);
    return answer == QMessageBox::Save;
}

// Asked before anything is written: a save that leaves values out is the
// user's choice, never a surprise found after loading.
bool WorkspaceFilesController::confirmPartialSave(int total, const QStringList& skipped)
{
    // With nothing left to write there is no choice to offer, so this case warns and refuses
    // instead of asking. Past this test at least one variable remains, and the question never
    // offers to save 0 others.
    if (static_cast<int>(skipped.size()) >= total) {
        m_statusBar->showMessage(tr("⚠ Workspace not saved"), 10000);
        m_hooks.warn(tr("Save Workspace"), tr("No variable of the workspace can be saved in a workspace file:\n%1")
                                               .arg(listed(skipped)));
        return false;
    }
    return askToLeaveOut(tr("Save Workspace"),
                         tr("%1 of the %2 variables cannot be saved in a workspace file and would be left out:\n%3\n\n"
                            "Save the other %4 variables without them?"),
                         total, skipped);
}

// The answer decides only the clearFirst flag; the clearing itself is left to the load, after the
// file has been read.
void WorkspaceFilesController::loadWithDialog()
{
    const QString path = QFileDialog::getOpenFileName(m_window, tr("Load Workspace"), QDir::currentPath(),
                                                      tr("Nuvrel Workspace Files (*.nqw);;All Files (*)"));
    if (path.isEmpty())
        return;
    // Nothing to clear in an empty workspace: nothing to ask.
    WorkspaceStore* current = store();
    // A missing store also takes this way, and loadFromFile then gives the warning about it.
    if (!current || current->count() == 0) {
        loadFromFile(path, false);
        return;
    }
    const auto answer = QMessageBox::question(
        m_window, tr("Load Workspace"), tr("Do you want to clear the current workspace before loading?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::NoButton);
    // Cancel, or closing the box, gives up the load entirely; it must not be taken for No, which
    // would load on top of the present variables.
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
    // Declared outside the progress scope because the result is examined after the progress object
    // is gone.
    WorkspaceFile::ReadError result = WorkspaceFile::ReadError::None;
    {
        WorkProgress progress(m_window, tr("Loading workspace..."));
        result = WorkspaceFile::read(path, &contents, &error, progress.callback());
    }
    // Only None goes on to the store below. The other results remove the "Loading workspace..."
    // text, which has no timeout of its own, and return with the workspace untouched.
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
    // The first step that changes the workspace. It has to stay behind the checks above, since
    // clearFirst may throw the present variables away.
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

// Runs in a fixed order: check the target, collect the entries, ask about what is left out, then
// write through a job and wait for it in a local event loop. The caller gets a plain bool although
// other events are handled meanwhile, so code reached from those events can run before this
// returns.
bool WorkspaceFilesController::exportToMat(const QString& path)
{
    WorkspaceStore* store = this->store();
    if (!store) {
        m_hooks.warn(tr("Export to MAT"), tr("Workspace viewer not available"));
        return false;
    }
    // A device, folder or pipe in the target's place is refused before any work.
    AtomicFileWriter target(path);
    // The refusal needs both a reported problem and a failed open; the open also supplies the
    // error text shown to the user.
    if (AtomicFileWriter::checkTarget(path) != AtomicFileWriter::Failure::None && !target.open()) {
        m_hooks.warn(tr("Error"), target.errorString());
        return false;
    }
    if (store->getVariableNames().isEmpty()) {
        m_hooks.inform(tr("Export to MAT"), tr("No variables to export"));
        return false;
    }
    // The waiting loop below still delivers timers and other events, which may call this method
    // again; such a second call stops here while the first job runs.
    if (m_matExport && m_matExport->isRunning()) {
        m_hooks.inform(tr("Export to MAT"), tr("An export is still being written; try again when it is done."));
        return false;
    }
    QStringList skipped;
    const QList<MatFileWriter::Entry> entries = MatFileWriter::collect(store, &skipped);
    // Also true when the store has variables but none of them can be exported, so the question
    // below always has at least one variable to offer.
    if (entries.isEmpty()) {
        m_hooks.inform(tr("Export to MAT"), tr("No variables to export"));
        return false;
    }
    // An export that leaves values out is asked for first, as a save is.
    if (!skipped.isEmpty()) {
        // Entries and skipped names together make up the total: 8 entries and 2 skipped names are
        // shown as 2 of 10.
        const int total = static_cast<int>(entries.size() + skipped.size());
        if (!askToLeaveOut(tr("Export to MAT"),
                           tr("%1 of the %2 variables cannot be written to a MAT file and would be left out:\n%3\n\n"
                              "Export the other %4 variables without them?"),
                           total, skipped)) {
            m_statusBar->showMessage(tr("⚠ Nothing exported"), 10000);
            return false;
        }
        if (NVRConsoleWidget* console = mainConsole())
            for (const QString& name : skipped)
                console->appendError(tr("⚠️ Variable \"%1\" has a type the MAT export cannot write; it is left out.")
                                         .arg(name));
    }
    // Written on a worker thread while the window's loop turns, but the
    // answer is the write's own: true only once the file is in place.
    auto* job = new MatExportJob(entries, path, this);
    // Lets isExportingMat and the guard above see the job. The QPointer turns null by itself when
    // the job is deleted.
    m_matExport = job;
    bool ok = false;
    bool ended = false;
    QString error;
    QEventLoop loop;
    // Connected before the job starts so that its signal cannot be missed. The lambda writes to
    // local variables by reference, and with the loop as context object the connection ends when
    // the loop is destroyed.
    connect(job, &MatExportJob::finished, &loop, [&](bool written, const QString& message) {
        ok = written;
        error = message;
        ended = true;
        loop.quit();
    });
    {
        // The callback is copied once and then called by the timer. The timer is declared last and
        // therefore destroyed first, so no tick can reach a callback or progress object that is
        // gone.
        WorkProgress progress(m_window, tr("Exporting to MAT format..."));
        const std::function<void(int)> shown = progress.callback();
        QTimer tick;
        connect(&tick, &QTimer::timeout, &loop, [&] { shown(job->percent()); });
        // The progress is polled ten times a second from this thread through percent().
        tick.start(100);
        job->start(m_statusBar);
        // If the job finishes inside start(), quit() has come before exec() and has no effect;
        // entering the loop then would wait forever. User input is held back while it runs, so
        // clicks and keys cannot start other actions in the meantime.
        if (!ended)
            loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    reportMatExport(job->count(), job->path(), ok, error, skipped);
    // Deletion waits for the event loop, so m_matExport may stay set a little longer; that is why
    // the guards also ask isRunning().
    job->deleteLater();
    return ok;
}

// Called after the waiting loop has ended, during which the status bar may have been destroyed;
// the bar and the console are therefore both tested. Failure is also shown as a warning, because
// the status text disappears after 3 seconds.
void WorkspaceFilesController::reportMatExport(int count, const QString& path, bool ok, const QString& error,
                                               const QStringList& skipped)
{
    if (!ok) {
        if (m_statusBar)
            m_statusBar->showMessage(tr("Failed to write file: %1").arg(path), 3000);
        m_hooks.warn(tr("Export to MAT"), tr("Failed to write file: %1").arg(path) + QStringLiteral("\n") + error);
        return;
    }
    NVRConsoleWidget* console = mainConsole();
    if (skipped.isEmpty()) {
        const QString text = tr("✅ Exported %1 variables to %2").arg(count).arg(path);
        if (m_statusBar)
            m_statusBar->showMessage(text, 3000);
        if (console)
            console->appendOutput(text);
        return;
    }
    // The total is rebuilt from both parts: 8 written and 2 skipped give "8 of 10". The skipped
    // entries are joined in full, not shortened by namesOf.
    const QString text = tr("⚠ Exported %1 of %2 variables to %3; left out: %4")
                             .arg(count)
                             .arg(count + skipped.size())
                             .arg(path, skipped.join(QStringLiteral(", ")));
    if (m_statusBar)
        m_statusBar->showMessage(text, 15000);
    if (console)
        console->appendError(text);
}

// False before the first export and again after the finished job has been deleted.
bool WorkspaceFilesController::isExportingMat() const { return m_matExport && m_matExport->isRunning(); }

// The controller stores no matrix itself; it gives the workspace to the dialog and afterwards only
// reports.
void WorkspaceFilesController::importMatrixWithDialog()
{
    auto* dialog = new NVRImportMatrixDialog(m_window);
    dialog->setWorkspace(m_workspace);
    const bool accepted = dialog->exec() == QDialog::Accepted;
    const QString name = dialog->getVariableName();
    // Accepting the dialog is not enough for a success message: the variable must really be found
    // in the workspace. The viewer is tested again because it may have gone while the dialog was
    // open.
    if (accepted && m_workspace && m_workspace->hasVariable(name)) {
        const WorkspaceVariable record = m_workspace->getVariable(name);
        if (NVRConsoleWidget* console = mainConsole())
            console->appendOutput(tr("Matrix imported: %1 (%2 x %3)")
                                      .arg(name)
                                      .arg(record.rows)
                                      .arg(record.cols));
        m_statusBar->showMessage(tr("Matrix imported successfully: %1").arg(name), 3000);
    }
    // The name was copied out before this, so nothing below depends on the dialog.
    dialog->deleteLater();
}
