/*
 * Leaves the reading and the cutting of the matrix to the inherited runTriangle and supplies the
 * name, texts and argument count.
 */
#include "commands/matrices/TrilCommand.h"

#include <QCoreApplication>

TrilCommand::TrilCommand()
    : MatrixTransformCommand(QStringLiteral("tril"), QCoreApplication::translate("TrilCommand", "Extract lower triangular part of matrix"))
{
}

bool TrilCommand::validateArgs(const QStringList& args) const
{
    // The second argument is the optional k, so one or two pass.
    return args.size() == 1 || args.size() == 2;
}

QString TrilCommand::getUsage() const
{
    return QCoreApplication::translate("TrilCommand", "Usage: tril [matrix] [k] - Extract lower triangular part (k=0: main diagonal)");
}

bool TrilCommand::run(const QString& line, ConsoleOutput* console)
{
    return runTriangle(line, console);
}
