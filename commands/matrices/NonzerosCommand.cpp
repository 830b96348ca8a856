/*
 * Hands one parsed matrix to the built-in and emits the resulting column under a translated title.
 */
#include "commands/matrices/NonzerosCommand.h"
#include <QCoreApplication>

NonzerosCommand::NonzerosCommand()
    : DataManipulationCommand(QStringLiteral("nonzeros"), QCoreApplication::translate("NonzerosCommand", "提取非零元素"))
{
}

bool NonzerosCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString NonzerosCommand::getUsage() const
{
    return QCoreApplication::translate("NonzerosCommand", "用法: nonzeros(A)\n  A: 输入矩阵\n  返回: 包含所有非零元素的列向量（按列优先顺序）");
}

bool NonzerosCommand::run(const QString& line, ConsoleOutput* console)
{
    return runData(line, console, [&](const QStringList& args) {
        // The elements are taken down the columns, so [0 5; 3 0] gives [3; 5]: 3 stands in the
        // first column, 5 in the second.
        emitColoredMatrix(builtin({readMatrix(args[0], console)}), QCoreApplication::translate("NonzerosCommand", "非零元素向量"), console);
        return true;
    });
}
