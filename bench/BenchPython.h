#pragma once

// A /usr/bin/python3 kept running for a whole bench: its setup runs once,
// then each request times one statement in a copy of that setup's
// namespace (names a statement binds stay its own) and answers at once. A row's Python time can then be taken right beside ours,
// a few calls at a time, so both sides see the same load on a shared
// machine. Requests and answers are one JSON line each.
#include <QProcess>
#include <QString>

#include <vector>

class BenchPython
{
public:
    // Runs `setup`; the process stays down when Python or the setup fails.
    explicit BenchPython(const QString& setup);
    ~BenchPython();

    bool isRunning() const { return m_running; }
    // Seconds of each of `calls` single runs of `statement` (timeit, one
    // call per repeat); empty when it could not be run.
    std::vector<double> time(const QString& statement, int calls);

private:
    // The answer to one request line, or an empty array when none came.
    QByteArray ask(const QByteArray& request);

    QProcess m_process;
    bool m_running = false;
};
