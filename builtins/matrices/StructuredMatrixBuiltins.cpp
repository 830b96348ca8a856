/*
 * Builds test matrices from an order, or from fixed data, and hands them to the expression
 * evaluator as results. The evaluators that take an order share one path: check the argument count
 * and range, fill a matrix, wrap it with matrixResult; a bad argument comes back as a failure
 * Result instead of a matrix. Large fills poll for Ctrl+C and leave by exception, so a half-filled
 * matrix is dropped on the way out. The gallery evaluator sits on top: it sends some type names
 * back through the evaluator's dispatcher and builds the random and identity matrices itself.
 * Nothing is callable from expressions until registerAll has run.
 */
#include "builtins/matrices/StructuredMatrixBuiltins.h"

#include "builtins/matrices/MatrixArguments.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/ExceptionText.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <functional>
#include <vector>
#include <QCoreApplication>

using Result = StructuredMatrixBuiltins::Result;

namespace {

// The context string must match the one in the QT_TRANSLATE_NOOP marks below; with another context
// Qt finds no translation and returns the source text.
QString tr(const char* text)
{
    return QCoreApplication::translate("StructuredMatrixBuiltins", text);
}

// The order argument of a one-argument family member: count, then range.
bool readOrder(const CallArguments& args, const char* arity, const char* range, int lo, int hi,
               int* n, Result* failure)
{
    // The count is checked before args.value(0) is read. On false, *failure holds the result to
    // return and *n is not to be used.
    if (args.size() != 1) {
        *failure = makeResult(ArgumentError, tr(arity));
        return false;
    }
    return MatrixArguments::readInteger(args.value(0), lo, hi, tr(range), n, failure);
}

// gallery words a failure by the type of matrix asked for, which the one
// wording its name registers cannot.
Result guarded(const char* catchText, const std::function<Result()>& build)
{
    // catchText is passed untranslated and looked up only when something is thrown, so callers
    // mark it with QT_TRANSLATE_NOOP.
    try {
        return build();
    } catch (const std::exception& e) {
        return ExceptionText::failure(tr(catchText), e);
    }
}

// Called once a row: a row of a large order is thousands of elements.
void stopIfRequested()
{
    // The exception unwinds through the fill loop and its caller, which own the matrix as a local,
    // so no partial result escapes.
    if (InterruptPoll::requested())
        throw InterruptPoll::Stopped();
}

// Odd orders: n*A + B + 1 with A and B cyclic in both directions.
void fillOddMagic(NVRMatrixDouble& m, int n, int offset)
{
    for (int i = 1; i <= n; ++i) {
        stopIfRequested();
        for (int j = 1; j <= n; ++j) {
            // The C++ remainder takes the sign of the dividend, so n is added and the remainder
            // taken again to land in 0..n-1. For n = 3 and i = j = 1: a = (2 - 3) mod 3 = 2, b =
            // 1, and the element is 3*2 + 1 + 1 = 8.
            const long a = ((i + j - (n + 3) / 2) % n + n) % n;
            const long b = ((i + 2 * j - 2) % n + n) % n;
            m(offset + i - 1, offset + j - 1) = static_cast<double>(n * a + b + 1);
        }
    }
}

NVRMatrixDouble oddMagic(int n)
{
    NVRMatrixDouble m(n, n);
    fillOddMagic(m, n, 0);
    return m;
}

// For n divisible by 4: numbers 1..n*n row by row, then replaces k by n*n + 1 - k where row and
// column fall in the same half of the pattern. The test groups remainders 0 and 1 against 2 and 3.
// For n = 4 the first row 1 2 3 4 becomes 16 2 3 13.
NVRMatrixDouble doublyEvenMagic(int n)
{
    NVRMatrixDouble m(n, n);
    // The cast comes before the multiplication, so n*n is computed in double and cannot overflow
    // int.
    const double last = static_cast<double>(n) * n + 1.0;
    for (int i = 1; i <= n; ++i) {
        stopIfRequested();
        for (int j = 1; j <= n; ++j) {
            const double k = static_cast<double>(i - 1) * n + j;
            m(i - 1, j - 1) = ((i % 4) / 2 == (j % 4) / 2) ? last - k : k;
        }
    }
    return m;
}

// Four odd squares, then the exchanges between upper and lower quadrants
// that make every line add up.
NVRMatrixDouble singlyEvenMagic(int n)
{
    // n is 4k + 2 here, so p = 2k + 1 is odd, as oddMagic needs.
    const int p = n / 2;
    const NVRMatrixDouble a = oddMagic(p);
    const double pp = static_cast<double>(p) * p;
    NVRMatrixDouble m(n, n);
    for (int i = 0; i < p; ++i) {
        stopIfRequested();
        for (int j = 0; j < p; ++j) {
            // The quadrants take the ranges 1..p*p, then +2, +3 and +1 times p*p, so the numbers
            // 1..n*n appear once each. Column sums already agree, but a lower row exceeds an upper
            // one by 2*p*p*p.
            m(i, j) = a(i, j);
            m(i, j + p) = a(i, j) + 2 * pp;
            m(i + p, j) = a(i, j) + 3 * pp;
            m(i + p, j + p) = a(i, j) + pp;
        }
    }
    // Swapping a left column gives an upper row 3*p*p, swapping a right one takes p*p away. With k
    // left and k - 1 right columns the gain is (2k + 1)*p*p = p*p*p, half the difference. For n =
    // 10: k = 2, columns 0, 1 and 9, gain 150 - 25 = 125. Swaps stay within a column, so column
    // sums hold.
    const int k = (n - 2) / 4;
    std::vector<int> columns;
    for (int j = 1; j <= k; ++j)
        columns.push_back(j - 1);
    for (int j = n - k + 2; j <= n; ++j)
        columns.push_back(j - 1);
    for (int j : columns)
        for (int i = 0; i < p; ++i)
            std::swap(m(i, j), m(i + p, j));
    // Row k+1 exchanges its first and (k+1)-th columns.
    for (int j : {0, k}) {
        // For k > 0 column 0 was already swapped above, so this swap restores it in row k, and
        // column k, untouched so far, is swapped in its place. The row still has k left exchanges,
        // so its sum holds while the diagonals are corrected.
        std::swap(m(k, j), m(k + p, j));
        // For n = 2 both entries of the list are column 0, and a second swap would undo the first.
        // The result is [4 3; 1 2], whose rows do not add up alike, since no magic square of order
        // 2 exists.
        if (k == 0)
            break;
    }
    return m;
}

// Symmetric, so reading it by rows or by columns gives the same matrix.
const double kRosser[8][8] = {
    {611, 196, -192, 407, -8, -52, -49, 29},   {196, 899, 113, -192, -71, -43, -8, -44},
    {-192, 113, 899, 196, 61, 49, 8, 52},      {407, -192, 196, 611, 8, 44, 59, -23},
    {-8, -71, 61, 8, 411, -599, 208, 208},     {-52, -43, 49, 44, -599, 411, 208, 208},
    {-49, -8, 8, 59, 208, 208, 99, -911},      {29, -44, 52, -23, 208, 208, -911, 99},
};

}  // namespace

