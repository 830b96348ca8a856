/*
 * Chooses the Python interpreter and runs one-shot scripts with it, waiting for their result. A
 * path has to answer a version query before it counts as usable; the outcome is handed to the
 * interactive and plot sessions and gates the one-shot runs. Such a run passes its code through a
 * temporary file, and its result is then reduced to output text, an error text or a kept warning.
 * Status and health are stored here and announced only when they change.
 */
#include "NVRPythonExecutor.h"

#include "PrivateFolder.h"
#include "base/LogCategories.h"
#include "PythonResolver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QTimer>

namespace {

// "--version" answers, remembered per interpreter for the whole process so
// that no executor blocks the GUI to ask again.
bool interpreterAnswers(const QString& program)
{
    static QMutex mutex;
    static QHash<QString, bool> answers;
    // Held through the probe, so a second thread asking about the same program waits and then
    // reads the stored answer instead of starting another process.
    QMutexLocker lock(&mutex);
    const auto it = answers.constFind(program);
    if (it != answers.constEnd())
        return it.value();
    QProcess probe;
    probe.start(program, {QStringLiteral("--version")});
    const bool ok = probe.waitForStarted(5000) && probe.waitForFinished(5000) &&
                    probe.exitStatus() == QProcess::NormalExit && probe.exitCode() == 0;
    // A time-out leaves the child alive; it is killed and given a second to end before the
    // QProcess is destroyed.
    if (probe.state() != QProcess::NotRunning) {
        probe.kill();
        probe.waitForFinished(1000);
    }
    qCDebug(lcPython) << "Python detected:" << program << ok;
    // Failures are stored as well: a program that did not answer once counts as unusable until the
    // application restarts.
    answers.insert(program, ok);
    return ok;
}

bool writeScript(const QString& path, const QString& code)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    // Set while the file is still empty, so that access is narrowed before any code goes in.
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    const QByteArray bytes = code.toUtf8();
    // The count is in bytes, not characters: "é" is one QChar but two bytes in UTF-8.
    const bool ok = file.write(bytes) == bytes.size();
    file.close();
    return ok;
}

} // namespace

NVRPythonExecutor::NVRPythonExecutor(QObject* parent)
    : QObject(parent),
      m_pythonPath(PythonResolver::interpreter()),
      m_workingDirectory(QDir::currentPath())
{
    // Both sessions must exist before detectPython() below, which sets their program.
    m_session = new PythonSession(PythonSession::Mode::Interactive, this);
    m_plotSession = new PythonSession(PythonSession::Mode::Plot, this);
    connect(m_session, &PythonSession::started, this, &NVRPythonExecutor::onSessionStarted);
    connect(m_session, &PythonSession::processEnded, this, &NVRPythonExecutor::onSessionEnded);
    connect(m_session, &PythonSession::processFailed, this, &NVRPythonExecutor::onSessionFailed);

    m_healthTimer = new QTimer(this);
    m_healthTimer->setInterval(m_healthCheckInterval);
    connect(m_healthTimer, &QTimer::timeout, this, &NVRPythonExecutor::onHealthCheckTimer);

    // Nobody can be connected to this object yet, so its owner has to read isPythonAvailable()
    // after construction instead of waiting for the signal.
    detectPython();
}

NVRPythonExecutor::~NVRPythonExecutor()
{
    m_healthTimer->stop();
    // Sessions are children; their destructors kill the interpreters.
}

void NVRPythonExecutor::setPythonPath(const QString& path)
{
    if (path == m_pythonPath || path.trimmed().isEmpty())
        return;
    // Stored before it is tested; detectPython() puts the resolved interpreter in its place if
    // this one does not answer and the resolved one does.
    m_pythonPath = path;
    detectPython();
}

