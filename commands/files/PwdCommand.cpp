/*
 * Answers pwd by printing the process-wide current directory as Qt reports it; nothing is stored,
 * and the command succeeds whatever text follows its name.
 */
#include "commands/files/PwdCommand.h"

#include <QDir>
#include <QCoreApplication>

PwdCommand::PwdCommand() : IOCommand(QStringLiteral("pwd"), QCoreApplication::translate("PwdCommand", "显示当前目录")) {}

bool PwdCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString PwdCommand::getUsage() const
{
    return QCoreApplication::translate("PwdCommand", "pwd - 显示当前工作目录");
}

bool PwdCommand::run(const QString&, ConsoleOutput* console)
{
    outputText(QCoreApplication::translate("PwdCommand", "当前目录: %1").arg(QDir::currentPath()), console);
    return true;
}
