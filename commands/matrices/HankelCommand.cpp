#include "commands/matrices/HankelCommand.h"

HankelCommand::HankelCommand()
    : MatrixCreationCommand(QStringLiteral("hankel"), QStringLiteral("Create Hankel matrix"))
{
}

bool HankelCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString HankelCommand::getUsage() const
{
    return QStringLiteral("Usage: hankel([c1,c2,...]) - Create Hankel matrix");
}

bool HankelCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVectorCommand(line, console, QStringLiteral("Failed to create Hankel matrix: %1"));
}
