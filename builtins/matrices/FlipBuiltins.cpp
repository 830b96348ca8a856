/*
 * Mirrors matrices and texts, turns matrices by quarter turns and cuts triangles out of them. Each
 * evaluator checks its argument count, reads an optional integer and hands the value to a worker:
 * mirrorValue, rotated or triangle. The matrix workers fill a fresh matrix in blocks through
 * ParallelElements::run and leave the operand unchanged. Bad arguments come back as ArgumentError
 * results. The functions are entered under their names by registerAll.
 */
#include "builtins/matrices/FlipBuiltins.h"

#include "builtins/elementary/NumericOperand.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <QCoreApplication>

using Result = FlipBuiltins::Result;

namespace {

// An integer argument; `message` (status 4) for anything else.
bool readInteger(const Result& r, const QString& message, long long* out, Result* failure)
{
    // Text is turned away before the numeric reading, so a text such as '2' is refused and not
    // converted.
    const std::optional<double> x =
        CompactText::isText(r.value) ? std::nullopt : toOptionalDouble(r.value);
    // The limit lies just under 2^53, up to which a double holds whole numbers exactly, so the
    // cast below loses nothing. For example -3 passes, while 2.5, NaN and infinity fail.
    if (!x || !std::isfinite(*x) || *x != std::trunc(*x) || std::abs(*x) > 9.0e15) {
        *failure = makeResult(ArgumentError, message);
        return false;
    }
    *out = static_cast<long long>(*x);
    return true;
}

// Names the index that is reversed: Rows turns [1; 2; 3] into [3; 2; 1], Cols turns [1 2 3] into
// [3 2 1].
enum class Mirror { Rows, Cols };

// Elements from which the columns of a mirror are copied over the cores:
// one core alone does not saturate memory.
constexpr long long kCopyInParallelFrom = 1 << 18;

// Columns of `rows` elements per block: a few thousand elements, so a row
// of many columns is not copied one element per block.
long long columnsPerBlock(Eigen::Index rows)
{
    // The inner max avoids a division by zero for an empty matrix, and the outer one keeps at
    // least one column in a block. With 100 rows a block has 81 columns, with 10000 rows it has 1.
    return std::max<long long>(1, 8192 / std::max<long long>(1, rows));
}

// Works on the two-dimensional storage and picks a copy pattern by shape; each block writes its
// own range of the output, so blocks can run in any order.
NVRMatrixDouble mirrored(const NVRMatrixDouble& a, Mirror how)
{
    const Eigen::MatrixXd& e = a.eigen();
    const Eigen::Index m = e.rows();
    const Eigen::Index n = e.cols();
    Eigen::MatrixXd out(m, n);
    if (how == Mirror::Rows) {
        // Each column reversed whole, in blocks of columns; a value of a
        // few columns in blocks of rows, so Ctrl+C is polled between them
        // whatever the shape (a block of rows reads every column strided).
        const bool byRows = n < 16 && m > n;
        const long long count = byRows ? m : n;
        // The second argument is a threshold in rows or columns, not in elements. A large matrix
        // passes 2, so two of them are enough to go parallel; a small one passes count + 1, which
        // count cannot reach.
        ParallelElements::run(count, e.size() >= kCopyInParallelFrom ? 2 : count + 1,
                              byRows ? columnsPerBlock(n) : columnsPerBlock(m), [&](long long first, long long last) {
                                  const Eigen::Index len = last - first;
                                  // Output rows first to last - 1 mirror source rows m - last to m
                                  // - first - 1. With m = 10, output rows 0 to 2 take source rows
                                  // 7 to 9 reversed, so row 0 receives row 9.
                                  if (byRows)
                                      out.middleRows(first, len) = e.middleRows(m - last, len).colwise().reverse();
                                  else
                                      out.middleCols(first, len) = e.middleCols(first, len).colwise().reverse();
                              });
        return NVRMatrixDouble(std::move(out));
    }
    // A row is one run of storage, reversed in blocks.
    if (m == 1) {
        // The source range is counted from the end: in a row of 5, output positions 0 and 1 take
        // elements 3 and 4 in reverse.
        ParallelElements::run(n, n >= kCopyInParallelFrom ? 2 : n + 1, 1 << 16, [&](long long first, long long last) {
            std::reverse_copy(e.data() + (n - last), e.data() + (n - first), out.data() + first);
        });
        return NVRMatrixDouble(std::move(out));
    }
    // Columns swap whole: each is one run of storage.
    ParallelElements::run(n, e.size() >= kCopyInParallelFrom ? 2 : n + 1, columnsPerBlock(m),
                          [&](long long first, long long last) {
                              // Output column j takes source column n - 1 - j; of three columns, 0
                              // and 2 change places and 1 stays.
                              for (Eigen::Index j = first; j < last; ++j)
                                  std::copy(e.data() + (n - 1 - j) * m, e.data() + (n - j) * m, out.data() + j * m);
                          });
    return NVRMatrixDouble(std::move(out));
}

// A mirrored value: a text stays text, a number stays a number.
Result mirrorValue(const Result& r, Mirror how)
{
    QString text;
    if (TextValues::read(r, &text)) {
        // A text is a single row, so reversing the order of its rows leaves it as it was.
        if (how == Mirror::Cols)
            std::reverse(text.begin(), text.end());
        return TextValues::textResult(text);
    }
    const NVRMatrixDouble* m = heldMatrix(r);
    if (!m)
        return r;
    return matrixResult(mirrored(*m, how));
}

NVRMatrixDouble rotated(const NVRMatrixDouble& a, long long k)
{
    // The % operator keeps the sign of k, so 4 is added before the second % to land in 0 to 3: k =
    // -1 gives 3 and k = 5 gives 1.
    const int t = static_cast<int>(((k % 4) + 4) % 4);
    const Eigen::MatrixXd& e = a.eigen();
    if (t == 0)
        return NVRMatrixDouble(e);
    const Eigen::Index m = e.rows();
    const Eigen::Index n = e.cols();
    // Column by column over the cores, so Ctrl+C is polled between blocks.
    Eigen::MatrixXd out(t == 2 ? m : n, t == 2 ? n : m);
    // Blocks are sized by the output's sides, which are swapped for the odd turns.
    ParallelElements::run(out.cols(), e.size() >= kCopyInParallelFrom ? 2 : out.cols() + 1, columnsPerBlock(out.rows()),
                          [&](long long first, long long last) {
                              for (Eigen::Index j = first; j < last; ++j) {
                                  // Turns run counter-clockwise. From [1 2; 3 4], t = 1 gives [2
                                  // 4; 1 3], t = 2 gives [4 3; 2 1] and t = 3 gives [3 1; 4 2].
                                  if (t == 1)
                                      out.col(j) = e.row(j).reverse().transpose();
                                  else if (t == 2)
                                      out.col(j) = e.col(n - 1 - j).reverse();
                                  else
                                      out.col(j) = e.row(m - 1 - j).transpose();
                              }
                          });
    return NVRMatrixDouble(std::move(out));
}

// Serves both tril and triu; `lower` selects the messages and the side of diagonal k that is
// cleared.
Result triangle(const CallArguments& args, bool lower)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, TextValues::tr(lower ? QT_TRANSLATE_NOOP("TextValues", "tril函数需要1或2个参数") : QT_TRANSLATE_NOOP("TextValues", "triu函数需要1或2个参数")));
    const Result& r = args.value(0);
    Result failure;
    // Without a second argument the cut follows the main diagonal.
    long long k = 0;
    if (args.size() == 2
        && !readInteger(args.value(1),
                        TextValues::tr(lower ? QT_TRANSLATE_NOOP("TextValues", "tril函数的第二个参数必须是整数") : QT_TRANSLATE_NOOP("TextValues", "triu函数的第二个参数必须是整数")),
                        &k, &failure))
        return failure;
    NumericOperand op;
    // The type tests stand before the read because || stops at the first that holds, so those
    // values are refused without being converted.
    if (CompactText::isText(r.value) || r.valueType == StructType
        || r.valueType == ComplexType || !NumericOperand::read(r, &op))
        return makeResult(ArgumentError, TextValues::tr(lower ? QT_TRANSLATE_NOOP("TextValues", "tril函数需要矩阵参数") : QT_TRANSLATE_NOOP("TextValues", "triu函数需要矩阵参数")));
    // Into a fresh matrix, column by column over the cores (Ctrl+C is
    // polled between blocks): the operand is never copied first.
    const Eigen::MatrixXd& in = op.values().eigen();
    Eigen::MatrixXd z(in.rows(), in.cols());
    ParallelElements::run(z.cols(), z.size() >= kCopyInParallelFrom ? 2 : z.cols() + 1, columnsPerBlock(z.rows()),
                          [&](long long first, long long last) {
                              for (Eigen::Index j = first; j < last; ++j)
                                  for (Eigen::Index i = 0; i < z.rows(); ++i) {
                                      // d numbers the diagonal of the element: 0 on the main one,
                                      // positive above it, negative below. It is computed in
                                      // signed 64 bits, as it goes below zero.
                                      const long long d = static_cast<long long>(j) - i;
                                      // Diagonal k itself is kept in both cases. With lower and k
                                      // = 1, element (0, 1) has d = 1 and stays, while (0, 2) has
                                      // d = 2 and becomes 0.
                                      z(i, j) = (lower ? d > k : d < k) ? 0.0 : in(i, j);
                                  }
                          });
    // An operand that did not come in matrix form goes back as a plain number: tril(5, -1) gives
    // 0, as d = 0 lies above diagonal -1.
    if (!op.isMatrixForm())
        return doubleResult(z(0, 0));
    NVRMatrixDouble out(std::move(z));
    // z was made with the two sides of the storage alone, so the shape of an N-d operand has to be
    // put back.
    if (op.values().isNDArray())
        out.setShape(op.values().shape());
    return matrixResult(std::move(out));
}

}  // namespace

