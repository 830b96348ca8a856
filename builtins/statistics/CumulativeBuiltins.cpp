#include "builtins/statistics/CumulativeBuiltins.h"

#include "builtins/statistics/ComplexReductions.h"
#include "builtins/statistics/RadixSort.h"
#include "builtins/statistics/StatisticsData.h"
#include "builtins/strings/TextValues.h"
#include "core/CallArguments.h"
#include "core/ClassRules.h"
#include "core/Int32Values.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/InterruptibleSort.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"
#include "core/TextCodes.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <numeric>
#include <utility>
#include <QCoreApplication>

using Result = CumulativeBuiltins::Result;
using Slice = StatisticsData::Slice;

namespace {

// Ctrl+C polled every ~64k elements (throws InterruptPoll::Stopped): a
// product running into subnormal numbers takes a hundred cycles an element.
constexpr long long kElementsPerPoll = 1 << 16;
void pollAfter(long long* work, long long done)
{
    *work += done;
    if (*work < kElementsPerPoll)
        return;
    *work = 0;
    if (InterruptPoll::requested())
        throw InterruptPoll::Stopped();
}

// One contiguous slice of n elements: y[k] = step(y[k - 1], x[k]). The
// running value stays in a register between polls; a long vector used to
// go through the strided walk, which kept it in memory (twice as slow).
template <typename Step>
void runContiguous(const double* x, double* y, long long n, Step step, long long* work)
{
    double acc = 0.0;
    for (long long first = 0; first < n; first += kElementsPerPoll) {
        const long long last = std::min(n, first + kElementsPerPoll);
        // A slice also costs a call: many short ones poll as often as a long one.
        pollAfter(work, last - first + 16);
        long long k = first;
        if (k == 0)
            y[k++] = acc = x[0];
        for (; k < last; ++k) {
            acc = step(acc, x[k]);
            y[k] = acc;
        }
    }
}

// Along the rows of a matrix, a column at a time: each element folds into
// the running value in the column before it, the same steps in the same
// order as row by row, read in storage order.
template <typename Step>
void runAcrossColumns(const double* x, double* y, long long m, long long n, Step step, long long* work)
{
    for (long long j = 0; j < n; ++j) {
        const double* xj = x + j * m;
        double* yj = y + j * m;
        for (long long first = 0; first < m; first += kElementsPerPoll) {
            const long long last = std::min(m, first + kElementsPerPoll);
            pollAfter(work, last - first);
            if (j == 0)
                std::copy(xj + first, xj + last, yj + first);
            else
                for (long long i = first; i < last; ++i)
                    yj[i] = step(yj[i - m], xj[i]);
        }
    }
}

// Running value over each slice along dim; `step` folds the next element
// in. Every element of `out` is written.
template <typename Step>
void runAlong(const NVRMatrixDouble& in, Eigen::MatrixXd& out, int dim, Step step)
{
    long long work = 0;
    const long long m = in.rows();
    const long long n = in.cols();
    const double* x = in.eigen().data();
    double* y = out.data();
    if (dim == 1) {
        for (long long j = 0; j < n; ++j)
            runContiguous(x + j * m, y + j * m, m, step, &work);
    } else if (dim == 2 && m == 1) {
        runContiguous(x, y, n, step, &work);
    } else if (dim == 2) {
        runAcrossColumns(x, y, m, n, step, &work);
    } else {
        // Beyond the second dimension every slice is one element.
        runAcrossColumns(x, y, m * n, 1, step, &work);
    }
}

// A result every element of which runAlong writes: no zeros first.
Eigen::MatrixXd unfilledLike(const NVRMatrixDouble& m)
{
    return Eigen::MatrixXd(m.rows(), m.cols());
}

// (A[, dim][, nanflag]) for the four running statistics.
Result running(const CallArguments& args, const QString& name, int kind)
{
    int count = args.size();
    bool omitNaN = kind >= 2;
    if (count > 1) {
        const QString word = StatisticsData::optionWord(args.value(count - 1));
        if (word == QLatin1String("omitnan") || word == QLatin1String("includenan")) {
            omitNaN = word == QLatin1String("omitnan");
            --count;
        }
    }
    if (count < 1 || count > 2)
        return makeResult(ArgumentError, kind >= 2 ? QCoreApplication::translate("CumulativeBuiltins", "%1函数需要1或2个参数").arg(name)
                                                   : QCoreApplication::translate("CumulativeBuiltins", "%1函数需要1-2个参数").arg(name));
    NVRMatrixDouble a;
    NVRMatrixDouble imag;
    bool complex = false;
    Result failure;
    const QString dataMessage = QCoreApplication::translate("CumulativeBuiltins", "%1函数只支持数值和矩阵").arg(name);
    const Result& input = args.value(0);
    // A text runs over its character codes.
    QString text;
    if (TextValues::read(input, &text))
        a = TextCodes::of(text);
    else if (!StatisticsData::numericDataOf(input, dataMessage, &a, &imag, &complex, &failure))
        return failure;
    // cummax and cummin take real data only.
    if (complex && kind >= 2)
        return makeResult(ArgumentError, dataMessage);
    int dim = StatisticsData::firstNonSingleton(a);
    const QString dimMessage = kind >= 2 ? QCoreApplication::translate("CumulativeBuiltins", "%1维度参数必须是数值").arg(name) : QCoreApplication::translate("CumulativeBuiltins", "维度必须是1或2");
    if (count == 2 && !StatisticsData::readDimension(args.value(1), dimMessage, &dim, &failure))
        return failure;
    if (complex)
        return ComplexReductions::valueResult(
            ComplexReductions::running(NVRComplexMatrix(a, imag), dim, kind == 1, omitNaN));
    Eigen::MatrixXd out = unfilledLike(a);
    if (omitNaN && kind <= 1)
        a.eigen() = a.eigen().array().isNaN().select(kind == 0 ? 0.0 : 1.0, a.eigen());
    switch (kind) {
    case 0:
        runAlong(a, out, dim, [](double acc, double x) { return acc + x; });
        break;
    case 1:
        runAlong(a, out, dim, [](double acc, double x) { return acc * x; });
        break;
    default: {
        const bool largest = kind == 2;
        runAlong(a, out, dim, [omitNaN, largest](double acc, double x) {
            if (std::isnan(acc) || std::isnan(x))
                return omitNaN ? (std::isnan(acc) ? x : acc) : acc + x;
            return largest ? std::max(acc, x) : std::min(acc, x);
        });
    }
    }
    NVRMatrixDouble result(std::move(out));
    // The class rules keep an int32 running sum or product int32.
    ClassRules::Class kept = ClassRules::Class::Double;
    QString refused;
    if (a.isInt32() && ClassRules::ofBuiltin(name, {ClassRules::Class::Int32}, &kept, &refused)
        && kept == ClassRules::Class::Int32)
        return valueResult(Int32Values::fromMatrix(std::move(result)));
    return StatisticsData::valueResult(std::move(result));
}

// NaN is the largest value; ties keep their order.
bool before(double a, double b, bool descending)
{
    const bool na = std::isnan(a);
    const bool nb = std::isnan(b);
    if (na || nb)
        return descending ? (na && !nb) : (!na && nb);
    return descending ? a > b : a < b;
}

// A short slice by comparisons, ties by position; written as v is laid.
void sortShort(const StatisticsData::View& v, bool descending, double* values, double* positions)
{
    std::vector<std::pair<double, int>> keyed(std::size_t(v.n));
    for (int k = 0; k < v.n; ++k)
        keyed[std::size_t(k)] = {v[k], k};
    InterruptibleSort::sort(keyed.begin(), keyed.end(), [descending](const auto& a, const auto& b) {
        if (before(a.first, b.first, descending))
            return true;
        if (before(b.first, a.first, descending))
            return false;
        return a.second < b.second;
    });
    for (int k = 0; k < v.n; ++k) {
        values[k * v.stride] = keyed[std::size_t(k)].first;
        positions[k * v.stride] = keyed[std::size_t(k)].second + 1.0;
    }
}

// The characters of a row of codes (a sorted text).
QString textOfCodes(const NVRMatrixDouble& codes)
{
    const Eigen::MatrixXd& e = codes.eigen();
    QString text;
    text.reserve(e.size());
    for (Eigen::Index k = 0; k < e.size(); ++k)
        text += QChar(static_cast<char16_t>(e(k)));
    return text;
}

}  // namespace

