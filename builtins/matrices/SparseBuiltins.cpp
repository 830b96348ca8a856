/*
 * Creates and measures matrices under the sparse command names while storing every element, zeros
 * included. Size limits therefore apply to rows times columns, however few elements are non-zero.
 * evaluateSparse chooses its form by the number of arguments and hands the triple forms to
 * fromTriples, which reads, evens out and checks the lists before any element is written. Nothing
 * is kept between calls.
 */
#include "builtins/matrices/SparseBuiltins.h"

#include "builtins/matrices/MatrixArguments.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NonzeroScan.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>
#include <QCoreApplication>

using Result = SparseBuiltins::Result;

namespace {

QString subscriptText()
{
    return QCoreApplication::translate("SparseBuiltins", "sparse的下标必须是正整数");
}

// Subscripts of sparse(i, j, v): positive integers, 0-based on return.
bool readSubscripts(const std::vector<double>& in, std::vector<int>* out, Result* failure)
{
    // The tolerance is zero, so 2 is accepted and 2.5 is not, and k < 1 refuses 0 and negatives.
    // Results are appended to *out, which may hold a partial list after a failure; fromTriples
    // then returns without using it.
    for (double x : in) {
        int k = 0;
        if (!isNearInteger(x, &k, 0.0) || k < 1) {
            *failure = makeResult(ArgumentError, subscriptText());
            return false;
        }
        out->push_back(k - 1);
    }
    return true;
}

// A single value spreads over the length of the others.
void spread(std::vector<double>* list, std::size_t n)
{
    // An empty list is left empty, so beside a non-empty one it fails the length comparison in
    // fromTriples.
    if (list->size() == 1 && n > 1)
        list->assign(n, list->front());
}

Result fromTriples(const CallArguments& args)
{
    const QString message = QCoreApplication::translate("SparseBuiltins", "sparse函数需要数值参数");
    std::vector<double> lists[3];
    Result failure;
    for (int k = 0; k < 3; ++k)
        if (!MatrixArguments::readVector(args.value(k), message, &lists[k], &failure))
            return failure;
    // The longest list sets the common length. In sparse([1 2 3], 1, 5) n is 3, the column and the
    // value are repeated three times, and the result is a 3 x 1 column of fives.
    const std::size_t n = std::max({lists[0].size(), lists[1].size(), lists[2].size()});
    for (std::vector<double>& l : lists)
        spread(&l, n);
    // Comparing both subscript lists with the value list makes all three equal in length, which
    // the indexing by one k below depends on.
    if (lists[0].size() != lists[2].size() || lists[1].size() != lists[2].size())
        return makeResult(ArgumentError, QCoreApplication::translate("SparseBuiltins", "i、j、s的长度必须相同"));
    std::vector<int> rowsOf;
    std::vector<int> colsOf;
    if (!readSubscripts(lists[0], &rowsOf, &failure) || !readSubscripts(lists[1], &colsOf, &failure))
        return failure;
    int rows = 0;
    int cols = 0;
    // Without given sizes the largest subscripts decide the shape, with 1 added back because they
    // are 0-based by now. Empty lists leave 0 x 0.
    for (std::size_t k = 0; k < rowsOf.size(); ++k) {
        rows = std::max(rows, rowsOf[k] + 1);
        cols = std::max(cols, colsOf[k] + 1);
    }
    if (args.size() >= 5) {
        int m = 0;
        int nCols = 0;
        const QString sizeText = QCoreApplication::translate("SparseBuiltins", "sparse的尺寸参数必须是非负整数");
        if (!MatrixArguments::readInteger(args.value(3), 0, INT_MAX, sizeText, &m, &failure)
            || !MatrixArguments::readInteger(args.value(4), 0, INT_MAX, sizeText, &nCols, &failure))
            return failure;
        // A given size may enlarge the matrix but not cut it, which keeps every write below in
        // range: with a largest row subscript of 3, m = 5 is accepted and m = 2 refused.
        if (m < rows || nCols < cols)
            return makeResult(ArgumentError, QCoreApplication::translate("SparseBuiltins", "sparse的下标超出指定尺寸"));
        rows = m;
        cols = nCols;
    }
    if (!MatrixArguments::checkSize(rows, cols, &failure))
        return failure;
    // The accumulation needs every element to start at zero. sparse([1 1], [1 1], [2 3]) writes
    // element (1, 1) twice, 0 + 2 and then 2 + 3, and leaves 5.
    NVRMatrixDouble out(rows, cols);
    // Values at the same subscripts add up.
    for (std::size_t k = 0; k < rowsOf.size(); ++k)
        out(rowsOf[k], colsOf[k]) += lists[2][k];
    return matrixResult(std::move(out));
}

}  // namespace

