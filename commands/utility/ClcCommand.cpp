#include "commands/utility/ClcCommand.h"

#include "commands/ConsoleAccess.h"

ClcCommand::ClcCommand()
    : HelpCommand(QStringLiteral("clc"), QStringLiteral("Clear command window"))
{
}

bool ClcCommand::validateArgs(const QStringList& args) const
{
    return args.isEmpty();
}

QString ClcCommand::getUsage() const
{
    return QStringLiteral("Usage: clc - Clear command window");
}

bool ClcCommand::run(const QString&, ConsoleOutput* console)
{
    ConsoleAccess::clearOutput(console);
    ConsoleAccess::appendOutput(console, QStringLiteral("Command window cleared."));
    return true;
}
