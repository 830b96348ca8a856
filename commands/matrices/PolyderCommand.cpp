/*
 * Differentiates a polynomial given as a coefficient vector, highest power first. run accepts a
 * single row or column, and derivative does the arithmetic on a plain list. The result is turned
 * back into the orientation of the input.
 */
#include "commands/matrices/PolyderCommand.h"
#include <QCoreApplication>

PolyderCommand::PolyderCommand()
    : PolynomialCommand(QStringLiteral("polyder"), QCoreApplication::translate("PolyderCommand", "多项式求导"))
{
}

bool PolyderCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString PolyderCommand::getUsage() const
{
    return QCoreApplication::translate("PolyderCommand", "用法: polyder(p)\n  p: 多项式系数向量（降幂排列）\n  示例: p = [3 0 -2 2] 表示 3x^3 - 2x + 2\n        polyder(p) 返回 [9 0 -2] (导数 9x^2 - 2)");
}

bool PolyderCommand::run(const QString& line, ConsoleOutput* console)
{
    return runPolynomial(line, console, QCoreApplication::translate("PolyderCommand", "polyder错误: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble p = readMatrix(args[0], console);
        if (p.rows() != 1 && p.cols() != 1) {
            reportError(QCoreApplication::translate("PolyderCommand", "输入必须是向量（多项式系数）"), console);
            return false;
        }
        emitColoredMatrix(vectorToMatrix(derivative(p.toStdVector()), p.rows() == 1), QCoreApplication::translate("PolyderCommand", "多项式导数"), console);
        return true;
    });
}

std::vector<double> PolyderCommand::derivative(const std::vector<double>& p)
{
    const std::size_t n = p.size();
    std::vector<double> d;
    // Writing i + 1 < n avoids n - 1, which would wrap around for an empty p. [3 0 -2 2] gives
    // 3*3, 2*0 and 1*-2, that is [9 0 -2].
    for (std::size_t i = 0; i + 1 < n; ++i)
        d.push_back(double(n - 1 - i) * p[i]);
    std::size_t lead = 0;
    // The last entry is never skipped, so [0 0 4] gives [0] and not an empty list.
    while (lead + 1 < d.size() && d[lead] == 0.0)
        ++lead;
    d.erase(d.begin(), d.begin() + static_cast<std::ptrdiff_t>(lead));
    // A constant has no terms left, and its derivative is returned as [0].
    if (d.empty())
        d.push_back(0.0);
    return d;
}
