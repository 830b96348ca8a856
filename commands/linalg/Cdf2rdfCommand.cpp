/*
 * Turns a complex diagonal, given as separate real and imaginary matrices, into a real
 * block-diagonal matrix. One pass down the diagonal writes a 1x1 block for each real entry and a
 * 2x2 block for each conjugate pair; off-diagonal input is ignored.
 */
#include "commands/linalg/Cdf2rdfCommand.h"

#include "core/NVRMatrixDouble.h"

#include <cmath>
#include <QCoreApplication>

Cdf2rdfCommand::Cdf2rdfCommand()
    : AdvancedLinearAlgebraCommand(QStringLiteral("cdf2rdf"), QCoreApplication::translate("Cdf2rdfCommand", "复对角到实块对角"))
{
}

bool Cdf2rdfCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString Cdf2rdfCommand::getUsage() const
{
    return QCoreApplication::translate("Cdf2rdfCommand", "用法: cdf2rdf(D_real, D_imag)\n  D_real/D_imag 为复对角矩阵的实部与虚部");
}

bool Cdf2rdfCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("Cdf2rdfCommand", "cdf2rdf 失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble re = resolveMatrixVariable(args.at(0), console);
        const NVRMatrixDouble im = resolveMatrixVariable(args.at(1), console);
        if (!check(re.isSquare() && im.isSquare() && re.rows() == im.rows(),
                   QCoreApplication::translate("Cdf2rdfCommand", "输入矩阵必须是同阶方阵"), console))
            return false;
        const int n = re.rows();
        NVRMatrixDouble r = NVRMatrixDouble::zeros(n, n);
        // The step depends on the block written, 1 or 2, so the increment sits in the branches.
        for (int i = 0; i < n;) {
            const double a = re(i, i), b = im(i, i);
            if (std::abs(b) < 1e-10) {
                r(i, i) = a;
                ++i;
                continue;
            }
            // Must come before the next check, which reads entry i + 1.
            if (!check(i + 1 < n, QCoreApplication::translate("Cdf2rdfCommand", "复共轭对必须成对出现"), console))
                return false;
            // A NaN imaginary part is refused too, since it fails these comparisons.
            if (!check(std::abs(a - re(i + 1, i + 1)) <= 1e-8 && std::abs(im(i + 1, i + 1) + b) <= 1e-8,
                       QCoreApplication::translate("Cdf2rdfCommand", "复特征值必须成对且为共轭"), console))
                return false;
            // The block uses only the first entry of the pair: 1+2i followed by 1-2i gives rows
            // (1, 2) and (-2, 1), and the reverse order swaps the signs of the 2s.
            r(i, i) = a;
            r(i, i + 1) = b;
            r(i + 1, i) = -b;
            r(i + 1, i + 1) = a;
            i += 2;
        }
        finish(r, {}, QString(), console);
        return true;
    });
}