NVRMatrixDouble CumulativeBuiltins::cumsumAlong(const NVRMatrixDouble& m, int dim)
{
    Eigen::MatrixXd out = unfilledLike(m);
    runAlong(m, out, dim, [](double acc, double x) { return acc + x; });
    return NVRMatrixDouble(std::move(out));
}

NVRMatrixDouble CumulativeBuiltins::sortAlong(const NVRMatrixDouble& m, int dim, bool descending,
                                              NVRMatrixDouble* indices)
{
    if (!indices) {
        // Values only: NaN (the largest value) moved to its end, the rest sorted.
        return StatisticsData::transform(m, dim, [descending](StatisticsData::Slice v) {
            const auto firstNaN = std::partition(v.begin(), v.end(), [](double x) { return !std::isnan(x); });
            if (descending) {
                InterruptibleSort::sort(v.begin(), firstNaN, std::greater<double>());
                std::rotate(v.begin(), firstNaN, v.end());
            } else {
                InterruptibleSort::sort(v.begin(), firstNaN);
            }
            return v;
        });
    }
    // Every place of both is written below.
    Eigen::MatrixXd values = unfilledLike(m);
    Eigen::MatrixXd positions = unfilledLike(m);
    const int count = StatisticsData::sliceCount(m, dim);
    for (int s = 0; s < count; ++s) {
        const StatisticsData::View v = StatisticsData::view(m, dim, s);
        const std::ptrdiff_t offset = v.data - m.eigen().data();
        if (v.n >= RadixSort::kFrom)
            RadixSort::withPositions(v.data, v.stride, v.n, descending, values.data() + offset,
                                     positions.data() + offset, v.stride);
        else
            sortShort(v, descending, values.data() + offset, positions.data() + offset);
    }
    *indices = NVRMatrixDouble(std::move(positions));
    return NVRMatrixDouble(std::move(values));
}

