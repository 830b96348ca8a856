#include "commands/files/CsvreadCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/files/DelimitedText.h"
#include "core/NVRMatrixDouble.h"

#include <QFileInfo>

CsvreadCommand::CsvreadCommand() : IOCommand(QStringLiteral("csvread"), QStringLiteral("读取CSV文件")) {}

bool CsvreadCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString CsvreadCommand::getUsage() const
{
    return QStringLiteral("csvread filename [startRow] [startCol] - 读取CSV文件");
}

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
        printFailure(QStringLiteral("csvread 需要一个文件名参数"), console);
        return false;
    }
    const QString path = args.first();
    if (!QFileInfo(path).isFile()) {
        outputText(QStringLiteral("错误: 文件 '%1' 不存在").arg(path), console);
        return false;
    }
    DelimitedText::Options options;
    options.separator = QLatin1Char(',');
    options.startRow = startIndex(args, 1);
    options.startCol = startIndex(args, 2);
    NVRMatrixDouble m;
    QString error;
    if (!DelimitedText::read(error, path, options, m)) {
        printFailure(QStringLiteral("无法读取CSV数据: %1").arg(error), console);
        return false;
    }
    storeAns(m, console);
    if (ConsoleAccess::outputSuppressed(console))
        return true;
    outputText(QStringLiteral("CSV数据读取成功: %1 x %2").arg(m.rows()).arg(m.cols()), console);
    printMatrix(m, console);
    return true;
}
