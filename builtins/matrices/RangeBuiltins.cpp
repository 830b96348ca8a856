/*
 * Builds matrices from ranges, grids and products, and joins matrices or texts side by side or one
 * above the other. Operands are converted first, through readNumber or MatrixArguments, and the
 * first one that fails ends the call with its ArgumentError. Matrix sizes are worked out and
 * tested before the result's storage is taken. The colon command adds its own messages around the
 * public range(), while horzcat and vertcat share concatenate(), and cat goes back through the
 * evaluator to reach one of them. The grid and Kronecker results are filled by column blocks that
 * touch disjoint memory, so the parallel runs need no lock.
 */
#include "builtins/matrices/RangeBuiltins.h"

#include "builtins/matrices/MatrixArguments.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/ColonRange.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/MatrixLiteral.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/OutputCount.h"
#include "core/ParallelElements.h"
#include "core/SizeMismatch.h"
#include "core/WorkspaceStore.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <vector>
#include <QCoreApplication>

using Result = RangeBuiltins::Result;

namespace {

// The context is the one named by the QT_TRANSLATE_NOOP marks in concatenate(). Those texts are
// chosen at run time and reach this function as pointers, so mark and lookup have to agree for the
// translation to be found.
QString tr(const char* text)
{
    return QCoreApplication::translate("RangeBuiltins", text);
}

bool readNumber(const Result& r, const QString& message, double* out, Result* failure)
{
    if (r.valueType == StringType || !r.toDouble(out)) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    return true;
}

// Texts side by side, numbers joining as the characters they code. Texts
// are single rows: stacking them needs a character matrix, which values
// do not have, so vertcat takes one non-empty row only.
Result joinText(const std::vector<Result>& values, bool vertical)
{
    // Pieces are gathered in argument order, and `rows` counts the non-empty ones. Joining 'ab'
    // with 99 gives 'ab' plus the character coded 99, which is 'abc', with rows at 2: fine for
    // horzcat, refused for vertcat.
    QString joined;
    int rows = 0;
    for (const Result& r : values) {
        QString piece;
        if (!TextValues::read(r, &piece)) {
            NVRMatrixDouble m;
            Result failure;
            if (!MatrixArguments::toMatrix(r, QCoreApplication::translate("RangeBuiltins", "文本连接的参数必须是文本或字符编码"), &m, &failure))
                return failure;
            // Only a row of codes reads as text in order; a column would be stacked characters,
            // which a text value cannot hold.
            if (m.rows() > 1)
                return makeResult(ArgumentError, QCoreApplication::translate("RangeBuiltins", "文本只能与单行的字符编码连接"));
            const Eigen::MatrixXd& codes = m.eigen();
            for (Eigen::Index k = 0; k < codes.size(); ++k) {
                // The range test is a negated conjunction so that NaN, which fails every
                // comparison, is refused too. 97 passes and becomes 'a'; 97.5 fails against its
                // truncation. The cast to char16_t relies on this test having passed.
                if (!(codes(k) >= 0 && codes(k) < 65536 && codes(k) == std::trunc(codes(k))))
                    return makeResult(ArgumentError, QCoreApplication::translate("RangeBuiltins", "字符编码必须是0到65535的整数"));
                piece += QChar(static_cast<char16_t>(codes(k)));
            }
        }
        // An empty piece does not count as a row, so vertcat('', 'ab') has one row and gives 'ab'.
        if (piece.isEmpty())
            continue;
        joined += piece;
        ++rows;
    }
    // Tested after the loop, so an invalid character code is reported ahead of the stacking error.
    if (vertical && rows > 1)
        return makeResult(ArgumentError, QCoreApplication::translate("RangeBuiltins", "vertcat不能把多行文本叠成字符矩阵"));
    return TextValues::textResult(joined);
}

// Empty blocks alone join as their shapes do: zeros(0, 3) beside itself
// is 0 x 6, zeros(1, 0) above itself 2 x 0. Blocks that do not line up, or
// none but [], give [].
NVRMatrixDouble joinedEmpties(const std::vector<NVRMatrixDouble>& empties, bool vertical)
{
    if (empties.empty())
        return NVRMatrixDouble();
    // The side that has to agree: columns when stacking, rows when side by side. The other side is
    // summed into `total`.
    const int shared = vertical ? empties.front().cols() : empties.front().rows();
    long long total = 0;
    for (const NVRMatrixDouble& b : empties) {
        if ((vertical ? b.cols() : b.rows()) != shared)
            return NVRMatrixDouble();
        total += vertical ? b.rows() : b.cols();
    }
    // The sum is kept in a long long because several int sides can exceed the int range that the
    // matrix constructor takes; such a sum falls back to [] as well.
    if (total > std::numeric_limits<int>::max())
        return NVRMatrixDouble();
    return vertical ? NVRMatrixDouble(int(total), shared) : NVRMatrixDouble(shared, int(total));
}

// The blocks of horzcat/vertcat; empty blocks take no part, as in the
// language.
Result concatenate(const CallArguments& args, bool vertical)
{
    const char* countText = vertical ? QT_TRANSLATE_NOOP("RangeBuiltins", "vertcat函数需要至少2个参数") : QT_TRANSLATE_NOOP("RangeBuiltins", "horzcat函数需要至少2个参数");
    if (args.isEmpty())
        return makeResult(ArgumentError, tr(countText));
    const QString typeText = tr(vertical ? QT_TRANSLATE_NOOP("RangeBuiltins", "vertcat函数需要数值参数") : QT_TRANSLATE_NOOP("RangeBuiltins", "horzcat函数需要数值参数"));
    // All the values are collected before any conversion, since one text anywhere turns the whole
    // call into a text join and changes how the numbers beside it are read.
    std::vector<Result> values;
    bool anyText = false;
    for (int k = 0; k < args.size(); ++k) {
        values.push_back(args.value(k));
        QString s;
        anyText = anyText || TextValues::read(values.back(), &s);
    }
    if (anyText)
        return joinText(values, vertical);
    std::vector<NVRMatrixDouble> blocks;
    std::vector<NVRMatrixDouble> empties;
    Result failure;
    for (const Result& r : values) {
        NVRMatrixDouble b;
        if (!MatrixArguments::toMatrix(r, typeText, &b, &failure))
            return failure;
        // The product is taken in double because rows times columns can overflow an int. A 0 x 0
        // block fails both tests and is dropped here, so [] never affects the resulting shape.
        if (b.rows() * static_cast<double>(b.cols()) > 0)
            blocks.push_back(std::move(b));
        else if (b.rows() > 0 || b.cols() > 0)
            empties.push_back(std::move(b));
    }
    // The shapes of empty blocks matter only when no block has elements: horzcat(zeros(0, 3), 5)
    // drops the first and gives 5 without a size error.
    if (blocks.empty())
        return matrixResult(joinedEmpties(empties, vertical));
    // Every block is compared with the first along the shared side while the other side adds up.
    // For 2 x 3 beside 2 x 1 the shared side is 2 and the total 4, giving 2 x 4. The sum is a
    // double so it cannot wrap before checkSize sees it.
    double total = 0;
    for (const NVRMatrixDouble& b : blocks) {
        const int shared = vertical ? b.cols() : b.rows();
        const NVRMatrixDouble& first = blocks.front();
        if (shared != (vertical ? first.cols() : first.rows()))
            return makeResult(ArgumentError, SizeMismatch::concatenation(vertical, first.rows(), first.cols(), b.rows(), b.cols()));
        total += vertical ? b.rows() : b.cols();
    }
    const double rows = vertical ? total : blocks.front().rows();
    const double cols = vertical ? blocks.front().cols() : total;
    // This has to come before joinBlocks, because the casts to int below are valid only for sizes
    // that passed.
    if (!MatrixArguments::checkSize(rows, cols, &failure))
        return failure;
    return matrixResult(MatrixLiteral::joinBlocks(blocks, vertical, static_cast<int>(rows), static_cast<int>(cols)));
}

// A grid axis: a row or a column (or one number).
bool readAxis(const Result& value, const QString& message, std::vector<double>* out, Result* failure)
{
    return MatrixArguments::readVector(value, message, out, failure);
}

}  // namespace

