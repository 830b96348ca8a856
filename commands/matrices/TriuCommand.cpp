/*
 * Leaves the work to the inherited runTriangle, called just as tril calls it, and supplies the
 * name, texts and argument count.
 */
#include "commands/matrices/TriuCommand.h"

#include <QCoreApplication>

TriuCommand::TriuCommand()
    : MatrixTransformCommand(QStringLiteral("triu"), QCoreApplication::translate("TriuCommand", "Extract upper triangular part of matrix"))
{
}

bool TriuCommand::validateArgs(const QStringList& args) const
{
    // Without a second argument k is left out; three arguments are refused.
    return args.size() == 1 || args.size() == 2;
}

QString TriuCommand::getUsage() const
{
    return QCoreApplication::translate("TriuCommand", "Usage: triu [matrix] [k] - Extract upper triangular part (k=0: main diagonal)");
}

bool TriuCommand::run(const QString& line, ConsoleOutput* console)
{
    return runTriangle(line, console);
}
