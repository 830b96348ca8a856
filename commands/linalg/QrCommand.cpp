#include "commands/linalg/QrCommand.h"

#include "builtins/linalg/DecompositionBuiltins.h"
#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"

QrCommand::QrCommand()
    : LinearAlgebraCommand(QStringLiteral("qr"), QStringLiteral("Compute QR decomposition"))
{
}

bool QrCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString QrCommand::getUsage() const
{
    return QStringLiteral("Usage: qr [matrix] - Compute QR decomposition (returns Q matrix)");
}

bool QrCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QStringLiteral("QR decomposition failed: %1"),
                       [&](const QStringList&, const NVRMatrixDouble& a) {
        const EvaluationResult r = MatrixBuiltinCall::run(&DecompositionBuiltins::evaluateQr, {a});
        outputMatrix(MatrixBuiltinCall::output(r, 0), console);
        return true;
    });
}
