/*
 * Removes singleton dimensions by passing one parsed array to the builtin and printing what it
 * returns. A missing or unreadable array ends in refuse.
 */
#include "commands/matrices/SqueezeCommand.h"
#include <QCoreApplication>

SqueezeCommand::SqueezeCommand()
    : ArrayManipulationCommand(QStringLiteral("squeeze"), QCoreApplication::translate("SqueezeCommand", "删除单维度"))
{
}

bool SqueezeCommand::validateArgs(const QStringList& args) const
{
    return args.size() >= 1;
}

QString SqueezeCommand::getUsage() const
{
    return QCoreApplication::translate("SqueezeCommand", "squeeze A - 删除单维度");
}

bool SqueezeCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = arguments(line);
    // This check has to come before args[0] is read, because indexing an empty list is invalid.
    if (args.isEmpty())
        return refuse(QCoreApplication::translate("SqueezeCommand", "squeeze 需要一个数组参数"), console);
    NVRMatrixDouble a;
    if (!readArray(args[0], console, &a))
        return refuse(QCoreApplication::translate("SqueezeCommand", "无法解析输入数组"), console);
    printMatrix(builtin({QVariant::fromValue(a)}), console);
    return true;
}
