/*
 * Gets the packed LU factors of a square matrix from the evaluator's lu built-in and outputs them
 * as one matrix.
 */
#include "commands/linalg/LuCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

LuCommand::LuCommand()
    : LinearAlgebraCommand(QStringLiteral("lu"), QCoreApplication::translate("LuCommand", "Compute LU decomposition"))
{
}

bool LuCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString LuCommand::getUsage() const
{
    return QCoreApplication::translate("LuCommand", "Usage: lu [matrix] - Compute LU decomposition (returns L and U packed in one matrix; [L, U, P] = lu(A) gives each factor)");
}

// For A = [4 3; 6 3] pivoting swaps the rows, the multiplier is 4/6, and the packed result is [6
// 3; 0.6667 1]. The unit diagonal of L is implied.
bool LuCommand::run(const QString& line, ConsoleOutput* console)
{
    // runOnMatrix has already resolved the only argument, so the body ignores the list.
    return runOnMatrix(line, console, QCoreApplication::translate("LuCommand", "LU decomposition failed: %1"),
                       [&](const QStringList&, const NVRMatrixDouble& a) {
        if (!requireSquare(a, QCoreApplication::translate("LuCommand", "Matrix must be square for LU decomposition"), console))
            return false;
        // What lu(A) gives, and no variable besides.
        outputMatrix(MatrixBuiltinCall::value(MatrixBuiltinCall::run(QStringLiteral("lu"), {a})), console);
        return true;
    });
}
