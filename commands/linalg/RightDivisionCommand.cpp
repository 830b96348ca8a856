/*
 * Hands the whole line to runDivision, together with a message for a singular B and the wording
 * for other failures. No arithmetic happens here; this class adds just the operator name, the
 * two-operand rule and these texts.
 */
#include "commands/linalg/RightDivisionCommand.h"
#include <QCoreApplication>

RightDivisionCommand::RightDivisionCommand()
    : OperatorCommand(QStringLiteral("/"), QCoreApplication::translate("RightDivisionCommand", "右除法（矩阵右除）"))
{
}

bool RightDivisionCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString RightDivisionCommand::getUsage() const
{
    return QCoreApplication::translate("RightDivisionCommand", "用法: / [A] [B] - 矩阵右除 A/B = A * inv(B)\n示例: / A B  等价于 MATLAB 的 A / B");
}

bool RightDivisionCommand::run(const QString& line, ConsoleOutput* console)
{
    return runDivision(line, console,
                       {false, QCoreApplication::translate("RightDivisionCommand", "矩阵B是奇异的，无法求逆"), QCoreApplication::translate("RightDivisionCommand", "右除失败: %1")});
}
