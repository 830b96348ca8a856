/*
 * Rotates a matrix by quarter turns through the rot90 builtin, writing to the result that
 * runTransform supplies.
 */
#include "commands/matrices/Rot90Command.h"

#include "commands/matrices/BuiltinCall.h"

#include <QCoreApplication>

Rot90Command::Rot90Command()
    : MatrixTransformCommand(QStringLiteral("rot90"), QCoreApplication::translate("Rot90Command", "Rotate matrix 90 degrees counterclockwise"))
{
}

bool Rot90Command::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString Rot90Command::getUsage() const
{
    return QCoreApplication::translate("Rot90Command", "Usage: rot90 [matrix] [k] - Rotate matrix k*90 degrees counterclockwise");
}

bool Rot90Command::run(const QString& line, ConsoleOutput* console)
{
    return runTransform(line, console, [&](const QStringList& args, NVRMatrixDouble* result) {
        // One quarter turn is the starting value, for a statement that names no count.
        int k = 1;
        if (!readCount(args, 1, 1, console, &k))
            return false;
        // The matrix is parsed only after the count was accepted. With k = 1 the rows 1 2 and 3 4
        // become 2 4 and 1 3; with k = 2 they become 4 3 and 2 1.
        const NVRMatrixDouble m = parseMatrix(args[0], console);
        *result = BuiltinCall::matrix(QStringLiteral("rot90"), {QVariant::fromValue(m), double(k)});
        return true;
    });
}
