/*
 * Copies or moves one path, the command's name deciding which. perform() first settles the real
 * destination and refuses unsuitable pairs, then calls copyAtomically() or moveFile(); a move
 * tries a rename and falls back to copying a file and removing the source. Both helpers return
 * false on failure and fill *why when they have a reason, while perform() does the printing. The
 * order of the checks matters, because later ones rely on the destination being already resolved
 * against a folder.
 */
#include "commands/files/FileTransferCommand.h"

#include "base/AtomicFileWriter.h"
#include "base/SafeFileReader.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <vector>
#include <QCoreApplication>

FileTransferCommand::FileTransferCommand(const QString& name)
    : FileManagementCommand(name, name == QLatin1String("movefile") ? QCoreApplication::translate("FileTransferCommand", "移动或重命名文件")
                                                                    : QCoreApplication::translate("FileTransferCommand", "复制文件"))
{
}

bool FileTransferCommand::moving() const
{
    return commandName() == QLatin1String("movefile");
}

bool FileTransferCommand::validateArgs(const QStringList& args) const
{
    // perform() indexes paths[0] and paths[1] without a test of its own and relies on this count.
    return args.size() == 2;
}

QString FileTransferCommand::getUsage() const
{
    if (moving())
        return QCoreApplication::translate("FileTransferCommand", "用法: movefile('source', 'destination')\n  移动或重命名文件\n"
                              "  source: 源文件路径\n  destination: 目标文件路径或目录\n"
                              "  示例: movefile('temp.txt', 'data.txt')\n        movefile('report.pdf', 'archive/')");
    return QCoreApplication::translate("FileTransferCommand", "用法: copyfile('source', 'destination')\n  复制文件\n"
                          "  source: 源文件路径\n  destination: 目标文件路径或目录\n"
                          "  示例: copyfile('data.txt', 'backup.txt')\n        copyfile('report.pdf', 'archive/')");
}

bool FileTransferCommand::copyAtomically(const QString& source, const QString& destination, QString* why)
{
    SafeFileReader::Options options;
    options.stopRequested = [] { return InterruptPoll::requested(); };
    SafeFileReader in(source, options);
    if (!in.open()) {
        *why = in.errorString();
        return false;
    }
    AtomicFileWriter out(destination);
    if (!out.open()) {
        *why = out.errorString();
        return false;
    }
    std::vector<char> buffer(1 << 20);
    for (;;) {
        const qint64 n = in.read(buffer.data(), qint64(buffer.size()));
        // A negative count is a failure and 0 the end of the file. Returning before commit()
        // leaves an existing destination in place; an interrupt arrives here as Failure::Stopped
        // by way of stopRequested.
        if (n < 0) {
            *why = in.failure() == SafeFileReader::Failure::Stopped ? NVRExpressionEvaluator::interruptedMessage()
                                                                    : in.errorString();
            return false;
        }
        if (n == 0)
            break;
        if (!out.write(buffer.data(), n)) {
            *why = out.errorString();
            return false;
        }
    }
    if (!out.commit()) {
        *why = out.errorString();
        return false;
    }
    // Works on the path, so it must follow commit(): earlier, the path would name the old file or
    // none. The result is not checked, and the copy counts as done either way.
    QFile::setPermissions(destination, QFileInfo(source).permissions());
    return true;
}

bool FileTransferCommand::moveFile(const QString& source, const QString& destination, QString* why)
{
    // rename() replaces an existing destination in one step; across file
    // systems the file is copied first and the source removed only after.
    if (std::rename(QFile::encodeName(source).constData(), QFile::encodeName(destination).constData()) == 0)
        return true;
    // A folder can be renamed but not copied; when its rename fails, *why stays empty and
    // perform() prints the bare message.
    if (!QFileInfo(source).isFile())
        return false;
    // The && keeps the source whenever the copy fails.
    return copyAtomically(source, destination, why) && QFile::remove(source);
}

bool FileTransferCommand::perform(const QStringList& paths, ConsoleOutput* console)
{
    const QString source = paths[0];
    QString destination = paths[1];
    const QFileInfo from(source);
    if (!from.exists()) {
        reportError(QCoreApplication::translate("FileTransferCommand", "源文件不存在: %1").arg(source), console);
        return false;
    }
    // With 'report.pdf' and an existing folder 'archive/', the destination becomes
    // archive/report.pdf. The QFileInfo named to is built after this, so the checks below see the
    // final path.
    if (QFileInfo(destination).isDir())
        destination = QDir(destination).filePath(from.fileName());
    const QFileInfo to(destination);
    const QString failure = moving() ? QCoreApplication::translate("FileTransferCommand", "无法移动文件: %1 -> %2")
                                     : QCoreApplication::translate("FileTransferCommand", "无法复制文件: %1 -> %2");
    // Canonical paths resolve links and dots, so a.txt and ./a.txt count as the same file.
    if (to.exists() && to.canonicalFilePath() == from.canonicalFilePath()) {
        reportError(QCoreApplication::translate("FileTransferCommand", "源文件与目标相同: %1").arg(source), console);
        return false;
    }
    // Still a folder after the joining above means that the destination folder holds a subfolder
    // with the source's name; it is not replaced.
    if (to.isDir()) {
        reportError(failure.arg(source, destination), console);
        return false;
    }
    // Only a file is copied: a FIFO would wait for a writer, a device never ends.
    const SafeFileReader::Failure kind = SafeFileReader::checkKind(source);
    // A move skips this test, so that folders can be renamed.
    if (!moving() && kind != SafeFileReader::Failure::None) {
        reportError(failure.arg(source, destination) + QStringLiteral(": ") + SafeFileReader::refusal(source, kind),
                    console);
        return false;
    }
    // A device or pipe in the destination's place is never replaced.
    if (AtomicFileWriter::checkTarget(destination) != AtomicFileWriter::Failure::None) {
        // Opened only to obtain the writer's message for the refused target.
        AtomicFileWriter refused(destination);
        refused.open();
        reportError(failure.arg(source, destination) + QStringLiteral(": ") + refused.errorString(), console);
        return false;
    }
    QString why;
    const bool ok = moving() ? moveFile(source, destination, &why) : copyAtomically(source, destination, &why);
    if (!ok) {
        reportError(why.isEmpty() ? failure.arg(source, destination)
                                  : failure.arg(source, destination) + QStringLiteral(": ") + why,
                    console);
        return false;
    }
    outputText((moving() ? QCoreApplication::translate("FileTransferCommand", "文件已移动: %1 -> %2") : QCoreApplication::translate("FileTransferCommand", "文件已复制: %1 -> %2"))
                   .arg(source, destination),
               console);
    return true;
}
