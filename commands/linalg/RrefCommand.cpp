/*
 * Reduces a matrix to row echelon form with leading ones by Gauss-Jordan elimination. run resolves
 * the argument and passes it to the static computeRref, which works on its own copy and needs no
 * console.
 */
#include "commands/linalg/RrefCommand.h"

#include "core/NVRMatrixDouble.h"

#include <algorithm>
#include <limits>
#include <QCoreApplication>

RrefCommand::RrefCommand() : AdvancedLinearAlgebraCommand(QStringLiteral("rref"), QCoreApplication::translate("RrefCommand", "行最简阶梯形")) {}

bool RrefCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1;
}

QString RrefCommand::getUsage() const
{
    return QCoreApplication::translate("RrefCommand", "用法: rref(A)\n  返回行最简阶梯形形式");
}

NVRMatrixDouble RrefCommand::computeRref(const NVRMatrixDouble& a)
{
    Eigen::MatrixXd r = a.eigen();
    const Eigen::Index m = r.rows(), n = r.cols();
    if (r.size() == 0)
        return NVRMatrixDouble(r);
    // Entries at or below this share of the matrix's size count as zero.
    const double tol = double(std::max(m, n)) * std::numeric_limits<double>::epsilon()
                       * r.cwiseAbs().rowwise().sum().maxCoeff();
    // p is the next pivot row and advances only when a column yields a pivot, so it ends as the
    // number of pivots found.
    Eigen::Index p = 0;
    for (Eigen::Index c = 0; c < n && p < m; ++c) {
        Eigen::Index best = 0;
        const double pivot = r.col(c).tail(m - p).cwiseAbs().maxCoeff(&best);
        // The negated test also sends a NaN pivot here. The leftovers are zeroed and p stays, so
        // the next column tries the same row.
        if (!(pivot > tol)) {
            r.col(c).tail(m - p).setZero();
            continue;
        }
        // best counts from row p, not from the top: p = 2 and best = 1 mean row 3.
        r.row(p).swap(r.row(p + best));
        r.row(p) /= r(p, c);
        for (Eigen::Index q = 0; q < m; ++q)
            if (q != p && r(q, c) != 0.0)
                r.row(q) -= r(q, c) * r.row(p);
        // Rounding can leave tiny residues, so the pivot column is set to an exact unit vector.
        r.col(c).setZero();
        r(p, c) = 1.0;
        ++p;
    }
    return NVRMatrixDouble(std::move(r));
}

bool RrefCommand::run(const QString& line, ConsoleOutput* console)
{
    return runFlow(line, console, false, QCoreApplication::translate("RrefCommand", "rref 失败: %1"), [&](const QStringList& args) {
        finish(computeRref(resolveMatrixVariable(args.at(0), console)), {}, QString(), console);
        return true;
    });
}
