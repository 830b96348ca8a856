/*
 * Builds a square matrix with ones along one chosen diagonal. run() reads the offset and the size,
 * collects the positions that fall inside the matrix and lets finish() assemble and store them.
 */
#include "commands/files/SpdiagsCommand.h"

#include <cmath>
#include <QCoreApplication>

SpdiagsCommand::SpdiagsCommand()
    : SparseCreationCommand(QStringLiteral("spdiags"), QCoreApplication::translate("SpdiagsCommand", "从对角线创建稀疏矩阵"))
{
}

bool SpdiagsCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2;
}

QString SpdiagsCommand::getUsage() const
{
    return QCoreApplication::translate("SpdiagsCommand", "用法（简化版）:\n  spdiags(d,n)  - 在第d条对角线创建n×n稀疏矩阵\n参数:\n"
                          "  d   - 对角线位置（0=主对角线，>0=上对角，<0=下对角）\n  n   - 矩阵维度\n"
                          "示例:\n  S = spdiags(0,5)   % 5×5主对角矩阵\n"
                          "  S = spdiags(1,5)   % 5×5上对角矩阵\n  S = spdiags(-1,5)  % 5×5下对角矩阵");
}

bool SpdiagsCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args))
        return reportArgumentError(console);
    return guarded([&] {
        // Truncated toward zero, so 1.7 means diagonal 1 and -0.5 the main one.
        const double d = std::trunc(resolveScalarVariable(args[0], console));
        int n = 0;
        if (!readSize(args[1], console, n))
            return false;
        std::vector<Entry> entries;
        // A diagonal at distance n or more lies outside the matrix and leaves a zero matrix, not
        // an error; NaN ends the same way. Testing first also keeps the conversion to int in
        // range.
        if (std::fabs(d) < n) {
            const int k = int(d);
            // For n = 5, k = 1 keeps rows 0 to 3, from (0,1) to (3,4); k = -1 keeps rows 1 to 4,
            // from (1,0) to (4,3).
            for (int i = 0; i < n; ++i)
                if (i + k >= 0 && i + k < n)
                    entries.emplace_back(i, i + k, 1.0);
        }
        return finish(console, n, n, entries, QCoreApplication::translate("SpdiagsCommand", "对角稀疏矩阵"));
    });
}
