/*
 * Binds the name spcg to the iterative solve flow inherited from SparseSolverCommand, with its own
 * argument count, help text and messages.
 */
#include "commands/linalg/ConjugateGradientCommand.h"
#include <QCoreApplication>

ConjugateGradientCommand::ConjugateGradientCommand()
    : SparseSolverCommand(QStringLiteral("spcg"), QCoreApplication::translate("ConjugateGradientCommand", "共轭梯度法求解 Ax=b (适用于对称正定稀疏矩阵)"))
{
}

bool ConjugateGradientCommand::validateArgs(const QStringList& args) const
{
    // A and b are required; tol and maxiter follow by position, so a custom maxiter needs tol
    // spelled out before it.
    return args.size() >= 2 && args.size() <= 4;
}

QString ConjugateGradientCommand::getUsage() const
{
    return QCoreApplication::translate("ConjugateGradientCommand", "用法: spcg A b [tol] [maxiter]\n使用共轭梯度法求解稀疏线性方程组 Ax=b\n"
                          "适用于: 对称正定稀疏矩阵\n复杂度: O(n) 每次迭代\n\n参数:\n"
                          "  tol     - 收敛容差 (默认: 1e-6)\n  maxiter - 最大迭代次数 (默认: 2*n, 上限10000)\n\n示例:\n"
                          "  A = sparse_laplacian(1000);  % 1000×1000拉普拉斯矩阵\n"
                          "  b = rand(1000000, 1);        % 百万维向量\n"
                          "  x = spcg(A, b, 1e-8, 5000);  % CG求解");
}

bool ConjugateGradientCommand::run(const QString& line, ConsoleOutput* console)
{
    // Passes true where spbicg passes false. The method rests on A being symmetric positive
    // definite; other square systems belong to spbicg.
    return runIterative(line, console, true, QCoreApplication::translate("ConjugateGradientCommand", "=== 共轭梯度法 (CG) ==="), QCoreApplication::translate("ConjugateGradientCommand", "CG求解失败: %1"));
}
