/*
 * Holds the steps shared by the commands that create sparse matrices. A command parses its line,
 * enters guarded(), reads its sizes with readSize() and ends in finish(). There the entries go
 * through an Eigen sparse matrix, which merges duplicates, and come out as the dense matrix that
 * is stored as "ans". The sparse form lives only inside finish(), where it also supplies the
 * non-zero count for the summary.
 */
#include "commands/files/SparseCreationCommand.h"

#include "commands/ConsoleAccess.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <QCoreApplication>

namespace {

const QColor kAnsColor(QStringLiteral("#0066cc"));

} // namespace

SparseCreationCommand::SparseCreationCommand(const QString& name, const QString& description)
    : AbstractCommand(name, description)
{
}

// Visits just the stored entries of each column; everything else keeps the zero it was created
// with. Plain assignment is enough because a compressed matrix holds each position once.
NVRMatrixDouble SparseCreationCommand::toDense(const SparseMatrix& sparse)
{
    NVRMatrixDouble m = NVRMatrixDouble::zeros(int(sparse.rows()), int(sparse.cols()));
    for (int k = 0; k < sparse.outerSize(); ++k)
        for (SparseMatrix::InnerIterator it(sparse, k); it; ++it)
            m(int(it.row()), int(it.col())) = it.value();
    return m;
}

QString SparseCreationCommand::describeText(long long rows, long long cols, long long nonZeros)
{
    // The percentage is the share of non-zeros: 5 of 25 gives 20.0. The guard avoids dividing by
    // zero for an empty matrix.
    const double p = rows * cols < 1 ? 0.0 : double(nonZeros) / double(rows * cols) * 100.0;
    return QCoreApplication::translate("SparseCreationCommand", "稀疏矩阵 (%1×%2)，%3 个非零元素 (%4% 稀疏度)")
        .arg(rows)
        .arg(cols)
        .arg(nonZeros)
        .arg(QString::number(p, 'f', 1));
}

void SparseCreationCommand::describe(ConsoleOutput* console, long long rows, long long cols,
                                     long long nonZeros) const
{
    ConsoleAccess::appendOutput(console, describeText(rows, cols, nonZeros));
}

bool SparseCreationCommand::reportArgumentError(ConsoleOutput* console, const QString& message) const
{
    reportError(message.isEmpty() ? QCoreApplication::translate("SparseCreationCommand", "参数错误") : message, console);
    outputText(getUsage(), console);
    return false;
}

bool SparseCreationCommand::readSize(const QString& text, ConsoleOutput* console, int& size) const
{
    const double v = std::trunc(resolveScalarVariable(text, console));
    // Written as !(v >= 1.0) so that NaN is rejected too. 3.9 has become 3 and passes; 0.5 has
    // become 0 and fails. The upper limit keeps the conversion to int defined, and `size` is left
    // untouched on failure.
    if (!(v >= 1.0) || v > double(std::numeric_limits<int>::max())) {
        reportError(QCoreApplication::translate("SparseCreationCommand", "矩阵维度必须为正整数"), console);
        return false;
    }
    size = int(v);
    return true;
}

bool SparseCreationCommand::finish(ConsoleOutput* console, int rows, int cols,
                                   const std::vector<Entry>& entries,
                                   const QString& displayText) const
{
    NVRMatrixDouble::ensureAllocatable(rows, cols);
    SparseMatrix sparse(rows, cols);
    // Accepts entries in any order and sums those at the same position. A sum of 0 remains a
    // stored entry and is counted by nonZeros() below.
    sparse.setFromTriplets(entries.begin(), entries.end());
    const NVRMatrixDouble dense = toDense(sparse);
    if (!console)
        return true;
    updateWorkspaceVariable(ConsoleAccess::workspace(console), QStringLiteral("ans"), MatrixType,
                            QVariant::fromValue(dense), displayText);
    if (ConsoleAccess::outputSuppressed(console))
        return true;
    describe(console, rows, cols, sparse.nonZeros());
    ConsoleAccess::appendColoredText(console, QStringLiteral("ans = "), kAnsColor, 700);
    ConsoleAccess::printValue(console, dense);
    return true;
}

bool SparseCreationCommand::guarded(const std::function<bool()>& body) const
{
    // The two-argument arg() substitutes in one pass, so the inserted "%1" survives: for speye the
    // template reads "speye 执行失败: %1", ready for the failure text. The scope object must stay
    // alive while body() runs.
    const FailureScope wording(
        this, QCoreApplication::translate("SparseCreationCommand", "%1 执行失败: %2").arg(commandName(), QStringLiteral("%1")));
    return body();
}
