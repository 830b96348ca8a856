/*
 * Lists a folder in the command window: run() takes the first word as the path, or "." when there
 * is none, and prints the lines that listDirectory() builds. validateArgs() accepts everything,
 * and words after the first are ignored.
 */
#include "commands/files/DirCommand.h"

#include <QDir>
#include <QFileInfo>
#include <QCoreApplication>

DirCommand::DirCommand() : IOCommand(QStringLiteral("dir"), QCoreApplication::translate("DirCommand", "列出目录内容")) {}

bool DirCommand::validateArgs(const QStringList&) const
{
    return true;
}

QString DirCommand::getUsage() const
{
    return QCoreApplication::translate("DirCommand", "dir [path] - 列出目录内容");
}

QStringList DirCommand::listDirectory(const QString& path)
{
    QDir dir(path);
    if (!dir.exists())
        return {};
    QStringList out;
    // Without QDir::Hidden hidden entries are left out, and without QDir::DirsFirst folders and
    // files are mixed in one name order.
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& e : entries)
        out << (e.isDir() ? QCoreApplication::translate("DirCommand", "[DIR]  %1").arg(e.fileName())
                          : QCoreApplication::translate("DirCommand", "[FILE] %1 (%2 bytes)").arg(e.fileName()).arg(e.size()));
    return out;
}

bool DirCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = words(line);
    const QString path = args.isEmpty() || args.first().isEmpty() ? QStringLiteral(".") : args.first();
    const QStringList lines = listDirectory(path);
    // A missing folder and an empty one both arrive as an empty list, so they share this message
    // and both return false.
    if (lines.isEmpty()) {
        outputText(QCoreApplication::translate("DirCommand", "目录为空或无法访问"), console);
        return false;
    }
    outputText(QCoreApplication::translate("DirCommand", "目录内容 (%1):").arg(path), console);
    for (const QString& l : lines)
        outputText(l, console);
    return true;
}
