/*
 * Keeps its totals per route and per command under a single mutex, so the counters of one record()
 * change together. Readers get 0 for whatever was never recorded.
 */
#include "base/CommandUsageStats.h"

CommandUsageStats& CommandUsageStats::instance()
{
    static CommandUsageStats stats;
    return stats;
}

void CommandUsageStats::record(const QString& commandName, UsageRoute route, bool success)
{
    const int key = int(route);
    QMutexLocker lock(&m_mutex);
    ++m_routeCounts[key];
    if (success)
        ++m_successCounts[key];
    // operator[] creates missing entries at zero, whereas the readers use value(), which adds
    // nothing to the maps.
    ++m_commandCounts[commandName][key];
}

int CommandUsageStats::routeCount(UsageRoute route) const
{
    QMutexLocker lock(&m_mutex);
    return m_routeCounts.value(int(route), 0);
}

int CommandUsageStats::successCount(UsageRoute route) const
{
    QMutexLocker lock(&m_mutex);
    return m_successCounts.value(int(route), 0);
}

int CommandUsageStats::commandCount(const QString& commandName, UsageRoute route) const
{
    QMutexLocker lock(&m_mutex);
    return m_commandCounts.value(commandName).value(int(route), 0);
}
