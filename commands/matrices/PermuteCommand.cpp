/*
 * Reorders the two dimensions of a matrix. run reads the matrix, then the order, and checks the
 * order completely before the built-in sees it. Each failed step returns through refuse with its
 * own message.
 */
#include "commands/matrices/PermuteCommand.h"
#include <QCoreApplication>

PermuteCommand::PermuteCommand()
    : ArrayManipulationCommand(QStringLiteral("permute"), QCoreApplication::translate("PermuteCommand", "重新排列数组维度"))
{
}

bool PermuteCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 2;
}

QString PermuteCommand::getUsage() const
{
    return QCoreApplication::translate("PermuteCommand", "permute A dims - 重新排列数组维度");
}

bool PermuteCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (args.size() < 2)
        return refuse(QCoreApplication::translate("PermuteCommand", "permute 需要矩阵和维度顺序参数"), console);
    NVRMatrixDouble a;
    if (!readArray(args[0], console, &a))
        return refuse(QCoreApplication::translate("PermuteCommand", "无法解析输入矩阵"), console);
    NVRMatrixDouble order;
    // The text itself must open with a bracket, so a variable holding a valid order is refused.
    if (!args[1].trimmed().startsWith(QLatin1Char('[')) || !readArray(args[1], console, &order))
        return refuse(QCoreApplication::translate("PermuteCommand", "维度顺序必须是数组格式，如 [2,1]"), console);
    const std::vector<double> dims = order.toStdVector();
    for (double d : dims)
        if (d != 1.0 && d != 2.0)
            return refuse(QCoreApplication::translate("PermuteCommand", "维度顺序必须是1或2"), console);
    // Values other than 1 and 2 are gone by now, so this catches wrong lengths and repeats such as
    // [1,1].
    if (dims.size() != 2 || dims[0] == dims[1])
        return refuse(QCoreApplication::translate("PermuteCommand", "对于2D矩阵，维度顺序必须是 [1,2] 或 [2,1]"), console);
    // The order is rebuilt from the flat list, which drops the orientation it was typed in.
    printMatrix(builtin({QVariant::fromValue(a), QVariant::fromValue(NVRMatrixDouble({dims}))}), console);
    return true;
}
