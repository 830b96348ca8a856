/*
 * Checks the arguments of four random-number built-ins and turns draws from RandomSource into
 * their results. Bad arguments are refused with an ArgumentError before anything is drawn, so such
 * a call leaves the random stream where it was. The integer and permutation handlers give
 * RandomSource a whole buffer to fill, while the two density handlers share one routine that draws
 * entry by entry. The engine behind RandomSource is shared, so the number and order of draws here
 * decide what later calls receive.
 */
#include "builtins/matrices/RandomBuiltins.h"

#include "builtins/matrices/MatrixArguments.h"
#include "builtins/matrices/RandomSource.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"

#include <climits>
#include <cmath>
#include <vector>
#include <QCoreApplication>

using Result = RandomBuiltins::Result;

namespace {

// Accepts x within 1e-9 of an integer: 2.9999999999 gives 3, 2.5 is refused. The 9.0e15 limit lies
// below 2^53, so a double holds the integer exactly and the cast cannot overflow. On refusal *out
// keeps its old value.
bool wholeNumber(double x, long long* out)
{
    const double r = std::round(x);
    if (!std::isfinite(x) || std::abs(x - r) > 1e-9 || std::abs(r) > 9.0e15)
        return false;
    *out = static_cast<long long>(r);
    return true;
}

// randi's range: imax, or [imin imax].
bool readRange(const Result& r, long long* low, long long* high, Result* failure)
{
    QList<double> list;
    if (const NVRMatrixDouble* m = heldMatrix(r)) {
        for (double x : m->toStdVector())
            list.append(x);
    } else if (const std::optional<double> x = toOptionalDouble(r.value)) {
        list.append(*x);
    }
    // An empty matrix ends here too, with the same message as a value that is not numeric.
    if (list.isEmpty()) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("RandomBuiltins", "范围参数必须是数值"));
        return false;
    }
    if (list.size() > 2) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("RandomBuiltins", "范围参数格式应为max或[min, max]"));
        return false;
    }
    *low = 1;
    if (list.size() == 1 && !wholeNumber(list[0], high)) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("RandomBuiltins", "最大值必须是整数"));
        return false;
    }
    if (list.size() == 2 && (!wholeNumber(list[0], low) || !wholeNumber(list[1], high))) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("RandomBuiltins", "范围参数必须是整数"));
        return false;
    }
    // Equal bounds pass, but uniform_int_distribution needs low <= high. A lone maximum is
    // compared with the default low of 1, so randi(0) is refused here.
    if (*high < *low) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("RandomBuiltins", "最小值不能大于最大值"));
        return false;
    }
    return true;
}

// sprand/sprandn: m, n and a density in [0, 1].
Result densityMatrix(const CallArguments& args, bool normal)
{
    const QString name = normal ? QStringLiteral("sprandn") : QStringLiteral("sprand");
    if (args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("RandomBuiltins", "%1函数需要3个参数: %1(m,n,density)").arg(name));
    const QString typeText = QCoreApplication::translate("RandomBuiltins", "%1参数必须是数值").arg(name);
    double values[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        if (!args.value(k).toDouble(&values[k]))
            return makeResult(ArgumentError, typeText);
    }
    long long m = 0;
    long long n = 0;
    if (!wholeNumber(values[0], &m) || !wholeNumber(values[1], &n) || m < 0 || n < 0)
        return makeResult(ArgumentError, QCoreApplication::translate("RandomBuiltins", "矩阵维度必须为正数"));
    const double d = values[2];
    if (d < 0 || d > 1)
        return makeResult(ArgumentError, QCoreApplication::translate("RandomBuiltins", "密度必须在[0,1]范围内"));
    Result failure;
    // The sizes go in as doubles because wholeNumber lets through values far beyond int; the
    // narrowing casts must stay after this check.
    if (!MatrixArguments::checkSize(double(m), double(n), &failure))
        return failure;
    NVRMatrixDouble out(static_cast<int>(m), static_cast<int>(n));
    // Each entry is filled independently with probability d, so the density is met on average, not
    // exactly: 100 by 100 at 0.1 fills about 1000. A filled entry takes a further draw for its
    // value, and changing the loop order would change the matrix a given seed produces.
    for (int i = 0; i < out.rows(); ++i)
        for (int j = 0; j < out.cols(); ++j)
            if (d > RandomSource::uniform())
                out(i, j) = normal ? RandomSource::normal() : RandomSource::uniform();
    return matrixResult(std::move(out));
}

}  // namespace

