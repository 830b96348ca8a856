/*
 * Computes the set difference of two matrices and prints it in colour. run only reads and prints;
 * the static method difference does the work without a console, so it can be called apart from the
 * command.
 */
#include "commands/matrices/SetdiffCommand.h"

#include "builtins/sets/SetOrder.h"
#include <algorithm>
#include <QCoreApplication>

SetdiffCommand::SetdiffCommand()
    : DataManipulationCommand(QStringLiteral("setdiff"), QCoreApplication::translate("SetdiffCommand", "集合差集"))
{
}

bool SetdiffCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString SetdiffCommand::getUsage() const
{
    return QCoreApplication::translate("SetdiffCommand", "用法: setdiff(A, B)\n  A, B: 输入矩阵\n  返回: A中不在B中的元素（排序去重，列向量）");
}

bool SetdiffCommand::run(const QString& line, ConsoleOutput* console)
{
    return runData(line, console, [&](const QStringList& args) {
        const NVRMatrixDouble a = readMatrix(args[0], console);
        const NVRMatrixDouble b = readMatrix(args[1], console);
        emitColoredMatrix(difference(a, b), QCoreApplication::translate("SetdiffCommand", "差集"), console);
        return true;
    });
}

// Walks the sorted distinct values of a and keeps those that match nothing in b: 3 1 3 2 without 2
// leaves 1 3. Each value scans b from the start, so the cost grows with the product of both sizes.
NVRMatrixDouble SetdiffCommand::difference(const NVRMatrixDouble& a, const NVRMatrixDouble& b)
{
    const std::vector<double> others = b.toStdVector();
    std::vector<double> kept;
    for (const SetOrder::Entry& e : SetOrder::distinct(SetOrder::sortedEntries(a))) {
        const bool inB = std::any_of(others.begin(), others.end(),
                                     [&](double x) { return SetOrder::same(x, e.value); });
        if (!inB)
            kept.push_back(e.value);
    }
    // The layout of the result follows the shape of a, not that of b.
    return SetOrder::vector(kept, SetOrder::isRowLike(a));
}
