/*
 * Moves the selected generalized eigenvalues of a Schur pair to the front and hands the reordered
 * S to finish. The run goes from shape test to triangular test to selector length, and a failed
 * test returns false before finish is reached. The reordering works on cleaned copies; the new T
 * and both transforms are computed with it but are not part of the result.
 */
#include "commands/linalg/OrdQzCommand.h"

#include "builtins/linalg/CanonicalForms.h"
#include "core/NVRMatrixDouble.h"

#include <algorithm>
#include <QCoreApplication>

namespace {

// Absolute cutoff for both matrices: 1e-9 times the largest magnitude in either, and at least
// 1e-9. A largest entry of 500 gives 5e-7, while entries all below 1 give 1e-9.
double formTolerance(const Eigen::MatrixXd& s, const Eigen::MatrixXd& t)
{
    // maxCoeff needs at least one element. Only s is tested, so t must have the same size, which
    // run ensures before calling.
    const double scale = s.size() == 0 ? 0.0 : std::max(s.cwiseAbs().maxCoeff(), t.cwiseAbs().maxCoeff());
    return 1e-9 * std::max(1.0, scale);
}

// Zeroes what lies below the diagonal. With keepSubdiagonal, first-subdiagonal entries above tol
// survive because they belong to 2x2 blocks: at tol 1e-9, c(1,0) = 0.3 stays, 1e-12 becomes 0, and
// c(2,0) is cleared whatever its value.
Eigen::MatrixXd cleaned(const Eigen::MatrixXd& m, double tol, bool keepSubdiagonal)
{
    Eigen::MatrixXd c = m;
    for (Eigen::Index j = 0; j < c.cols(); ++j)
        for (Eigen::Index i = j + 1; i < c.rows(); ++i)
            if (!keepSubdiagonal || i > j + 1 || std::abs(c(i, j)) <= tol)
                c(i, j) = 0.0;
    return c;
}

} // namespace

OrdQzCommand::OrdQzCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("ordqz"), QCoreApplication::translate("OrdQzCommand", "广义Schur重排"))
{
}

bool OrdQzCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 3;
}

QString OrdQzCommand::getUsage() const
{
    return QCoreApplication::translate("OrdQzCommand", "用法: ordqz(S,T,select)\n  select 选中的广义特征值移到 (S, T) 的左上角");
}

bool OrdQzCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("OrdQzCommand", "ordqz 失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble s = resolveMatrixVariable(args.at(0), console);
        const NVRMatrixDouble t = resolveMatrixVariable(args.at(1), console);
        const NVRMatrixDouble select = resolveMatrixVariable(args.at(2), console);
        if (!check(s.isSquare() && t.isSquare() && s.rows() == t.rows(), QCoreApplication::translate("OrdQzCommand", "S 与 T 必须是同阶方阵"),
                   console))
            return false;
        const double tol = formTolerance(s.eigen(), t.eigen());
        if (!check(CanonicalForms::isQuasiTriangular(s.eigen(), tol) && CanonicalForms::isUpperTriangular(t.eigen(), tol),
                   QCoreApplication::translate("OrdQzCommand", "S 必须是准上三角、T 必须是上三角的广义 Schur 形式"), console))
            return false;
        const std::vector<bool> picked = selection(select);
        if (!check(int(picked.size()) == s.rows(), QCoreApplication::translate("OrdQzCommand", "select 的长度必须与矩阵阶数一致"), console))
            return false;
        const auto count = std::count(picked.begin(), picked.end(), true);
        // Selecting none or all leaves nothing to reorder, so S goes back as given, without
        // cleaning. An order of 0 also ends here, with count 0.
        if (count == 0 || count == long(picked.size())) {
            finish(s, {}, QCoreApplication::translate("OrdQzCommand", "提示: select 未引起重排，返回原 S"), console);
            return true;
        }
        Eigen::MatrixXd newS = cleaned(s.eigen(), tol, true);
        Eigen::MatrixXd newT = cleaned(t.eigen(), tol, false);
        // Both transforms start as the identity, so no earlier Q or Z enters the reordering.
        Eigen::MatrixXd q = Eigen::MatrixXd::Identity(s.rows(), s.rows());
        Eigen::MatrixXd z = q;
        if (!check(CanonicalForms::reorderQz(picked, &newS, &newT, &q, &z),
                   QCoreApplication::translate("OrdQzCommand", "重排失败: 广义特征值过于接近，交换不稳定"), console))
            return false;
        finish(NVRMatrixDouble(newS), {}, QString(), console);
        return true;
    });
}
