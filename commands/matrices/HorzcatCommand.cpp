/*
 * Joins matrices side by side by two routes: run passes a console line to runConcatenation, while
 * the static concatenate takes matrices already in hand and calls joined. Both pass true, and the
 * two flags must stay equal for the routes to agree.
 */
#include "commands/matrices/HorzcatCommand.h"
#include <QCoreApplication>

HorzcatCommand::HorzcatCommand()
    : ArrayManipulationCommand(QStringLiteral("horzcat"), QCoreApplication::translate("HorzcatCommand", "水平连接数组"))
{
}

bool HorzcatCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 2;
}

QString HorzcatCommand::getUsage() const
{
    return QCoreApplication::translate("HorzcatCommand", "horzcat A B ... - 水平连接数组");
}

bool HorzcatCommand::run(const QString& line, ConsoleOutput* console)
{
    return runConcatenation(line, console, true, QCoreApplication::translate("HorzcatCommand", "水平连接失败，检查矩阵行数是否一致"));
}

NVRMatrixDouble HorzcatCommand::concatenate(const QList<NVRMatrixDouble>& matrices)
{
    return joined(matrices, true, QStringLiteral("horzcat"));
}