Result RandomBuiltins::evaluateRandi(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("RandomBuiltins", "randi函数至少需要1个参数"));
    const Result& range = args.value(0);
    long long low = 1;
    long long high = 1;
    Result failure;
    if (!readRange(range, &low, &high, &failure))
        return failure;
    std::vector<int> sizes;
    // Scalars and vectors are joined into one list, so randi(9, 2, 3) and randi(9, [2 3]) both
    // give {2, 3}.
    for (int k = 1; k < args.size(); ++k) {
        const Result& r = args.value(k);
        std::vector<int> part;
        QString error;
        if (!r.toIntegerVector(&part, 0, QCoreApplication::translate("RandomBuiltins", "尺寸参数%1").arg(k), &error, false, false))
            return makeResult(ArgumentError, error);
        sizes.insert(sizes.end(), part.begin(), part.end());
    }
    // No size means 1 by 1, and a single n means n by n. Dimensions after the first are folded
    // into the columns: {2, 3, 4} becomes 2 by 12. The product is kept in double so that it cannot
    // overflow an int before checkSize sees it.
    double rows = 1;
    double cols = 1;
    if (sizes.size() == 1) {
        rows = cols = sizes[0];
    } else if (sizes.size() >= 2) {
        rows = sizes[0];
        cols = 1;
        for (std::size_t k = 1; k < sizes.size(); ++k)
            cols *= sizes[k];
    }
    if (!MatrixArguments::checkSize(rows, cols, &failure))
        return failure;
    // One draw after another from one stream, in storage order; every
    // element is written, so the result starts unfilled.
    NVRMatrixDouble::ensureAllocatable(static_cast<long long>(rows), static_cast<long long>(cols));
    Eigen::MatrixXd drawn(static_cast<Eigen::Index>(rows), static_cast<Eigen::Index>(cols));
    RandomSource::integers(low, high, drawn.data(), static_cast<long long>(drawn.size()));
    NVRMatrixDouble out(std::move(drawn));
    if (out.rows() == 1 && out.cols() == 1 && sizes.size() <= 2)
        return doubleResult(out(0, 0));
    // Undoes the folding, so the 2 by 12 array becomes 2 by 3 by 4. An empty result keeps its
    // folded two-dimensional form.
    if (sizes.size() > 2 && out.rows() * out.cols() > 0)
        out.setShape(sizes);
    return matrixResult(std::move(out));
}

Result RandomBuiltins::evaluateRandperm(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("RandomBuiltins", "randperm函数需要1-2个参数"));
    int n = 0;
    Result failure;
    if (!MatrixArguments::readInteger(args.value(0), 0, int(MatrixArguments::kMaxElements),
                                      QCoreApplication::translate("RandomBuiltins", "n必须是正整数"), &n, &failure))
        return failure;
    int k = n;
    // The upper bound n matters for memory as well: the shuffle swaps the first k entries of a
    // table of n, and a larger k would run past its end.
    if (args.size() == 2
        && !MatrixArguments::readInteger(args.value(1), 0, n, QCoreApplication::translate("RandomBuiltins", "k必须是正整数且不超过n"), &k, &failure))
        return failure;
    // Fisher-Yates, only as far as the k entries returned.
    Eigen::MatrixXd out(1, k);
    RandomSource::permutation(n, k, out.data());
    return matrixResult(NVRMatrixDouble(std::move(out)));
}

Result RandomBuiltins::evaluateSprand(NVRExpressionEvaluator&, const Args& args)
{
    return densityMatrix(args, false);
}

Result RandomBuiltins::evaluateSprandn(NVRExpressionEvaluator&, const Args& args)
{
    return densityMatrix(args, true);
}

void RandomBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("randi"), &evaluateRandi,
        {"RandomBuiltins", QT_TRANSLATE_NOOP("RandomBuiltins", "随机整数生成错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("randperm"), &evaluateRandperm,
        {"RandomBuiltins", QT_TRANSLATE_NOOP("RandomBuiltins", "随机排列生成错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("sprand"), &evaluateSprand,
        {"RandomBuiltins", QT_TRANSLATE_NOOP("RandomBuiltins", "Sprand计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("sprandn"), &evaluateSprandn,
        {"RandomBuiltins", QT_TRANSLATE_NOOP("RandomBuiltins", "Sprandn计算错误: %1")});
}
