/*
 * Finds, removes and fills NaN in numeric data, for three functions of the evaluator. Each entry
 * point checks its argument count, reads the data through StatisticsData::readData and returns
 * either the failure or a finished value. ismissing and rmmissing read the matrix through const
 * access and write to fresh storage. fillmissing passes each slice along one dimension to
 * fillSlice, which lists the present positions, copies the slice and fills the copy's gaps from
 * the untouched original. The long serial passes poll for Ctrl+C and leave by an exception, so no
 * half-made result is returned from them.
 */
#include "builtins/statistics/MissingDataBuiltins.h"

#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/InterruptPoll.h"
#include "core/LogicalValues.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>
#include <QCoreApplication>

using Result = MissingDataBuiltins::Result;
using Slice = StatisticsData::Slice;

namespace {

// Constant is dealt with inside fillSlice and never reaches filledAround, so the default branch
// there stands for Linear. A new method needs a case of its own there, or it is filled linearly.
enum class Fill { Linear, Previous, Next, Nearest, Constant };

// For the passes over every element of a long slice.
void stopEvery(long long pass)
{
    // Callers hand in their loop index, so the loops need no counter of their own; copiedSlice,
    // which steps by whole stretches, hands in 0 each time.
    if (InterruptPoll::requestedEvery(pass, 1 << 16))
        throw InterruptPoll::Stopped();
}

// Positions of the values that are present.
std::vector<int> present(const Slice& x)
{
    // The positions come out strictly ascending, without duplicates; filledAround relies on that
    // to walk them with a single moving index.
    std::vector<int> at;
    for (int k = 0; k < static_cast<int>(x.size()); ++k) {
        stopEvery(k);
        if (!std::isnan(x[std::size_t(k)]))
            at.push_back(k);
    }
    return at;
}

// x copied a stretch at a time, polled between: a slice may be ~1 GB.
Slice copiedSlice(const Slice& x)
{
    Slice out;
    // Room for the whole slice is taken at once, so no later insert has to move the stretches
    // already copied.
    out.reserve(x.size());
    for (std::size_t begin = 0; begin < x.size(); begin += std::size_t(1) << 16) {
        stopEvery(0);
        // The last stretch is cut at the end of x: 100000 elements go as [0, 65536) and [65536,
        // 100000).
        const std::size_t end = std::min(x.size(), begin + (std::size_t(1) << 16));
        out.insert(out.end(), x.begin() + std::ptrdiff_t(begin), x.begin() + std::ptrdiff_t(end));
    }
    return out;
}

// The gaps of x filled from the present elements `at` around them, into
// out (a copy of x).
Slice filledAround(const Slice& x, const std::vector<int>& at, Fill method, Slice out)
{
    const int n = static_cast<int>(x.size());
    // It only moves forward, so the whole slice costs one pass over x and one over `at`, however
    // many gaps there are.
    std::size_t next = 0;  // first present position at or after k
    for (int k = 0; k < n; ++k) {
        stopEvery(k);
        while (next < at.size() && at[next] < k)
            ++next;
        // Present values already stand in out. Past this line k is a gap and so not in `at`, which
        // gives at[next - 1] < k < at[next] wherever those neighbours exist.
        if (!std::isnan(x[std::size_t(k)]))
            continue;
        const bool hasBefore = next > 0;
        const bool hasAfter = next < at.size();
        const int b = hasBefore ? at[next - 1] : -1;
        const int a = hasAfter ? at[next] : -1;
        switch (method) {
        // A gap before the first present value has nothing to take and stays NaN; Next leaves the
        // gaps after the last one in the same way.
        case Fill::Previous:
            if (hasBefore)
                out[std::size_t(k)] = x[std::size_t(b)];
            break;
        case Fill::Next:
            if (hasAfter)
                out[std::size_t(k)] = x[std::size_t(a)];
            break;
        // Needs at least one present position: with none, both a and b would be -1 and index
        // outside x. fillSlice returns before the call in that case.
        case Fill::Nearest:
            // Equal distances go to the later value, as the language does.
            out[std::size_t(k)] = !hasBefore || (hasAfter && a - k <= k - b) ? x[std::size_t(a)] : x[std::size_t(b)];
            break;
        // Needs two present positions, which fillSlice checks. For x = [NaN 2 NaN NaN 8], `at` is
        // {1, 4}. The gap at 2 gives 2 + 6 * 1 / 3 = 4 and the one at 3 gives 6. The gap at 0 has
        // no value before it, so it uses the same pair and gives 2 + 6 * (-1) / 3 = 0.
        default: {
            // Linear between neighbours; beyond the ends along the nearest pair.
            const int p = hasBefore && hasAfter ? b : (hasBefore ? at[at.size() - 2] : at[0]);
            // In all three cases p comes before q in `at`, so q - p is at least 1 and the division
            // below is never by zero. After the last present value the final two positions are
            // used, before the first one the first two.
            const int q = hasBefore && hasAfter ? a : (hasBefore ? at[at.size() - 1] : at[1]);
            const double yp = x[std::size_t(p)];
            const double yq = x[std::size_t(q)];
            out[std::size_t(k)] = yp + (yq - yp) * double(k - p) / double(q - p);
        }
        }
    }
    // Gaps were read from x and written to out, so a filled value never serves as the neighbour of
    // another gap.
    return out;
}

// Fills one slice and keeps its length. A constant needs no neighbours, so it is done in one pass
// without the list of positions.
Slice fillSlice(const Slice& x, Fill method, double constant)
{
    const int n = static_cast<int>(x.size());
    if (method == Fill::Constant) {
        // Appended, not zeroed first: a pass over fresh memory unpolled.
        Slice out;
        out.reserve(x.size());
        for (int k = 0; k < n; ++k) {
            stopEvery(k);
            const double v = x[std::size_t(k)];
            out.push_back(std::isnan(v) ? constant : v);
        }
        return out;
    }
    const std::vector<int> at = present(x);
    Slice out = copiedSlice(x);
    // Too few values to fill from: the slice goes back with its NaN. [NaN 3 NaN] stays as it is
    // under Linear, while Nearest makes it [3 3 3].
    if (at.empty() || (method == Fill::Linear && at.size() < 2))
        return out;
    return filledAround(x, at, method, std::move(out));
}

// An unknown word leaves *out as it was and gives false; evaluateFillmissing then tries the same
// argument as a number.
bool methodOf(const QString& word, Fill* out)
{
    static const QHash<QString, Fill> methods = {
        {QStringLiteral("linear"), Fill::Linear},   {QStringLiteral("previous"), Fill::Previous},
        {QStringLiteral("next"), Fill::Next},       {QStringLiteral("nearest"), Fill::Nearest},
        {QStringLiteral("constant"), Fill::Constant}};
    const auto it = methods.constFind(word);
    if (it == methods.constEnd())
        return false;
    *out = it.value();
    return true;
}

}  // namespace

