/*
 * Holds what its derived commands share: at least one argument is required, and the usage text is
 * fetched by the command's name.
 */
#include "commands/signal/StatisticsCommand.h"

#include "commands/signal/SignalCommandTexts.h"

StatisticsCommand::StatisticsCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

StatisticsCommand::~StatisticsCommand() = default;

bool StatisticsCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString StatisticsCommand::getUsage() const
{
    return SignalCommandTexts::usage(getName());
}
