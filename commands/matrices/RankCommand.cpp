/*
 * Reports the rank of one matrix. runOnMatrix gets the typed line, a failure text and a callable,
 * and the callable passes the matrix on to outputBuiltin.
 */
#include "commands/matrices/RankCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

RankCommand::RankCommand()
    : MatrixOperationCommand(QStringLiteral("rank"), QCoreApplication::translate("RankCommand", "Compute matrix rank"))
{
}

bool RankCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString RankCommand::getUsage() const
{
    return QCoreApplication::translate("RankCommand", "Usage: rank [matrix] - Compute matrix rank");
}

bool RankCommand::run(const QString& line, ConsoleOutput* console)
{
    // The failure text is handed over with its %1 still open, so no reason is filled in at this
    // point.
    return runOnMatrix(line, console, QCoreApplication::translate("RankCommand", "Rank computation failed: %1"),
                       [&](const NVRMatrixDouble& m, const QStringList& args) {
                           Q_UNUSED(args);
                           outputBuiltin(m, console);
                           return true;
                       });
}