Result MissingDataBuiltins::evaluateIsmissing(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("MissingDataBuiltins", "ismissing函数需要1个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("MissingDataBuiltins", "ismissing输入必须是数值或矩阵"), &a, &failure))
        return failure;
    // A truth value per element: a mask, written fresh (a writing access
    // would first copy the shared elements).
    const Eigen::MatrixXd& values = std::as_const(a).eigen();
    // A single element gives a plain truth value instead of a 1 by 1 mask.
    if (a.rows() == 1 && a.cols() == 1)
        return LogicalValues::scalar(std::isnan(values(0, 0)));
    NVRMatrixDouble::ensureAllocatable(a.rows(), a.cols());
    // Eigen leaves a matrix made from its sizes uninitialised, so the loop below has to write
    // every element, zeros included.
    NVRMatrixDouble mask{Eigen::MatrixXd(a.rows(), a.cols())};
    if (a.isNDArray())
        mask.setShape(a.shape());
    const double* in = values.data();
    double* out = mask.eigen().data();
    // Element k of the mask depends on in[k] alone, so the blocks share no state and need no lock.
    // NaN is the one value that differs from itself, which is the test used here.
    ParallelElements::run(values.size(), 1 << 18, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k)
            out[k] = in[k] != in[k] ? 1.0 : 0.0;
    });
    return LogicalValues::matrix(std::move(mask));
}

