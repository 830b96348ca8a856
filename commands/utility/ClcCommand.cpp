/*
 * Clears the output of the console it is given and reports success without printing a message. The
 * argument check accepts only an empty list, while run() itself ignores its line.
 */
#include "commands/utility/ClcCommand.h"

#include "commands/ConsoleAccess.h"

#include <QCoreApplication>

ClcCommand::ClcCommand()
    : HelpCommand(QStringLiteral("clc"), QCoreApplication::translate("ClcCommand", "Clear command window"))
{
}

bool ClcCommand::validateArgs(const QStringList& args) const
{
    return args.isEmpty();
}

QString ClcCommand::getUsage() const
{
    return QCoreApplication::translate("ClcCommand", "Usage: clc - Clear command window");
}

bool ClcCommand::run(const QString&, ConsoleOutput* console)
{
    // An empty window is its own confirmation.
    ConsoleAccess::clearOutput(console);
    return true;
}
