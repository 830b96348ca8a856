/*
 * Binds the name spbicg to the iterative solve flow inherited from SparseSolverCommand, adding
 * only the argument count, the help text and the messages.
 */
#include "commands/linalg/BiCGSTABCommand.h"
#include <QCoreApplication>

BiCGSTABCommand::BiCGSTABCommand()
    : SparseSolverCommand(QStringLiteral("spbicg"), QCoreApplication::translate("BiCGSTABCommand", "BiCGSTAB求解 Ax=b (适用于非对称稀疏矩阵)"))
{
}

bool BiCGSTABCommand::validateArgs(const QStringList& args) const
{
    // The two optional arguments are positional, so maxiter can only be given after tol: spbicg A
    // b 1e-8 500 has four arguments.
    return args.size() >= 2 && args.size() <= 4;
}

QString BiCGSTABCommand::getUsage() const
{
    return QCoreApplication::translate("BiCGSTABCommand", "用法: spbicg A b [tol] [maxiter]\n使用BiCGSTAB求解稀疏线性方程组 Ax=b\n"
                          "适用于: 非对称稀疏矩阵\n复杂度: O(n) 每次迭代\n\n参数:\n"
                          "  tol     - 收敛容差 (默认: 1e-6)\n  maxiter - 最大迭代次数 (默认: 2*n, 上限10000)\n\n示例:\n"
                          "  A = sparse_rand(5000, 5000, 0.01);  % 5000×5000随机稀疏矩阵\n"
                          "  b = rand(5000, 1);\n  x = spbicg(A, b, 1e-8);");
}

bool BiCGSTABCommand::run(const QString& line, ConsoleOutput* console)
{
    // The flag is false here and true in spcg; apart from the heading and failure text it is the
    // only difference between the two calls.
    return runIterative(line, console, false, QCoreApplication::translate("BiCGSTABCommand", "=== BiCGSTAB 求解器 ==="),
                        QCoreApplication::translate("BiCGSTABCommand", "BiCGSTAB求解失败: %1"));
}
