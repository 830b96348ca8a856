/*
 * Rearranges the elements of a matrix without computing new values: reshaping, tiling, repeating,
 * transposing, shifting around the ends and dropping sides of length 1. An evaluator checks its
 * argument count, turns the operand into an NVRMatrixDouble, reads its integer arguments and then
 * copies; a refusal by a helper comes back through a shared failure Result. Storage runs down the
 * columns, so reshape, squeeze and a shift of whole columns reduce to straight copies of the
 * storage, made by sameOrder and turnedCopy. registerAll ties the function names to the evaluators
 * and must run before expressions can use them.
 */
#include "builtins/matrices/ArrangementBuiltins.h"

#include "builtins/matrices/MatrixArguments.h"
#include "builtins/strings/AsciiText.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <climits>
#include <cmath>
#include <optional>
#include <vector>
#include <QCoreApplication>
#include <QStringAlgorithms>

#include <algorithm>
#include <utility>

using Result = ArrangementBuiltins::Result;

namespace {

// Looks a message up in this class's translation context. It also serves messages that arrive as a
// variable, as in reorder(); their literals are marked with QT_TRANSLATE_NOOP where they are
// written.
QString tr(const char* text)
{
    return QCoreApplication::translate("ArrangementBuiltins", text);
}

// A matrix result that also fills the typed value.
Result typedMatrix(NVRMatrixDouble&& m)
{
    return matrixResult(std::move(m));
}

// a tiled m x n times: each column of the result is a source column
// copied m times, a whole column at a time.
Eigen::MatrixXd tiled(const Eigen::MatrixXd& a, int m, int n)
{
    const Eigen::Index h = a.rows();
    const Eigen::Index w = a.cols();
    Eigen::MatrixXd out(h * m, w * n);
    // Past this point the source has at least one column, so j % w below never divides by 0.
    if (out.size() == 0)
        return out;
    // Tiling a 2 x 3 matrix 2 x 2 times gives 4 x 6: result column 4 reads source column 4 % 3 = 1
    // and writes it at offsets 0 and 2.
    for (Eigen::Index j = 0; j < out.cols(); ++j) {
        const double* from = a.col(j % w).data();
        double* to = out.col(j).data();
        for (int k = 0; k < m; ++k)
            std::copy(from, from + h, to + k * h);
    }
    return out;
}

// Elements from which a shift copies over the cores: one core alone does
// not saturate memory.
constexpr long long kCopyInParallelFrom = 1 << 18;
// The block size handed to a storage copy, a quarter of the threshold above.
constexpr long long kCopyBlock = 1 << 16;

// to[k] = from[(k - turn) mod total]: the storage turned by `turn` places,
// copied in blocks over the cores, each block one or two runs.
void turnedCopy(const double* from, long long total, long long turn, double* to)
{
    // The modulo below needs a total of at least 1.
    if (total == 0)
        return;
    ParallelElements::run(total, kCopyInParallelFrom, kCopyBlock, [&](long long begin, long long end) {
        // In C++ the remainder takes the sign of the dividend, so a block that begins before
        // `turn` gets a negative source and is lifted by one total. With total 5, turn 2 and begin
        // 0, -2 % 5 is -2 and becomes 3.
        long long source = (begin - turn) % total;
        if (source < 0)
            source += total;
        // The first run ends at the block's end or at the end of the storage, whichever comes
        // first. In the same example, with one block of 5, it takes from[3] and from[4] into to[0]
        // and to[1].
        const long long first = std::min(end - begin, total - source);
        std::copy(from + source, from + source + first, to + begin);
        // The second run starts over at from[0] and has length 0 when the block does not wrap;
        // here it fills to[2] to to[4] with from[0] to from[2]. A block writes just its own range
        // of `to`, so the blocks may finish in any order.
        std::copy(from, from + (end - begin - first), to + begin + first);
    });
}

// a's elements in the same order as a rows x cols matrix: taken in place
// when nothing else holds them (resize keeps them, the size is the same),
// else copied over the cores.
Eigen::MatrixXd sameOrder(NVRMatrixDouble a, Eigen::Index rows, Eigen::Index cols)
{
    // Rows times cols must equal the element count, which callers ensure beforehand. They move
    // their matrix in, so the storage can be taken over unless a variable still shares it.
    if (a.ownsElements()) {
        Eigen::MatrixXd flat = std::move(a.eigen());
        flat.resize(rows, cols);
        return flat;
    }
    // The const view avoids a writable access, which would first copy shared storage whole; the
    // copy is made once, by turnedCopy with a turn of 0.
    const Eigen::MatrixXd& in = std::as_const(a).eigen();
    Eigen::MatrixXd flat(rows, cols);
    turnedCopy(in.data(), in.size(), 0, flat.data());
    return flat;
}

// The integers of an evaluated argument (any count); *failure on refusal.
bool readIntegers(const Result& r, const QString& name, bool positive, std::vector<int>* out, Result* failure)
{
    // The message written by toIntegerVector is passed on as an ArgumentError. evaluateReshape
    // passes false for `positive` because a side of 0 is valid there, and tests for negative sides
    // itself.
    QString error;
    if (!r.toIntegerVector(out, 0, name, &error, positive, false)) {
        *failure = makeResult(ArgumentError, error);
        return false;
    }
    return true;
}

// Signed shift counts (circshift); the integers of any sign.
bool readShifts(const Result& r, std::vector<long long>* out, Result* failure)
{
    // Read as doubles rather than ints, since a shift may be far longer than the matrix;
    // evaluateCircshift reduces it to the side's length later.
    QList<double> list;
    if (!r.toDoubleList(&list) || list.isEmpty() || list.size() > 2) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "circshift函数的移位参数需要1或2个元素"));
        return false;
    }
    for (double x : list) {
        // The bound lies below 2^53, where a double still holds every integer exactly, and keeps
        // the cast to long long in range. NaN and infinities are refused as well.
        if (!std::isfinite(x) || x != std::trunc(x) || std::abs(x) > 9.0e15) {
            *failure = makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "circshift函数的移位参数必须是整数"));
            return false;
        }
        out->push_back(static_cast<long long>(x));
    }
    return true;
}