NVRMatrixDouble StructuredMatrixBuiltins::magic(int n)
{
    // Expects n >= 1, which evaluateMagic ensures; a negative odd n has remainder -1 and would
    // miss this branch.
    if (n % 2 == 1)
        return oddMagic(n);
    if (n % 4 == 0)
        return doublyEvenMagic(n);
    return singlyEvenMagic(n);
}

NVRMatrixDouble StructuredMatrixBuiltins::invhilb(int n)
{
    NVRMatrixDouble h(n, n);
    // p carries a factor for row i and r the signed product of the factors of i and j; an element
    // is r / (i + j - 1). Both are updated from the previous step, without factorials. For n = 2:
    // p = 2 gives 4 on the diagonal, r = -12 gives -6 beside it, then p = 6 gives 36 / 3 = 12.
    double p = n;
    for (int i = 1; i <= n; ++i) {
        stopIfRequested();
        double r = p * p;
        h(i - 1, i - 1) = r / (2.0 * i - 1.0);
        for (int j = i + 1; j <= n; ++j) {
            // This must run for each j in order, as r builds on the r of column j - 1, starting
            // from p*p at j = i. The minus sign alternates the signs along the row.
            r = -((n - j + 1.0) * r * (n + j - 1.0)) / ((j - 1.0) * (j - 1.0));
            h(i - 1, j - 1) = r / (i + j - 1.0);
            h(j - 1, i - 1) = r / (i + j - 1.0);
        }
        // Moves p on to row i + 1, so it has to follow the inner loop. At i = n it becomes 0,
        // which is no longer used.
        p = ((n - i) * p * (n + i)) / (static_cast<double>(i) * i);
    }
    return h;
}

