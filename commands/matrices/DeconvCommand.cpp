/*
 * Divides one polynomial by another, coefficients in descending powers, and prints the quotient.
 * Both operands are flattened and trimmed before the zero test and the division.
 */
#include "commands/matrices/DeconvCommand.h"

#include "builtins/polynomials/PolynomialRoutines.h"
#include "commands/ConsoleAccess.h"
#include "core/WorkspaceStore.h"
#include <cmath>
#include <QCoreApplication>

DeconvCommand::DeconvCommand()
    : PolynomialCommand(QStringLiteral("deconv"), QCoreApplication::translate("DeconvCommand", "多项式反卷积"))
{
}

bool DeconvCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString DeconvCommand::getUsage() const
{
    return QCoreApplication::translate("DeconvCommand", "用法: deconv(b, a)\n  b: 被除多项式系数 (降幂)\n  a: 除式多项式系数 (降幂)");
}

bool DeconvCommand::run(const QString& line, ConsoleOutput* console)
{
    return runPolynomial(line, console, QCoreApplication::translate("DeconvCommand", "deconv 执行失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble bm = readMatrix(args[0], console);
        const NVRMatrixDouble am = readMatrix(args[1], console);
        std::vector<double> b = matrixToVector(bm);
        std::vector<double> a = matrixToVector(am);
        // Trimming must come before the zero test, which looks at a single remaining coefficient.
        // For b = [0 1 3 2] and a = [1 1], b becomes [1 3 2] and the quotient is [1 2].
        PolynomialRoutines::trimLeadingZeros(b, 1e-12);
        PolynomialRoutines::trimLeadingZeros(a, 1e-12);
        if (a.size() == 1 && std::fabs(a[0]) < 1e-12) {
            reportError(QCoreApplication::translate("DeconvCommand", "除式不能为零"), console);
            return false;
        }
        std::vector<double> q, r;
        PolynomialRoutines::polynomialDivide(b, a, &q, &r, 1e-12);
        // A quotient with no coefficients is shown as the number 0 instead of an empty matrix.
        if (q.empty())
            q.push_back(0.0);
        if (r.empty())
            r.push_back(0.0);
        // The dividend alone decides the orientation of the result; the shape of the divisor plays
        // no part.
        const bool row = bm.rows() == 1;
        // The remainder is the second output of [q, r] = deconv(...) only.
        outputMatrix(vectorToMatrix(q, row), console);
        return true;
    });
}
