/*
 * Builds the companion matrix of a polynomial given by its coefficients, highest power first. The
 * coefficients are read, checked and trimmed here, and the compan built-in computes the matrix.
 */
#include "commands/matrices/CompanCommand.h"

#include "builtins/polynomials/PolynomialRoutines.h"
#include "commands/matrices/BuiltinCall.h"
#include <QCoreApplication>

CompanCommand::CompanCommand()
    : PolynomialCommand(QStringLiteral("compan"), QCoreApplication::translate("CompanCommand", "生成伴随矩阵"))
{
}

bool CompanCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString CompanCommand::getUsage() const
{
    return QCoreApplication::translate("CompanCommand", "用法: compan(p)\n  p: 多项式系数向量 (降幂)");
}

bool CompanCommand::run(const QString& line, ConsoleOutput* console)
{
    return runPolynomial(line, console, QCoreApplication::translate("CompanCommand", "compan 执行失败: %1"), [&](const QStringList& args) {
        std::vector<double> v = matrixToVector(readMatrix(args[0], console));
        if (v.size() < 2) {
            reportError(QCoreApplication::translate("CompanCommand", "compan 需要至少两个多项式系数"), console);
            return false;
        }
        // Trimming sits between the two size checks on purpose: 0 0 5 has three entries and passes
        // the first, but shrinks to the single entry 5, a constant, which the second check
        // refuses. The built-in thus gets a vector without its leading zeros.
        PolynomialRoutines::trimLeadingZeros(v, 1e-12);
        if (v.size() == 1) {
            reportError(QCoreApplication::translate("CompanCommand", "常数多项式不存在伴随矩阵"), console);
            return false;
        }
        outputMatrix(BuiltinCall::matrix(QStringLiteral("compan"), {QVariant::fromValue(vectorToMatrix(v, true))}), console);
        return true;
    });
}
