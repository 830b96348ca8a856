#include "commands/matrices/HilbCommand.h"

HilbCommand::HilbCommand()
    : MatrixCreationCommand(QStringLiteral("hilb"), QStringLiteral("Create Hilbert matrix"))
{
}

bool HilbCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString HilbCommand::getUsage() const
{
    return QStringLiteral("Usage: hilb(n) - Create n×n Hilbert matrix (MATLAB format)");
}

bool HilbCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOrderCommand(line, console, QStringLiteral("Failed to create Hilbert matrix: %1"));
}