Result CumulativeBuiltins::evaluateCumsum(NVRExpressionEvaluator&, const Args& args)
{
    return running(args, QStringLiteral("cumsum"), 0);
}

Result CumulativeBuiltins::evaluateCumprod(NVRExpressionEvaluator&, const Args& args)
{
    return running(args, QStringLiteral("cumprod"), 1);
}

Result CumulativeBuiltins::evaluateCummax(NVRExpressionEvaluator&, const Args& args)
{
    return running(args, QStringLiteral("cummax"), 2);
}

Result CumulativeBuiltins::evaluateCummin(NVRExpressionEvaluator&, const Args& args)
{
    return running(args, QStringLiteral("cummin"), 3);
}

Result CumulativeBuiltins::evaluateSort(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("CumulativeBuiltins", "sort函数需要1-3个参数"));
    const QString directionMessage = QCoreApplication::translate("CumulativeBuiltins", "排序方向必须是'ascend'或'descend'");
    NVRMatrixDouble a;
    NVRMatrixDouble imag;
    bool complex = false;
    Result failure;
    const Result& input = args.value(0);
    // A text sorts its characters and stays a text.
    QString text;
    const bool isText = TextValues::read(input, &text);
    if (isText)
        a = TextCodes::of(text);
    else if (!StatisticsData::numericDataOf(input, QCoreApplication::translate("CumulativeBuiltins", "sort输入必须是数值或矩阵"), &a, &imag, &complex, &failure))
        return failure;
    int dim = StatisticsData::firstNonSingleton(a);
    bool descending = false;
    for (int i = 1; i < args.size(); ++i) {
        const QString word = StatisticsData::optionWord(args.value(i));
        if (word == QLatin1String("ascend") || word == QLatin1String("descend")) {
            descending = word == QLatin1String("descend");
        } else if (i == 1 && !args.isText(i)) {
            if (!StatisticsData::readDimension(args.value(i), QCoreApplication::translate("CumulativeBuiltins", "sort维度参数必须是正整数"), &dim, &failure))
                return failure;
        } else {
            return makeResult(ArgumentError, directionMessage);
        }
    }
    NVRMatrixDouble indices;
    if (complex) {
        // By magnitude, then by phase angle, as max and min order them.
        const NVRComplexMatrix sorted = ComplexReductions::sorted(NVRComplexMatrix(a, imag), dim, descending, &indices);
        return ComplexReductions::withPositions(sorted, std::move(indices));
    }
    NVRMatrixDouble sorted = sortAlong(a, dim, descending, &indices);
    if (isText) {
        Result out;
        TextValues::addOutput(&out, TextValues::textResult(textOfCodes(sorted)).value, StringType);
        TextValues::addMatrixOutput(&out, std::move(indices));
        return out;
    }
    return StatisticsData::multiResult({std::move(sorted), std::move(indices)});
}

