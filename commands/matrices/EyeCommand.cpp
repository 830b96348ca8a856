#include "commands/matrices/EyeCommand.h"

EyeCommand::EyeCommand()
    : MatrixCreationCommand(QStringLiteral("eye"), QStringLiteral("Create identity matrix"))
{
}

bool EyeCommand::validateArgs(const QStringList& args) const
{
    return args.size() <= 2;
}

QString EyeCommand::getUsage() const
{
    return QStringLiteral("Usage: eye(n) or eye(m,n) - Create identity matrix (MATLAB format)");
}

bool EyeCommand::run(const QString& line, ConsoleOutput* console)
{
    return runShapeCommand(line, console, QStringLiteral("Failed to create identity matrix: %1"));
}
