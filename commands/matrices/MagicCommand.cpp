/*
 * Defines the magic console command, leaving the reading of the order and the output to the base
 * class's runOrderCommand and supplying just the name, the one-argument rule, the usage and the
 * failure text.
 */
#include "commands/matrices/MagicCommand.h"

#include <QCoreApplication>

MagicCommand::MagicCommand()
    : MatrixCreationCommand(QStringLiteral("magic"), QCoreApplication::translate("MagicCommand", "Create magic square matrix"))
{
}

bool MagicCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString MagicCommand::getUsage() const
{
    return QCoreApplication::translate("MagicCommand", "Usage: magic(n) - Create n×n magic square (MATLAB format)");
}

bool MagicCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOrderCommand(line, console, QCoreApplication::translate("MagicCommand", "Failed to create magic square: %1"));
}
