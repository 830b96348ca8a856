/*
 * Implements the console command that creates folders, from one path or from a parent and a name.
 * validateArgs limits the argument count; perform joins the parts into one path and ends with a
 * warning for an existing folder, an error, or a success message.
 */
#include "commands/files/MkdirCommand.h"

#include "commands/ConsoleAccess.h"

#include <QColor>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

// The colour the session prints warnings in.
const QColor kWarningColor(0xcc, 0x66, 0x00);

} // namespace

MkdirCommand::MkdirCommand() : FileManagementCommand(QStringLiteral("mkdir"), QCoreApplication::translate("MkdirCommand", "创建目录")) {}

bool MkdirCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString MkdirCommand::getUsage() const
{
    return QCoreApplication::translate("MkdirCommand", "用法: mkdir('dirname') 或 mkdir('parentdir', 'dirname')\n  创建新目录\n"
                          "  dirname: 目录名称或路径\n  parentdir: 父目录路径（可选）\n"
                          "  示例: mkdir('results')\n        mkdir('data', 'experiment1')");
}

bool MkdirCommand::perform(const QStringList& paths, ConsoleOutput* console)
{
    // filePath returns an absolute second path unchanged, so the parent then has no effect.
    const QString path = paths.size() == 2 ? QDir(paths[0]).filePath(paths[1]) : paths[0];
    // mkpath also succeeds for an existing folder, so this test has to come first for the warning
    // to appear.
    if (!path.isEmpty() && QFileInfo(path).isDir()) {
        ConsoleAccess::appendColoredText(console, QCoreApplication::translate("MkdirCommand", "Warning: Directory already exists."),
                                         kWarningColor, 400);
        return true;
    }
    if (path.isEmpty() || !QDir().mkpath(path)) {
        reportError(QCoreApplication::translate("MkdirCommand", "无法创建目录: %1").arg(path), console);
        return false;
    }
    outputText(QCoreApplication::translate("MkdirCommand", "目录已创建: %1").arg(path), console);
    return true;
}