// *out is assigned only on success, so a caller must not use it after false. The limit is compared
// while the count is still a double, since converting a double too large for long long is
// undefined. Zero steps are not tested here; evaluateColon turns them away before calling.
bool RangeBuiltins::range(double start, double step, double stop, double limit, NVRMatrixDouble* out)
{
    if (!std::isfinite(start) || !std::isfinite(step) || !std::isfinite(stop))
        return false;
    const double count = ColonRange::count(start, step, stop);
    if (count > limit)
        return false;
    const long long n = static_cast<long long>(count);
    NVRMatrixDouble::ensureAllocatable(1, n);
    Eigen::MatrixXd r(1, static_cast<Eigen::Index>(n));
    ColonRange::fill(start, step, stop, r.data(), n);
    *out = NVRMatrixDouble(std::move(r));
    return true;
}

Result RangeBuiltins::evaluateColon(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2 && args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("RangeBuiltins", "冒号操作符需要2-3个参数: start:end 或 start:step:end"));
    double start = 0;
    double step = 1;
    double stop = 0;
    Result failure;
    if (!readNumber(args.value(0), QCoreApplication::translate("RangeBuiltins", "起始值必须是数值"), &start, &failure))
        return failure;
    if (args.size() == 3 && !readNumber(args.value(1), QCoreApplication::translate("RangeBuiltins", "步长必须是数值"), &step, &failure))
        return failure;
    // The stop is the last argument in both forms, index 1 for start:stop and index 2 for
    // start:step:stop. With two arguments `step` keeps its initial 1.
    if (!readNumber(args.value(args.size() - 1), QCoreApplication::translate("RangeBuiltins", "结束值必须是数值"), &stop, &failure))
        return failure;
    if (step == 0)
        return makeResult(ArgumentError, QCoreApplication::translate("RangeBuiltins", "步长不能为零"));
    NVRMatrixDouble r;
    // A false answer covers a non-finite operand as well as too many elements, so both end in the
    // size message.
    if (!range(start, step, stop, MatrixArguments::kMaxElements, &r))
        return makeResult(ArgumentError, MatrixArguments::sizeMessage());
    return matrixResult(std::move(r));
}

