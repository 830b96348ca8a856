#include "commands/matrices/SqueezeCommand.h"

SqueezeCommand::SqueezeCommand()
    : ArrayManipulationCommand(QStringLiteral("squeeze"), QStringLiteral("删除单维度"))
{
}

bool SqueezeCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 1;
}

QString SqueezeCommand::getUsage() const
{
    return QStringLiteral("squeeze A - 删除单维度");
}

bool SqueezeCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (args.isEmpty())
        return refuse(QStringLiteral("squeeze 需要一个数组参数"), console);
    NVRMatrixDouble a;
    if (!readArray(args[0], console, &a))
        return refuse(QStringLiteral("无法解析输入数组"), console);
    printMatrix(builtin({QVariant::fromValue(a)}), console);
    return true;
}
