/*
 * Builds a matrix with ones on its main diagonal, square for one argument and rectangular for two.
 * run() reads the sizes, lists the diagonal entries and passes them to finish(), which stores the
 * result as "ans".
 */
#include "commands/files/SpeyeCommand.h"
#include <QCoreApplication>

SpeyeCommand::SpeyeCommand()
    : SparseCreationCommand(QStringLiteral("speye"), QCoreApplication::translate("SpeyeCommand", "稀疏单位矩阵"))
{
}

bool SpeyeCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

QString SpeyeCommand::getUsage() const
{
    return QCoreApplication::translate("SpeyeCommand", "用法:\n  speye(n)     - 创建n×n稀疏单位矩阵\n"
                          "  speye(m,n)   - 创建m×n稀疏矩阵（对角线为1）\n示例:\n"
                          "  I = speye(5)      % 5×5稀疏单位矩阵\n"
                          "  I = speye(5,3)    % 5×3稀疏矩阵，对角线为1");
}

bool SpeyeCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args))
        return reportArgumentError(console);
    return guarded([&] {
        int m = 0, n = 0;
        if (!readSize(args[0], console, m))
            return false;
        // The single size is copied, not read again, so its expression is evaluated once.
        if (args.size() == 1)
            n = m;
        else if (!readSize(args[1], console, n))
            return false;
        std::vector<Entry> entries;
        // The shorter side limits the diagonal: speye(5,3) gets (0,0), (1,1) and (2,2), leaving
        // rows 3 and 4 zero.
        for (int i = 0; i < qMin(m, n); ++i)
            entries.emplace_back(i, i, 1.0);
        return finish(console, m, n, entries, QCoreApplication::translate("SpeyeCommand", "稀疏单位矩阵"));
    });
}