Result RangeBuiltins::evaluateLogspace(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2 && args.size() != 3)
        return makeResult(ArgumentError, tr("logspace函数需要2或3个参数"));
    const QString message = tr("logspace函数参数错误");
    double a = 0;
    double b = 0;
    int n = 50;
    Result failure;
    if (!readNumber(args.value(0), message, &a, &failure) || !readNumber(args.value(1), message, &b, &failure))
        return failure;
    if (args.size() == 3 && !MatrixArguments::readInteger(args.value(2), 0, INT_MAX, message, &n, &failure))
        return failure;
    // The allocation test reports by throwing; it is caught here so that an oversized n gives the
    // same message as the other size failures.
    try {
        NVRMatrixDouble::ensureAllocatable(1, n);
    } catch (const std::exception&) {
        return makeResult(ArgumentError, MatrixArguments::sizeMessage());
    }
    // An end point of pi means the interval [10^a, pi].
    if (b == M_PI)
        b = std::log10(M_PI);
    NVRMatrixDouble r(1, n);
    // The last point uses b itself, which keeps rounding in the interpolation out of the end
    // point. It also protects n = 1, where i is already n - 1 and the division by zero is not
    // evaluated, leaving 10^b alone. logspace(0, 2, 3) has exponents 0, 1 and 2, giving 1, 10 and
    // 100; n = 0 skips the loop.
    for (int i = 0; i < n; ++i)
        r(0, i) = std::pow(10.0, i == n - 1 ? b : a + (b - a) * i / (n - 1));
    return matrixResult(std::move(r));
}

