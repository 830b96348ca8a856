#include "commands/utility/ClearCommand.h"

#include "commands/ConsoleAccess.h"

ClearCommand::ClearCommand()
    : HelpCommand(QStringLiteral("clear"), QStringLiteral("Clear console"))
{
}

bool ClearCommand::validateArgs(const QStringList& args) const
{
    return args.isEmpty();
}

QString ClearCommand::getUsage() const
{
    return QStringLiteral("Usage: clear - Clear console output");
}

bool ClearCommand::run(const QString&, ConsoleOutput* console)
{
    ConsoleAccess::clearOutput(console);
    ConsoleAccess::appendOutput(console, QStringLiteral("Console cleared."));
    return true;
}
