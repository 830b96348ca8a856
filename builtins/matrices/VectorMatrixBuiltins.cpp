#include "builtins/matrices/VectorMatrixBuiltins.h"

#include "builtins/matrices/MatrixArguments.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRComplex.h"
#include "core/NVRComplexMatrix.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <QCoreApplication>

using Result = VectorMatrixBuiltins::Result;

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("VectorMatrixBuiltins", text);
}

// The elements of a vector argument, shared with the value it was read
// from.
struct Elements {
    NVRMatrixDouble held;
    const double* data = nullptr;
    long long size = 0;

    void take(NVRMatrixDouble value)
    {
        held = std::move(value);
        data = std::as_const(held).eigen().data();
        size = static_cast<long long>(held.rows()) * held.cols();
    }
};

// The column c and row r of hankel and toeplitz; without r, c again
// (toeplitz) or zeros (hankel). Both are read without a copy: a column of
// 10^8 values took seconds to copy, with no look at Ctrl+C.
bool readColumnAndRow(const CallArguments& args, const QString& message, bool rowIsColumn, Elements* c, Elements* r,
                      Result* failure)
{
    NVRMatrixDouble column;
    NVRMatrixDouble row;
    if (!MatrixArguments::readVector(args.value(0), message, &column, failure)
        || (args.size() > 1 && !MatrixArguments::readVector(args.value(1), message, &row, failure)))
        return false;
    c->take(column);
    const long long cols = args.size() > 1 ? static_cast<long long>(row.rows()) * row.cols() : c->size;
    if (!MatrixArguments::checkSize(static_cast<double>(c->size), static_cast<double>(cols), failure))
        return false;
    if (args.size() > 1)
        r->take(row);
    else
        r->take(rowIsColumn ? column : NVRMatrixDouble(static_cast<int>(cols), 1));
    return true;
}

// Fills out(i, j) = at(i, j) in storage order over the cores; a large fill
// (10^8 elements of a wide hankel) stops between blocks on Ctrl+C with
// InterruptPoll::Stopped.
template <typename At>
void fillByPosition(NVRMatrixDouble& out, At at)
{
    Eigen::MatrixXd& m = out.eigen();
    const long long rows = m.rows();
    double* data = m.data();
    ParallelElements::run(static_cast<long long>(m.size()), 1 << 20, [&](long long begin, long long end) {
        long long i = rows ? begin % rows : 0;
        long long j = rows ? begin / rows : 0;
        for (long long k = begin; k < end; ++k) {
            data[k] = at(i, j);
            if (++i == rows) {
                i = 0;
                ++j;
            }
        }
    });
}

// Fills out column piece by column piece: fill(j, first, last, to) writes
// rows [first, last) of column j from `to` on. Over the cores and stopped
// between blocks by Ctrl+C as fillByPosition, but hankel and toeplitz
// copy runs of their vectors instead of choosing each element.
template <typename Fill>
void fillByColumnPieces(NVRMatrixDouble& out, Fill fill)
{
    Eigen::MatrixXd& m = out.eigen();
    const long long rows = m.rows();
    double* data = m.data();
    if (rows == 0)
        return;
    ParallelElements::run(static_cast<long long>(m.size()), 1 << 18, [&](long long begin, long long end) {
        for (long long k = begin; k < end;) {
            const long long j = k / rows;
            const long long first = k - j * rows;
            const long long last = std::min(rows, first + (end - k));
            fill(j, first, last, data + k);
            k += last - first;
        }
    });
}

// The square of side n + |k| with v's n elements on its k-th diagonal,
// each element written once, a column at a time: zeroing the square and
// then setting the diagonal went over its pages twice, and the second
// pass faulted in a page per element. From 2 MB on the columns go over the
// cores; each element is set by the same code whichever thread takes it.
Eigen::MatrixXd squareOfDiagonal(const double* v, long long n, int k)
{
    constexpr long long kParallelFrom = 1 << 18;
    constexpr long long kBlock = 1 << 16;
    const long long side = n + std::abs(k);
    const long long row = std::max(-k, 0);
    const long long col = std::max(k, 0);
    Eigen::MatrixXd out(side, side);
    double* const data = out.data();
    ParallelElements::runWhole(side, side * side >= kParallelFrom ? 1 : side + 1, std::max(1LL, kBlock / std::max(side, 1LL)),
                               [&](long long first, long long last) {
                                   for (long long j = first; j < last; ++j) {
                                       double* const column = data + j * side;
                                       std::fill(column, column + side, 0.0);
                                       if (j >= col && j - col < n)
                                           column[row + j - col] = v[j - col];
                                   }
                               });
    return out;
}

