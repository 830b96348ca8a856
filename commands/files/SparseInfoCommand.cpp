/*
 * Reports the size, non-zero count and estimated memory of a matrix already in the workspace,
 * without changing it. run() looks the variable up by name, counts its non-zeros once and derives
 * every figure from that count and the total number of elements. The lines are all built before
 * the first is printed, and a failed lookup prints only its error.
 */
#include "commands/files/SparseInfoCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/files/FileCommandSupport.h"
#include "commands/files/MatrixTriplets.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

SparseInfoCommand::SparseInfoCommand()
    : AbstractCommand(QStringLiteral("spinfo"), QCoreApplication::translate("SparseInfoCommand", "Display sparse matrix information"))
{
}

bool SparseInfoCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString SparseInfoCommand::getUsage() const
{
    return QCoreApplication::translate("SparseInfoCommand", "spinfo(varname) - Display information about a sparse matrix");
}

bool SparseInfoCommand::run(const QString& line, ConsoleOutput* console)
{
    // The report is the command's only result, so without a console it fails.
    if (!console)
        return false;
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseInfoCommand", "Usage: %1").arg(getUsage()));
        return false;
    }
    const QString name = args.first();
    NVRMatrixDouble m;
    QString error;
    // The argument is looked up as a variable name; on failure the text in `error` is shown as it
    // stands.
    if (!FileCommandSupport::workspaceMatrix(console, name, m, error)) {
        ConsoleAccess::appendError(console, error);
        return false;
    }
    // Widened before multiplying: 50000 x 50000 is 2.5e9, more than a 32-bit int can hold.
    const long long total = static_cast<long long>(m.rows()) * m.cols();
    const long long nnz = MatrixTriplets::countNonZeros(m);
    // Compares 16 bytes per non-zero with 8 bytes per element. With 10 non-zeros among 100
    // elements that is 160 against 800, a saving of 80%. At half full it reaches 0, and beyond
    // that it turns negative: 60 of 100 gives -20%. An empty matrix reports 0 instead of dividing
    // by zero.
    const double savings = total > 0 ? (1.0 - double(nnz) * 16.0 / (double(total) * 8.0)) * 100.0 : 0.0;
    const QStringList lines = {
        QCoreApplication::translate("SparseInfoCommand", "=== Sparse Matrix Information ==="),
        QCoreApplication::translate("SparseInfoCommand", "Variable: %1").arg(name),
        QCoreApplication::translate("SparseInfoCommand", "Dimensions: %1 x %2").arg(m.rows()).arg(m.cols()),
        QCoreApplication::translate("SparseInfoCommand", "Total elements: %1").arg(total),
        QCoreApplication::translate("SparseInfoCommand", "Non-zero elements: %1").arg(nnz),
        QCoreApplication::translate("SparseInfoCommand", "Sparsity: %1%").arg(FileCommandSupport::twoDecimals(
            MatrixTriplets::sparsityPercent(nnz, total))),
        QCoreApplication::translate("SparseInfoCommand", "Memory (dense): %1 KB").arg(FileCommandSupport::twoDecimals(double(total) * 8.0 / 1024.0)),
        QCoreApplication::translate("SparseInfoCommand", "Memory (sparse): %1 KB").arg(FileCommandSupport::twoDecimals(double(nnz) * 16.0 / 1024.0)),
        QCoreApplication::translate("SparseInfoCommand", "Memory savings: %1%").arg(FileCommandSupport::twoDecimals(savings)),
    };
    for (const QString& text : lines)
        ConsoleAccess::appendOutput(console, text);
    return true;
}
