/*
 * Finds the null space as the right singular vectors whose singular values count as zero. Empty
 * and non-finite matrices are dealt with before the decomposition; the rank then decides how many
 * trailing columns of V are returned.
 */
#include "commands/linalg/NullCommand.h"

#include "core/NVRMatrixDouble.h"
#include "core/NVRMatrixDoubleLapack.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <QCoreApplication>

NullCommand::NullCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("null"), QCoreApplication::translate("NullCommand", "零空间")) {}

bool NullCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString NullCommand::getUsage() const
{
    return QCoreApplication::translate("NullCommand", "用法: null(A)\n  返回 A 的零空间正交基");
}

bool NullCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("NullCommand", "null 失败: %1"), [&](const QStringList& args) {
        const NVRMatrixDouble a = resolveMatrixVariable(args.at(0), console);
        const int m = a.rows(), n = a.cols();
        // With no rows every vector is a solution, so 0 x 3 gives the 3 x 3 identity. Returning
        // here also means sigma(0) below has an element to read.
        if (a.isEmpty()) {
            finish(NVRMatrixDouble::identity(n), {}, QString(), console);
            return true;
        }
        if (!a.eigen().allFinite())
            throw std::runtime_error(QCoreApplication::translate("NullCommand", "matrix has NaN or Inf elements").toStdString());
        NVRMatrixDoubleLapack::Svd svd;
        // For a 1 x 3 matrix of rank 1 the two basis vectors lie beyond its only singular value,
        // and a thin V would lack them.
        if (!NVRMatrixDoubleLapack::svd(a.eigen(), NVRMatrixDoubleLapack::SvdVectors::Full, &svd))
            throw std::runtime_error(QCoreApplication::translate("NullCommand", "SVD computation failed").toStdString());
        // Singular values at or below max(m, n) * eps * s1 count as zero.
        const double tol = std::max(m, n) * std::numeric_limits<double>::epsilon() * svd.sigma(0);
        // Counting from the front relies on descending singular values. [1 1; 1 1] has 2 and 0, so
        // the rank is 1 and one column remains; a zero matrix has tol 0 and rank 0, so all of V is
        // returned.
        int rank = 0;
        while (rank < svd.sigma.size() && svd.sigma(rank) > tol)
            ++rank;
        finish(NVRMatrixDouble(Eigen::MatrixXd(svd.v.rightCols(n - rank))), {}, QString(), console);
        return true;
    });
}
