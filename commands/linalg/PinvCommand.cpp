/*
 * Computes the pseudoinverse by calling the builtin of the same name, so no numerics live here.
 * runOnMatrix supplies the parsed matrix and takes the failure wording; the lambda unwraps the
 * builtin's value, passes it to outputMatrix and reports success. No squareness test is made
 * before the call.
 */
#include "commands/linalg/PinvCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

PinvCommand::PinvCommand()
    : LinearAlgebraCommand(QStringLiteral("pinv"), QCoreApplication::translate("PinvCommand", "Compute pseudoinverse"))
{
}

bool PinvCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString PinvCommand::getUsage() const
{
    return QCoreApplication::translate("PinvCommand", "Usage: pinv [matrix] - Compute Moore-Penrose pseudoinverse");
}

bool PinvCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("PinvCommand", "Pseudoinverse computation failed: %1"),
                       [&](const QStringList&, const NVRMatrixDouble& a) {
        outputMatrix(MatrixBuiltinCall::value(MatrixBuiltinCall::run(QStringLiteral("pinv"), {a})), console);
        return true;
    });
}
