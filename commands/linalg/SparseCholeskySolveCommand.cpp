/*
 * Solves Ax = b by passing the line to the shared runDirect with the Cholesky method selected.
 * Parsing, solving and output are left to that base method; this class supplies the heading, the
 * failure texts and the two-argument rule.
 */
#include "commands/linalg/SparseCholeskySolveCommand.h"
#include <QCoreApplication>

SparseCholeskySolveCommand::SparseCholeskySolveCommand()
    : SparseSolverCommand(QStringLiteral("spchol"), QCoreApplication::translate("SparseCholeskySolveCommand", "稀疏Cholesky分解求解 (对称正定矩阵)"))
{
}

bool SparseCholeskySolveCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString SparseCholeskySolveCommand::getUsage() const
{
    // The sizes in the example belong together: a grid of side 500 has 500 * 500 = 250000
    // unknowns, so b needs 250000 rows.
    return QCoreApplication::translate("SparseCholeskySolveCommand", "用法: spchol A b\n使用稀疏Cholesky分解求解 Ax=b\n要求: A必须是对称正定矩阵\n"
                          "速度: 比SparseLU快，比CG稳定\n\n示例:\n"
                          "  A = sparse_laplacian(500);  % 拉普拉斯矩阵是对称正定的\n"
                          "  b = rand(250000, 1);\n  x = spchol(A, b);");
}

bool SparseCholeskySolveCommand::run(const QString& line, ConsoleOutput* console)
{
    return runDirect(line, console,
                     {SparseSolverBuiltins::Direct::Cholesky, QCoreApplication::translate("SparseCholeskySolveCommand", "=== 稀疏Cholesky分解 ==="),
                      QCoreApplication::translate("SparseCholeskySolveCommand", "Cholesky求解失败: %1"), QCoreApplication::translate("SparseCholeskySolveCommand", "Cholesky分解失败 - 矩阵可能不是正定的"),
                      false});
}
