/*
 * Reads an array and one or two integer shifts from the line and lets the built-in do the circular
 * shift, refusing input that cannot be read.
 */
#include "commands/matrices/CircshiftCommand.h"
#include <QCoreApplication>

CircshiftCommand::CircshiftCommand()
    : ArrayManipulationCommand(QStringLiteral("circshift"), QCoreApplication::translate("CircshiftCommand", "循环移位"))
{
}

bool CircshiftCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 2;
}

QString CircshiftCommand::getUsage() const
{
    return QCoreApplication::translate("CircshiftCommand", "circshift A shift - 循环移位数组");
}

bool CircshiftCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    if (args.size() < 2)
        return refuse(QCoreApplication::translate("CircshiftCommand", "circshift 需要数组和移位参数"), console);
    NVRMatrixDouble a;
    if (!readArray(args[0], console, &a))
        return refuse(QCoreApplication::translate("CircshiftCommand", "无法解析输入数组"), console);
    int shifts[2] = {0, 0};
    // Argument 1 fills shifts[0] and argument 2 fills shifts[1]. The k < 3 bound protects the
    // two-element array when more arguments are given, and those extra ones are ignored.
    for (int k = 1; k < args.size() && k < 3; ++k)
        if (!readInteger(args[k], console, &shifts[k - 1]))
            return refuse(QCoreApplication::translate("CircshiftCommand", "移位数量必须是整数"), console);
    // A single shift stays a scalar, which leaves the dimension to the built-in; with 1 and 2
    // given, one row holding 1 and 2 is sent instead.
    QVariant shift = double(shifts[0]);
    if (args.size() >= 3)
        shift = QVariant::fromValue(NVRMatrixDouble({{double(shifts[0]), double(shifts[1])}}));
    printMatrix(builtin({QVariant::fromValue(a), shift}), console);
    return true;
}
