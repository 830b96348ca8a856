#include "commands/matrices/ToeplitzCommand.h"

ToeplitzCommand::ToeplitzCommand()
    : MatrixCreationCommand(QStringLiteral("toeplitz"), QStringLiteral("Create Toeplitz matrix"))
{
}

bool ToeplitzCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString ToeplitzCommand::getUsage() const
{
    return QStringLiteral("Usage: toeplitz([c1,c2,...]) - Create Toeplitz matrix");
}

bool ToeplitzCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVectorCommand(line, console, QStringLiteral("Failed to create Toeplitz matrix: %1"));
}
