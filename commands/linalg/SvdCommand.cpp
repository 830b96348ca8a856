/*
 * Prints the singular values of one matrix; runOnMatrix supplies the matrix and the failure
 * wording, and the svd built-in does the computing.
 */
#include "commands/linalg/SvdCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

SvdCommand::SvdCommand()
    : LinearAlgebraCommand(QStringLiteral("svd"), QCoreApplication::translate("SvdCommand", "Compute singular value decomposition"))
{
}

bool SvdCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString SvdCommand::getUsage() const
{
    return QCoreApplication::translate("SvdCommand", "Usage: svd [matrix] - Compute singular values");
}

bool SvdCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("SvdCommand", "SVD computation failed: %1"),
                       [&](const QStringList&, const NVRMatrixDouble& a) {
        // The built-in's result is unpacked by value before it is printed. For [3 0; 0 -4] the
        // column is 4, 3: singular values are never negative.
        outputMatrix(MatrixBuiltinCall::value(MatrixBuiltinCall::run(QStringLiteral("svd"), {a})), console);
        return true;
    });
}
