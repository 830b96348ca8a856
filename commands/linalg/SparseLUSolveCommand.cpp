#include "commands/linalg/SparseLUSolveCommand.h"

#include "builtins/linalg/SparseSolverBuiltins.h"
#include "core/NVRMatrixDouble.h"

SparseLUSolveCommand::SparseLUSolveCommand()
    : SparseSolverCommand(QStringLiteral("spsolve"), QStringLiteral("稀疏LU分解求解 Ax=b (适用于一般稀疏矩阵)"))
{
}

bool SparseLUSolveCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString SparseLUSolveCommand::getUsage() const
{
    return QStringLiteral("用法: spsolve A b\n使用SparseLU分解求解稀疏线性方程组 Ax=b\n适用于: 一般非对称稀疏矩阵\n"
                          "复杂度: O(n^1.5) 对于2D问题\n\n示例:\n"
                          "  A = sparse_laplacian(100);  % 创建100×100拉普拉斯矩阵\n"
                          "  b = rand(10000, 1);         % 随机右端向量\n"
                          "  x = spsolve(A, b);          % 求解");
}

bool SparseLUSolveCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args)) {
        fail(getUsage(), console);
        return false;
    }
    const Clock::time_point start = Clock::now();
    return guarded(console, QStringLiteral("SparseLU求解失败: %1"), [&] {
        NVRMatrixDouble a, b;
        if (!readSystem(args, console, &a, &b))
            return false;
        if (a.rows() == 0) {
            outputMatrix(NVRMatrixDouble(0, b.cols()), console);
            return true;
        }
        outputText(QStringLiteral("=== SparseLU 求解器 ==="), console);
        const Sparse sparse = toSparseMatrix(a);
        printMatrixStats(console, a.rows(), a.cols(), sparse.nonZeros());
        Eigen::MatrixXd x;
        if (!SparseSolverBuiltins::solveLu(sparse, b.eigen(), &x)) {
            fail(QStringLiteral("LU分解失败"), console);
            return false;
        }
        printElapsed(console, start);
        const double residual = (a.eigen() * x - b.eigen()).norm();
        outputText(QStringLiteral("残差范数: %1").arg(residual, 0, 'e', 3), console);
        outputMatrix(NVRMatrixDouble(std::move(x)), console);
        return true;
    });
}
