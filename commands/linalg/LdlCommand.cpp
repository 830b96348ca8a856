/*
 * Factors a symmetric matrix by calling the SpectralKernels routine directly instead of an
 * evaluator built-in, then stores and prints three matrices. Resolution and the square check come
 * first and the kernel next; the factors are stored and printed only after the factorization has
 * succeeded. Two lists of equal length, one of matrices and one of names with descriptions, drive
 * both the storing and the printing.
 */
#include "commands/linalg/LdlCommand.h"

#include "builtins/linalg/SpectralKernels.h"
#include "commands/ConsoleAccess.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include <QCoreApplication>

LdlCommand::LdlCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("ldl"), QCoreApplication::translate("LdlCommand", "LDL分解")) {}

bool LdlCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString LdlCommand::getUsage() const
{
    return QCoreApplication::translate("LdlCommand", "用法: ldl(A)\n  A: 对称方阵\n  返回: [L, D, P] 使得 P' * A * P = L * D * L'\n"
                          "  L: 单位下三角矩阵\n  D: 块对角矩阵（1×1 与 2×2 块）\n  P: 置换矩阵\n"
                          "  示例: A = [4 12 -16; 12 37 -43; -16 -43 98]; ldl(A)");
}

bool LdlCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("LdlCommand", "ldl错误: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        if (!check(a.isSquare(), QCoreApplication::translate("LdlCommand", "输入必须是方阵"), console))
            return false;
        Eigen::MatrixXd l, d, p;
        if (!check(SpectralKernels::ldl(a.eigen(), &l, &d, &p), QCoreApplication::translate("LdlCommand", "LDL分解失败（矩阵必须是对称的）"),
                   console))
            return false;
        // The order must match factors below, since both loops pair the lists by index: 0 is L, 1
        // is D, 2 is P.
        const QList<NVRMatrixDouble> outputs{NVRMatrixDouble(l), NVRMatrixDouble(d), NVRMatrixDouble(p)};
        const QList<QPair<QString, QString>> factors = {{QStringLiteral("L"), QCoreApplication::translate("LdlCommand", "LDL分解-L矩阵")},
                                                        {QStringLiteral("D"), QCoreApplication::translate("LdlCommand", "LDL分解-D矩阵")},
                                                        {QStringLiteral("P"), QCoreApplication::translate("LdlCommand", "LDL分解-P置换矩阵")}};
        // Without a console there is no workspace to store into and no place to print, so a
        // successful factorization ends here.
        if (!console)
            return true;
        for (int k = 0; k < factors.size(); ++k)
            updateWorkspaceVariable(ConsoleAccess::workspace(console), factors[k].first, MatrixType,
                                    QVariant::fromValue(outputs.at(k)), factors[k].second);
        for (int k = 0; k < factors.size(); ++k) {
            // An empty line separates the blocks, so none precedes L.
            if (k > 0)
                outputText(QString(), console);
            ConsoleAccess::appendColoredText(console, factors[k].first + QStringLiteral(" = "),
                                             QColor(QStringLiteral("#0066cc")), 700);
            ConsoleAccess::printValue(console, outputs.at(k));
        }
        return true;
    });
}
