/*
 * Shifts the dimensions of an array through the builtin and prints the result. With one argument
 * run also reports the number of shifts, which it derives itself from the shape; with a second
 * argument it checks the count and passes it on.
 */
#include "commands/matrices/ShiftdimCommand.h"
#include <QCoreApplication>

ShiftdimCommand::ShiftdimCommand()
    : ArrayManipulationCommand(QStringLiteral("shiftdim"), QCoreApplication::translate("ShiftdimCommand", "维度移位"))
{
}

bool ShiftdimCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 1;
}

QString ShiftdimCommand::getUsage() const
{
    return QCoreApplication::translate("ShiftdimCommand", "shiftdim A [shift] - 维度移位");
}

bool ShiftdimCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (args.isEmpty())
        return refuse(QCoreApplication::translate("ShiftdimCommand", "shiftdim 需要数组参数"), console);
    NVRMatrixDouble a;
    if (!readArray(args[0], console, &a))
        return refuse(QCoreApplication::translate("ShiftdimCommand", "无法解析输入数组"), console);
    if (args.size() == 1) {
        // Only a row with more than one column needs a shift: 1 by 5 gives 1, while 5 by 1 and 1
        // by 1 give 0.
        const int shifts = a.rows() == 1 && a.cols() > 1 ? 1 : 0;
        printMatrix(builtin({QVariant::fromValue(a)}), console);
        emitLine(QStringLiteral("nshifts = %1").arg(shifts), console);
        return true;
    }
    int n = 0;
    if (!readInteger(args[1], console, &n))
        return refuse(QCoreApplication::translate("ShiftdimCommand", "移位数量必须是整数"), console);
    // Zero is allowed; a negative count is refused before the builtin is called.
    if (n < 0)
        return refuse(QCoreApplication::translate("ShiftdimCommand", "当前仅支持非负移位"), console);
    printMatrix(builtin({QVariant::fromValue(a), double(n)}), console);
    return true;
}