Result CumulativeBuiltins::evaluateSortrows(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 2)
        return makeResult(ArgumentError, QCoreApplication::translate("CumulativeBuiltins", "sortrows函数需要1或2个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("CumulativeBuiltins", "sortrows输入必须是数值矩阵"), &a, &failure))
        return failure;
    std::vector<int> columns;
    if (args.size() == 2) {
        NVRMatrixDouble c;
        const QString message = QCoreApplication::translate("CumulativeBuiltins", "sortrows的列参数必须是不超过列数的非零整数");
        if (!StatisticsData::readData(args.value(1), message, &c, &failure))
            return failure;
        for (double x : c.toStdVector()) {
            int k = 0;
            if (!isNearInteger(x, &k, 0.0) || k == 0 || std::abs(k) > a.cols())
                return makeResult(ArgumentError, message);
            columns.push_back(k);
        }
    }
    // Read through the const view: the operand shares the variable's
    // storage, and a writable access would first copy it whole, unpolled.
    const Eigen::MatrixXd& in = std::as_const(a).eigen();
    std::vector<int> order(std::size_t(a.rows()));
    std::iota(order.begin(), order.end(), 0);
    InterruptibleSort::stableSort(order.begin(), order.end(), [&](int r1, int r2) {
        // Whether column j settles the order of r1 and r2, and which way.
        bool less = false;
        const auto settles = [&](int j, bool descending) {
            less = before(in(r1, j), in(r2, j), descending);
            return less || before(in(r2, j), in(r1, j), descending);
        };
        // No list: every column ascending, left to right (not listed out, as
        // a row may have hundreds of millions of them).
        if (columns.empty()) {
            for (int j = 0; j < in.cols(); ++j)
                if (settles(j, false))
                    return less;
        }
        for (int c : columns)
            if (settles(std::abs(c) - 1, c < 0))
                return less;
        return false;
    });
    NVRMatrixDouble index(a.rows(), 1);
    double* positions = index.eigen().data();
    bool unmoved = true;
    for (int i = 0; i < a.rows(); ++i) {
        if (InterruptPoll::requestedEvery(i, 1 << 16))
            return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
        positions[i] = order[std::size_t(i)] + 1.0;
        unmoved = unmoved && order[std::size_t(i)] == i;
    }
    // Rows already in order (one row among them) are handed on as they are.
    if (unmoved) {
        a.setLogical(false);
        return StatisticsData::multiResult({std::move(a), std::move(index)});
    }
    NVRMatrixDouble sorted(a.rows(), a.cols());
    // Gathered a stretch of a column at a time over the cores, which polls
    // Ctrl+C between blocks: row by row strides through all of memory, and
    // one long column is ~1 GB.
    Eigen::MatrixXd& out = sorted.eigen();
    const long long rows = a.rows();
    const long long stretch = std::max(1LL, std::min<long long>(rows, 1 << 16));
    const long long perColumn = (rows + stretch - 1) / stretch;
    const long long pieces = a.cols() * perColumn;
    ParallelElements::run(pieces, in.size() >= (1 << 18) ? 2 : pieces + 1, std::max<long long>(1, 8192 / stretch),
                          [&](long long first, long long last) {
                              for (long long p = first; p < last; ++p) {
                                  const long long j = p / perColumn;
                                  const long long begin = (p % perColumn) * stretch;
                                  const long long end = std::min(rows, begin + stretch);
                                  for (long long i = begin; i < end; ++i)
                                      out(i, j) = in(order[std::size_t(i)], j);
                              }
                          });
    return StatisticsData::multiResult({std::move(sorted), std::move(index)});
}

void CumulativeBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("cumsum"), &evaluateCumsum,
        {"CumulativeBuiltins", QT_TRANSLATE_NOOP("CumulativeBuiltins", "%1计算错误: %2"), QStringLiteral("cumsum")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("cumprod"), &evaluateCumprod,
        {"CumulativeBuiltins", QT_TRANSLATE_NOOP("CumulativeBuiltins", "%1计算错误: %2"), QStringLiteral("cumprod")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("cummax"), &evaluateCummax,
        {"CumulativeBuiltins", QT_TRANSLATE_NOOP("CumulativeBuiltins", "%1计算错误: %2"), QStringLiteral("Cummax")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("cummin"), &evaluateCummin,
        {"CumulativeBuiltins", QT_TRANSLATE_NOOP("CumulativeBuiltins", "%1计算错误: %2"), QStringLiteral("Cummin")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("sort"), &evaluateSort,
        {"CumulativeBuiltins", QT_TRANSLATE_NOOP("CumulativeBuiltins", "排序计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("sortrows"), &evaluateSortrows);
}
