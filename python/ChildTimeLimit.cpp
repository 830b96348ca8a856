/*
 * Measures how much of its time limit a child process has used. The constructor notes the child's
 * CPU time and starts a wall clock; expired() then compares the CPU time spent since with the
 * limit, and the wall clock with a multiple of it. Where CPU time cannot be read, the wall clock
 * takes over.
 */
#include "ChildTimeLimit.h"

#include "base/NVRSettingsManager.h"

#include <QByteArray>
#include <QFile>
#include <QList>

#include <limits>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

int ChildTimeLimit::configuredMs(int defaultMs)
{
    NVRSettingsManager* settings = NVRSettingsManager::current();
    if (!settings)
        return defaultMs;
    bool ok = false;
    const double seconds = settings->value(QStringLiteral("Python/TimeLimitSeconds")).toDouble(&ok);
    // Written as a negated comparison so that NaN is refused too.
    if (!ok || !(seconds > 0))
        return defaultMs;
    // 2.5 seconds give 2500. The cap of 214748364 keeps the value within int even when multiplied
    // by the guard factor.
    return static_cast<int>(qMin(seconds * 1000.0, double(std::numeric_limits<int>::max() / kWallGuardFactor)));
}

qint64 ChildTimeLimit::cpuTimeMs(qint64 pid)
{
#ifdef Q_OS_LINUX
    if (pid <= 0)
        return -1;
    QFile file(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = file.readAll();
    // The command name may hold blanks and parentheses: fields follow the last ')'.
    const qsizetype close = text.lastIndexOf(')');
    if (close < 0)
        return -1;
    // Skipping the parenthesis and the blank puts field 3 at index 0, so field 14 is at index 11.
    const QList<QByteArray> fields = text.mid(close + 2).split(' ');
    // state is field 3 of the line; utime, stime, cutime, cstime are 14 to 17.
    constexpr int kFirst = 14 - 3;
    if (fields.size() < kFirst + 4)
        return -1;
    qint64 ticks = 0;
    for (int i = kFirst; i < kFirst + 4; ++i) {
        bool ok = false;
        ticks += fields.at(i).toLongLong(&ok);
        if (!ok)
            return -1;
    }
    const long perSecond = sysconf(_SC_CLK_TCK);
    // At 100 ticks a second, 250 ticks give 2500 ms.
    return perSecond > 0 ? ticks * 1000 / perSecond : -1;
#else
    Q_UNUSED(pid);
    return -1;
#endif
}

ChildTimeLimit::ChildTimeLimit(qint64 pid, int limitMs)
    : m_pid(pid), m_cpuAtStart(cpuTimeMs(pid)), m_limitMs(qMax(0, limitMs))
{
    m_wall.start();
}

qint64 ChildTimeLimit::usedMs() const
{
    if (m_cpuAtStart < 0)
        return m_wall.elapsed();
    const qint64 now = cpuTimeMs(m_pid);
    // A child that has gone leaves nothing to count: its wait ends elsewhere.
    return now < 0 ? 0 : now - m_cpuAtStart;
}

bool ChildTimeLimit::expired() const
{
    if (m_wall.elapsed() >= qint64(m_limitMs) * kWallGuardFactor)
        return true;
    return usedMs() >= m_limitMs;
}