// X is the result; [X, Y] = meshgrid(...) gives both grids.
Result RangeBuiltins::evaluateMeshgrid(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("RangeBuiltins", "meshgrid函数需要2个参数: meshgrid(x, y)"));
    std::vector<double> x;
    std::vector<double> y;
    Result failure;
    if (!readAxis(args.value(0), QCoreApplication::translate("RangeBuiltins", "x必须是向量"), &x, &failure))
        return failure;
    // meshgrid(x) is meshgrid(x, x), a square grid.
    if (args.size() == 1)
        y = x;
    else if (!readAxis(args.value(1), QCoreApplication::translate("RangeBuiltins", "y必须是向量"), &y, &failure))
        return failure;
    // The column count is doubled so that the limit covers X and Y together: 50 values of y and
    // 100 of x are tested as 50 x 200. This holds even when only X will be built.
    if (!MatrixArguments::checkSize(double(y.size()), 2.0 * double(x.size()), &failure))
        return failure;
    // Y is built only when asked for: each grid may be hundreds of MB.
    const bool bothGrids = OutputCount::current() >= 2;
    // Every element is written below: no zeros first, a pass unpolled.
    NVRMatrixDouble::ensureAllocatable(int(y.size()), int(x.size()));
    NVRMatrixDouble gx(Eigen::MatrixXd(Eigen::Index(y.size()), Eigen::Index(x.size())));
    NVRMatrixDouble gy = bothGrids ? NVRMatrixDouble(Eigen::MatrixXd(Eigen::Index(y.size()), Eigen::Index(x.size())))
                                   : NVRMatrixDouble();
    // Both grids a column at a time, a few columns a block over the cores,
    // Ctrl+C polled between blocks; storage taken once (each writing access
    // looks at the sharing).
    double* const xs = gx.eigen().data();
    double* const ys = bothGrids ? gy.eigen().data() : nullptr;
    const long long height = static_cast<long long>(y.size());
    // A block is about 65536 elements of one grid: with a height of 1000 it is 65 columns, and
    // above 65536 it is a single one. The inner max keeps an empty y from dividing by zero.
    ParallelElements::run(static_cast<long long>(x.size()), 2, std::max<long long>(1, (1 << 16) / std::max(height, 1LL)),
                          [&](long long first, long long last) {
                              // Column j of X is x[j] repeated, and column j of Y is the whole of
                              // y. For x = [1 2 3] and y = [10 20], X is [1 2 3; 1 2 3] and Y is
                              // [10 10 10; 20 20 20].
                              for (long long j = first; j < last; ++j) {
                                  std::fill(xs + j * height, xs + (j + 1) * height, x[std::size_t(j)]);
                                  if (ys)
                                      std::copy(y.begin(), y.end(), ys + j * height);
                              }
                          });
    // [X, Y] = meshgrid(...): the grids are the outputs, nothing else is written.
    Result out = matrixResult(NVRMatrixDouble(gx));
    out.isMultiOutput = true;
    // The three lists run in parallel, so each grid must be appended to all of them for one index
    // to mean the same output. When one output is asked for, gy is an unused empty matrix and
    // stays out.
    for (const NVRMatrixDouble& grid : bothGrids ? std::vector<NVRMatrixDouble>{gx, gy} : std::vector<NVRMatrixDouble>{gx}) {
        out.nvrValues << NvrValue(grid);
        out.values << QVariant::fromValue(grid);
        out.valueTypes << MatrixType;
    }
    return out;
}

