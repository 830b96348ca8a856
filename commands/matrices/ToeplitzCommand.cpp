/*
 * Forwards the whole input line to the inherited runVectorCommand and adds the name, the count
 * check and the texts of toeplitz.
 */
#include "commands/matrices/ToeplitzCommand.h"

#include <QCoreApplication>

ToeplitzCommand::ToeplitzCommand()
    : MatrixCreationCommand(QStringLiteral("toeplitz"), QCoreApplication::translate("ToeplitzCommand", "Create Toeplitz matrix"))
{
}

bool ToeplitzCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString ToeplitzCommand::getUsage() const
{
    return QCoreApplication::translate("ToeplitzCommand", "Usage: toeplitz([c1,c2,...]) - Create Toeplitz matrix");
}

bool ToeplitzCommand::run(const QString& line, ConsoleOutput* console)
{
    // The %1 stays open because the text is handed on as a template, not as a finished message.
    return runVectorCommand(line, console, QCoreApplication::translate("ToeplitzCommand", "Failed to create Toeplitz matrix: %1"));
}
