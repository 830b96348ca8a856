/*
 * Integrates a polynomial given as a coefficient vector, highest power first. run checks that the
 * input is a single row or column, reads the optional constant, and divides each coefficient by
 * its new power. The constant goes last, and the result keeps the orientation of the input.
 */
#include "commands/matrices/PolyintCommand.h"
#include <QCoreApplication>

PolyintCommand::PolyintCommand()
    : PolynomialCommand(QStringLiteral("polyint"), QCoreApplication::translate("PolyintCommand", "多项式积分"))
{
}

bool PolyintCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString PolyintCommand::getUsage() const
{
    return QCoreApplication::translate("PolyintCommand", "用法: polyint(p) 或 polyint(p, k)\n  p: 多项式系数向量（降幂排列）\n  k: 积分常数（默认=0）\n  示例: p = [3 0 -2] 表示 3x^2 - 2\n        polyint(p) 返回 [1 0 -2 0] (积分 x^3 - 2x)\n        polyint(p, 5) 返回 [1 0 -2 5] (积分 x^3 - 2x + 5)");
}

bool PolyintCommand::run(const QString& line, ConsoleOutput* console)
{
    return runPolynomial(line, console, QCoreApplication::translate("PolyintCommand", "polyint错误: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble p = readMatrix(args[0], console);
        if (p.rows() != 1 && p.cols() != 1) {
            reportError(QCoreApplication::translate("PolyintCommand", "输入必须是向量（多项式系数）"), console);
            return false;
        }
        double k = 0.0;
        if (args.size() == 2) {
            const NVRMatrixDouble c = readMatrix(args[1], console);
            // The constant must be 1 x 1, since only c(0, 0) is used.
            if (c.rows() != 1 || c.cols() != 1) {
                reportError(QCoreApplication::translate("PolyintCommand", "常数项必须是标量"), console);
                return false;
            }
            k = c(0, 0);
        }
        const std::vector<double> v = p.toStdVector();
        const std::size_t n = v.size();
        std::vector<double> out;
        // Entry i belongs to power n - 1 - i, so its integral has power n - i, which is at least 1
        // here. [3 0 -2] gives 3/3, 0/2 and -2/1, and with k = 0 the result is [1 0 -2 0].
        for (std::size_t i = 0; i < n; ++i)
            out.push_back(v[i] / double(n - i));
        out.push_back(k);
        emitColoredMatrix(vectorToMatrix(out, p.rows() == 1), QCoreApplication::translate("PolyintCommand", "多项式积分"), console);
        return true;
    });
}
