#include "commands/CommandBase.h"

#include "commands/CommandGuard.h"

CommandBase::CommandBase(const QString& name, const QString& description)
    : name(name), description(description)
{
}

CommandBase::~CommandBase() = default;

bool CommandBase::execute(const QString& line, ConsoleOutput* console)
{
    return CommandGuard::run(name, console, [&] { return run(line, console); });
}

QString CommandBase::getName() const
{
    return name;
}

QString CommandBase::getDescription() const
{
    return description;
}

bool CommandBase::validateArgs(const QStringList&) const
{
    return true;
}

QString CommandBase::getUsage() const
{
    return getHelp();
}
