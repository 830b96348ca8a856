/*
 * Computes eigenvalues with the eig built-in, stores them as ans and prints them in a form that
 * depends on whether they are real or complex. The stored value is the built-in's own result, so
 * the rounding done for display does not reach the workspace.
 */
#include "commands/linalg/EigCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/ConsoleOutput.h"
#include "commands/linalg/MatrixBuiltinCall.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

// Six significant digits for display: 2.0 becomes 2 and one third becomes 0.333333.
QString number(double x)
{
    return QString::number(x, 'g', 6);
}

} // namespace

EigCommand::EigCommand()
    : LinearAlgebraCommand(QStringLiteral("eig"), QCoreApplication::translate("EigCommand", "Compute eigenvalues and eigenvectors"))
{
}

bool EigCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString EigCommand::getUsage() const
{
    return QCoreApplication::translate("EigCommand", "Usage: eig [matrix] - Compute eigenvalues of square matrix");
}

void EigCommand::printRealEigenvalues(const NVRMatrixDouble& values, ConsoleOutput* console) const
{
    QStringList entries;
    for (double x : values.toStdVector())
        entries << number(x);
    // An empty list prints as "ans = []".
    outputText(QStringLiteral("ans = [") + entries.join(QStringLiteral("; ")) + QLatin1Char(']'), console);
}

bool EigCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("EigCommand", "Eigenvalue computation failed: %1"),
                       [&](const QStringList&, const NVRMatrixDouble& a) {
        if (!requireSquare(a, QCoreApplication::translate("EigCommand", "Matrix must be square for eigenvalue computation"), console))
            return false;
        // The eig built-in computes, so eig A and eig(A) give one answer.
        const EvaluationResult r = MatrixBuiltinCall::run(QStringLiteral("eig"), {a});
        // Has to precede the direct use of r.value below, which does not look at the status.
        MatrixBuiltinCall::require(r);
        // Storing and printing both go through the console, so without one the command ends here,
        // successful but with ans unchanged.
        if (!console)
            return true;
        // Complex eigenvalues are stored and shown in full.
        const QVariant stored = r.value;
        // The type is taken from the value itself, so real and complex results are each stored
        // under a matching type.
        updateWorkspaceVariable(ConsoleAccess::workspace(console), QStringLiteral("ans"), valueTypeOf(stored), stored,
                                QCoreApplication::translate("EigCommand", "上次计算结果"));
        // A real matrix can still land here: rows (0, -1) and (1, 0) have the eigenvalues i and
        // -i.
        if (isComplexMatrix(stored)) {
            outputText(QStringLiteral("ans ="), console);
            console->printValue(stored.value<NVRComplexMatrix>());
        } else {
            printRealEigenvalues(MatrixBuiltinCall::value(r), console);
        }
        return true;
    });
}
