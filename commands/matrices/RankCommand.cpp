#include "commands/matrices/RankCommand.h"

#include "commands/matrices/BuiltinCall.h"

RankCommand::RankCommand()
    : MatrixOperationCommand(QStringLiteral("rank"), QStringLiteral("Compute matrix rank"))
{
}

bool RankCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString RankCommand::getUsage() const
{
    return QStringLiteral("Usage: rank [matrix] - Compute matrix rank");
}

bool RankCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QStringLiteral("Rank computation failed: %1"),
                       [&](const NVRMatrixDouble& m, const QStringList& args) {
                           Q_UNUSED(args);
                           outputBuiltin(m, console);
                           return true;
                       });
}
