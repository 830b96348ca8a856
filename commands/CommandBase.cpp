/*
 * Accepts any argument list by default and answers a usage request with the subclass's help text.
 */
#include "commands/CommandBase.h"

CommandBase::CommandBase(const QString& name, const QString& description)
    : GuardedCommand(name, description)
{
}

CommandBase::~CommandBase() = default;

bool CommandBase::validateArgs(const QStringList&) const
{
    return true;
}

QString CommandBase::getUsage() const
{
    return getHelp();
}