// A 2-D order: [1 2] keeps, [2 1] transposes; trailing dimensions beyond
// the second must stay in place.
bool readOrder(const std::vector<int>& order, bool* transpose)
{
    // *transpose is written just when the order is accepted, so the caller must test the return
    // value first.
    if (order.size() < 2)
        return false;
    // Order entries count from 1, so the entry at index k must be k + 1: [2 1 3] passes as a
    // transpose, while [1 3 2] is refused because its third entry is 2.
    for (std::size_t k = 2; k < order.size(); ++k)
        if (order[k] != int(k) + 1)
            return false;
    if (order[0] == 1 && order[1] == 2)
        *transpose = false;
    else if (order[0] == 2 && order[1] == 1)
        *transpose = true;
    else
        return false;
    return true;
}

// Tile by tile over the cores for a large matrix, polling Ctrl+C.
NVRMatrixDouble transposed(const NVRMatrixDouble& a)
{
    return a.transpose();
}

// The common body of permute and ipermute, which differ in their messages alone. The messages come
// in untranslated and are looked up here when needed.
Result reorder(const CallArguments& args, const char* arity, const char* type,
               const char* badOrder)
{
    if (args.size() != 2)
        return makeResult(ArgumentError, tr(arity));
    NVRMatrixDouble a;
    Result failure;
    if (!MatrixArguments::toMatrix(args.value(0), tr(type), &a, &failure))
        return failure;
    std::vector<int> order;
    if (!readIntegers(args.value(1), QCoreApplication::translate("ArrangementBuiltins", "排列向量"), true, &order, &failure))
        return failure;
    bool transpose = false;
    if (!readOrder(order, &transpose))
        return makeResult(ArgumentError, tr(badOrder));
    // A kept order moves the operand's matrix on into the result instead of building a second one.
    return typedMatrix(transpose ? transposed(a) : std::move(a));
}

// Brings k into 0 to n - 1 for either sign: wrap(9, 4) is 1, and wrap(-1, 4) is (-1 + 4) % 4 = 3.
// The case n = 0 is answered before the division.
long long wrap(long long k, long long n)
{
    return n == 0 ? 0 : ((k % n) + n) % n;
}

}  // namespace

