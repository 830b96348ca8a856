/*
 * Answers for commands that are known by name but do no file work: run prints a notice and returns
 * false. The name given to the constructor is the key; the methods pass commandName() to textsFor
 * again to get their wording and the least number of arguments. The table only marks its texts
 * with QT_TRANSLATE_NOOP, and they are translated at each use under the same context name, which
 * the lookup needs.
 */
#include "commands/files/IOStubCommand.h"

#include <QCoreApplication>

IOStubCommand::Texts IOStubCommand::textsFor(const QString& name)
{
    if (name == QLatin1String("dlmwrite"))
        return {QT_TRANSLATE_NOOP("IOStubCommand", "写入分隔符文件"), QT_TRANSLATE_NOOP("IOStubCommand", "dlmwrite filename [matrix_data] [delimiter] - 写入分隔符文件"),
                QT_TRANSLATE_NOOP("IOStubCommand", "dlmwrite 命令暂未完全实现"), 2};
    if (name == QLatin1String("fprintf"))
        return {QT_TRANSLATE_NOOP("IOStubCommand", "格式化输出到文件"), QT_TRANSLATE_NOOP("IOStubCommand", "fprintf filename format [data] - 格式化输出到文件"),
                QT_TRANSLATE_NOOP("IOStubCommand", "fprintf 命令暂未实现"), 2};
    if (name == QLatin1String("fscanf"))
        return {QT_TRANSLATE_NOOP("IOStubCommand", "从文件读取格式化数据"), QT_TRANSLATE_NOOP("IOStubCommand", "fscanf filename format - 从文件读取格式化数据"),
                QT_TRANSLATE_NOOP("IOStubCommand", "fscanf 命令暂未实现"), 2};
    if (name == QLatin1String("xlsread"))
        return {QT_TRANSLATE_NOOP("IOStubCommand", "读取Excel文件"), QT_TRANSLATE_NOOP("IOStubCommand", "xlsread filename - 读取Excel文件"),
                QT_TRANSLATE_NOOP("IOStubCommand", "xlsread 命令暂未实现（需要Excel支持）"), 1};
    // No test guards this return: any name not matched above gets the xlswrite texts, so a further
    // command needs its own branch before it.
    return {QT_TRANSLATE_NOOP("IOStubCommand", "写入Excel文件"), QT_TRANSLATE_NOOP("IOStubCommand", "xlswrite filename [matrix_data] - 写入Excel文件"),
            QT_TRANSLATE_NOOP("IOStubCommand", "xlswrite 命令暂未实现（需要Excel支持）"), 2};
}

IOStubCommand::IOStubCommand(const QString& name)
    : IOCommand(name, QCoreApplication::translate("IOStubCommand", textsFor(name).description))
{
}

bool IOStubCommand::validateArgs(const QStringList& args) const
{
    // With one argument xlsread passes, while the others need two.
    return args.size() >= textsFor(commandName()).minArgs;
}

QString IOStubCommand::getUsage() const
{
    return QCoreApplication::translate("IOStubCommand", textsFor(commandName()).usage);
}

bool IOStubCommand::run(const QString&, ConsoleOutput* console)
{
    outputText(QCoreApplication::translate("IOStubCommand", textsFor(commandName()).notice), console);
    return false;
}
