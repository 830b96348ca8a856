/*
 * Sorts the rows of a matrix through the builtin of the same command. The callable collects the
 * operands, the matrix and perhaps a column, and prints what comes back.
 */
#include "commands/matrices/SortrowsCommand.h"
#include <QCoreApplication>

SortrowsCommand::SortrowsCommand()
    : DataManipulationCommand(QStringLiteral("sortrows"), QCoreApplication::translate("SortrowsCommand", "按行排序"))
{
}

bool SortrowsCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString SortrowsCommand::getUsage() const
{
    return QCoreApplication::translate("SortrowsCommand", "用法: sortrows(A) 或 sortrows(A, col)\n  A: 输入矩阵\n  col: 排序列索引（默认=1，基于1的索引）");
}

bool SortrowsCommand::run(const QString& line, ConsoleOutput* console)
{
    return runData(line, console, [&](const QStringList& args) {
        const NVRMatrixDouble a = readMatrix(args[0], console);
        QList<NVRMatrixDouble> operands{a};
        if (args.size() == 2) {
            int k = 0;
            // Columns count from 1, so a matrix with three columns accepts 1 to 3. The range is
            // tested only after the read succeeded.
            if (!readInteger(args[1], console, &k) || k < 1 || k > a.cols()) {
                reportError(QCoreApplication::translate("SortrowsCommand", "列索引无效"), console);
                return false;
            }
            // The operand list holds matrices, so the column number travels as a 1 by 1 matrix.
            operands << NVRMatrixDouble(1, 1, double(k));
        }
        emitColoredMatrix(builtin(operands), QCoreApplication::translate("SortrowsCommand", "排序后矩阵"), console);
        return true;
    });
}
