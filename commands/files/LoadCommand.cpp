/*
 * Reads a file named on the command line into the workspace. run rejects missing or unsuitable
 * paths first, then hands workspace files to WorkspaceFileIO and sends csv, txt and dat files to
 * loadDelimited, which parses, stores and prints the matrix. The variable's name comes from the
 * file's name, so it is checked before any numbers are read.
 */
#include "commands/files/LoadCommand.h"

#include "base/SafeFileReader.h"
#include "commands/ConsoleAccess.h"
#include "commands/files/DelimitedText.h"
#include "commands/files/FileCommandSupport.h"
#include "commands/files/WorkspaceFileIO.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <QFileInfo>
#include <QCoreApplication>

LoadCommand::LoadCommand() : IOCommand(QStringLiteral("load"), QCoreApplication::translate("LoadCommand", "加载数据文件")) {}

bool LoadCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString LoadCommand::getUsage() const
{
    return QCoreApplication::translate("LoadCommand", "load filename - 加载数据文件 (支持.mat, .csv, .txt, .dat)");
}

bool LoadCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = words(line);
    if (args.isEmpty() || args.first().isEmpty()) {
        printFailure(QCoreApplication::translate("LoadCommand", "load 需要一个文件名参数"), console);
        return false;
    }
    const QString path = args.first();
    const QFileInfo info(path);
    // A missing file has its own message below; the other refusals are worded by SafeFileReader.
    const SafeFileReader::Failure kind = SafeFileReader::checkKind(path);
    if (kind == SafeFileReader::Failure::Missing) {
        outputText(QCoreApplication::translate("LoadCommand", "错误: 文件 '%1' 不存在").arg(path), console);
        return false;
    }
    if (kind != SafeFileReader::Failure::None) {
        printFailure(SafeFileReader::refusal(path, kind), console);
        return false;
    }
    // Lower-cased, so DATA.CSV takes the csv path too.
    const QString suffix = info.suffix().toLower();
    if (WorkspaceFileIO::isWorkspaceFile(path)) {
        QString said;
        // The one string carries either the error or the success message. Suppressed output
        // silences only the latter; a failure is still reported.
        const bool loaded = WorkspaceFileIO::load(ConsoleAccess::workspace(console), path, &said);
        if (!loaded)
            ConsoleAccess::appendError(console, said);
        else if (!ConsoleAccess::outputSuppressed(console))
            outputText(said, console);
        return loaded;
    }
    if (suffix == QLatin1String("mat")) {
        outputText(QCoreApplication::translate("LoadCommand", "注意: MAT文件格式暂未完全支持，建议使用CSV或TXT格式"), console);
        return false;
    }
    if (suffix != QLatin1String("csv") && suffix != QLatin1String("txt") && suffix != QLatin1String("dat")) {
        printFailure(QCoreApplication::translate("LoadCommand", "不支持的文件格式"), console);
        return false;
    }
    // Everything before the last dot: "a.b.csv" gives "a.b", which must then pass as a variable
    // name.
    const QString name = info.completeBaseName();
    if (!FileCommandSupport::isVariableName(name)) {
        outputText(QCoreApplication::translate("LoadCommand", "错误: 文件名 '%1' 不能作为变量名").arg(name), console);
        return false;
    }
    // Only csv fixes the separator to a comma. Both txt and dat pass a null QChar and are reported
    // as TXT.
    return suffix == QLatin1String("csv")
               ? loadDelimited(path, QLatin1Char(','), QStringLiteral("CSV"), name, console)
               : loadDelimited(path, QChar(), QStringLiteral("TXT"), name, console);
}

bool LoadCommand::loadDelimited(const QString& path, QChar separator, const QString& kind,
                                const QString& name, ConsoleOutput* console) const
{
    DelimitedText::Options options;
    options.separator = separator;
    NVRMatrixDouble m;
    QString error;
    if (!DelimitedText::read(error, path, options, m)) {
        printFailure(error, console);
        return false;
    }
    // Stored before the suppression test, so suppressing output drops the printing but not the
    // variable.
    if (WorkspaceStore* ws = ConsoleAccess::workspace(console))
        ws->addMatrixVariable(name, m);
    if (ConsoleAccess::outputSuppressed(console))
        return true;
    outputText(QCoreApplication::translate("LoadCommand", "成功加载%1文件: %2 x %3").arg(kind).arg(m.rows()).arg(m.cols()), console);
    printMatrix(m, console);
    outputText(QCoreApplication::translate("LoadCommand", "已存入变量: %1").arg(name), console);
    return true;
}
