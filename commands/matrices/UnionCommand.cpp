/*
 * Joins the elements of two matrices into one list, sorts it and drops repeats. The command reads
 * both operands and prints what unite returns; unite is static and uses no command state, so it
 * can be called without a command object.
 */
#include "commands/matrices/UnionCommand.h"

#include "builtins/sets/SetOrder.h"
#include <QCoreApplication>

UnionCommand::UnionCommand()
    : DataManipulationCommand(QStringLiteral("union"), QCoreApplication::translate("UnionCommand", "集合并集"))
{
}

bool UnionCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString UnionCommand::getUsage() const
{
    return QCoreApplication::translate("UnionCommand", "用法: union(A, B)\n  A, B: 输入矩阵\n  返回: 排序去重后的并集（列向量）");
}

bool UnionCommand::run(const QString& line, ConsoleOutput* console)
{
    return runData(line, console, [&](const QStringList& args) {
        const NVRMatrixDouble a = readMatrix(args[0], console);
        const NVRMatrixDouble b = readMatrix(args[1], console);
        emitColoredMatrix(unite(a, b), QCoreApplication::translate("UnionCommand", "并集"), console);
        return true;
    });
}

NVRMatrixDouble UnionCommand::unite(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    std::vector<double> all = a.toStdVector();
    const std::vector<double> more = b.toStdVector();
    all.insert(all.end(), more.begin(), more.end());
    // The operands' shapes no longer matter here, so one row holds all elements: [3 1] and [1 2]
    // give 3 1 1 2, and the result is 1 2 3.
    NVRMatrixDouble joined(1, static_cast<int>(all.size()));
    for (std::size_t k = 0; k < all.size(); ++k)
        joined(0, static_cast<int>(k)) = all[k];
    // Taken from the operands and not from joined, which is a row in every case.
    const bool row = SetOrder::isRowLike(a) && SetOrder::isRowLike(b);
    return SetOrder::values(SetOrder::distinct(SetOrder::sortedEntries(joined)), row);
}