// Takes the new sides either as one vector or as one argument per dimension. Both forms fill
// `sizes`, and the checks on sign and element count after them are shared. The elements keep their
// storage order; just the sides change.
Result ArrangementBuiltins::evaluateReshape(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "reshape函数至少需要2个参数: reshape(A, new_shape)"));
    NVRMatrixDouble a;
    Result failure;
    if (!MatrixArguments::toMatrix(args.value(0), QCoreApplication::translate("ArrangementBuiltins", "reshape第一个参数必须是矩阵"), &a, &failure))
        return failure;
    std::vector<int> sizes;
    if (args.size() == 2) {
        if (!readIntegers(args.value(1), QCoreApplication::translate("ArrangementBuiltins", "尺寸"), false, &sizes, &failure))
            return failure;
    } else {
        // One dimension may be [] : it takes what the others leave.
        int free = -1;
        for (int k = 1; k < args.size(); ++k) {
            if (args.isPlaceholder(k)) {
                // A second [] would leave the split between the two sides open.
                if (free >= 0)
                    return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "reshape只能有一个维度为[]"));
                // Argument 1 is dimension 0, hence k - 1. The 1 pushed next holds the place so
                // that later sides keep their index, until the real length is known.
                free = k - 1;
                sizes.push_back(1);
                continue;
            }
            std::vector<int> one;
            if (!readIntegers(args.value(k), QCoreApplication::translate("ArrangementBuiltins", "reshape维度"), false, &one, &failure))
                return failure;
            if (one.size() != 1)
                return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "reshape维度必须包含1个元素"));
            sizes.push_back(one.front());
        }
        // With 12 elements, reshape(A, [], 3) gives others = 3, and 12 % 3 is 0, so the open side
        // becomes 4. A side of 0 counts as 1 here to keep the divisor from being 0; the element
        // count check below still judges it.
        if (free >= 0) {
            long long others = 1;
            for (std::size_t d = 0; d < sizes.size(); ++d)
                others *= d == std::size_t(free) ? 1 : std::max(sizes[d], 1);
            if (a.numel() % others != 0)
                return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "reshape前后元素总数必须相同"));
            sizes[std::size_t(free)] = static_cast<int>(a.numel() / others);
        }
    }
    if (sizes.empty())
        return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "reshape尺寸参数不能为空"));
    long long product = 1;
    // A side of 0 is an empty array of that shape, as zeros(0, 3) is.
    for (int s : sizes) {
        if (s < 0)
            return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "reshape维度必须是正整数"));
        product *= s;
        // Stopping once the product exceeds the element count keeps it from overflowing over a
        // long list of large sides.
        if (product > a.numel())
            break;
    }
    // The loop may have stopped before it met a side of 0. For an empty A and sizes [3 0], the
    // product is 3 > 0 after the first side; this sets it to 0, which matches.
    if (std::find(sizes.begin(), sizes.end(), 0) != sizes.end())
        product = 0;
    if (product != a.numel())
        return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "reshape前后元素总数必须相同"));
    // Storage is two-dimensional: the first side gives the rows and the others are folded into the
    // columns. Sizes [2 3 4] over 24 elements make a 2 x 12 matrix that setShape then labels with
    // its three sides.
    const int rows = sizes.front();
    long long rest = 1;
    for (std::size_t d = 1; d < sizes.size(); ++d)
        rest *= sizes[d];
    // With 0 rows the element count says nothing about the columns, so they come from the other
    // sides: [0 3] stays 0 x 3. This must be worked out before the matrix is moved away on the
    // next line.
    const int cols = static_cast<int>(rows == 0 ? rest : a.numel() / rows);
    NVRMatrixDouble out(sameOrder(std::move(a), rows, cols));
    // A single size n has passed the count check as the number of elements, so it means an n x 1
    // column.
    if (sizes.size() == 1)
        sizes.push_back(cols);
    // An empty matrix is its rows and columns; shapes of more sides hold elements.
    if (sizes.size() > 2 || product != 0)
        out.setShape(sizes);
    return typedMatrix(std::move(out));
}

