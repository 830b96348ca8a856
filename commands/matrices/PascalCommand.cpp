/*
 * Creates a Pascal matrix by handing the line to the inherited runOrderCommand together with the
 * failure text.
 */
#include "commands/matrices/PascalCommand.h"

#include <QCoreApplication>

PascalCommand::PascalCommand()
    : MatrixCreationCommand(QStringLiteral("pascal"), QCoreApplication::translate("PascalCommand", "Create Pascal matrix"))
{
}

bool PascalCommand::validateArgs(const QStringList& args) const
{
    // The order has no default here, so exactly one argument is required.
    return args.size() == 1;
}

QString PascalCommand::getUsage() const
{
    return QCoreApplication::translate("PascalCommand", "Usage: pascal(n) - Create n×n Pascal matrix (MATLAB format)");
}

bool PascalCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOrderCommand(line, console, QCoreApplication::translate("PascalCommand", "Failed to create Pascal matrix: %1"));
}
