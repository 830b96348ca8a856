#include "commands/linalg/OrdSchurCommand.h"

#include "commands/linalg/CanonicalForms.h"
#include "core/NVRMatrixDouble.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

double formTolerance(const Eigen::MatrixXd& t)
{
    return 1e-9 * std::max(1.0, t.size() == 0 ? 0.0 : t.cwiseAbs().maxCoeff());
}

// Entries the form says are zero, made exactly zero for LAPACK.
Eigen::MatrixXd cleaned(const Eigen::MatrixXd& t, double tol)
{
    Eigen::MatrixXd c = t;
    for (Eigen::Index j = 0; j < c.cols(); ++j)
        for (Eigen::Index i = j + 1; i < c.rows(); ++i)
            if (i > j + 1 || std::abs(c(i, j)) <= tol)
                c(i, j) = 0.0;
    return c;
}

} // namespace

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
    return QCoreApplication::translate("OrdSchurCommand", "用法: ordschur(U,T,select)\n  select 选中的特征值移到 T 的左上角（支持 2×2 复特征值块）");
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
        const double tol = formTolerance(t.eigen());
        if (!check(CanonicalForms::isQuasiTriangular(t.eigen(), tol),
                   QCoreApplication::translate("OrdSchurCommand", "T 必须是实 Schur 形式（上三角或带 2×2 块的准上三角）"), console))
            return false;
        const std::vector<bool> picked = selection(select);
        if (!check(int(picked.size()) == t.rows(), QCoreApplication::translate("OrdSchurCommand", "select 的长度必须与矩阵阶数一致"), console))
            return false;
        const auto count = std::count(picked.begin(), picked.end(), true);
        if (count == 0 || count == long(picked.size())) {
            finish(t, {}, QCoreApplication::translate("OrdSchurCommand", "提示: select 未引起重排，返回原 T"), console);
            return true;
        }
        Eigen::MatrixXd newU = u.eigen();
        Eigen::MatrixXd newT = cleaned(t.eigen(), tol);
        if (!check(CanonicalForms::reorderSchur(picked, &newU, &newT),
                   QCoreApplication::translate("OrdSchurCommand", "重排失败: 特征值过于接近，交换不稳定"), console))
            return false;
        finish(NVRMatrixDouble(newT), {{QStringLiteral("ordschur_U"), NVRMatrixDouble(newU),
                                        QCoreApplication::translate("OrdSchurCommand", "重排后的Schur正交矩阵")}},
               QCoreApplication::translate("OrdSchurCommand", "提示: 重排后的 U 已存为 ordschur_U"), console);
        return true;
    });
}
