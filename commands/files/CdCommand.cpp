/*
 * Changes the current directory to the first word of the line and prints the outcome.
 */
#include "commands/files/CdCommand.h"

#include <QDir>
#include <QCoreApplication>

CdCommand::CdCommand() : IOCommand(QStringLiteral("cd"), QCoreApplication::translate("CdCommand", "更改当前目录")) {}

bool CdCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString CdCommand::getUsage() const
{
    return QCoreApplication::translate("CdCommand", "cd path - 更改当前目录");
}

bool CdCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = words(line);
    if (args.isEmpty() || args.first().isEmpty()) {
        printFailure(QCoreApplication::translate("CdCommand", "cd 需要一个目录路径参数"), console);
        return false;
    }
    // The current directory belongs to the whole process, so relative paths used elsewhere resolve
    // against the new folder from here on.
    if (!QDir::setCurrent(args.first())) {
        outputText(QCoreApplication::translate("CdCommand", "错误: 无法切换到目录 '%1'").arg(args.first()), console);
        return false;
    }
    // Prints the resulting path instead of the argument, so "cd .." shows where it led.
    outputText(QCoreApplication::translate("CdCommand", "已切换到目录: %1").arg(QDir::currentPath()), console);
    return true;
}
