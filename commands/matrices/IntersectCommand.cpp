/*
 * Reads two matrices, passes them together to the base class's builtin helper and shows the result
 * under a translated caption. The work is a lambda given to runData, and its true return marks
 * success; it indexes two arguments, matching the count validateArgs demands.
 */
#include "commands/matrices/IntersectCommand.h"
#include <QCoreApplication>

IntersectCommand::IntersectCommand()
    : DataManipulationCommand(QStringLiteral("intersect"), QCoreApplication::translate("IntersectCommand", "集合交集"))
{
}

bool IntersectCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString IntersectCommand::getUsage() const
{
    return QCoreApplication::translate("IntersectCommand", "用法: intersect(A, B)\n  A, B: 输入矩阵\n  返回: 排序去重后的交集（列向量）");
}

bool IntersectCommand::run(const QString& line, ConsoleOutput* console)
{
    return runData(line, console, [&](const QStringList& args) {
        emitColoredMatrix(builtin({readMatrix(args[0], console), readMatrix(args[1], console)}),
                          QCoreApplication::translate("IntersectCommand", "交集"), console);
        return true;
    });
}
