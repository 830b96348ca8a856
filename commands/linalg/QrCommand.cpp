/*
 * Runs the qr builtin on one matrix and shows just its first output. runOnMatrix supplies the
 * matrix and takes the failure wording, and the lambda picks from the evaluation result.
 */
#include "commands/linalg/QrCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

QrCommand::QrCommand()
    : LinearAlgebraCommand(QStringLiteral("qr"), QCoreApplication::translate("QrCommand", "Compute QR decomposition"))
{
}

bool QrCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString QrCommand::getUsage() const
{
    return QCoreApplication::translate("QrCommand", "Usage: qr [matrix] - Compute QR decomposition (returns Q matrix)");
}

bool QrCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("QrCommand", "QR decomposition failed: %1"),
                       [&](const QStringList&, const NVRMatrixDouble& a) {
        const EvaluationResult r = MatrixBuiltinCall::run(QStringLiteral("qr"), {a});
        // Outputs are counted from 0, so index 0 is Q; R is not shown by this command.
        outputMatrix(MatrixBuiltinCall::output(r, 0), console);
        return true;
    });
}
