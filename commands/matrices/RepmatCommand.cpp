/*
 * Tiles a matrix by calling the repmat builtin. The callable fills the result that runTransform
 * supplies, and returns false once it has reported an error.
 */
#include "commands/matrices/RepmatCommand.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

RepmatCommand::RepmatCommand()
    : MatrixTransformCommand(QStringLiteral("repmat"), QCoreApplication::translate("RepmatCommand", "Replicate matrix"))
{
}

bool RepmatCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 3;
}

QString RepmatCommand::getUsage() const
{
    return QCoreApplication::translate("RepmatCommand", "Usage: repmat [matrix] [m] [n] - Replicate matrix m×n times");
}

bool RepmatCommand::run(const QString& line, ConsoleOutput* console)
{
    return runTransform(line, console, [&](const QStringList& args, NVRMatrixDouble* result) {
        int m = 0, n = 0;
        // Both factors must be at least 1, so a zero factor is refused rather than giving an empty
        // matrix. They are checked before the matrix text is parsed.
        if (!readInteger(args[1], console, &m) || !readInteger(args[2], console, &n) || m <= 0 || n <= 0) {
            reportError(QCoreApplication::translate("RepmatCommand", "Repeat factors must be positive integers"), console);
            return false;
        }
        // A 2 by 3 matrix with factors 2 and 4 becomes 4 by 12.
        const NVRMatrixDouble a = parseMatrix(args[0], console);
        *result = BuiltinCall::matrix(QStringLiteral("repmat"), {QVariant::fromValue(a), double(m), double(n)});
        return true;
    });
}
