/*
 * Runs a program once as a child process, blocks until it ends and returns its output with a
 * record of how it ended. run() starts the child, closes its input, then waits in rounds of up to
 * 50 ms, taking in both streams each time. The child is killed when its time limit has expired or
 * its output exceeds the cap.
 */
#include "PythonProcessRunner.h"

#include "ChildTimeLimit.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>

namespace {

QProcessEnvironment childEnvironment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("PYTHONIOENCODING"), QStringLiteral("utf-8"));
    env.insert(QStringLiteral("MPLBACKEND"), QStringLiteral("Agg"));
    return env;
}

void killAndReap(QProcess& proc)
{
    proc.kill();
    proc.waitForFinished(1000);
}

} // namespace

PythonRunResult PythonProcessRunner::run(const QString& program, const QStringList& arguments,
                                         int startTimeoutMs, int finishTimeoutMs,
                                         const QString& workingDirectory, qint64 outputCap)
{
    PythonRunResult result;
    QElapsedTimer clock;
    clock.start();

    QProcess proc;
    proc.setProcessEnvironment(childEnvironment());
    if (!workingDirectory.isEmpty())
        proc.setWorkingDirectory(workingDirectory);
    proc.start(program, arguments, QIODevice::ReadWrite);
    if (!proc.waitForStarted(startTimeoutMs)) {
        result.elapsedMs = clock.elapsed();
        return result;
    }
    result.started = true;
    // A script that reads its standard input gets end of file at once instead of waiting there
    // until the limit.
    proc.closeWriteChannel();

    // Read while waiting so that the pipes never fill and the cap holds.
    QByteArray out;
    QByteArray err;
    // The finish limit counts the child's CPU time, so a loaded machine
    // does not turn a slow start into a failure.
    const ChildTimeLimit limit(proc.processId(), finishTimeoutMs);
    bool done = false;
    while (!done) {
        if (limit.expired()) {
            result.timedOut = true;
            killAndReap(proc);
            break;
        }
        done = proc.waitForFinished(50);
        out += proc.readAllStandardOutput();
        err += proc.readAllStandardError();
        // The cap covers both streams together and is tested after each read, so the kept text can
        // end somewhat above it.
        if (out.size() + err.size() > outputCap) {
            result.outputTooLarge = true;
            killAndReap(proc);
            break;
        }
        // waitForFinished() also returns false for a child that has already ended; without this
        // test the loop would go on.
        if (!done && proc.state() == QProcess::NotRunning)
            done = true;
    }
    if (done) {
        result.finished = true;
        result.crashed = proc.exitStatus() == QProcess::CrashExit;
        result.exitCode = proc.exitCode();
    }
    if (!result.outputTooLarge) {
        out += proc.readAllStandardOutput();
        err += proc.readAllStandardError();
    }
    result.output = QString::fromUtf8(out);
    result.error = QString::fromUtf8(err);
    result.elapsedMs = clock.elapsed();
    return result;
}
