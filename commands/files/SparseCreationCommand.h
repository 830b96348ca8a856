#pragma once
#include "commands/AbstractCommand.h"

#include <Eigen/SparseCore>

#include <vector>

class NVRMatrixDouble;

// Family of sparse, speye, sprand, sprandn and spdiags: the result is
// assembled from (row, col, value) entries (duplicates add up), stored as
// "ans" and printed after a one-line summary.
class SparseCreationCommand : public AbstractCommand
{
public:
    using SparseMatrix = Eigen::SparseMatrix<double, Eigen::ColMajor, int>;
    using Entry = Eigen::Triplet<double, int>;

    SparseCreationCommand(const QString& name, const QString& description);

    static NVRMatrixDouble toDense(const SparseMatrix& sparse);
    // "稀疏矩阵 (5×5)，5 个非零元素 (20.0% 稀疏度)"
    static QString describeText(long long rows, long long cols, long long nonZeros);

protected:
    void describe(ConsoleOutput* console, long long rows, long long cols, long long nonZeros) const;

    // "参数错误" (or `message`) and the usage text.
    bool reportArgumentError(ConsoleOutput* console, const QString& message = QString()) const;

    // A size argument truncated toward zero; false for one below 1 or too large.
    bool readSize(const QString& text, ConsoleOutput* console, int& size) const;

    // Assembles the entries, stores "ans" with `displayText`, prints the
    // summary and the matrix.
    bool finish(ConsoleOutput* console, int rows, int cols, const std::vector<Entry>& entries,
                const QString& displayText) const;

    // Runs `body`; an exception becomes "<name> 执行失败: <text>".
    bool guarded(const std::function<bool()>& body) const;
};
