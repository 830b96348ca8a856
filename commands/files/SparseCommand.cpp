/*
 * Turns an existing matrix into its sparse form, or creates a zero matrix of a given size,
 * depending on whether one or two arguments arrive. The conversion collects the elements worth
 * keeping and passes them to the base class's finish(). The zero case has no entries to assemble,
 * so it stores and reports the result itself. Both run inside guarded(), which gives failures the
 * command's wording.
 */
#include "commands/files/SparseCommand.h"

#include "commands/ConsoleAccess.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <cmath>
#include <QCoreApplication>

SparseCommand::SparseCommand()
    : SparseCreationCommand(QStringLiteral("sparse"), QCoreApplication::translate("SparseCommand", "创建稀疏矩阵"))
{
}

bool SparseCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString SparseCommand::getUsage() const
{
    return QCoreApplication::translate("SparseCommand", "用法:\n  sparse(A)       - 将密集矩阵A转换为稀疏矩阵\n"
                          "  sparse(m,n)     - 创建m×n零稀疏矩阵\n示例:\n"
                          "  A = [1 0 0; 0 2 0; 0 0 3]\n  S = sparse(A)   % 转换为稀疏矩阵\n"
                          "  S = sparse(5,5) % 5×5零稀疏矩阵");
}

bool SparseCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args))
        return reportArgumentError(console);
    return guarded([&] {
        return args.size() == 1 ? fromMatrix(args[0], console) : zeroMatrix(args, console);
    });
}

bool SparseCommand::fromMatrix(const QString& text, ConsoleOutput* console) const
{
    const NVRMatrixDouble a = resolveMatrixVariable(text, console);
    // The test keeps elements whose magnitude exceeds 1e-10: 1e-12 is dropped, -0.5 and infinities
    // stay. NaN is dropped as well, since comparing it yields false. Kept values are copied
    // unrounded.
    std::vector<Entry> entries;
    for (int r = 0; r < a.rows(); ++r)
        for (int c = 0; c < a.cols(); ++c)
            if (std::fabs(a(r, c)) > 1e-10)
                entries.emplace_back(r, c, a(r, c));
    return finish(console, a.rows(), a.cols(), entries, QCoreApplication::translate("SparseCommand", "稀疏矩阵"));
}

bool SparseCommand::zeroMatrix(const QStringList& args, ConsoleOutput* console) const
{
    // m and n are set only by successful readSize calls, so both are at least 1 from here on.
    int m = 0, n = 0;
    if (!readSize(args[0], console, m) || !readSize(args[1], console, n))
        return false;
    NVRMatrixDouble::ensureAllocatable(m, n);
    // Without a console there is no workspace to reach, so the call succeeds once the sizes have
    // been checked, as finish() also does.
    if (!console)
        return true;
    updateWorkspaceVariable(ConsoleAccess::workspace(console), QStringLiteral("ans"), MatrixType,
                            QVariant::fromValue(NVRMatrixDouble::zeros(m, n)),
                            QCoreApplication::translate("SparseCommand", "零稀疏矩阵"));
    // Suppressed output skips only the printing; "ans" has been updated by then. When shown, a
    // single line stands in for the full grid of zeros.
    if (ConsoleAccess::outputSuppressed(console))
        return true;
    describe(console, m, n, 0);
    outputText(QCoreApplication::translate("SparseCommand", "ans = %1×%2 零稀疏矩阵").arg(m).arg(n), console);
    return true;
}