namespace {

// A text repeats along its row; stacking rows would need a character
// matrix. A long result of plain ASCII is written as bytes.
Result repeatedText(const QVariant& value, int rows, int times)
{
    const qsizetype size = CompactText::length(value);
    // A row count other than 1 gets through just when the result is empty anyway, from an empty
    // text or 0 repeats.
    if (rows != 1 && size != 0 && times != 0)
        return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "文本只能沿行重复: repmat(text, 1, n)"));
    Result failure;
    // Multiplied as doubles, so a huge repeat count reaches the size check without integer
    // overflow.
    if (!MatrixArguments::checkSize(1, double(size) * times, &failure))
        return failure;
    if (rows != 0 && double(size) * times >= double(CompactText::compactFrom())) {
        // Text already held compactly is repeated straight from its bytes, without widening it to
        // a QString first.
        if (const CompactText* c = CompactText::of(value))
            return TextValues::asciiResult(AsciiText::repeated(c->view(), times));
        // The cast relies on the caller having tested CompactText::isText and on the branch above
        // having taken compact values: what remains must be a QString.
        const QString& text = *static_cast<const QString*>(value.constData());
        // ASCII characters fit one byte each, so the Latin-1 form loses nothing. Its temporary
        // lives until the whole return expression is done, which keeps the view valid while
        // repeated() reads it. Other text falls through to the QString path.
        if (QtPrivate::isAscii(QStringView(text)))
            return TextValues::asciiResult(AsciiText::repeated(QLatin1StringView(text.toLatin1()), times));
    }
    return TextValues::textResult(rows == 0 ? QString() : value.toString().repeated(times));
}

}  // namespace

// repmat(A, n), repmat(A, m, n) or repmat(A, [m n]).
Result ArrangementBuiltins::evaluateRepmat(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2 && args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "repmat函数需要3个参数: repmat(A, m, n)"));
    NVRMatrixDouble a;
    Result failure;
    const Result& value = args.value(0);
    // Tested before the conversion to a matrix, so text keeps its own path; `a` then stays unset
    // and must not be used.
    const bool isText = CompactText::isText(value.value);
    if (!isText && !MatrixArguments::toMatrix(value, QCoreApplication::translate("ArrangementBuiltins", "repmat函数需要数值参数"), &a, &failure))
        return failure;
    std::vector<int> m;
    if (!readIntegers(args.value(1), QCoreApplication::translate("ArrangementBuiltins", "repmat的行重复次数"), false, &m, &failure))
        return failure;
    // A pair of counts belongs to the two-argument form; beside a third argument the second must
    // be a single count.
    if (m.empty() || m.size() > 2 || (args.size() == 3 && m.size() != 1))
        return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "repmat的行重复次数必须是正整数"));
    // A single count serves both directions: repmat(A, 2) tiles 2 x 2, while repmat(A, [2 3])
    // tiles 2 x 3.
    int n = m.size() == 2 ? m[1] : m[0];
    if (args.size() == 3) {
        std::vector<int> cols;
        if (!readIntegers(args.value(2), QCoreApplication::translate("ArrangementBuiltins", "repmat的列重复次数"), false, &cols, &failure))
            return failure;
        if (cols.size() != 1)
            return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "repmat的列重复次数必须是正整数"));
        n = cols[0];
    }
    // Since a lone count also sets the rows, repmat('ab', 3) asks for three rows of text and is
    // refused; repmat('ab', 1, 3) gives 'ababab'.
    if (isText)
        return repeatedText(value.value, m[0], n);
    // Checked in doubles and before tiled() allocates, so oversized counts are refused instead of
    // overflowing an int.
    if (!MatrixArguments::checkSize(double(a.rows()) * m[0], double(a.cols()) * n, &failure))
        return failure;
    return typedMatrix(NVRMatrixDouble(tiled(std::as_const(a).eigen(), m[0], n)));
}

