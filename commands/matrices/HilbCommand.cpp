/*
 * Defines the hilb console command by delegating to the base class's runOrderCommand, which gets
 * the raw line; what is specific here is the name, the one-argument rule, the usage and the
 * failure text.
 */
#include "commands/matrices/HilbCommand.h"

#include <QCoreApplication>

HilbCommand::HilbCommand()
    : MatrixCreationCommand(QStringLiteral("hilb"), QCoreApplication::translate("HilbCommand", "Create Hilbert matrix"))
{
}

bool HilbCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString HilbCommand::getUsage() const
{
    return QCoreApplication::translate("HilbCommand", "Usage: hilb(n) - Create n×n Hilbert matrix (MATLAB format)");
}

bool HilbCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOrderCommand(line, console, QCoreApplication::translate("HilbCommand", "Failed to create Hilbert matrix: %1"));
}