Result StructuredMatrixBuiltins::evaluateMagic(NVRExpressionEvaluator&, const Args& args)
{
    int n = 0;
    Result failure;
    if (!readOrder(args, QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "magic函数需要1个参数"), QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "magic函数参数必须是正整数"), 1, INT_MAX, &n, &failure))
        return failure;
    return matrixResult(magic(n));
}

Result StructuredMatrixBuiltins::evaluateHadamard(NVRExpressionEvaluator&, const Args& args)
{
    int n = 0;
    Result failure;
    if (!readOrder(args, QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "hadamard函数需要1个参数"), QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "Hadamard矩阵参数错误：参数必须是正整数"), 1, INT_MAX, &n,
                   &failure))
        return failure;
    // A power of two has a single bit set, and n & (n - 1) clears the lowest one, so a nonzero
    // rest means another bit. n is at least 1 here; 1 itself passes.
    if ((n & (n - 1)) != 0) {
        // The suggestions are the powers of two on either side, 8 and 16 for 12. For 3 the lower
        // limits apply and 4 and 8 are offered, not 2 and 4.
        const int below = n < 4 ? 4 : 1 << static_cast<int>(std::floor(std::log2(n)));
        const int above = n < 8 ? 8 : 1 << (static_cast<int>(std::floor(std::log2(n))) + 1);
        return makeResult(ArgumentError, tr("Hadamard矩阵参数错误：%1不是2的幂次\n可用值：1, 2, 4, 8, 16, 32, ...\n"
                                            "建议：尝试使用 hadamard(%2) 或 hadamard(%3)\n"
                                            "说明：Hadamard矩阵只能构造特定维度(2的幂次)")
                                             .arg(n)
                                             .arg(below)
                                             .arg(above));
    }
    // Sylvester's construction, element by element: doubling [1] to
    // [H H; H -H] flips the sign where both indices have the new bit,
    // so H(i, j) is -1 when i & j has an odd number of bits. Filled a
    // column at a time, polling Ctrl+C, with no zeros or copies first.
    NVRMatrixDouble::ensureAllocatable(n, n);
    Eigen::MatrixXd h(n, n);
    for (int j = 0; j < n; ++j) {
        stopIfRequested();
        // Eigen stores a MatrixXd by columns, so a column is one contiguous run that a plain
        // pointer can fill. The matrix starts uninitialised, and the two loops write each element.
        double* column = h.col(j).data();
        for (int i = 0; i < n; ++i)
            column[i] = (__builtin_popcount(unsigned(i & j)) & 1) ? -1.0 : 1.0;
    }
    return matrixResult(NVRMatrixDouble(std::move(h)));
}

Result StructuredMatrixBuiltins::evaluateHilb(NVRExpressionEvaluator&, const Args& args)
{
    int n = 0;
    Result failure;
    if (!readOrder(args, QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "hilb函数需要1个参数"), QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "hilb函数参数必须是正整数"), 1, INT_MAX, &n, &failure))
        return failure;
    // An element depends on i + j alone: the 2n - 1 reciprocals once, then
    // column j is the run of them from j on.
    NVRMatrixDouble::ensureAllocatable(n, n);
    // size_t keeps 2n - 1 from overflowing int. For n = 3 the table is 1, 1/2, 1/3, 1/4, 1/5 and
    // column 1 copies 1/2, 1/3, 1/4; the last column ends exactly at the table's end.
    std::vector<double> reciprocal(2 * std::size_t(n) - 1);
    for (std::size_t t = 0; t < reciprocal.size(); ++t)
        reciprocal[t] = 1.0 / (double(t) + 1.0);
    Eigen::MatrixXd h(n, n);
    // From 2^18 elements (n = 512) the columns are shared among the cores; below that the
    // threshold n + 1 exceeds the count and keeps the fill on one thread. A block is about 8192
    // elements, 16 columns at n = 512, and at least one column. Blocks write separate columns and
    // only read the table, so they need no lock.
    ParallelElements::run(n, double(n) * n >= (1 << 18) ? 2 : n + 1, std::max(1, 8192 / n),
                          [&](long long first, long long last) {
                              for (long long j = first; j < last; ++j)
                                  std::copy(reciprocal.begin() + j, reciprocal.begin() + j + n, h.col(j).data());
                          });
    return matrixResult(NVRMatrixDouble(std::move(h)));
}

