#pragma once
#include <QString>
#include <QStringList>

// Outcome of one blocking interpreter run.
struct PythonRunResult {
    bool started = false;
    bool finished = false;    // ended by itself (not killed by us)
    bool timedOut = false;
    bool crashed = false;     // ended by a signal
    bool outputTooLarge = false;
    int exitCode = -1;
    QString output;           // standard output, UTF-8
    QString error;            // standard error, UTF-8
    qint64 elapsedMs = 0;

    // Ran to its end with exit code 0.
    bool succeeded() const { return finished && !crashed && exitCode == 0; }
};

// Runs the interpreter as a child process and waits for it: separate limits
// for the start and the end (the end's counted in the child's CPU time, with
// a wall-clock guard: ChildTimeLimit), output capped so a runaway script
// cannot exhaust memory. Used by the executor's one-shot scripts and the
// package and diagnostics commands.
class PythonProcessRunner
{
public:
    static constexpr qint64 kDefaultOutputCap = 64ll * 1024 * 1024;

    static PythonRunResult run(const QString& program, const QStringList& arguments,
                               int startTimeoutMs, int finishTimeoutMs,
                               const QString& workingDirectory = QString(),
                               qint64 outputCap = kDefaultOutputCap);
};
