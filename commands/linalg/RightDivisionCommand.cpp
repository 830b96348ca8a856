#include "commands/linalg/RightDivisionCommand.h"

RightDivisionCommand::RightDivisionCommand()
    : OperatorCommand(QStringLiteral("/"), QStringLiteral("右除法（矩阵右除）"))
{
}

bool RightDivisionCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString RightDivisionCommand::getUsage() const
{
    return QStringLiteral("用法: / [A] [B] - 矩阵右除 A/B = A * inv(B)\n示例: / A B  等价于 MATLAB 的 A / B");
}

bool RightDivisionCommand::run(const QString& line, ConsoleOutput* console)
{
    return runDivision(line, console,
                       {false, QStringLiteral("矩阵B是奇异的，无法求逆"), QStringLiteral("右除失败: %1")});
}
