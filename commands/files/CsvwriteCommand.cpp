/*
 * Writes one matrix to a comma-separated file. run resolves the second word to a matrix first and
 * only then passes it to DelimitedText, so the target file is not touched until there is data for
 * it. A failed write is reported with the error text that DelimitedText gave.
 */
#include "commands/files/CsvwriteCommand.h"

#include "commands/files/DelimitedText.h"
#include "base/NVR_TranslationManager.h"
#include "core/NVRMatrixDouble.h"

#include <stdexcept>
#include <QCoreApplication>

CsvwriteCommand::CsvwriteCommand() : IOCommand(QStringLiteral("csvwrite"), QCoreApplication::translate("CsvwriteCommand", "写入CSV文件")) {}

bool CsvwriteCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 2;
}

QString CsvwriteCommand::getUsage() const
{
    return QCoreApplication::translate("CsvwriteCommand", "csvwrite filename [matrix_data] - 写入CSV文件");
}

bool CsvwriteCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = words(line);
    if (args.size() != 2) {
        printFailure(QCoreApplication::translate("CsvwriteCommand", "csvwrite 需要文件名和数据参数"), console);
        outputText(QCoreApplication::translate("CsvwriteCommand", "用法: %1").arg(getUsage()), console);
        return false;
    }
    NVRMatrixDouble m;
    {
        // The braces end this object's life as soon as the matrix is resolved, so its wording
        // about unreadable matrix data is not in force while the file is written.
        const FailureScope wording(this, trOperationFailed(QCoreApplication::translate("CsvwriteCommand", "无法解析矩阵数据: %1")),
                                   Line::Output);
        m = resolveMatrixVariable(args[1], console);
    }
    QString error;
    if (!DelimitedText::write(error, args[0], m, QLatin1Char(','))) {
        printFailure(QCoreApplication::translate("CsvwriteCommand", "保存文件失败: %1").arg(error), console);
        return false;
    }
    outputText(QCoreApplication::translate("CsvwriteCommand", "数据已写入CSV文件: %1").arg(args[0]), console);
    return true;
}
