/*
 * Builds sparse random matrices for two commands that share one class and differ only in the
 * distribution of the values. The name given to the constructor settles which one an object is,
 * and normal() reads that name back whenever the choice matters. run() checks the arguments, draws
 * (row, col, value) entries from one shared generator and hands them to finish(), which assembles,
 * stores and prints the result.
 */
#include "commands/files/RandomSparseCommand.h"

#include "core/NVRMatrixDouble.h"

#include <cmath>
#include <QCoreApplication>

namespace {

// Shared by every RandomSparseCommand object, so sprand and sprandn advance a single sequence.
std::mt19937 g_sprandEngine{std::random_device{}()};

} // namespace

RandomSparseCommand::RandomSparseCommand(const QString& name)
    : SparseCreationCommand(name, name == QLatin1String("sprandn") ? QCoreApplication::translate("RandomSparseCommand", "正态分布随机稀疏矩阵")
                                                                   : QCoreApplication::translate("RandomSparseCommand", "均匀分布随机稀疏矩阵"))
{
}

// Returns a reference, since a copy would run its own sequence apart from the one run() draws
// from.
std::mt19937& RandomSparseCommand::engine()
{
    return g_sprandEngine;
}

bool RandomSparseCommand::normal() const
{
    return commandName() == QLatin1String("sprandn");
}

bool RandomSparseCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 3;
}

QString RandomSparseCommand::getUsage() const
{
    if (normal())
        return QCoreApplication::translate("RandomSparseCommand", "用法:\n  sprandn(m,n,density)  - 创建m×n正态分布随机稀疏矩阵\n参数:\n"
                              "  m, n      - 矩阵维度\n  density   - 非零元素密度，范围[0, 1]\n"
                              "  元素服从标准正态分布N(0,1)\n示例:\n"
                              "  R = sprandn(5,5,0.3)  % 5×5矩阵，30%非零元素");
    return QCoreApplication::translate("RandomSparseCommand", "用法:\n  sprand(m,n,density)  - 创建m×n随机稀疏矩阵\n参数:\n"
                          "  m, n      - 矩阵维度\n  density   - 非零元素密度，范围[0, 1]\n示例:\n"
                          "  R = sprand(5,5,0.3)  % 5×5矩阵，30%非零元素");
}

bool RandomSparseCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = parseArguments(line);
    if (!validateArgs(args))
        return reportArgumentError(console, QCoreApplication::translate("RandomSparseCommand", "参数错误：需要3个参数 (m, n, density)"));
    return guarded([&] {
        int m = 0, n = 0;
        if (!readSize(args[0], console, m) || !readSize(args[1], console, n))
            return false;
        // Both limits are allowed: 0 gives a zero matrix, 1 draws m*n entries.
        const double density = resolveScalarVariable(args[2], console);
        if (density < 0.0 || density > 1.0) {
            reportError(QCoreApplication::translate("RandomSparseCommand", "密度必须在[0, 1]范围内"), console);
            return false;
        }
        NVRMatrixDouble::ensureAllocatable(m, n);
        // The product is formed in double, so m*n cannot overflow int. For sprand(5,5,0.3) it is
        // 7.5, truncated to 7 draws. A NaN density passes the range test above and is turned into
        // 0 draws here, because converting NaN to an integer is undefined.
        const double drawn = std::trunc(double(m) * double(n) * density);
        const long long k = std::isnan(drawn) ? 0 : static_cast<long long>(drawn);
        // Both bounds are inclusive, hence the -1; readSize has ensured m and n are at least 1, so
        // no range is empty.
        std::uniform_int_distribution<int> row(0, m - 1), col(0, n - 1);
        std::uniform_real_distribution<double> uniform(0.0, 1.0);
        std::normal_distribution<double> gauss(0.0, 1.0);
        std::vector<Entry> entries;
        entries.reserve(std::size_t(k));
        for (long long i = 0; i < k; ++i) {
            // Separate statements fix the drawing order as row, column, value; as arguments of one
            // call their order would be unspecified. Positions may repeat, so the result can hold
            // fewer than k non-zeros.
            const int r = row(g_sprandEngine);
            const int c = col(g_sprandEngine);
            const double v = normal() ? gauss(g_sprandEngine) : uniform(g_sprandEngine);
            entries.emplace_back(r, c, v);
        }
        return finish(console, m, n, entries,
                      normal() ? QCoreApplication::translate("RandomSparseCommand", "正态随机稀疏矩阵") : QCoreApplication::translate("RandomSparseCommand", "随机稀疏矩阵"));
    });
}
