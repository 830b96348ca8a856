#include "commands/files/PwdCommand.h"

#include <QDir>

PwdCommand::PwdCommand() : IOCommand(QStringLiteral("pwd"), QStringLiteral("显示当前目录")) {}

bool PwdCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString PwdCommand::getUsage() const
{
    return QStringLiteral("pwd - 显示当前工作目录");
}

bool PwdCommand::run(const QString&, ConsoleOutput* console)
{
    outputText(QStringLiteral("当前目录: %1").arg(QDir::currentPath()), console);
    return true;
}
