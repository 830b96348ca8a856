/*
 * Finds the roots of a polynomial given by its coefficients, highest power first. run trims the
 * leading zeros, deals with constants on its own, and passes the rest to PolynomialRoutines before
 * turning the roots into a single value for output.
 */
#include "commands/matrices/RootsCommand.h"

#include "builtins/polynomials/PolynomialRoutines.h"
#include "core/EvaluationResult.h"
#include "core/NVRComplexMatrix.h"
#include <cmath>
#include <complex>
#include <QCoreApplication>

RootsCommand::RootsCommand()
    : PolynomialCommand(QStringLiteral("roots"), QCoreApplication::translate("RootsCommand", "多项式求根"))
{
}

bool RootsCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString RootsCommand::getUsage() const
{
    return QCoreApplication::translate("RootsCommand", "用法: roots(p)\n  p: 多项式系数向量 (降幂)");
}

bool RootsCommand::run(const QString& line, ConsoleOutput* console)
{
    return runPolynomial(line, console, QCoreApplication::translate("RootsCommand", "roots 执行失败: %1"), [&](const QStringList& args) {
        std::vector<double> v = matrixToVector(readMatrix(args[0], console));
        // An empty list is refused before trimming, so the steps below start from at least one
        // coefficient.
        if (v.empty()) {
            reportError(QCoreApplication::translate("RootsCommand", "多项式系数不能为空"), console);
            return false;
        }
        // The degree is read from the length, so leading zeros have to go first: 0 1 -3 2 becomes
        // 1 -3 2, which has the roots 1 and 2.
        PolynomialRoutines::trimLeadingZeros(v, 1e-12);
        // A constant counts as success: a note and an empty matrix are output.
        if (v.size() == 1) {
            emitLine(QCoreApplication::translate("RootsCommand", "常数多项式没有有限根"), console);
            outputMatrix(NVRMatrixDouble(), console);
            return true;
        }
        const std::vector<std::complex<double>> r = PolynomialRoutines::polynomialRoots(v, 0.0);
        // A polynomial with n coefficients has n - 1 roots; another count is taken as a failed
        // decomposition.
        if (r.size() + 1 != v.size()) {
            reportError(QCoreApplication::translate("RootsCommand", "特征值分解失败，无法求根"), console);
            return false;
        }
        // The roots as one column, complex where they are.
        const Eigen::Map<const Eigen::VectorXcd> column(r.data(), static_cast<Eigen::Index>(r.size()));
        // The map only borrows the storage of r, and MatrixXcd copies the values out of it.
        const QVariant value = complexValue(Eigen::MatrixXcd(column), false);
        outputValue(value, valueTypeOf(value), console);
        return true;
    });
}