// diag of a real matrix: the square of a vector, or the k-th diagonal of a
// matrix as a column. False with *failure set when the square is too large.
bool diagonalOf(const NVRMatrixDouble& a, int k, NVRMatrixDouble* out, Result* failure)
{
    // The diagonal of [] is [].
    if (a.rows() == 0 && a.cols() == 0 && k == 0) {
        *out = NVRMatrixDouble(0, 0);
        return true;
    }
    // Read through the const view: the writable one first copies a matrix
    // the workspace still shares.
    const Eigen::MatrixXd& from = a.eigen();
    if (a.rows() == 1 || a.cols() == 1) {
        const double d = static_cast<double>(a.rows()) * static_cast<double>(a.cols())
                         + std::abs(static_cast<double>(k));
        if (!MatrixArguments::checkSize(d, d, failure))
            return false;
        *out = NVRMatrixDouble(squareOfDiagonal(from.data(), static_cast<long long>(from.size()), k));
        return true;
    }
    const int length = k >= 0 ? std::min(a.cols() - k, a.rows()) : std::min(a.cols(), a.rows() + k);
    // Every element is written, so the column is not zeroed first.
    Eigen::MatrixXd column(std::max(length, 0), 1);
    const Eigen::Index step = from.rows() + 1;
    const double* first = length > 0 ? &from(std::max(-k, 0), std::max(k, 0)) : nullptr;
    for (int i = 0; i < length; ++i)
        column.data()[i] = first[i * step];
    *out = NVRMatrixDouble(std::move(column));
    return true;
}

}  // namespace

Result VectorMatrixBuiltins::evaluateCompan(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, tr("compan函数需要1个参数"));
    std::vector<double> p;
    Result failure;
    if (!MatrixArguments::readVector(args.value(0), tr("compan函数需要至少两个多项式系数"), &p, &failure))
        return failure;
    // A polynomial of fewer than two coefficients has no roots to place: [].
    if (p.size() < 2)
        return matrixResult(NVRMatrixDouble(0, 0));
    std::size_t first = 0;
    while (p.size() - first > 1 && std::abs(p[first]) < 1e-12)
        ++first;
    p.erase(p.begin(), p.begin() + static_cast<std::ptrdiff_t>(first));
    if (p.size() < 2)
        return makeResult(ArgumentError, tr("常数多项式不存在伴随矩阵"));
    const int m = static_cast<int>(p.size()) - 1;
    NVRMatrixDouble c(m, m);
    for (int j = 0; j < m; ++j)
        c(0, j) = -p[j + 1] / p[0];
    for (int i = 1; i < m; ++i)
        c(i, i - 1) = 1.0;
    return matrixResult(std::move(c));
}

// Columns are the powers of the elements, highest first; only a row or a
// column is a vector.
Result VectorMatrixBuiltins::evaluateVander(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, tr("vander函数需要1个参数"));
    std::vector<double> v;
    Result failure;
    if (!MatrixArguments::readVector(args.value(0), tr("vander函数需要向量参数"), &v, &failure))
        return failure;
    if (!MatrixArguments::checkSize(static_cast<double>(v.size()), static_cast<double>(v.size()), &failure))
        return failure;
    // The last column is ones and each one before it the next times the
    // elements, as numpy's vander builds its powers: a product a column.
    const long long n = static_cast<long long>(v.size());
    NVRMatrixDouble::ensureAllocatable(n, n);
    Eigen::MatrixXd out(n, n);
    long long work = 0;
    for (long long j = n - 1; j >= 0; --j) {
        InterruptPoll::stopAfter(&work, n + 16);
        double* column = out.col(j).data();
        if (j == n - 1) {
            std::fill(column, column + n, 1.0);
            continue;
        }
        const double* next = column + n;
        for (long long i = 0; i < n; ++i)
            column[i] = next[i] * v[std::size_t(i)];
    }
    return matrixResult(NVRMatrixDouble(std::move(out)));
}

