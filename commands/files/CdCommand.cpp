#include "commands/files/CdCommand.h"

#include <QDir>

CdCommand::CdCommand() : IOCommand(QStringLiteral("cd"), QStringLiteral("更改当前目录")) {}

bool CdCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString CdCommand::getUsage() const
{
    return QStringLiteral("cd path - 更改当前目录");
}

bool CdCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = words(line);
    if (args.isEmpty() || args.first().isEmpty()) {
        printFailure(QStringLiteral("cd 需要一个目录路径参数"), console);
        return false;
    }
    if (!QDir::setCurrent(args.first())) {
        outputText(QStringLiteral("错误: 无法切换到目录 '%1'").arg(args.first()), console);
        return false;
    }
    outputText(QStringLiteral("已切换到目录: %1").arg(QDir::currentPath()), console);
    return true;
}
