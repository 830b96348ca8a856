/*
 * Creates a matrix of random numbers through the inherited runShapeCommand, which receives the
 * line and the failure text.
 */
#include "commands/matrices/RandCommand.h"

#include <QCoreApplication>

RandCommand::RandCommand()
    : MatrixCreationCommand(QStringLiteral("rand"), QCoreApplication::translate("RandCommand", "Create matrix of random numbers"))
{
}

bool RandCommand::validateArgs(const QStringList& args) const
{
    // Zero arguments are accepted as well, because rand may be called without a size.
    return args.size() <= 2;
}

QString RandCommand::getUsage() const
{
    return QCoreApplication::translate("RandCommand", "Usage: rand(n) or rand(m,n) - Create matrix of random numbers [0,1] (MATLAB format)");
}

bool RandCommand::run(const QString& line, ConsoleOutput* console)
{
    return runShapeCommand(line, console, QCoreApplication::translate("RandCommand", "Failed to create random matrix: %1"));
}
