/*
 * Defines the hankel console command as a thin layer over the base class's runVectorCommand,
 * adding only its name, argument count, usage text and a failure message whose %1 leaves room for
 * the reason.
 */
#include "commands/matrices/HankelCommand.h"

#include <QCoreApplication>

HankelCommand::HankelCommand()
    : MatrixCreationCommand(QStringLiteral("hankel"), QCoreApplication::translate("HankelCommand", "Create Hankel matrix"))
{
}

bool HankelCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString HankelCommand::getUsage() const
{
    return QCoreApplication::translate("HankelCommand", "Usage: hankel([c1,c2,...]) - Create Hankel matrix");
}

bool HankelCommand::run(const QString& line, ConsoleOutput* console)
{
    return runVectorCommand(line, console, QCoreApplication::translate("HankelCommand", "Failed to create Hankel matrix: %1"));
}
