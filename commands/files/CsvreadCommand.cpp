/*
 * Turns the words of the line into options for a comma-separated read and leaves reading and
 * storing to readIntoAns. The first word is the file; the two optional ones are the start row and
 * column.
 */
#include "commands/files/CsvreadCommand.h"
#include <QCoreApplication>

CsvreadCommand::CsvreadCommand() : IOCommand(QStringLiteral("csvread"), QCoreApplication::translate("CsvreadCommand", "读取CSV文件")) {}

bool CsvreadCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString CsvreadCommand::getUsage() const
{
    return QCoreApplication::translate("CsvreadCommand", "csvread filename [startRow] [startCol] - 读取CSV文件");
}

// An absent, unreadable or negative word gives 0, the start of the file: "3" gives 3, while "-2"
// and "abc" give 0. args.value returns an empty string when the word is absent.
int CsvreadCommand::startIndex(const QStringList& args, int at)
{
    bool ok = false;
    const int v = args.value(at).toInt(&ok);
    return ok && v > 0 ? v : 0;
}

bool CsvreadCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = words(line);
    if (args.isEmpty() || args.first().isEmpty()) {
        printFailure(QCoreApplication::translate("CsvreadCommand", "csvread 需要一个文件名参数"), console);
        return false;
    }
    DelimitedText::Options options;
    options.separator = QLatin1Char(',');
    options.startRow = startIndex(args, 1);
    options.startCol = startIndex(args, 2);
    return readIntoAns(args.first(), options, QCoreApplication::translate("CsvreadCommand", "无法读取CSV数据: "), QCoreApplication::translate("CsvreadCommand", "CSV数据读取成功"),
                       console);
}
