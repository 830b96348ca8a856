#pragma once
#include <QMap>
#include <QMutex>
#include <QString>

// Where the command window sent a line; the values are the counters' keys.
enum class UsageRoute : int { Command = 0, TextEvaluator = 3, Python = 4 };

// Process-wide use counters fed by the command window's routing.
class CommandUsageStats
{
public:
    static CommandUsageStats& instance();

    void record(const QString& commandName, UsageRoute route, bool success);

    int routeCount(UsageRoute route) const;
    int successCount(UsageRoute route) const;
    int commandCount(const QString& commandName, UsageRoute route) const;

private:
    CommandUsageStats() = default;

    mutable QMutex m_mutex;
    QMap<int, int> m_routeCounts;
    QMap<int, int> m_successCounts;
    QMap<QString, QMap<int, int>> m_commandCounts;
};