// Repeats single elements rather than the whole matrix: repelem([1 2], [2 3]) gives 1 1 2 2 2. It
// reads the counts, adds them up to the result's size, checks that size and then fills one block
// per source element.
Result ArrangementBuiltins::evaluateRepelem(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2 && args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "repelem函数需要2或3个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!MatrixArguments::toMatrix(args.value(0), QCoreApplication::translate("ArrangementBuiltins", "repelem仅支持数值输入"), &a, &failure))
        return failure;
    // One count for every row (column) alike is kept as one number: a long
    // operand's counts are never spread over a vector of its length.
    int rowEach = 1;
    // The number applies while the matching list below is empty; rowCount and colCount choose
    // between them.
    int colEach = 1;
    std::vector<int> rowCounts;
    std::vector<int> colCounts;
    // One count list repeats the elements of a row along it, otherwise rows.
    auto readCounts = [&](const Result& given, const QString& name, int n, int* each, std::vector<int>* counts) {
        std::vector<int> read;
        if (!readIntegers(given, name, false, &read, &failure))
            return false;
        // Handled before the length test, so one count is accepted whatever the operand's length.
        if (read.size() == 1) {
            *each = read.front();
            return true;
        }
        // A list needs one count for each row or column, because it is later indexed by the source
        // position.
        if (read.size() != std::size_t(n)) {
            failure = makeResult(ArgumentError,
                                 QCoreApplication::translate("ArrangementBuiltins", "%1的元素个数必须为%2").arg(name).arg(n));
            return false;
        }
        *counts = std::move(read);
        return true;
    };
    // With one count argument the other direction keeps its default of 1: a single row is
    // stretched along its columns, other shapes down their rows.
    if (args.size() == 2) {
        const bool row = a.rows() == 1;
        if (!readCounts(args.value(1), QCoreApplication::translate("ArrangementBuiltins", "重复次数"), row ? a.cols() : a.rows(),
                        row ? &colEach : &rowEach, row ? &colCounts : &rowCounts))
            return failure;
    } else if (!readCounts(args.value(1), QCoreApplication::translate("ArrangementBuiltins", "行重复次数"), a.rows(), &rowEach, &rowCounts)
               || !readCounts(args.value(2), QCoreApplication::translate("ArrangementBuiltins", "列重复次数"), a.cols(), &colEach, &colCounts)) {
        return failure;
    }
    const auto rowCount = [&](int i) { return rowCounts.empty() ? rowEach : rowCounts[std::size_t(i)]; };
    const auto colCount = [&](int j) { return colCounts.empty() ? colEach : colCounts[std::size_t(j)]; };
    // Summed as doubles so that large counts cannot overflow before checkSize sees them. Counts [1
    // 0 2] for three rows give 1 + 0 + 2 = 3 result rows, the second source row being dropped.
    double rows = rowCounts.empty() ? double(a.rows()) * rowEach : 0.0;
    double cols = colCounts.empty() ? double(a.cols()) * colEach : 0.0;
    for (int c : rowCounts)
        rows += c;
    for (int c : colCounts)
        cols += c;
    if (!MatrixArguments::checkSize(rows, cols, &failure))
        return failure;
    // Every element is written below: no zeros first, a pass unpolled.
    Eigen::MatrixXd out(static_cast<Eigen::Index>(rows), static_cast<Eigen::Index>(cols));
    // Read through the const view: the operand shares the variable's
    // storage, and a writable access would first copy it whole, unpolled.
    const Eigen::MatrixXd& in = std::as_const(a).eigen();
    // r0 and c0 mark the top left corner of the block for element (i, j). They advance by the same
    // counts that were summed into the size, so the blocks cover the result without gap or
    // overlap.
    int r0 = 0;
    long long work = 0;
    for (int i = 0; i < a.rows(); ++i) {
        int c0 = 0;
        for (int j = 0; j < a.cols(); ++j) {
            // Polled every ~64k elements: the first writes to fresh memory
            // are slow.
            const int rowsOf = rowCount(i);
            const int colsOf = colCount(j);
            // The added 1 makes elements with a count of 0 move the poll forward too, so a long
            // operand that yields little output can still be interrupted. The product is widened
            // before multiplying.
            work += 1LL + rowsOf * 1LL * colsOf;
            if (work >= (1 << 16)) {
                work = 0;
                if (InterruptPoll::requested())
                    return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
            }
            for (int p = 0; p < rowsOf; ++p)
                for (int q = 0; q < colsOf; ++q)
                    out(r0 + p, c0 + q) = in(i, j);
            c0 += colsOf;
        }
        r0 += rowCount(i);
    }
    return typedMatrix(NVRMatrixDouble(std::move(out)));
}

// QT_TRANSLATE_NOOP marks a literal for translation and returns it unchanged; the lookup happens
// in reorder().
Result ArrangementBuiltins::evaluatePermute(NVRExpressionEvaluator&, const Args& args)
{
    return reorder(args, QT_TRANSLATE_NOOP("ArrangementBuiltins", "permute函数需要2个参数"), QT_TRANSLATE_NOOP("ArrangementBuiltins", "permute函数需要矩阵参数"), QT_TRANSLATE_NOOP("ArrangementBuiltins", "permute函数的排列向量元素必须是1或2"));
}

// In two dimensions every order is its own inverse.
Result ArrangementBuiltins::evaluateIpermute(NVRExpressionEvaluator&, const Args& args)
{
    return reorder(args, QT_TRANSLATE_NOOP("ArrangementBuiltins", "ipermute函数需要2个参数"), QT_TRANSLATE_NOOP("ArrangementBuiltins", "ipermute函数需要矩阵参数"), QT_TRANSLATE_NOOP("ArrangementBuiltins", "二维逆置换向量必须是[1 2]或[2 1]"));
}

