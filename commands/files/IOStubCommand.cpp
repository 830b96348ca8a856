#include "commands/files/IOStubCommand.h"

IOStubCommand::Texts IOStubCommand::textsFor(const QString& name)
{
    if (name == QLatin1String("dlmwrite"))
        return {"写入分隔符文件", "dlmwrite filename [matrix_data] [delimiter] - 写入分隔符文件",
                "dlmwrite 命令暂未完全实现", 2};
    if (name == QLatin1String("fprintf"))
        return {"格式化输出到文件", "fprintf filename format [data] - 格式化输出到文件",
                "fprintf 命令暂未实现", 2};
    if (name == QLatin1String("fscanf"))
        return {"从文件读取格式化数据", "fscanf filename format - 从文件读取格式化数据",
                "fscanf 命令暂未实现", 2};
    if (name == QLatin1String("xlsread"))
        return {"读取Excel文件", "xlsread filename - 读取Excel文件",
                "xlsread 命令暂未实现（需要Excel支持）", 1};
    return {"写入Excel文件", "xlswrite filename [matrix_data] - 写入Excel文件",
            "xlswrite 命令暂未实现（需要Excel支持）", 2};
}

IOStubCommand::IOStubCommand(const QString& name)
    : IOCommand(name, QString::fromUtf8(textsFor(name).description))
{
}

bool IOStubCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= textsFor(commandName()).minArgs;
}

QString IOStubCommand::getUsage() const
{
    return QString::fromUtf8(textsFor(commandName()).usage);
}

bool IOStubCommand::run(const QString&, ConsoleOutput* console)
{
    outputText(QString::fromUtf8(textsFor(commandName()).notice), console);
    return false;
}
