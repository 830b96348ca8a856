#include "commands/matrices/MagicCommand.h"

MagicCommand::MagicCommand()
    : MatrixCreationCommand(QStringLiteral("magic"), QStringLiteral("Create magic square matrix"))
{
}

bool MagicCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString MagicCommand::getUsage() const
{
    return QStringLiteral("Usage: magic(n) - Create n×n magic square (MATLAB format)");
}

bool MagicCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOrderCommand(line, console, QStringLiteral("Failed to create magic square: %1"));
}
