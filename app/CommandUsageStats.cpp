#include "app/CommandUsageStats.h"

CommandUsageStats& CommandUsageStats::instance()
{
    static CommandUsageStats stats;
    return stats;
}

void CommandUsageStats::record(const QString& commandName, int route, bool success)
{
    QMutexLocker lock(&m_mutex);
    ++m_routeCounts[route];
    if (success)
        ++m_successCounts[route];
    ++m_commandCounts[commandName][route];
}

int CommandUsageStats::routeCount(int route) const
{
    QMutexLocker lock(&m_mutex);
    return m_routeCounts.value(route, 0);
}

int CommandUsageStats::successCount(int route) const
{
    QMutexLocker lock(&m_mutex);
    return m_successCounts.value(route, 0);
}

int CommandUsageStats::commandCount(const QString& commandName, int route) const
{
    QMutexLocker lock(&m_mutex);
    return m_commandCounts.value(commandName).value(route, 0);
}
