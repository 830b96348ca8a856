#include "commands/linalg/EigCommand.h"

#include "commands/ConsoleAccess.h"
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

void EigCommand::printDroppedImaginaryWarning(const Eigen::VectorXcd& values, ConsoleOutput* console) const
{
    // The same warning, in the same colour, as eig typed as a function.
    bool complexFound = false;
    QStringList shown;
    for (Eigen::Index i = 0; i < values.size(); ++i) {
        const std::complex<double> z = values(i);
        complexFound = complexFound || std::abs(z.imag()) > 1e-12 * std::max(1.0, std::abs(z));
        shown << complexToString(NVRComplex{z.real(), z.imag()});
    }
    if (complexFound)
        ConsoleAccess::appendColoredText(console,
                                         QCoreApplication::translate("EigCommand", "警告: 特征值含复数，存储值只保留实部。完整特征值: %1")
                                             .arg(shown.join(QStringLiteral(", "))),
                                         QColor(0xcc, 0x66, 0x00), 400);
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
        // The stored column holds the real parts only; the printed line
        // shows the eigenvalues in full.
        const NVRMatrixDouble real(Eigen::MatrixXd(values.real()));
        updateWorkspaceVariable(ConsoleAccess::workspace(console), QStringLiteral("ans"), MatrixType,
                                QVariant::fromValue(real), QCoreApplication::translate("EigCommand", "上次计算结果"));
        printComplexEigenvalues(values, console);
        printDroppedImaginaryWarning(values, console);
        return true;
    });
}
