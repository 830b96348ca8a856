#include "commands/GuardedCommand.h"

#include "commands/CommandGuard.h"

GuardedCommand::GuardedCommand(const QString& name, const QString& description)
    : name(name), description(description)
{
}

GuardedCommand::~GuardedCommand() = default;

bool GuardedCommand::execute(const QString& line, ConsoleOutput* console)
{
    return CommandGuard::run(name, console, [&] { return run(line, console); });
}

QString GuardedCommand::getName() const
{
    return name;
}

QString GuardedCommand::getDescription() const
{
    return description;
}
