/*
 * Generates test matrices, either a grid Laplacian or a random matrix with entries dropped. run
 * splits the line itself, checks the type and word count, and passes the words to laplacian or
 * random, which check the values, build the matrix and print its size, sparsity and contents. Both
 * end in a dense NVRMatrixDouble, so memory follows rows times columns and not the number of
 * nonzeros.
 */
#include "commands/linalg/SparseMatrixGenCommand.h"

#include "commands/ConsoleAccess.h"
#include "commands/files/SparseCreationCommand.h"
#include "core/NVRMatrixDouble.h"

#include <QLocale>

#include <cmath>
#include <exception>
#include <random>
#include <vector>
#include <QCoreApplication>

SparseMatrixGenCommand::SparseMatrixGenCommand()
    : AbstractCommand(QStringLiteral("sparse_gen"), QCoreApplication::translate("SparseMatrixGenCommand", "生成测试用稀疏矩阵"))
{
}

bool SparseMatrixGenCommand::validateArgs(const QStringList& args) const
{
    return !args.isEmpty();
}

QString SparseMatrixGenCommand::getUsage() const
{
    return QCoreApplication::translate("SparseMatrixGenCommand", "用法: sparse_gen <type> <args>\n\n类型:\n"
                          "  laplacian n          - 生成n×n 2D拉普拉斯矩阵 (大小: n²×n²)\n"
                          "  rand m n density     - 生成m×n随机稀疏矩阵\n\n示例:\n"
                          "  sparse_gen laplacian 100   % 10000×10000拉普拉斯矩阵\n"
                          "  sparse_gen rand 5000 5000 0.01  % 5000×5000, 1%非零元素");
}

// Grid point (i, j) becomes row k = n * i + j. For n = 3 the centre (1, 1) is row 4, with
// neighbours 1, 7, 3 and 5. n = 1 yields the single entry -4.
Eigen::SparseMatrix<double> SparseMatrixGenCommand::generateLaplacian2D(int n)
{
    // n is widened before multiplying, so the square is not computed in int.
    const long long size = static_cast<long long>(n) * n;
    std::vector<Eigen::Triplet<double>> entries;
    // Five entries per point is an upper bound, as edge points have fewer neighbours: n = 3
    // reserves 45 and fills 33.
    entries.reserve(static_cast<std::size_t>(5 * size));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int k = n * i + j;
            entries.emplace_back(k, k, -4.0);
            if (i > 0)
                entries.emplace_back(k, k - n, 1.0);
            if (i < n - 1)
                entries.emplace_back(k, k + n, 1.0);
            // The column tests stop neighbours from wrapping across grid rows. For n = 3, k = 3 is
            // (1, 0), and k - 1 = 2 would be (0, 2), which is not adjacent.
            if (j > 0)
                entries.emplace_back(k, k - 1, 1.0);
            if (j < n - 1)
                entries.emplace_back(k, k + 1, 1.0);
        }
    }
    Eigen::SparseMatrix<double> m(size, size);
    m.setFromTriplets(entries.begin(), entries.end());
    return m;
}

double SparseMatrixGenCommand::computeSparsity(const NVRMatrixDouble& m)
{
    // Multiplying as doubles avoids integer overflow for large shapes.
    const double total = double(m.rows()) * double(m.cols());
    if (total <= 0)
        return 0.0;
    const long long kept = (m.eigen().array().abs() > 1e-10).count();
    return 1.0 - double(kept) / total;
}

bool SparseMatrixGenCommand::laplacian(const QStringList& words, ConsoleOutput* console) const
{
    bool ok = false;
    const int n = words.at(1).toInt(&ok);
    // The upper limit keeps the int row index in range: n = 2000 gives at most 3999999.
    if (!ok || n < 1 || n > 2000) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseMatrixGenCommand", "n必须在1-2000之间"));
        return false;
    }
    const long long size = static_cast<long long>(n) * n;
    // The value is dense, so its size is checked before anything is built.
    NVRMatrixDouble::ensureAllocatable(size, size);
    const Eigen::SparseMatrix<double> sparse = generateLaplacian2D(n);
    const NVRMatrixDouble m = SparseCreationCommand::toDense(sparse);
    // Counts the stored entries of the sparse form, avoiding a scan of the dense copy. For n = 100
    // that is 49600 of 10^8, printed as 99.95%.
    const double sparsity = 1.0 - double(sparse.nonZeros()) / (double(size) * double(size));
    outputText(QCoreApplication::translate("SparseMatrixGenCommand", "生成 %1×%1 2D拉普拉斯矩阵").arg(size), console);
    outputText(QCoreApplication::translate("SparseMatrixGenCommand", "稀疏度: %1%").arg(sparsity * 100.0, 0, 'f', 2), console);
    outputMatrix(m, console);
    return true;
}

bool SparseMatrixGenCommand::random(const QStringList& words, ConsoleOutput* console) const
{
    bool okM = false, okN = false, okD = false;
    const int m = words.at(1).toInt(&okM);
    const int n = words.at(2).toInt(&okN);
    double density = words.at(3).toDouble(&okD);
    // An unreadable density becomes 0, so the range test below rejects it with the density
    // message.
    if (!okD)
        density = 0.0;
    if (!okM || !okN || m < 1 || n < 1) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseMatrixGenCommand", "矩阵维度必须是正整数"));
        return false;
    }
    // Written as a negation so that NaN is refused too.
    if (!(density > 0.0) || density > 1.0) {
        ConsoleAccess::appendError(console, QCoreApplication::translate("SparseMatrixGenCommand", "密度必须在(0, 1]之间"));
        return false;
    }
    NVRMatrixDouble r = NVRMatrixDouble::random(m, n, -1.0, 1.0);
    std::uniform_real_distribution<double> keep(0.0, 1.0);
    // Each entry gets its own draw from [0, 1), so the density is an expectation, not an exact
    // count: 0.25 zeroes about three entries in four. The sparsity printed later is therefore
    // measured from the result.
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < n; ++j)
            if (keep(NVRMatrixDouble::randomEngine()) >= density)
                r(i, j) = 0.0;
    outputText(QCoreApplication::translate("SparseMatrixGenCommand", "生成 %1×%2 随机稀疏矩阵 (密度=%3)").arg(m).arg(n).arg(QString::number(density, 'g', QLocale::FloatingPointShortest)),
               console);
    outputText(QCoreApplication::translate("SparseMatrixGenCommand", "实际稀疏度: %1%").arg(computeSparsity(r) * 100.0, 0, 'f', 2), console);
    outputMatrix(r, console);
    return true;
}

bool SparseMatrixGenCommand::run(const QString& line, ConsoleOutput* console)
{
    QString text = line.trimmed();
    // A trailing semicolon would otherwise stick to the last word, and "100;" does not parse as a
    // number.
    if (text.endsWith(QLatin1Char(';')))
        text.chop(1);
    QStringList words = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (!words.isEmpty())
        words.removeFirst();
    const QString type = words.value(0);
    // These word counts, taken after the command name is removed, are what make the at() calls in
    // laplacian and random valid. Extra words are ignored.
    const bool known = (type == QLatin1String("laplacian") && words.size() >= 2)
                       || (type == QLatin1String("rand") && words.size() >= 4);
    if (!known) {
        ConsoleAccess::appendError(console, getUsage());
        return false;
    }
    // A named local, so it lives until the chosen generator has returned; a temporary would be
    // gone before the work starts.
    const FailureScope wording(this, QCoreApplication::translate("SparseMatrixGenCommand", "生成失败: %1"), Line::Bare);
    return type == QLatin1String("laplacian") ? laplacian(words, console) : random(words, console);
}
