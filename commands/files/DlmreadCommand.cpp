/*
 * Reads a delimited number file into "ans". run() settles the separator, from the second word or
 * else by looking for a comma near the start of the file, and leaves reading, storing and printing
 * to the inherited readIntoAns().
 */
#include "commands/files/DlmreadCommand.h"

#include "base/SafeFileReader.h"
#include <QCoreApplication>

DlmreadCommand::DlmreadCommand() : IOCommand(QStringLiteral("dlmread"), QCoreApplication::translate("DlmreadCommand", "读取分隔符文件")) {}

bool DlmreadCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString DlmreadCommand::getUsage() const
{
    return QCoreApplication::translate("DlmreadCommand", "dlmread filename [delimiter] - 读取分隔符文件");
}

bool DlmreadCommand::separatorOf(const QString& word, QChar& separator)
{
    if (word == QLatin1String("\\t")) {
        separator = QLatin1Char('\t');
        return true;
    }
    // Digits, '.', '-' and '+' occur inside numbers and are refused: splitting at '.' would make
    // 1.5 into 1 and 5.
    if (word.size() != 1 || word.at(0).isDigit() || word.at(0) == QLatin1Char('.')
        || word.at(0) == QLatin1Char('-') || word.at(0) == QLatin1Char('+'))
        return false;
    separator = word.at(0);
    return true;
}

bool DlmreadCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = words(line);
    if (args.isEmpty() || args.first().isEmpty()) {
        printFailure(QCoreApplication::translate("DlmreadCommand", "dlmread 需要一个文件名参数"), console);
        return false;
    }
    const QString path = args.first();
    DelimitedText::Options options;
    if (args.size() >= 2) {
        if (!separatorOf(args[1], options.separator)) {
            printFailure(QCoreApplication::translate("DlmreadCommand", "无效的分隔符: %1").arg(args[1]), console);
            return false;
        }
    } else {
        // Only a regular file is looked into; readIntoAns refuses the rest.
        SafeFileReader probe(path);
        QByteArray head(1 << 16, '\0');
        // At most the first 65536 bytes are examined, so a comma further on does not count. When
        // nothing can be read, the separator stays null and readIntoAns() reports the cause.
        const qint64 got = probe.read(head.data(), head.size());
        if (got > 0 && head.left(got).contains(','))
            options.separator = QLatin1Char(',');
    }
    return readIntoAns(path, options, QString(), QCoreApplication::translate("DlmreadCommand", "数据读取成功"), console);
}
