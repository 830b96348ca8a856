/*
 * Solves Ax = b by passing the line to the shared runDirect with the LU method selected. It
 * differs from the Cholesky command in the method, the texts and the trailing flag, which is true
 * here and false there.
 */
#include "commands/linalg/SparseLUSolveCommand.h"
#include <QCoreApplication>

SparseLUSolveCommand::SparseLUSolveCommand()
    : SparseSolverCommand(QStringLiteral("spsolve"), QCoreApplication::translate("SparseLUSolveCommand", "稀疏LU分解求解 Ax=b (适用于一般稀疏矩阵)"))
{
}

bool SparseLUSolveCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString SparseLUSolveCommand::getUsage() const
{
    // A grid of side 100 gives 100 * 100 = 10000 unknowns, which is why b has 10000 rows in the
    // example.
    return QCoreApplication::translate("SparseLUSolveCommand", "用法: spsolve A b\n使用SparseLU分解求解稀疏线性方程组 Ax=b\n适用于: 一般非对称稀疏矩阵\n"
                          "复杂度: O(n^1.5) 对于2D问题\n\n示例:\n"
                          "  A = sparse_laplacian(100);  % 创建100×100拉普拉斯矩阵\n"
                          "  b = rand(10000, 1);         % 随机右端向量\n"
                          "  x = spsolve(A, b);          % 求解");
}

bool SparseLUSolveCommand::run(const QString& line, ConsoleOutput* console)
{
    return runDirect(line, console,
                     {SparseSolverBuiltins::Direct::Lu, QCoreApplication::translate("SparseLUSolveCommand", "=== SparseLU 求解器 ==="),
                      QCoreApplication::translate("SparseLUSolveCommand", "SparseLU求解失败: %1"), QCoreApplication::translate("SparseLUSolveCommand", "LU分解失败"), true});
}
