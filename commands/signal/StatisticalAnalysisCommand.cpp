/*
 * Gives the commands derived from it a shared argument check, which refuses an empty list, and a
 * usage text looked up by the command's own name.
 */
#include "commands/signal/StatisticalAnalysisCommand.h"

#include "commands/signal/SignalCommandTexts.h"

StatisticalAnalysisCommand::StatisticalAnalysisCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

StatisticalAnalysisCommand::~StatisticalAnalysisCommand() = default;

bool StatisticalAnalysisCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString StatisticalAnalysisCommand::getUsage() const
{
    return SignalCommandTexts::usage(getName());
}