Result RangeBuiltins::evaluateKron(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("RangeBuiltins", "kron函数需要2个参数"));
    NVRMatrixDouble a;
    NVRMatrixDouble b;
    Result failure;
    const QString message = QCoreApplication::translate("RangeBuiltins", "kron函数需要数值参数");
    if (!MatrixArguments::toMatrix(args.value(0), message, &a, &failure)
        || !MatrixArguments::toMatrix(args.value(1), message, &b, &failure))
        return failure;
    // Each side is multiplied in double, as the product of two int sides may not fit an int.
    if (!MatrixArguments::checkSize(double(a.rows()) * b.rows(), double(a.cols()) * b.cols(), &failure))
        return failure;
    // as_const selects the reading form of eigen(), so the operands do not go through the writing
    // access and its look at sharing.
    const Eigen::MatrixXd& ea = std::as_const(a).eigen();
    const Eigen::MatrixXd& eb = std::as_const(b).eigen();
    const Eigen::Index br = eb.rows();
    const Eigen::Index bc = eb.cols();
    Eigen::MatrixXd k(ea.rows() * br, ea.cols() * bc);
    // Column by column of the result, so every write is sequential: the
    // column of a(:, j) and b(:, jb) is a(i, j) * b(:, jb) for each i.
    // Large results are written over the cores, a few columns per block.
    const long long height = k.rows();
    const long long block = std::max(1LL, (1LL << 14) / std::max(1LL, height));
    // Below 262144 elements the second argument is one more than the column count, a threshold
    // that count cannot reach, so small products are not spread over the cores.
    ParallelElements::run(k.cols(), k.size() >= (1 << 18) ? 2 : k.cols() + 1, block, [&](long long first, long long last) {
        for (long long c = first; c < last; ++c) {
            // Result column c pairs column c / bc of a with column c % bc of b. For a = [1 2] and
            // b = [3 4], c = 2 gives j = 1 and source column 0, hence 2 * 3 = 6 in [3 4 6 8]. If b
            // has no columns, the result has none either and the division is never reached.
            const Eigen::Index j = c / bc;
            double* column = k.col(c).data();
            const double* source = eb.col(c % bc).data();
            for (Eigen::Index i = 0; i < ea.rows(); ++i) {
                const double factor = ea(i, j);
                double* to = column + i * br;
                for (Eigen::Index r = 0; r < br; ++r)
                    to[r] = factor * source[r];
            }
        }
    });
    return matrixResult(NVRMatrixDouble(std::move(k)));
}

Result RangeBuiltins::evaluateHorzcat(NVRExpressionEvaluator&, const Args& args)
{
    return concatenate(args, false);
}

Result RangeBuiltins::evaluateVertcat(NVRExpressionEvaluator&, const Args& args)
{
    return concatenate(args, true);
}

Result RangeBuiltins::evaluateCat(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, tr("cat函数需要至少3个参数"));
    int dim = 0;
    Result failure;
    if (!MatrixArguments::readInteger(args.value(0), 1, 2, tr("cat函数的第一个参数必须是1或2"), &dim, &failure))
        return failure;
    // Through the dispatcher, so a failure is worded as the joining function's.
    CallArguments blocks;
    // The selector at index 0 is left out, and each value keeps its argument text: cat(1, a, b)
    // becomes vertcat(a, b).
    for (int k = 1; k < args.size(); ++k)
        blocks.append(args.value(k), args.text(k));
    return ev.callWithValues(dim == 1 ? QStringLiteral("vertcat") : QStringLiteral("horzcat"), blocks);
}

// Makes the functions callable by name, which evaluateCat also relies on for "vertcat" and
// "horzcat". The pair given with some of them is a translation context and a message with a %1
// place; the message is only marked here, not yet translated.
void RangeBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("colon"), &evaluateColon);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("logspace"), &evaluateLogspace);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("meshgrid"), &evaluateMeshgrid,
        {"RangeBuiltins", QT_TRANSLATE_NOOP("RangeBuiltins", "meshgrid计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("kron"), &evaluateKron,
        {"RangeBuiltins", QT_TRANSLATE_NOOP("RangeBuiltins", "kron计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("horzcat"), &evaluateHorzcat,
        {"RangeBuiltins", QT_TRANSLATE_NOOP("RangeBuiltins", "Horzcat计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("vertcat"), &evaluateVertcat,
        {"RangeBuiltins", QT_TRANSLATE_NOOP("RangeBuiltins", "Vertcat计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("cat"), &evaluateCat);
}