void NVRPythonExecutor::detectPython()
{
    bool ok = interpreterAnswers(m_pythonPath);
    if (!ok) {
        // Never a bare name from PATH: back to the one resolved interpreter.
        const QString resolved = PythonResolver::interpreter();
        if (resolved != m_pythonPath && interpreterAnswers(resolved)) {
            m_pythonPath = resolved;
            ok = true;
        }
    }
    // Done even when no interpreter answered, so that both sessions agree with pythonPath().
    m_session->setProgram(m_pythonPath);
    m_plotSession->setProgram(m_pythonPath);
    // Swapping one working interpreter for another ends here without a signal.
    if (ok == m_available)
        return;
    m_available = ok;
    Q_EMIT pythonAvailabilityChanged(ok);
    if (ok) {
        setStatus(QStringLiteral("Ready"), QStringLiteral("Python interpreter available"));
        updateHealthStatus(true, QStringLiteral("Python interpreter detected"));
    } else {
        qCDebug(lcPython) << "Python not available";
        setStatus(QStringLiteral("Error"), QStringLiteral("Python interpreter not available"));
        updateHealthStatus(false, QStringLiteral("Python interpreter not found"));
    }
}

PythonRunResult NVRPythonExecutor::runScript(const QString& code, int timeoutMs)
{
    PythonRunResult result;
    if (!m_available) {
        result.error = QCoreApplication::translate("NVRPythonExecutor", "Python interpreter not available");
        return result;
    }
    const QString path = PrivateFolder::uniqueFile(QStringLiteral("nvr_script"), QStringLiteral(".py"));
    if (path.isEmpty() || !writeScript(path, code)) {
        // Also clears a file that was created but not written in full.
        QFile::remove(path);
        result.error = QCoreApplication::translate("NVRPythonExecutor", "Failed to create temporary script");
        return result;
    }
    result = PythonProcessRunner::run(m_pythonPath, {path}, timeoutMs, timeoutMs,
                                      m_workingDirectory);
    // Reached after success, failure and time-out alike, because run() reports them all in its
    // result.
    QFile::remove(path);
    return result;
}

QString NVRPythonExecutor::executeSync(const QString& code, int timeoutMs)
{
    // Cleared before any return, so that a failed run does not leave the warning of an earlier
    // one.
    m_lastWarning.clear();
    if (!m_available)
        return QStringLiteral("Error: Python interpreter not available");
    const PythonRunResult run = runScript(code, timeoutMs);
    if (!run.started && run.error == QLatin1String("Failed to create temporary script"))
        return QStringLiteral("Error: Failed to create temporary script");
    if (!run.started)
        return QStringLiteral("Error: Failed to start Python process");
    if (run.timedOut)
        return QStringLiteral("Error: Python execution timeout");
    if (run.outputTooLarge)
        return QStringLiteral("Error: Python output too large");
    // Standard error is preferred to the exit code: a script ending with code 2 and no error text
    // gives "Error: Python exited with code 2", otherwise its own text follows "Error: ".
    if (!run.succeeded()) {
        if (!run.error.trimmed().isEmpty())
            return QStringLiteral("Error: ") + run.error;
        return run.crashed ? QStringLiteral("Error: Python process crashed")
                           : QStringLiteral("Error: Python exited with code %1").arg(run.exitCode);
    }
    if (!run.error.trimmed().isEmpty()) {
        m_lastWarning = run.error;
        Q_EMIT warningReceived(run.error);
    }
    return run.output;
}

void NVRPythonExecutor::setStatus(const QString& status, const QString& details)
{
    if (status == m_status && details == m_statusDetails)
        return;
    // Stored before the signal, so that a slot calling status() reads the new values.
    m_status = status;
    m_statusDetails = details;
    Q_EMIT processStatusChanged(status, details);
}

void NVRPythonExecutor::updateHealthStatus(bool healthy, const QString& reason)
{
    // A new reason alone is dropped; only a flip between healthy and unhealthy is announced.
    if (healthy == m_lastHealthy)
        return;
    m_lastHealthy = healthy;
    qCDebug(lcPython).noquote()
        << QStringLiteral("Health status updated: %1 - %2")
               .arg(healthy ? QStringLiteral("Healthy") : QStringLiteral("Unhealthy"), reason);
    Q_EMIT healthStatusChanged(healthy, reason);
}