// circshift(A, k) shifts along the first dimension that is not 1;
// circshift(A, [r c]) shifts both; circshift(A, k, dim) the given one.
Result ArrangementBuiltins::evaluateCircshift(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 2 && args.size() != 3)
        return makeResult(ArgumentError, tr("circshift函数需要2个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!MatrixArguments::toMatrix(args.value(0), tr("circshift函数需要矩阵参数"), &a, &failure))
        return failure;
    std::vector<long long> shifts;
    if (!readShifts(args.value(1), &shifts, &failure))
        return failure;
    // Shift down and shift right. A direction that is not asked for stays 0 and leaves its order
    // alone.
    long long r = 0;
    long long c = 0;
    if (args.size() == 3) {
        if (shifts.size() != 1)
            return makeResult(ArgumentError, tr("circshift函数的移位参数需要1或2个元素"));
        int dim = 0;
        if (!MatrixArguments::readInteger(args.value(2), 1, INT_MAX, QCoreApplication::translate("ArrangementBuiltins", "维度参数必须是正整数"), &dim,
                                          &failure))
            return failure;
        // A dimension above 2 has length 1 in a matrix, so shifting along it changes nothing: both
        // shifts stay 0 and the result is a plain copy.
        if (dim == 1)
            r = shifts[0];
        else if (dim == 2)
            c = shifts[0];
    } else if (shifts.size() == 2) {
        r = shifts[0];
        c = shifts[1];
    } else {
        (a.rows() == 1 ? c : r) = shifts[0];
    }
    // Each column moves whole, its rows turned around the wrap.
    const Eigen::MatrixXd& in = std::as_const(a).eigen();
    const Eigen::Index m = in.rows();
    const Eigen::Index n = in.cols();
    Eigen::MatrixXd out(m, n);
    // Reduced to 0 up to the side's length less 1, so a shift of -1 over 4 rows becomes 3 down.
    // The code below relies on this range.
    const Eigen::Index down = m == 0 ? 0 : static_cast<Eigen::Index>(wrap(r, m));
    const Eigen::Index right = n == 0 ? 0 : static_cast<Eigen::Index>(wrap(c, n));
    // Moving whole columns right by one moves the storage by m places. For a 2 x 3 matrix stored
    // as 1 2 3 4 5 6 and right = 1, the turn is 2 and gives 5 6 1 2 3 4. With one column, right is
    // 0 and the turn is `down`.
    if (down == 0 || n == 1) {
        // Columns only, or one column: the whole storage turns.
        turnedCopy(in.data(), in.size(), down + right * m, out.data());
        return matrixResult(NVRMatrixDouble(std::move(out)));
    }
    // The work is counted in columns here, not elements, so the threshold is translated: a large
    // matrix goes parallel from 2 columns, while a small one gets n + 1, which its n columns never
    // reach.
    ParallelElements::run(n, in.size() >= kCopyInParallelFrom ? 2 : n + 1, 1, [&](long long first, long long last) {
        for (Eigen::Index j = first; j < last; ++j) {
            const double* from = in.data() + j * m;
            // Both j and right are below n, so one subtraction is enough to wrap. Different source
            // columns have different targets, so parallel blocks never write the same column.
            const Eigen::Index target = j + right < n ? j + right : j + right - n;
            // The last `down` elements go first: 1 2 3 4 with down = 1 becomes 4 1 2 3.
            std::rotate_copy(from, from + (m - down), from + m, out.data() + target * m);
        }
    });
    return matrixResult(NVRMatrixDouble(std::move(out)));
}

namespace {

// With a shift given, returns just the shifted value. Without one, it removes a leading side of 1
// and returns the value together with the number of sides removed.
Result shiftdim(const CallArguments& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "shiftdim函数需要1-2个参数"));
    const Result& x = args.value(0);
    // -1 stands for "no shift given". The mark stays unambiguous because negative shifts are
    // refused below.
    int shift = -1;
    if (args.size() == 2) {
        const Result& n = args.value(1);
        const std::optional<double> v = toOptionalDouble(n.value);
        int k = 0;
        if (!v || !isNearInteger(*v, &k))
            return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "移位数量必须是整数"));
        if (k < 0)
            return makeResult(ArgumentError, QCoreApplication::translate("ArrangementBuiltins", "当前仅支持非负移位"));
        shift = k;
    }
    // A null pointer means the value is not held as a matrix; it is then passed through as it is,
    // with a count of 0.
    const NVRMatrixDouble* m = heldMatrix(x);
    Result out;
    out.status = Success;
    out.valueType = m ? MatrixType : x.valueType;
    double count = 0;
    if (!m) {
        out.setValue(x.value);
    } else if (shift >= 0) {
        // Shifting two dimensions by one swaps them and by two restores them, so just the parity
        // matters: 3 transposes, 4 keeps.
        const bool flip = shift % 2 == 1;
        out.setValue(QVariant::fromValue(flip ? transposed(*m) : NVRMatrixDouble(m->eigen())));
        return out;
    } else {
        // Leading singleton dimensions are removed: a row (1 x 0 too)
        // becomes a column.
        const bool row = m->rows() == 1 && m->cols() != 1;
        // A 1 x 1 matrix is not treated as a row, so it stays as it is and reports 0.
        count = row ? 1 : 0;
        out.setValue(QVariant::fromValue(row ? transposed(*m) : NVRMatrixDouble(m->eigen())));
    }
    // The three lists run in parallel, the value first and the count second; a change to one needs
    // the same change in the others.
    if (shift < 0) {
        out.isMultiOutput = true;
        out.values = {out.value, count};
        out.nvrValues = {out.nvrValue, NvrValue::fromQVariant(count)};
        out.valueTypes = {out.valueType, DoubleType};
    }
    return out;
}

}  // namespace

