/*
 * Reports how many elements one array has by passing the whole line to the inherited runBuiltin
 * under the built-in's name, with no computation of its own.
 */
#include "commands/matrices/NumelCommand.h"
#include <QCoreApplication>

NumelCommand::NumelCommand()
    : DataAnalysisCommand(QStringLiteral("numel"), QCoreApplication::translate("NumelCommand", "获取元素总数"))
{
}

bool NumelCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString NumelCommand::getUsage() const
{
    return QCoreApplication::translate("NumelCommand", "numel [array] - 获取数组元素总数");
}

bool NumelCommand::run(const QString& line, ConsoleOutput* console)
{
    return runBuiltin(line, console, QStringLiteral("numel"));
}
