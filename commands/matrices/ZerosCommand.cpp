/*
 * Passes the line to the inherited runShapeCommand and adds the name, texts and argument limit of
 * zeros.
 */
#include "commands/matrices/ZerosCommand.h"

#include <QCoreApplication>

ZerosCommand::ZerosCommand()
    : MatrixCreationCommand(QStringLiteral("zeros"), QCoreApplication::translate("ZerosCommand", "Create matrix of zeros"))
{
}

bool ZerosCommand::validateArgs(const QStringList& args) const
{
    // No lower limit is needed: zeros alone is a valid form, as are zeros(3) and zeros(2,3).
    return args.size() <= 2;
}

QString ZerosCommand::getUsage() const
{
    return QCoreApplication::translate("ZerosCommand", "Usage: zeros(n) or zeros(m,n) - Create matrix of zeros (MATLAB format)");
}

bool ZerosCommand::run(const QString& line, ConsoleOutput* console)
{
    return runShapeCommand(line, console, QCoreApplication::translate("ZerosCommand", "Failed to create zeros matrix: %1"));
}
