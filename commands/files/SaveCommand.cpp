/*
 * Writes either one matrix as delimited text or workspace variables as a workspace file. The first
 * word decides: a workspace file name sends run() to saveWorkspace() with the remaining words as
 * variable names, while other names need a second word that resolves to a matrix. On the matrix
 * path the expression is resolved first, then the suffix picks the separator, and only then is the
 * file written.
 */
#include "commands/files/SaveCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/files/DelimitedText.h"
#include "commands/files/WorkspaceFileIO.h"
#include "base/NVR_TranslationManager.h"
#include "core/NVRMatrixDouble.h"

#include <QFileInfo>

#include <stdexcept>
#include <QCoreApplication>

SaveCommand::SaveCommand() : IOCommand(QStringLiteral("save"), QCoreApplication::translate("SaveCommand", "保存数据到文件")) {}

bool SaveCommand::validateArgs(const QStringList& args) const
{
    // A workspace file name is enough by itself; a matrix file also needs its data.
    return args.size() >= 2 || (!args.isEmpty() && WorkspaceFileIO::isWorkspaceFile(args.first()));
}

QString SaveCommand::getUsage() const
{
    return QCoreApplication::translate("SaveCommand", "save filename [matrix_data] - 保存数据到文件");
}

// Every value left out is named as an error line, so a partial save is
// never read as a whole one.
bool SaveCommand::saveWorkspace(const QString& path, const QStringList& names, ConsoleOutput* console) const
{
    QString said;
    QStringList notSaved;
    // `said` carries the message for failure and success alike, and notSaved lists what was
    // skipped. Skipped values still count as success: the command returns true, but the message
    // then appears as an error line with one more line per skipped value.
    const bool saved = WorkspaceFileIO::save(ConsoleAccess::workspace(console), path, names, &said, &notSaved);
    if (!saved) {
        ConsoleAccess::appendError(console, said);
        return false;
    }
    if (!notSaved.isEmpty())
        ConsoleAccess::appendError(console, QStringLiteral("⚠ ") + said);
    for (const QString& entry : notSaved)
        ConsoleAccess::appendError(console, QCoreApplication::translate("WorkspaceFilesController",
                                                                        "⚠️ Not saved, the workspace file has no form for it: %1")
                                                .arg(entry));
    if (notSaved.isEmpty())
        outputText(said, console);
    return true;
}

bool SaveCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = words(line);
    // Tested before the word count, because a workspace save without names is valid and would fail
    // the check below.
    if (!args.isEmpty() && WorkspaceFileIO::isWorkspaceFile(args.first()))
        return saveWorkspace(args.first(), args.mid(1), console);
    if (args.size() < 2) {
        printFailure(QCoreApplication::translate("SaveCommand", "save 需要文件名和数据参数"), console);
        outputText(QCoreApplication::translate("SaveCommand", "用法: save filename [matrix_data]"), console);
        return false;
    }
    QString path = args[0];
    NVRMatrixDouble m;
    {
        // The inner block ends the scope right after the matrix is resolved, so this wording does
        // not cover failures of the later write.
        const FailureScope wording(this, trOperationFailed(QCoreApplication::translate("SaveCommand", "无法解析矩阵数据: %1")),
                                   Line::Output);
        m = resolveMatrixVariable(args[1], console);
    }
    // Lower-cased so that "A.CSV" is treated like "A.csv".
    const QString suffix = QFileInfo(path).suffix().toLower();
    QChar separator = QLatin1Char('\t');
    if (suffix == QLatin1String("mat")) {
        outputText(QCoreApplication::translate("SaveCommand", "注意: MAT文件格式暂未支持，建议使用CSV格式"), console);
        return false;
    }
    // "a.csv" gets commas, "a.txt" and "a.dat" keep tabs. With another suffix or none, ".txt" is
    // appended rather than substituted: "a.v2" becomes "a.v2.txt". The changed path is the one
    // written and reported.
    if (suffix == QLatin1String("csv"))
        separator = QLatin1Char(',');
    else if (suffix != QLatin1String("txt") && suffix != QLatin1String("dat"))
        path += QStringLiteral(".txt");
    QString error;
    if (!DelimitedText::write(error, path, m, separator)) {
        printFailure(QCoreApplication::translate("SaveCommand", "保存文件失败: %1").arg(error), console);
        return false;
    }
    outputText(QCoreApplication::translate("SaveCommand", "数据已保存到文件: %1").arg(path), console);
    return true;
}
