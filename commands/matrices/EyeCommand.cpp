/*
 * Creates an identity matrix by handing the line and a failure text to the inherited shape flow;
 * this class adds only the name, usage and argument limit.
 */
#include "commands/matrices/EyeCommand.h"

#include <QCoreApplication>

EyeCommand::EyeCommand()
    : MatrixCreationCommand(QStringLiteral("eye"), QCoreApplication::translate("EyeCommand", "Create identity matrix"))
{
}

bool EyeCommand::validateArgs(const QStringList& args) const
{
    // No argument is valid too: plain eye is accepted.
    return args.size() <= 2;
}

QString EyeCommand::getUsage() const
{
    return QCoreApplication::translate("EyeCommand", "Usage: eye(n) or eye(m,n) - Create identity matrix (MATLAB format)");
}

bool EyeCommand::run(const QString& line, ConsoleOutput* console)
{
    return runShapeCommand(line, console, QCoreApplication::translate("EyeCommand", "Failed to create identity matrix: %1"));
}