// c fills the first column and the anti-diagonals; r the last row (its
// first element yields to c's last, as in the language).
Result VectorMatrixBuiltins::evaluateHankel(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("VectorMatrixBuiltins", "hankel函数需要1或2个参数"));
    Elements c;
    Elements r;
    Result failure;
    if (!readColumnAndRow(args, QCoreApplication::translate("VectorMatrixBuiltins", "hankel参数必须是数值"), false, &c, &r, &failure))
        return failure;
    const long long m = c.size;
    // Every element is written: the result starts unfilled.
    NVRMatrixDouble::ensureAllocatable(m, r.size);
    NVRMatrixDouble h{Eigen::MatrixXd(m, r.size)};
    // Column j is c from j on, then r from 1 on: i + j - m + 1 stays
    // below r's length, so every element is set.
    fillByColumnPieces(h, [&](long long j, long long first, long long last, double* to) {
        const long long split = std::clamp(m - j, first, last);
        if (first < split)
            std::copy(c.data + first + j, c.data + split + j, to);
        if (split < last)
            std::copy(r.data + split + j - m + 1, r.data + last + j - m + 1, to + (split - first));
    });
    return matrixResult(std::move(h));
}

// c is the first column, r the first row; on the diagonal c wins, as in
// the language.
Result VectorMatrixBuiltins::evaluateToeplitz(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("VectorMatrixBuiltins", "toeplitz函数需要1或2个参数"));
    Elements c;
    Elements r;
    Result failure;
    if (!readColumnAndRow(args, QCoreApplication::translate("VectorMatrixBuiltins", "toeplitz参数必须是数值"), true, &c, &r, &failure))
        return failure;
    // Every element is written: the result starts unfilled.
    NVRMatrixDouble::ensureAllocatable(c.size, r.size);
    NVRMatrixDouble t{Eigen::MatrixXd(c.size, r.size)};
    // Column j is r backwards from j down to 1, then c from 0 on. Of a
    // tall result r's reversal (2..n) is made once, so each column is two
    // forward copies: a backward copy of each column's part was an element
    // at a time. The reversal costs a column's worth for every 16 columns
    // at most.
    const long long m = c.size;
    const long long n = r.size;
    if (m >= 16 && n > 1) {
        std::vector<double> reversed(static_cast<std::size_t>(n - 1));
        std::reverse_copy(r.data + 1, r.data + n, reversed.begin());
        // r(j), ..., r(1) are reversed[n - 1 - j .. n - 1).
        fillByColumnPieces(t, [&](long long j, long long first, long long last, double* to) {
            const long long split = std::clamp(j, first, last);
            if (first < split)
                std::copy(reversed.data() + n - 1 - j + first, reversed.data() + n - 1 - j + split, to);
            if (split < last)
                std::copy(c.data + split - j, c.data + last - j, to + (split - first));
        });
        return matrixResult(std::move(t));
    }
    fillByColumnPieces(t, [&](long long j, long long first, long long last, double* to) {
        const long long split = std::clamp(j, first, last);
        if (first < split)
            std::reverse_copy(r.data + j - split + 1, r.data + j - first + 1, to);
        if (split < last)
            std::copy(c.data + split - j, c.data + last - j, to + (split - first));
    });
    return matrixResult(std::move(t));
}

