/*
 * Counts the non-zero elements of one matrix through the built-in, keeps the count as "ans" and
 * prints it.
 */
#include "commands/matrices/NnzCommand.h"

#include "commands/ConsoleAccess.h"
#include <QCoreApplication>

NnzCommand::NnzCommand()
    : DataManipulationCommand(QStringLiteral("nnz"), QCoreApplication::translate("NnzCommand", "非零元素个数"))
{
}

bool NnzCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString NnzCommand::getUsage() const
{
    return QCoreApplication::translate("NnzCommand", "用法: nnz(A)\n  A: 输入矩阵\n  返回: 非零元素的个数");
}

bool NnzCommand::run(const QString& line, ConsoleOutput* console)
{
    return runData(line, console, [&](const QStringList& args) {
        // The built-in returns a matrix, and its first element is the count.
        const double count = builtin({readMatrix(args[0], console)})(0, 0);
        storeAns(console, QVariant(count), DoubleType, QCoreApplication::translate("NnzCommand", "非零元素个数"));
        // The count is stored before this test, so "ans" changes even when nothing is printed.
        // Format 'f' with 0 decimals keeps 1500000 from appearing as 1.5e+06.
        if (shown(console)) {
            ConsoleAccess::appendColoredText(console, QStringLiteral("ans = "), resultColor(), 700);
            ConsoleAccess::appendOutput(console, QString::number(count, 'f', 0));
        }
        return true;
    });
}
