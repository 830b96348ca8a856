#include "commands/matrices/OnesCommand.h"

OnesCommand::OnesCommand()
    : MatrixCreationCommand(QStringLiteral("ones"), QStringLiteral("Create matrix of ones"))
{
}

bool OnesCommand::validateArgs(const QStringList& args) const
{
    return args.size() <= 2;
}

QString OnesCommand::getUsage() const
{
    return QStringLiteral("Usage: ones(n) or ones(m,n) - Create matrix of ones (MATLAB format)");
}

bool OnesCommand::run(const QString& line, ConsoleOutput* console)
{
    return runShapeCommand(line, console, QStringLiteral("Failed to create ones matrix: %1"));
}
