/*
 * Computes the k largest eigenvalues of a square matrix and presents them twice: as a k-by-2 real
 * matrix in ans, with real and imaginary parts in separate columns, and as a readable list. The
 * list is printed after finish has output the matrix and its hint.
 */
#include "commands/linalg/EigsCommand.h"

#include "builtins/linalg/SpectralKernels.h"
#include "core/NVRMatrixDouble.h"

#include <cmath>
#include <QCoreApplication>

EigsCommand::EigsCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("eigs"), QCoreApplication::translate("EigsCommand", "部分特征值")) {}

bool EigsCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString EigsCommand::getUsage() const
{
    return QCoreApplication::translate("EigsCommand", "用法: eigs(A [, k])\n  A: 方阵\n  k: 可选，返回特征值数量（默认最多6个）\n"
                          "  结果: ans(:,1) 为实部，ans(:,2) 为虚部");
}

QString EigsCommand::printEigenvalues(const Eigen::VectorXcd& values)
{
    QStringList lines;
    for (Eigen::Index j = 0; j < values.size(); ++j) {
        // Numbering starts at 1. The sign goes into the separator and the magnitude follows, so
        // 3-4i as the first value reads "λ1 = 3 - 4i". Imaginary parts up to 1e-12 are left out of
        // the list but stay in ans.
        QString text = QStringLiteral("  λ%1 = %2").arg(j + 1).arg(QString::number(values(j).real(), 'g', 8));
        const double im = values(j).imag();
        if (std::abs(im) > 1e-12)
            text += (im > 0 ? QStringLiteral(" + ") : QStringLiteral(" - ")) + QString::number(std::abs(im), 'g', 8)
                    + QLatin1Char('i');
        lines << text;
    }
    return lines.join(QLatin1Char('\n'));
}

bool EigsCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, true, QCoreApplication::translate("EigsCommand", "eigs 计算失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        // A 0x0 matrix counts as square and needs the second check; without it readCount would get
        // a limit of 0 and answer k = 0. The short circuit keeps it to one message.
        if (!check(a.isSquare(), QCoreApplication::translate("EigsCommand", "矩阵必须为方阵"), console)
            || !check(!a.isEmpty(), QCoreApplication::translate("EigsCommand", "输入矩阵不能为空"), console))
            return false;
        int k = 0;
        // The row count is the limit, as an n-by-n matrix has n eigenvalues: a 10x10 matrix gives
        // 6 by default and 10 for k = 50.
        if (!readCount(args, a.rows(), &k, console))
            return false;
        const Eigen::VectorXcd values = SpectralKernels::largestEigenvalues(a.eigen(), k);
        // Sized by k, so the kernel must return exactly k values for the column assignments to
        // fit.
        Eigen::MatrixXd parts(k, 2);
        parts.col(0) = values.real();
        parts.col(1) = values.imag();
        finish(NVRMatrixDouble(std::move(parts)), {}, QCoreApplication::translate("EigsCommand", "结果: 列1为实部，列2为虚部"), console);
        outputText(printEigenvalues(values), console);
        return true;
    });
}
