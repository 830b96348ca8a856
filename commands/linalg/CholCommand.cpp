/*
 * Checks that the argument is square, answers an empty matrix directly and leaves the
 * factorization to the chol built-in, whose status decides between an error message and the
 * printed factor.
 */
#include "commands/linalg/CholCommand.h"

#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

CholCommand::CholCommand()
    : LinearAlgebraCommand(QStringLiteral("chol"), QCoreApplication::translate("CholCommand", "Compute Cholesky decomposition"))
{
}

bool CholCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString CholCommand::getUsage() const
{
    return QCoreApplication::translate("CholCommand", "Usage: chol [matrix] - Compute Cholesky decomposition of positive definite matrix");
}

bool CholCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("CholCommand", "Cholesky decomposition failed: %1"),
                       [&](const QStringList&, const NVRMatrixDouble& a) {
        if (!requireSquare(a, QCoreApplication::translate("CholCommand", "Matrix must be square for Cholesky decomposition"), console))
            return false;
        // An empty matrix passes the square test and is its own factor, so the built-in is not
        // called for it.
        if (a.isEmpty()) {
            outputMatrix(a, console);
            return true;
        }
        const EvaluationResult r = MatrixBuiltinCall::run(QStringLiteral("chol"), {a});
        // Only ComputationError gets this wording; other statuses go on to
        // MatrixBuiltinCall::value. For example, rows (1, 2) and (2, 1) leave a second pivot of 1
        // - 4 = -3, so no real factor exists.
        if (r.status == ComputationError) {
            reportError(QCoreApplication::translate("CholCommand", "Matrix must be positive definite for Cholesky decomposition"), console);
            return false;
        }
        outputMatrix(MatrixBuiltinCall::value(r), console);
        return true;
    });
}