// sparse(A), sparse(m, n) (all zeros), sparse(i, j, v[, m, n]).
Result SparseBuiltins::evaluateSparse(NVRExpressionEvaluator&, const Args& args)
{
    Result failure;
    if (args.size() == 1) {
        NVRMatrixDouble a;
        if (!MatrixArguments::toMatrix(args.value(0), QCoreApplication::translate("SparseBuiltins", "sparse(A): A 必须是矩阵"), &a, &failure))
            return failure;
        return matrixResult(std::move(a));
    }
    // Two arguments are sizes, not a matrix and an option; the || chain stops at the first
    // failure, so checkSize sees only sizes that were read successfully.
    if (args.size() == 2) {
        int m = 0;
        int n = 0;
        const QString sizeText = QCoreApplication::translate("SparseBuiltins", "sparse的尺寸参数必须是非负整数");
        if (!MatrixArguments::readInteger(args.value(0), 0, INT_MAX, sizeText, &m, &failure)
            || !MatrixArguments::readInteger(args.value(1), 0, INT_MAX, sizeText, &n, &failure)
            || !MatrixArguments::checkSize(m, n, &failure))
            return failure;
        return matrixResult(NVRMatrixDouble(m, n));
    }
    // Four arguments are refused, since a row count without a column count does not give a size.
    if (args.size() == 3 || args.size() == 5)
        return fromTriples(args);
    return makeResult(ArgumentError,
                      QCoreApplication::translate("SparseBuiltins", "sparse函数需要1个参数 sparse(A) 或至少3个参数 sparse(i,j,v[,m,n])"));
}

Result SparseBuiltins::evaluateSpeye(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, QCoreApplication::translate("SparseBuiltins", "speye函数需要1或2个参数"));
    const QString message = QCoreApplication::translate("SparseBuiltins", "矩阵维度必须为正数");
    int rows = 0;
    int cols = 0;
    Result failure;
    // speye([m n]) is speye(m, n).
    const NVRMatrixDouble* sides = heldMatrix(args.value(0));
    // Only a lone argument of exactly two elements is taken as a pair of sizes; anything else goes
    // to readInteger as a single side.
    if (args.size() == 1 && sides && sides->numel() == 2) {
        std::vector<int> both;
        if (!args.value(0).toIntegerVector(&both, 2, QStringLiteral("speye"), nullptr, false, false))
            return makeResult(ArgumentError, message);
        rows = both[0];
        cols = both[1];
    } else {
        if (!MatrixArguments::readInteger(args.value(0), 0, INT_MAX, message, &rows, &failure))
            return failure;
        // The square size is set first and a second argument overwrites it: speye(3) is 3 x 3,
        // speye(2, 3) is 2 x 3.
        cols = rows;
        if (args.size() == 2 && !MatrixArguments::readInteger(args.value(1), 0, INT_MAX, message, &cols, &failure))
            return failure;
    }
    if (!MatrixArguments::checkSize(rows, cols, &failure))
        return failure;
    NVRMatrixDouble out(rows, cols);
    // The shorter side bounds the diagonal, so 2 x 3 gets ones at (0, 0) and (1, 1) and p stays in
    // range on both sides.
    for (int p = 0; p < std::min(rows, cols); ++p)
        out(p, p) = 1.0;
    return matrixResult(std::move(out));
}

Result SparseBuiltins::evaluateSpdensity(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("SparseBuiltins", "spdensity函数需要1个参数"));
    const NVRMatrixDouble* m = heldMatrix(args.value(0));
    if (!m)
        return doubleResult(1.0);
    // Multiplied as double to avoid int overflow. An empty matrix answers 0 before the division,
    // which would otherwise be 0 / 0. Three non-zero elements in a 2 x 2 matrix give 3 / 4 = 0.75.
    const double count = static_cast<double>(m->rows()) * m->cols();
    if (count == 0)
        return doubleResult(0.0);
    const double nonZero = static_cast<double>(NonzeroScan::count(m->eigen().data(), m->eigen().size()));
    return doubleResult(nonZero / count);
}

Result SparseBuiltins::evaluateFull(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("SparseBuiltins", "full函数需要1个参数"));
    const Result& r = args.value(0);
    // Storage is dense already, so the value passes through unconverted, whatever its type. A
    // fresh result takes only the value and its type, leaving the argument's other fields behind.
    Result out;
    out.status = Success;
    out.setValue(r.value);
    out.valueType = r.valueType;
    return out;
}

// Only sparse is registered with a message of its own, marked for translation here and holding a
// %1 place.
void SparseBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("sparse"), &evaluateSparse,
        {"SparseBuiltins", QT_TRANSLATE_NOOP("SparseBuiltins", "sparse矩阵创建错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("speye"), &evaluateSpeye);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("spdensity"), &evaluateSpdensity);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("full"), &evaluateFull);
}
