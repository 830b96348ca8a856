#pragma once
#include <QElapsedTimer>
#include <QtGlobal>

// The time limit of one request to an interpreter child, counted in the
// child's CPU time: a loaded machine slows a request down without bringing
// it nearer its limit. A child that uses no CPU at all (blocked, asleep) is
// stopped by a wall-clock guard many times the limit.
class ChildTimeLimit
{
public:
    static constexpr int kWallGuardFactor = 10;

    // pid: the child (0 when unknown: the wall clock counts instead).
    ChildTimeLimit(qint64 pid, int limitMs);

    int limitMs() const { return m_limitMs; }
    bool expired() const;
    // CPU time the child spent since this limit started.
    qint64 usedMs() const;

    // The limit of a request to the shared interpreter: the setting
    // "Python/TimeLimitSeconds" when above 0, else the request's own.
    static int configuredMs(int defaultMs);
    // User plus system time of the process and its reaped children; -1
    // when it cannot be read.
    static qint64 cpuTimeMs(qint64 pid);

private:
    qint64 m_pid = 0;
    qint64 m_cpuAtStart = -1;
    int m_limitMs = 0;
    QElapsedTimer m_wall;
};