// Without a dimension the first one that is not 1 is flipped.
Result FlipBuiltins::evaluateFlip(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("FlipBuiltins", "flip函数需要1-2个参数"));
    const Result& r = args.value(0);
    Result failure;
    long long dim = 0;
    if (args.size() == 2 && !readInteger(args.value(1), QCoreApplication::translate("FlipBuiltins", "维度必须是1或2"), &dim, &failure))
        return failure;
    // Zero must be refused here, because below it stands for a dimension that was not given.
    if (args.size() == 2 && dim < 1)
        return makeResult(ArgumentError, QCoreApplication::translate("FlipBuiltins", "维度必须是1或2"));
    // A two-dimensional value has length 1 along any later dimension, so reversing it there
    // changes nothing.
    if (dim > 2)
        return r;
    if (dim == 0) {
        long long rows = 0, cols = 0;
        TextValues::shapeOf(r, &rows, &cols);
        // A row flips left to right, while a column or a full matrix flips top to bottom.
        dim = rows == 1 ? 2 : 1;
    }
    return mirrorValue(r, dim == 1 ? Mirror::Rows : Mirror::Cols);
}

Result FlipBuiltins::evaluateFliplr(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("FlipBuiltins", "fliplr函数需要1个参数"));
    return mirrorValue(args.value(0), Mirror::Cols);
}