Result VectorMatrixBuiltins::evaluateDiag(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1 && args.size() != 2)
        return makeResult(ArgumentError, tr("diag函数需要1或2个参数"));
    Result failure;
    int k = 0;
    if (args.size() == 2
        && !MatrixArguments::readInteger(args.value(1), -100000000, 100000000, tr("diag函数的第二个参数必须是整数"),
                                         &k, &failure))
        return failure;
    // A matrix is shared as it is; only other values go through the
    // general reading (and its message is translated only then). A complex
    // value's parts are placed alike.
    const Result& given = args.value(0);
    const NVRMatrixDouble* held = given.valueType == StringType ? nullptr : heldMatrix(given);
    NVRComplexMatrix z;
    if (!held && (isComplexMatrix(given.value) || given.value.metaType().id() == nvrComplexTypeId())
        && toComplexMatrix(given.value, &z)) {
        NVRMatrixDouble re;
        NVRMatrixDouble im;
        if (!diagonalOf(std::as_const(z).real(), k, &re, &failure)
            || !diagonalOf(std::as_const(z).imag(), k, &im, &failure))
            return failure;
        return valueResult(complexValue(NVRComplexMatrix(re, im), false));
    }
    NVRMatrixDouble a;
    if (held)
        a = *held;
    else if (!MatrixArguments::toMatrix(given, tr("diag函数需要矩阵参数"), &a, &failure))
        return failure;
    NVRMatrixDouble out;
    if (!diagonalOf(a, k, &out, &failure))
        return failure;
    return matrixResult(std::move(out));
}

Result VectorMatrixBuiltins::evaluateBlkdiag(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, tr("blkdiag函数需要至少1个参数"));
    std::vector<NVRMatrixDouble> blocks;
    double rows = 0;
    double cols = 0;
    Result failure;
    for (int k = 0; k < args.size(); ++k) {
        NVRMatrixDouble b;
        if (!MatrixArguments::toMatrix(args.value(k), tr("blkdiag函数需要数值参数"), &b, &failure))
            return failure;
        rows += b.rows();
        cols += b.cols();
        blocks.push_back(std::move(b));
    }
    if (!MatrixArguments::checkSize(rows, cols, &failure))
        return failure;
    // Each column lies in one block: it is written once, zeros above and
    // below the block's column (zeroing the whole result first went over
    // its pages twice), a few columns a block over the cores; Ctrl+C is
    // polled between blocks (a result may be ~1 GB).
    struct Place {
        const double* from;  // the block's column
        Eigen::Index top;    // its first row in the result
        Eigen::Index length; // the block's rows
    };
    const Eigen::Index height = static_cast<Eigen::Index>(rows);
    std::vector<Place> places;
    places.reserve(std::size_t(cols));
    Eigen::Index top = 0;
    for (const NVRMatrixDouble& b : blocks) {
        const Eigen::MatrixXd& block = b.eigen();
        for (Eigen::Index j = 0; j < block.cols(); ++j)
            places.push_back({block.data() + j * block.rows(), top, block.rows()});
        top += block.rows();
    }
    Eigen::MatrixXd out(height, static_cast<Eigen::Index>(cols));
    double* const data = out.data();
    ParallelElements::run(static_cast<long long>(cols), 2, std::max<long long>(1, (1 << 16) / std::max<Eigen::Index>(height, 1)),
                          [&](long long first, long long last) {
                              for (long long c = first; c < last; ++c) {
                                  const Place& p = places[std::size_t(c)];
                                  double* const column = data + c * height;
                                  std::fill(column, column + p.top, 0.0);
                                  std::copy(p.from, p.from + p.length, column + p.top);
                                  std::fill(column + p.top + p.length, column + height, 0.0);
                              }
                          });
    return matrixResult(NVRMatrixDouble(std::move(out)));
}

void VectorMatrixBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("compan"), &evaluateCompan);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("vander"), &evaluateVander,
        {"VectorMatrixBuiltins", QT_TRANSLATE_NOOP("VectorMatrixBuiltins", "Vandermonde矩阵计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("hankel"), &evaluateHankel,
        {"VectorMatrixBuiltins", QT_TRANSLATE_NOOP("VectorMatrixBuiltins", "hankel计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("toeplitz"), &evaluateToeplitz,
        {"VectorMatrixBuiltins", QT_TRANSLATE_NOOP("VectorMatrixBuiltins", "toeplitz计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("diag"), &evaluateDiag,
        {"VectorMatrixBuiltins", QT_TRANSLATE_NOOP("VectorMatrixBuiltins", "Diag计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("blkdiag"), &evaluateBlkdiag,
        {"VectorMatrixBuiltins", QT_TRANSLATE_NOOP("VectorMatrixBuiltins", "Blkdiag计算错误: %1")});
}