Result MissingDataBuiltins::evaluateRmmissing(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("MissingDataBuiltins", "rmmissing函数需要1或2个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("MissingDataBuiltins", "rmmissing输入必须是数值或矩阵"), &a, &failure))
        return failure;
    int dim = 0;
    // The words are tried first and only an argument that is none of them is read as a number, so
    // 'rows' and 1 mean the same. Anything but 1 and 2 is refused, as the code below knows only
    // rows and columns.
    if (args.size() == 2) {
        const QString word = StatisticsData::optionWord(args.value(1));
        if (word == QLatin1String("rows") || word == QLatin1String("row"))
            dim = 1;
        else if (word == QLatin1String("columns") || word == QLatin1String("cols") || word == QLatin1String("column"))
            dim = 2;
        else if (!StatisticsData::readDimension(args.value(1), QCoreApplication::translate("MissingDataBuiltins", "rmmissing维度参数必须是数值或rows/columns"), &dim, &failure))
            return failure;
        if (dim != 1 && dim != 2)
            return makeResult(ArgumentError, QCoreApplication::translate("MissingDataBuiltins", "rmmissing维度参数必须是1或2"));
    }
    // Without a dimension a row vector loses elements and everything else loses rows: 1 by 5 gives
    // 2, while 5 by 1, 3 by 4 and 1 by 1 give 1.
    if (dim == 0)
        dim = a.rows() == 1 && a.cols() != 1 ? 2 : 1;
    const Eigen::MatrixXd& elements = std::as_const(a).eigen();
    // A vector along its length: the elements that are not NaN, counted
    // and then copied in blocks.
    if ((dim == 2 && a.rows() == 1) || (dim == 1 && a.cols() == 1)) {
        // The first pass counts so that the result can be allocated at its exact size, the second
        // copies. Both must use the same test, or the writing pointer would run past the end or
        // leave elements unset. A vector whose dimension runs across its length does not come
        // here: [1 NaN 3] with dim 1 loses its only row and becomes 0 by 3.
        const double* in = elements.data();
        const long long n = elements.size();
        constexpr long long kBlock = 1 << 16;
        long long work = 0;
        long long kept = 0;
        for (long long begin = 0; begin < n; begin += kBlock) {
            InterruptPoll::stopAfter(&work, kBlock);
            const long long end = std::min(n, begin + kBlock);
            for (long long k = begin; k < end; ++k)
                kept += in[k] == in[k] ? 1 : 0;
        }
        // When every element is NaN this is 1 by 0 or 0 by 1, so the orientation survives.
        Eigen::MatrixXd out(dim == 2 ? 1 : kept, dim == 2 ? kept : 1);
        double* to = out.data();
        for (long long begin = 0; begin < n; begin += kBlock) {
            InterruptPoll::stopAfter(&work, kBlock);
            const long long end = std::min(n, begin + kBlock);
            for (long long k = begin; k < end; ++k)
                if (in[k] == in[k])
                    *to++ = in[k];
        }
        return StatisticsData::valueResult(NVRMatrixDouble(std::move(out)));
    }
    // Read in place, a column at a time with Ctrl+C polled: a writing
    // access would copy the shared elements, and a mask of them was a
    // pass of its own.
    const Eigen::MatrixXd& values = std::as_const(a).eigen();
    const int count = dim == 1 ? a.rows() : a.cols();
    // One flag for each row (dim 1) or column (dim 2), set once a NaN is seen in it.
    std::vector<char> missing(std::size_t(count), 0);
    long long work = 0;
    for (Eigen::Index j = 0; j < values.cols(); ++j) {
        // The added 16 lets very short columns count towards the next poll as well, even those
        // without rows.
        InterruptPoll::stopAfter(&work, 4 * (values.rows() + 16));
        if (dim == 2) {
            missing[std::size_t(j)] = values.col(j).hasNaN();
            continue;
        }
        // Rows are judged by going down each column, the order in which Eigen stores the elements.
        // A row's flag gathers over all columns, so it is final only after the outer loop.
        for (Eigen::Index i = 0; i < values.rows(); ++i)
            missing[std::size_t(i)] |= std::isnan(values(i, j)) ? 1 : 0;
    }
    // Indices are gathered in ascending order, so what is kept stays in its order: with a NaN in
    // row 1 of three, keep is {0, 2}. With nothing left to keep, the result has 0 rows or columns
    // and its other size unchanged.
    std::vector<int> keep;
    for (int i = 0; i < count; ++i)
        if (!missing[std::size_t(i)])
            keep.push_back(i);
    const int k = static_cast<int>(keep.size());
    const long long length = dim == 1 ? a.cols() : a.rows();
    NVRMatrixDouble out = dim == 1 ? NVRMatrixDouble(k, a.cols()) : NVRMatrixDouble(a.rows(), k);
    Eigen::MatrixXd& kept = out.eigen();
    for (int i = 0; i < k; ++i) {
        InterruptPoll::stopAfter(&work, 4 * (length + 16));
        if (dim == 1)
            kept.row(i) = values.row(keep[std::size_t(i)]);
        else
            kept.col(i) = values.col(keep[std::size_t(i)]);
    }
    return StatisticsData::valueResult(std::move(out));
}

// The arguments after the data are taken from left to right, `next` being the first one not yet
// used.
Result MissingDataBuiltins::evaluateFillmissing(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 4)
        return makeResult(ArgumentError, QCoreApplication::translate("MissingDataBuiltins", "fillmissing函数需要1到4个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("MissingDataBuiltins", "fillmissing输入必须是数值或矩阵"), &a, &failure))
        return failure;
    Fill method = Fill::Linear;
    double constant = 0.0;
    int next = 1;
    const QString constantMessage = QCoreApplication::translate("MissingDataBuiltins", "fillmissing常数参数必须是数值");
    // A second argument that names no method is the constant itself, so fillmissing(A, 0) equals
    // fillmissing(A, 'constant', 0). A dimension can therefore only follow a method or a value:
    // fillmissing(A, 2) fills with 2.
    if (next < args.size()) {
        if (methodOf(StatisticsData::optionWord(args.value(next)), &method)) {
            ++next;
            if (method == Fill::Constant) {
                if (next >= args.size())
                    return makeResult(ArgumentError, QCoreApplication::translate("MissingDataBuiltins", "fillmissing常数填充值缺失"));
                if (!StatisticsData::readNumber(args.value(next), constantMessage, &constant, &failure))
                    return failure;
                ++next;
            }
        } else {
            if (!StatisticsData::readNumber(args.value(next), constantMessage, &constant, &failure))
                return failure;
            method = Fill::Constant;
            ++next;
        }
    }
    int dim = StatisticsData::firstNonSingleton(a);
    if (next < args.size()) {
        if (!StatisticsData::readDimension(args.value(next), QCoreApplication::translate("MissingDataBuiltins", "fillmissing维度参数必须是1或2"), &dim, &failure))
            return failure;
        ++next;
    }
    // Reached with fillmissing(A, 'linear', 1, 2), say: the method and the dimension use up two
    // arguments and the last is left over.
    if (next < args.size())
        return makeResult(ArgumentError, QCoreApplication::translate("MissingDataBuiltins", "fillmissing收到无法识别的额外参数"));
    return StatisticsData::valueResult(
        StatisticsData::transform(a, dim, [method, constant](const Slice& x) { return fillSlice(x, method, constant); }));
}

void MissingDataBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("ismissing"), &evaluateIsmissing);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("rmmissing"), &evaluateRmmissing);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("fillmissing"), &evaluateFillmissing);
}
