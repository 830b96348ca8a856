/*
 * Builds polynomial coefficients from roots. run collects the roots as complex numbers, either
 * from the eigenvalues of a square matrix or from the elements themselves, and refuses an empty
 * list. fromRoots then multiplies the factors out and returns real coefficients, which are output
 * as a row.
 */
#include "commands/matrices/PolyCommand.h"

#include <cmath>
#include <complex>
#include <QCoreApplication>

PolyCommand::PolyCommand()
    : PolynomialCommand(QStringLiteral("poly"), QCoreApplication::translate("PolyCommand", "根据根生成多项式"))
{
}

bool PolyCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString PolyCommand::getUsage() const
{
    return QCoreApplication::translate("PolyCommand", "用法: poly(r)\n  r: 根向量");
}

bool PolyCommand::run(const QString& line, ConsoleOutput* console)
{
    return runPolynomial(line, console, QCoreApplication::translate("PolyCommand", "poly 执行失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = readMatrix(args[0], console);
        std::vector<std::complex<double>> r;
        // A 1 x 1 matrix takes the other branch, where its element is the root.
        if (a.rows() > 1 && a.cols() > 1 && a.isSquare()) {
            for (const std::complex<double>& z : a.eigenvaluesComplex())
                r.push_back(z);
        } else {
            for (double x : matrixToVector(a))
                r.emplace_back(x, 0.0);
        }
        if (r.empty()) {
            reportError(QCoreApplication::translate("PolyCommand", "根向量不能为空"), console);
            return false;
        }
        outputMatrix(vectorToMatrix(fromRoots(r), true), console);
        return true;
    });
}

std::vector<double> PolyCommand::fromRoots(const std::vector<std::complex<double>>& roots)
{
    std::vector<std::complex<double>> c{1.0};
    for (const std::complex<double>& x : roots) {
        // Multiplies c by (t - x): the shifted copy scaled by -x is added to c. Roots 2 and 3 take
        // [1] to [1 -2] and then to [1 -5 6].
        std::vector<std::complex<double>> next(c.size() + 1, 0.0);
        for (std::size_t k = 0; k < next.size(); ++k) {
            if (k < c.size())
                next[k] += c[k];
            if (k > 0)
                next[k] -= x * c[k - 1];
        }
        c = std::move(next);
    }
    std::vector<double> out;
    for (const std::complex<double>& z : c)
        out.push_back(std::fabs(z.real()) < 1e-12 ? 0.0 : z.real());
    return out;
}