Result FlipBuiltins::evaluateFlipud(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("FlipBuiltins", "flipud函数需要1个参数"));
    return mirrorValue(args.value(0), Mirror::Rows);
}

Result FlipBuiltins::evaluateRot90(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("FlipBuiltins", "rot90函数需要1或2个参数"));
    const Result& r = args.value(0);
    Result failure;
    long long k = 1;
    // The count is read before the value is looked at, so a bad count is an error even when the
    // value holds no matrix.
    if (args.size() >= 2
        && !readInteger(args.value(1), QCoreApplication::translate("FlipBuiltins", "rot90的旋转次数参数必须是整数"), &k, &failure))
        return failure;
    const NVRMatrixDouble* m = heldMatrix(r);
    if (!m)
        return r;
    return matrixResult(rotated(*m, k));
}

Result FlipBuiltins::evaluateTril(NVRExpressionEvaluator&, const Args& args)
{
    return triangle(args, true);
}

Result FlipBuiltins::evaluateTriu(NVRExpressionEvaluator&, const Args& args)
{
    return triangle(args, false);
}

void FlipBuiltins::registerAll()
{
    // QT_TRANSLATE_NOOP only marks the text for extraction; it is stored untranslated, together
    // with its context, and %1 is a placeholder.
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("flip"), &evaluateFlip,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "flip函数计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fliplr"), &evaluateFliplr,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "flip函数计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("flipud"), &evaluateFlipud);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("rot90"), &evaluateRot90,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "rot90计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("tril"), &evaluateTril,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Tril计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("triu"), &evaluateTriu,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "Triu计算错误: %1")});
}
