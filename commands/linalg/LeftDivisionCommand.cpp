/*
 * Hands the two operands to the division flow of OperatorCommand, which parses them, applies the
 * operator and prints the result.
 */
#include "commands/linalg/LeftDivisionCommand.h"
#include <QCoreApplication>

LeftDivisionCommand::LeftDivisionCommand()
    : OperatorCommand(QStringLiteral("\\"), QCoreApplication::translate("LeftDivisionCommand", "左除法（求解线性方程组）"))
{
}

bool LeftDivisionCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString LeftDivisionCommand::getUsage() const
{
    return QCoreApplication::translate("LeftDivisionCommand", "用法: \\ [A] [b] - 求解线性方程组 Ax = b\n示例: \\ A b  等价于 MATLAB 的 A \\ b");
}

bool LeftDivisionCommand::run(const QString& line, ConsoleOutput* console)
{
    // true selects left division, which makes the first operand the divisor; the singular message
    // applies only when that operand is square.
    return runDivision(line, console,
                       {true, QCoreApplication::translate("LeftDivisionCommand", "矩阵A是奇异的，无法求解"), QCoreApplication::translate("LeftDivisionCommand", "求解失败: %1")});
}
