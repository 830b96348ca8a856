/*
 * Moves the selected eigenvalues of a real Schur form T to its upper left and hands the matching
 * new U to finish. The shape, Schur form and selector length are tested in that order, each
 * failure returning false with its own message. U and T are reordered together on copies, so a
 * failed reordering leaves u and t unchanged; the new T is not part of the result.
 */
#include "commands/linalg/OrdSchurCommand.h"

#include "builtins/linalg/CanonicalForms.h"
#include "core/NVRMatrixDouble.h"

#include <algorithm>
#include <QCoreApplication>

OrdSchurCommand::OrdSchurCommand()
    : AdvancedLinearAlgebraCommand(QStringLiteral("ordschur"), QCoreApplication::translate("OrdSchurCommand", "Schur重排"))
{
}

bool OrdSchurCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 3;
}

QString OrdSchurCommand::getUsage() const
{
    return QCoreApplication::translate("OrdSchurCommand", "用法: ordschur(U,T,select)\n  select 选中的特征值移到 T 的左上角（支持 2×2 复特征值块）；[US, TS] = ordschur(U, T, select) 给出两个输出");
}

bool OrdSchurCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("OrdSchurCommand", "ordschur 失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble u = resolveMatrixVariable(args.at(0), console);
        const NVRMatrixDouble t = resolveMatrixVariable(args.at(1), console);
        const NVRMatrixDouble select = resolveMatrixVariable(args.at(2), console);
        if (!check(u.isSquare() && t.isSquare() && u.rows() == t.rows(), QCoreApplication::translate("OrdSchurCommand", "U 与 T 必须是同阶方阵"),
                   console))
            return false;
        // T alone sets the tolerance, and the same value serves the form test and the later
        // cleanup, so both use one cutoff for zero.
        const double tol = CanonicalForms::formTolerance(t.eigen());
        if (!check(CanonicalForms::isQuasiTriangular(t.eigen(), tol),
                   QCoreApplication::translate("OrdSchurCommand", "T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）"), console))
            return false;
        const std::vector<bool> picked = selection(select);
        if (!check(int(picked.size()) == t.rows(), QCoreApplication::translate("OrdSchurCommand", "select 的长度必须与矩阵阶数一致"), console))
            return false;
        const auto count = std::count(picked.begin(), picked.end(), true);
        // With none or all selected there is nothing to move, and U is returned untouched. This
        // also covers order 0.
        if (count == 0 || count == long(picked.size())) {
            finish(u, {}, QCoreApplication::translate("OrdSchurCommand", "提示: select 未引起重排，返回原 U"), console);
            return true;
        }
        // U is copied as it is; only T has a triangular pattern to clean before the swaps.
        Eigen::MatrixXd newU = u.eigen();
        Eigen::MatrixXd newT = CanonicalForms::cleanedSchur(t.eigen(), tol);
        if (!check(CanonicalForms::reorderSchur(picked, &newU, &newT),
                   QCoreApplication::translate("OrdSchurCommand", "重排失败: 特征值过于接近，交换不稳定"), console))
            return false;
        // The first output, as the function shows it.
        finish(NVRMatrixDouble(newU), {}, QString(), console);
        return true;
    });
}
