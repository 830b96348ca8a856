#include "commands/linalg/EigCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/ConsoleOutput.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRComplex.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

QString number(double x)
{
    return QString::number(x, 'g', 6);
}

QString eigenvalueText(const std::complex<double>& z)
{
    if (std::abs(z.imag()) < 1e-10)
        return number(z.real());
    if (std::abs(z.real()) < 1e-10)
        return number(z.imag()) + QLatin1Char('i');
    return number(z.real()) + (z.imag() >= 0 ? QStringLiteral("+") : QString()) + number(z.imag())
           + QLatin1Char('i');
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

void EigCommand::printComplexEigenvalues(const Eigen::VectorXcd& values, ConsoleOutput* console) const
{
    QStringList entries;
    for (Eigen::Index i = 0; i < values.size(); ++i)
        entries << eigenvalueText(values(i));
    outputText(QStringLiteral("ans = [") + entries.join(QStringLiteral("; ")) + QLatin1Char(']'), console);
}

bool EigCommand::run(const QString& line, ConsoleOutput* console)
{
    return runOnMatrix(line, console, QCoreApplication::translate("EigCommand", "Eigenvalue computation failed: %1"),
                       [&](const QStringList&, const NVRMatrixDouble& a) {
        if (!requireSquare(a, QCoreApplication::translate("EigCommand", "Matrix must be square for eigenvalue computation"), console))
            return false;
        Eigen::VectorXcd values;
        Eigen::MatrixXcd vectors;
        a.complexEigen(&values, &vectors);
        if (!console)
            return true;
        // Complex eigenvalues are stored and shown in full.
        const QVariant stored = complexValue(Eigen::MatrixXcd(values), false);
        updateWorkspaceVariable(ConsoleAccess::workspace(console), QStringLiteral("ans"), valueTypeOf(stored), stored,
                                QCoreApplication::translate("EigCommand", "上次计算结果"));
        if (isComplexMatrix(stored)) {
            outputText(QStringLiteral("ans ="), console);
            console->printValue(stored.value<NVRComplexMatrix>());
        } else {
            printComplexEigenvalues(values, console);
        }
        return true;
    });
}
