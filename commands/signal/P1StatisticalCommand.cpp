/*
 * Supplies the argument check and usage lookup shared by the statistics commands; a subclass with
 * a stricter argument count overrides validateArgs, and run stays with it.
 */
#include "commands/signal/P1StatisticalCommand.h"

#include "commands/signal/SignalCommandTexts.h"

P1StatisticalCommand::P1StatisticalCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

P1StatisticalCommand::~P1StatisticalCommand() = default;

bool P1StatisticalCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString P1StatisticalCommand::getUsage() const
{
    return SignalCommandTexts::usage(getName());
}
