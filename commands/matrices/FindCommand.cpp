/*
 * Lists the indices of non-zero elements by running the built-in find through the inherited flow,
 * which calls back into validateArgs and getUsage defined here.
 */
#include "commands/matrices/FindCommand.h"
#include <QCoreApplication>

FindCommand::FindCommand()
    : DataAnalysisCommand(QStringLiteral("find"), QCoreApplication::translate("FindCommand", "查找非零元素"))
{
}

bool FindCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString FindCommand::getUsage() const
{
    return QCoreApplication::translate("FindCommand", "find [array] - 查找非零元素的索引");
}

bool FindCommand::run(const QString& line, ConsoleOutput* console)
{
    return runBuiltin(line, console, QStringLiteral("find"));
}