Result ArrangementBuiltins::evaluateShiftdim(NVRExpressionEvaluator&, const Args& args)
{
    return shiftdim(args);
}

// Singleton dimensions of an N-d shape are removed; a two-dimensional
// matrix is unchanged.
Result ArrangementBuiltins::evaluateSqueeze(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, tr("squeeze函数需要1个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!MatrixArguments::toMatrix(args.value(0), tr("squeeze函数需要矩阵参数"), &a, &failure))
        return failure;
    std::vector<int> dims;
    for (int d : a.shape())
        if (d != 1)
            dims.push_back(d);
    // Nothing to remove: the matrix is moved on with its shape untouched.
    if (a.shape().size() <= 2 || dims.size() >= a.shape().size())
        return matrixResult(std::move(a));
    // A matrix needs two sides, so the missing ones are filled with 1: shape [1 1 5] leaves [5]
    // and becomes 5 x 1, and [1 1 1] becomes 1 x 1.
    while (dims.size() < 2)
        dims.push_back(1);
    const int rows = dims.front();
    // The remaining sides are folded into the columns, before the matrix is moved away below. The
    // lower bound of 1 avoids dividing by 0 when the first side is 0.
    const int cols = static_cast<int>(a.numel() / std::max(rows, 1));
    NVRMatrixDouble out(sameOrder(std::move(a), rows, cols));
    // Shape [2 1 3 4] is stored as 2 x 12 and needs its three sides [2 3 4] set; two sides are
    // already given by the rows and columns.
    if (dims.size() > 2)
        out.setShape(dims);
    return matrixResult(std::move(out));
}

// Binds each function name to its evaluator. Where a third argument is given, it holds the
// translation context and a failure pattern with a %1 slot; ipermute and shiftdim use the same
// pattern as permute.
void ArrangementBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("reshape"), &evaluateReshape,
        {"ArrangementBuiltins", QT_TRANSLATE_NOOP("ArrangementBuiltins", "reshape失败: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("repmat"), &evaluateRepmat);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("repelem"), &evaluateRepelem);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("permute"), &evaluatePermute,
        {"ArrangementBuiltins", QT_TRANSLATE_NOOP("ArrangementBuiltins", "Permute计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ipermute"), &evaluateIpermute,
        {"ArrangementBuiltins", QT_TRANSLATE_NOOP("ArrangementBuiltins", "Permute计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("circshift"), &evaluateCircshift,
        {"ArrangementBuiltins", QT_TRANSLATE_NOOP("ArrangementBuiltins", "Circshift计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("shiftdim"), &evaluateShiftdim,
        {"ArrangementBuiltins", QT_TRANSLATE_NOOP("ArrangementBuiltins", "Permute计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("squeeze"), &evaluateSqueeze,
        {"ArrangementBuiltins", QT_TRANSLATE_NOOP("ArrangementBuiltins", "Squeeze计算错误: %1")});
}
