#include "commands/matrices/ZerosCommand.h"

ZerosCommand::ZerosCommand()
    : MatrixCreationCommand(QStringLiteral("zeros"), QStringLiteral("Create matrix of zeros"))
{
}

bool ZerosCommand::validateArgs(const QStringList& args) const
{
    return args.size() <= 2;
}

QString ZerosCommand::getUsage() const
{
    return QStringLiteral("Usage: zeros(n) or zeros(m,n) - Create matrix of zeros (MATLAB format)");
}

bool ZerosCommand::run(const QString& line, ConsoleOutput* console)
{
    return runShapeCommand(line, console, QStringLiteral("Failed to create zeros matrix: %1"));
}
