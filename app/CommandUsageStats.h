#pragma once
#include <QMap>
#include <QMutex>
#include <QString>

// Process-wide use counters fed by the command window's routing.
class CommandUsageStats
{
public:
    static CommandUsageStats& instance();

    void record(const QString& commandName, int route, bool success);

    int routeCount(int route) const;
    int successCount(int route) const;
    int commandCount(const QString& commandName, int route) const;

private:
    CommandUsageStats() = default;

    mutable QMutex m_mutex;
    QMap<int, int> m_routeCounts;
    QMap<int, int> m_successCounts;
    QMap<QString, QMap<int, int>> m_commandCounts;
};
