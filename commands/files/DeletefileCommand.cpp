/*
 * Deletes a single file and reports the outcome on the console; folders are refused. validateArgs
 * asks for exactly one argument, and perform relies on that when it takes the first path.
 */
#include "commands/files/DeletefileCommand.h"

#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>

DeletefileCommand::DeletefileCommand()
    : FileManagementCommand(QStringLiteral("deletefile"), QCoreApplication::translate("DeletefileCommand", "删除文件"))
{
}

bool DeletefileCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString DeletefileCommand::getUsage() const
{
    return QCoreApplication::translate("DeletefileCommand", "用法: deletefile('filename')\n  删除文件\n  filename: 要删除的文件路径\n"
                          "  注意: 此操作不可恢复！\n  示例: deletefile('temp.txt')\n"
                          "        deletefile('old_data.mat')");
}

bool DeletefileCommand::perform(const QStringList& paths, ConsoleOutput* console)
{
    const QString path = paths[0];
    const QFileInfo info(path);
    // exists follows a link to its target and is false for a dangling one; the isSymLink test lets
    // such a link be deleted too.
    if (!info.exists() && !info.isSymLink()) {
        reportError(QCoreApplication::translate("DeletefileCommand", "文件不存在: %1").arg(path), console);
        return false;
    }
    // isDir also follows links, so a link to a folder is refused like the folder itself, before
    // remove is tried.
    if (info.isDir() || !QFile::remove(path)) {
        reportError(QCoreApplication::translate("DeletefileCommand", "无法删除文件: %1").arg(path), console);
        return false;
    }
    outputText(QCoreApplication::translate("DeletefileCommand", "文件已删除: %1").arg(path), console);
    return true;
}