Result StructuredMatrixBuiltins::evaluateInvhilb(NVRExpressionEvaluator&, const Args& args)
{
    int n = 0;
    Result failure;
    if (!readOrder(args, QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "invhilb函数需要1个参数"), QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "hilb函数参数必须是正整数"), 1, INT_MAX, &n, &failure))
        return failure;
    return matrixResult(invhilb(n));
}

Result StructuredMatrixBuiltins::evaluatePascal(NVRExpressionEvaluator&, const Args& args)
{
    int n = 0;
    Result failure;
    if (!readOrder(args, QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "pascal函数需要1个参数"), QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "pascal函数参数必须是正整数"), 1, INT_MAX, &n, &failure))
        return failure;
    // P(i, j) is C(i + j, min(i, j)), built up a factor and a divisor at a
    // time; the steps depend on i + j alone, so each anti-diagonal runs
    // them once and takes its elements as they pass (the same operations
    // in the same order as each element alone).
    NVRMatrixDouble::ensureAllocatable(n, n);
    Eigen::MatrixXd p(n, n);
    for (int s = 0; s <= 2 * (n - 1); ++s) {
        stopIfRequested();
        double c = 1.0;
        for (int k = 0; 2 * k <= s; ++k) {
            if (k > 0) {
                // Multiplying before dividing keeps c a whole number: after step k it is C(s, k).
                // For s = 4 it runs 1, 4, 12 / 2 = 6.
                c *= (s - k + 1);
                c /= k;
            }
            // Past the main anti-diagonal the first steps fall outside the matrix, but they must
            // still run because later values build on them. For n = 3 and s = 4 only k = 2 is
            // stored, p(2, 2) = 6. As k <= s - k, this one test bounds both indices.
            if (s - k < n) {
                p(k, s - k) = c;
                p(s - k, k) = c;
            }
        }
    }
    return matrixResult(NVRMatrixDouble(std::move(p)));
}

Result StructuredMatrixBuiltins::evaluateWilkinson(NVRExpressionEvaluator&, const Args& args)
{
    int n = 0;
    Result failure;
    if (!readOrder(args, QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "wilkinson函数需要1个参数"), QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "wilkinson函数参数必须是正整数"), 1, INT_MAX, &n, &failure))
        return failure;
    NVRMatrixDouble w(n, n);
    for (int i = 0; i < n; ++i) {
        // The distance from the middle: 2 1 0 1 2 for n = 5, and 1.5 0.5 0.5 1.5 for n = 4.
        // Elements off the three diagonals are not written, so they rely on the constructor's
        // zeros.
        w(i, i) = std::abs(i - 0.5 * (n - 1));
        if (i + 1 < n) {
            w(i, i + 1) = 1.0;
            w(i + 1, i) = 1.0;
        }
    }
    return matrixResult(std::move(w));
}

Result StructuredMatrixBuiltins::evaluateRosser(NVRExpressionEvaluator&, const Args& args)
{
    if (!args.isEmpty())
        return makeResult(ArgumentError, tr("rosser函数不需要参数"));
    NVRMatrixDouble r(8, 8);
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            r(i, j) = kRosser[i][j];
    return matrixResult(std::move(r));
}

