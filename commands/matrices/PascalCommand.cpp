#include "commands/matrices/PascalCommand.h"

PascalCommand::PascalCommand()
    : MatrixCreationCommand(QStringLiteral("pascal"), QStringLiteral("Create Pascal matrix"))
{
}

bool PascalCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString PascalCommand::getUsage() const
{
    return QStringLiteral("Usage: pascal(n) - Create n×n Pascal matrix (MATLAB format)");
}

bool PascalCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOrderCommand(line, console, QStringLiteral("Failed to create Pascal matrix: %1"));
}
