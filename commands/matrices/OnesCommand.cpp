/*
 * Creates a matrix of ones by leaving parsing, shape and output to the inherited runShapeCommand,
 * adding only the argument limit and the failure text.
 */
#include "commands/matrices/OnesCommand.h"

#include <QCoreApplication>

OnesCommand::OnesCommand()
    : MatrixCreationCommand(QStringLiteral("ones"), QCoreApplication::translate("OnesCommand", "Create matrix of ones"))
{
}

bool OnesCommand::validateArgs(const QStringList& args) const
{
    // An empty list is valid too, as the size may be left out.
    return args.size() <= 2;
}

QString OnesCommand::getUsage() const
{
    return QCoreApplication::translate("OnesCommand", "Usage: ones(n) or ones(m,n) - Create matrix of ones (MATLAB format)");
}

bool OnesCommand::run(const QString& line, ConsoleOutput* console)
{
    return runShapeCommand(line, console, QCoreApplication::translate("OnesCommand", "Failed to create ones matrix: %1"));
}