Result StructuredMatrixBuiltins::evaluateGallery(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, tr("gallery函数至少需要类型参数"));
    // The type is the text the first argument holds, wherever it was typed.
    const QString type = args.textOf(0).toLower();
    // Only the second argument is forwarded; its text goes along with its value.
    CallArguments rest;
    if (args.size() > 1)
        rest.append(args.value(1), args.text(1));
    // Through the dispatcher, so a failure is worded as the named function's.
    struct Forward {
        const char* type;
        const char* function;
        const char* missing;
    };
    // The names in the function column must be registered for the dispatcher to find them; compan
    // is registered by VectorMatrixBuiltins, the others by registerAll below. Types are compared
    // in lower case, so entries must be lower case too.
    static const Forward forwards[] = {
        {"magic", "magic", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "gallery('magic', n) 需要指定维度n")},
        {"hilb", "hilb", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "gallery('hilb', n) 需要指定维度n")},
        {"invhilb", "invhilb", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "gallery('invhilb', n) 需要指定维度n")},
        {"wilkinson", "wilkinson", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "gallery('wilkinson', n) 需要指定维度n")},
        {"compan", "compan", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "gallery('compan', c) 需要提供多项式系数")},
        {"companion", "compan", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "gallery('compan', c) 需要提供多项式系数")},
    };
    for (const Forward& f : forwards) {
        if (type == QLatin1String(f.type))
            return rest.isEmpty() ? makeResult(ArgumentError, tr(f.missing))
                                 : ev.callWithValues(QString::fromLatin1(f.function), rest);
    }
    Result failure;
    if (type == QLatin1String("rand")) {
        // With no sizes the matrix is 5 x 5; with one it is square, since cols starts from the
        // rows just read.
        int rows = 5;
        if (args.size() > 1
            && !MatrixArguments::readInteger(args.value(1), 1, INT_MAX, QCoreApplication::translate("StructuredMatrixBuiltins", "随机矩阵的行数必须是正整数"),
                                             &rows, &failure))
            return failure;
        int cols = rows;
        if (args.size() > 2
            && !MatrixArguments::readInteger(args.value(2), 1, INT_MAX, QCoreApplication::translate("StructuredMatrixBuiltins", "随机矩阵的列数必须是正整数"),
                                             &cols, &failure))
            return failure;
        return guarded(QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "随机矩阵计算错误: %1"),
                       [rows, cols] { return matrixResult(NVRMatrixDouble::random(rows, cols, 0.0, 1.0)); });
    }
    if (type == QLatin1String("identity") || type == QLatin1String("eye")) {
        if (rest.isEmpty())
            return makeResult(ArgumentError, QCoreApplication::translate("StructuredMatrixBuiltins", "gallery('identity', n) 需要指定维度n"));
        int n = 0;
        if (!MatrixArguments::readInteger(args.value(1), 1, INT_MAX, QCoreApplication::translate("StructuredMatrixBuiltins", "identity矩阵的维度必须是正整数"),
                                          &n, &failure))
            return failure;
        return guarded(QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "identity矩阵计算错误: %1"),
                       [n] { return matrixResult(NVRMatrixDouble::identity(n)); });
    }
    // A first argument that is not text has no type name to quote, so the message shows
    // args.text(0) instead.
    const QString named = args.isText(0) ? type : args.text(0).trimmed().toLower();
    return makeResult(ArgumentError, tr("暂不支持的gallery类型: %1").arg(named));
}

void StructuredMatrixBuiltins::registerAll()
{
    // The context given with each wording has to equal the one in its QT_TRANSLATE_NOOP mark, as
    // for tr.
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("magic"), &evaluateMagic,
        {"StructuredMatrixBuiltins", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "Magic矩阵计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("hadamard"), &evaluateHadamard,
        {"StructuredMatrixBuiltins", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "Hadamard矩阵计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("hilb"), &evaluateHilb,
        {"StructuredMatrixBuiltins", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "Hilbert矩阵计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("invhilb"), &evaluateInvhilb,
        {"StructuredMatrixBuiltins", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "Invhilb计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("pascal"), &evaluatePascal,
        {"StructuredMatrixBuiltins", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "Pascal矩阵计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("wilkinson"), &evaluateWilkinson,
        {"StructuredMatrixBuiltins", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "Wilkinson矩阵计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("rosser"), &evaluateRosser,
        {"StructuredMatrixBuiltins", QT_TRANSLATE_NOOP("StructuredMatrixBuiltins", "Rosser矩阵计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("gallery"), &evaluateGallery);
}
