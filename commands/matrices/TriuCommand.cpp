#include "commands/matrices/TriuCommand.h"

TriuCommand::TriuCommand()
    : MatrixTransformCommand(QStringLiteral("triu"), QStringLiteral("Extract upper triangular part of matrix"))
{
}

bool TriuCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString TriuCommand::getUsage() const
{
    return QStringLiteral("Usage: triu [matrix] [k] - Extract upper triangular part (k=0: main diagonal)");
}

bool TriuCommand::run(const QString& line, ConsoleOutput* console)
{
    return runTriangle(line, console);
}
