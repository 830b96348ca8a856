#include "builtins/statistics/ReductionBuiltins.h"

#include "builtins/statistics/ComplexReductions.h"
#include "builtins/statistics/RankSelection.h"
#include "builtins/statistics/ReductionOptions.h"
#include "builtins/statistics/RowFolds.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/ComparisonMask.h"
#include "core/EvaluatorResults.h"
#include "core/ClassRules.h"
#include "core/Int32Values.h"
#include "core/InterruptPoll.h"
#include "core/InterruptibleSort.h"
#include "core/LogicalValues.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NonzeroScan.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <vector>
#include <QCoreApplication>

using Result = ReductionBuiltins::Result;
using View = StatisticsData::View;
using Slice = StatisticsData::Slice;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

QString tr(const char* text)
{
    return QCoreApplication::translate("ReductionBuiltins", text);
}

// The texts of one member: arity, dimension, data type.
struct Messages {
    QString arity;
    QString dim;
    QString data;
};

Messages messagesOf(const char* name)
{
    const QString n = QString::fromLatin1(name);
    return {QCoreApplication::translate("ReductionBuiltins", "%1函数需要1或2个参数: %1(A, [dim])").arg(n), QCoreApplication::translate("ReductionBuiltins", "%1维度参数必须是数值").arg(n),
            QCoreApplication::translate("ReductionBuiltins", "%1输入必须是数值或矩阵").arg(n)};
}

// The reduction of complex data along o.dim; null where the reduction
// takes real data only.
using ComplexForm = std::function<NVRComplexMatrix(const ReductionOptions& o)>;

// The reduction of real data along a dimension where a member reads the
// whole matrix itself; null for one call of the slice function per slice.
using RealForm = NVRMatrixDouble (*)(const NVRMatrixDouble& m, int dim, bool omitNaN);

// data [, dim] with option words: one value per slice.
// An int32 reduction is int32, held to its range.
Result int32Result(NVRMatrixDouble&& m)
{
    return valueResult(Int32Values::fromMatrix(std::move(m)));
}

Result simpleReduction(const CallArguments& args, const Messages& text,
                       const std::function<double(const View&, bool omitNaN)>& f,
                       const ComplexForm& complexForm = nullptr, RealForm realForm = nullptr,
                       const char* name = nullptr)
{
    ReductionOptions o;
    // A text is reduced as its row of character codes.
    o.textAsCodes = true;
    Result failure;
    if (!o.read(args, 2, text.arity, text.data, &failure, bool(complexForm))
        || !o.readDim(args, 1, text.dim, &failure))
        return failure;
    // The class rules say which reductions of int32 data stay int32.
    ClassRules::Class kept = ClassRules::Class::Double;
    QString refused;
    const bool int32 = name && o.data.isInt32() && realForm
                       && ClassRules::ofBuiltin(QString::fromLatin1(name), {ClassRules::Class::Int32}, &kept, &refused)
                       && kept == ClassRules::Class::Int32;
    o.settle();
    if (o.complex)
        return ComplexReductions::valueResult(complexForm(o));
    const bool omit = o.omitNaN;
    if (int32)
        return int32Result(realForm(o.data, o.dim, omit));
    if (realForm)
        return StatisticsData::valueResult(realForm(o.data, o.dim, omit));
    return StatisticsData::valueResult(
        StatisticsData::reduce(o.data, o.dim, [&f, omit](const View& v) { return f(v, omit); }));
}

double sumOf(const View& v, bool omitNaN)
{
    if (!omitNaN)
        return StatisticsData::sum(v);
    double s = 0.0;
    for (int k = 0; k < v.n; ++k)
        if (!std::isnan(v[k]))
            s += v[k];
    return s;
}

// The rows of a matrix, which RowFolds reads a column at a time: with
// fewer rows each cache line holds an element of every row, and a row read
// alone costs no more.
bool alongRows(const NVRMatrixDouble& m, int dim)
{
    return dim == 2 && m.rows() >= 8;
}

double productOf(const View& v, bool omitNaN)
{
    double p = 1.0;
    for (int k = 0; k < v.n; ++k)
        if (!(omitNaN && std::isnan(v[k])))
            p *= v[k];
    return p;
}

NVRMatrixDouble productAlong(const NVRMatrixDouble& m, int dim, bool omitNaN)
{
    if (alongRows(m, dim))
        return RowFolds::products(m, omitNaN);
    return StatisticsData::reduce(m, dim, [omitNaN](const View& v) { return productOf(v, omitNaN); });
}

double meanOf(const View& v, bool omitNaN)
{
    if (!omitNaN)
        return StatisticsData::mean(v);
    const Slice kept = StatisticsData::withoutNaN(v.copy());
    return StatisticsData::mean(StatisticsData::whole(kept));
}

// Weighted variance: the weights' sum normalises, about the weighted mean.
double weightedVariance(const View& v, const std::vector<double>& w)
{
    // Two passes over a slice that may be ~1 GB: Ctrl+C is polled every
    // 64K elements (throws InterruptPoll::Stopped).
    constexpr long long kPollStride = 1 << 16;
    double sw = 0.0;
    double sx = 0.0;
    for (int k = 0; k < v.n; ++k) {
        if (InterruptPoll::requestedEvery(k, kPollStride))
            throw InterruptPoll::Stopped();
        sw += w[std::size_t(k)];
        sx += w[std::size_t(k)] * v[k];
    }
    const double m = sx / sw;
    double ss = 0.0;
    for (int k = 0; k < v.n; ++k) {
        if (InterruptPoll::requestedEvery(k, kPollStride))
            throw InterruptPoll::Stopped();
        ss += w[std::size_t(k)] * (v[k] - m) * (v[k] - m);
    }
    return ss / sw;
}

// std and var: (A), (A, w), (A, w, dim); w is 0 (n - 1), 1 (n), [] or a
// vector of non-negative weights as long as each slice.
Result spread(const CallArguments& args, const char* name, bool root)
{
    const Messages text = messagesOf(name);
    const QString weightMessage = QCoreApplication::translate("ReductionBuiltins", "%1权重参数必须是0、1或非负权重向量").arg(QString::fromLatin1(name));
    ReductionOptions o;
    // A text spreads as its row of character codes.
    o.textAsCodes = true;
    Result failure;
    if (!o.read(args, 3, text.arity, text.data, &failure) || !o.readDim(args, 2, text.dim, &failure))
        return failure;
    int normalisation = 0;
    std::vector<double> weights;
    if (o.positional >= 2 && !args.isPlaceholder(1)) {
        NVRMatrixDouble w;
        if (!StatisticsData::readData(args.value(1), weightMessage, &w, &failure))
            return failure;
        // Copied and checked in one pass, polled: the weights may be ~1 GB.
        const double* given = std::as_const(w).eigen().data();
        weights.resize(std::size_t(w.rows()) * std::size_t(w.cols()));
        bool negative = false;
        for (std::size_t k = 0; k < weights.size(); ++k) {
            if (InterruptPoll::requestedEvery(static_cast<long long>(k), 1 << 16))
                return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
            weights[k] = given[k];
            negative = negative || !(given[k] >= 0);
        }
        if (weights.empty() || negative)
            return makeResult(ArgumentError, weightMessage);
        if (weights.size() == 1) {
            if (weights[0] != 0.0 && weights[0] != 1.0)
                return makeResult(ArgumentError, weightMessage);
            normalisation = static_cast<int>(weights[0]);
            weights.clear();
        }
    }
    o.settle();
    if (!weights.empty() && static_cast<int>(weights.size()) != StatisticsData::sliceLength(o.data, o.dim))
        return makeResult(ArgumentError, weightMessage);
    const bool omit = o.omitNaN;
    NVRMatrixDouble out = StatisticsData::reduce(o.data, o.dim, [&](const View& v) {
        double var = 0.0;
        if (omit) {
            const Slice kept = StatisticsData::withoutNaN(v.copy());
            var = StatisticsData::variance(StatisticsData::whole(kept), normalisation);
        } else if (!weights.empty()) {
            var = weightedVariance(v, weights);
        } else {
            var = StatisticsData::variance(v, normalisation);
        }
        return root ? std::sqrt(var) : var;
    });
    return StatisticsData::valueResult(std::move(out));
}

// modeOf for whole numbers over a short range, counted in place rather
// than sorted: false when the slice is not such (a fraction, a -0 whose
// place among the zeros the sort decides, magnitudes past 2^52).
bool countedMode(const View& v, std::pair<double, double>* out)
{
    constexpr int kCountedFrom = 64;
    constexpr double kLargest = 4503599627370496.0;  // 2^52: x - lo stays exact
    if (v.n < kCountedFrom)
        return false;
    double lo = std::numeric_limits<double>::infinity();
    double hi = -lo;
    bool plain = true;
    for (int k = 0; k < v.n; ++k) {
        const double x = v[k];
        if (std::isnan(x))
            continue;
        plain = plain && x == std::trunc(x) && !(x == 0.0 && std::signbit(x));
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    if (lo > hi) {
        *out = {kNaN, 0.0};
        return true;
    }
    if (!plain || lo < -kLargest || hi > kLargest || hi - lo >= 2.0 * v.n + 65536.0)
        return false;
    std::vector<int> counts(std::size_t(hi - lo) + 1, 0);
    for (int k = 0; k < v.n; ++k) {
        const double x = v[k];
        if (!std::isnan(x))
            ++counts[std::size_t(x - lo)];
    }
    // Ascending, a larger count only: ties go to the smallest value.
    std::size_t best = 0;
    for (std::size_t j = 1; j < counts.size(); ++j)
        if (counts[j] > counts[best])
            best = j;
    *out = {lo + double(best), double(counts[best])};
    return true;
}

// The most frequent value, ties to the smallest; NaN is not counted.
std::pair<double, double> modeOf(const View& v)
{
    std::pair<double, double> counted;
    if (countedMode(v, &counted))
        return counted;
    Slice s = StatisticsData::withoutNaN(v.copy());
    if (s.empty())
        return {kNaN, 0.0};
    InterruptibleSort::sort(s.begin(), s.end());
    double best = s.front();
    std::size_t bestCount = 0;
    for (std::size_t i = 0; i < s.size();) {
        std::size_t j = i;
        while (j < s.size() && s[j] == s[i])
            ++j;
        if (j - i > bestCount) {
            bestCount = j - i;
            best = s[i];
        }
        i = j;
    }
    return {best, static_cast<double>(bestCount)};
}

// A complex element is nonzero when either part is; NaN in either part
// stays NaN.
NVRMatrixDouble nonzeroParts(const NVRMatrixDouble& re, const NVRMatrixDouble& im)
{
    NVRMatrixDouble out(re.rows(), re.cols());
    for (Eigen::Index k = 0; k < re.eigen().size(); ++k) {
        const double a = re.eigen()(k);
        const double b = im.eigen()(k);
        out.eigen()(k) = std::isnan(a) || std::isnan(b) ? a + b : (a != 0.0 || b != 0.0 ? 1.0 : 0.0);
    }
    return out;
}

// Whether any of x[0, n) settles the slice: a zero for all, a nonzero
// element that is not NaN for any.
bool settles(const double* x, int n, bool all)
{
    return all ? NonzeroScan::holdsZero(x, n) : NonzeroScan::holdsNonzeroNumber(x, n);
}

// 1 or 0 for the contiguous n elements from `start`: it stops at the
// first block that settles them (settles(begin, count) of a block).
template <class Settles>
double truthOfStretch(long long start, long long n, bool all, const Settles& settles)
{
    constexpr long long kBlock = 2048;
    for (long long k = 0; k < n; k += kBlock)
        if (settles(start + k, std::min(kBlock, n - k)))
            return all ? 0.0 : 1.0;
    return all ? 1.0 : 0.0;
}

// 1 or 0 for a slice: it stops at the first element (a contiguous slice:
// the first block) that settles it.
double truthOf(const View& v, bool all)
{
    if (v.stride == 1)
        return truthOfStretch(0, v.n, all, [&](long long k, long long n) { return settles(v.data + k, int(n), all); });
    for (int k = 0; k < v.n; ++k) {
        const bool nonzero = all ? v[k] != 0.0 : (v[k] != 0.0 && !std::isnan(v[k]));
        if (all && !nonzero)
            return 0.0;
        if (!all && nonzero)
            return 1.0;
    }
    return all ? 1.0 : 0.0;
}

// Elements from which all and any read over the cores (the scan is bound
// by memory, which one core does not saturate), and the stretch a core
// takes at a time: each checks whether another has settled the slice first.
constexpr long long kTruthInParallelFrom = 1 << 18;
constexpr long long kTruthStretch = 1 << 15;

// truthOfStretch of one long slice over the cores: a stretch that settles
// it tells the others to stop, and the answer is that of one core.
template <class Settles>
double truthInParallel(long long start, long long length, bool all, const Settles& settles)
{
    std::atomic<bool> settled{false};
    ParallelElements::run(length, kTruthInParallelFrom, kTruthStretch, [&](long long begin, long long end) {
        constexpr long long kBlock = 2048;
        for (long long k = begin; k < end && !settled.load(std::memory_order_relaxed); k += kBlock) {
            if (settles(start + k, std::min(kBlock, end - k))) {
                settled.store(true, std::memory_order_relaxed);
                return;
            }
        }
    });
    if (settled.load())
        return all ? 0.0 : 1.0;
    return all ? 1.0 : 0.0;
}

// found[s] for `count` contiguous slices of `length` elements one after
// another, over the cores: the slices, or one long slice split.
template <class Settles>
void truthsOfSlices(long long count, long long length, bool all, double* found, const Settles& settles)
{
    if (count == 1) {
        found[0] = truthInParallel(0, length, all, settles);
        return;
    }
    // Few elements stay on this thread: helpers cost more than they read.
    const long long perBlock = std::max<long long>(1, kTruthStretch / std::max<long long>(1, length));
    const long long from = count * length >= kTruthInParallelFrom ? 2 : count + 1;
    ParallelElements::run(count, from, perBlock, [&](long long first, long long last) {
        for (long long s = first; s < last; ++s)
            found[s] = truthOfStretch(s * length, length, all, settles);
    });
}

// all or any along dim of a matrix whose slices lie one after another in
// memory (columns, or one row): the slices over the cores, or one long
// slice split over them. False (nothing read) when the slices are not
// contiguous or too few elements are worth the helpers.
bool truthsInParallel(const NVRMatrixDouble& m, int dim, bool all, NVRMatrixDouble* out)
{
    const long long total = m.numel();
    const bool contiguous = m.ndims() == 2 && (dim == 1 || (dim == 2 && m.rows() == 1));
    if (!contiguous || total < kTruthInParallelFrom)
        return false;
    const double* data = m.eigen().data();
    *out = StatisticsData::reducedShape(m, dim);
    truthsOfSlices(StatisticsData::sliceCount(m, dim), StatisticsData::sliceLength(m, dim), all, out->eigen().data(),
                   [&](long long k, long long n) { return settles(data + k, int(n), all); });
    return true;
}

// A comparison's elements as the slices any and all read of the array it
// stands for: a vector is one slice, a matrix (two rows or more) a slice
// per column.
void sliced(const ComparisonMask& m, long long* count, long long* length)
{
    const bool vector = m.rows() == 1 || m.cols() == 1;
    *count = vector ? 1 : m.cols();
    *length = vector ? m.size() : m.rows();
}

// all or any of one comparison read in place (no dimension given): what
// truth gives its logical array, whose elements are never NaN.
bool truthOfComparison(const ComparisonMask& m, const CallArguments& args, bool all, Result* out)
{
    if (args.size() != 1)
        return false;
    long long count = 0;
    long long length = 0;
    sliced(m, &count, &length);
    NVRMatrixDouble found(1, int(count));
    const auto holds = [&](long long k, long long n) { return all ? m.holdsFalse(k, n) : m.holdsTrue(k, n); };
    truthsOfSlices(count, length, all, found.eigen().data(), holds);
    *out = count == 1 ? LogicalValues::scalar(std::as_const(found)(0, 0) != 0.0) : LogicalValues::matrix(std::move(found));
    return true;
}

// sum of one comparison read in place (no dimension or option): the count
// of its slices' true elements, which sum's adding of ones gives exactly.
bool sumOfComparison(const ComparisonMask& m, const CallArguments& args, Result* out)
{
    if (args.size() != 1)
        return false;
    long long count = 0;
    long long length = 0;
    sliced(m, &count, &length);
    NVRMatrixDouble sums(1, int(count));
    double* to = sums.eigen().data();
    if (count == 1)
        to[0] = double(m.count());
    else
        ParallelElements::run(count, count * length >= kTruthInParallelFrom ? 2 : count + 1,
                              std::max<long long>(1, kTruthStretch / length), [&](long long first, long long last) {
            for (long long s = first; s < last; ++s)
                to[s] = double(m.countIn(s * length, (s + 1) * length));
        });
    *out = StatisticsData::valueResult(std::move(sums));
    return true;
}

// all and any: a slice of no elements is true for all, false for any; NaN
// is nonzero for all and ignored by any.
Result truth(const CallArguments& args, bool all)
{
    const QString name = all ? QStringLiteral("all") : QStringLiteral("any");
    ReductionOptions o;
    o.textAsCodes = true;
    Result failure;
    if (!o.read(args, 2, tr(all ? QT_TRANSLATE_NOOP("ReductionBuiltins", "all函数需要1或2个参数") : QT_TRANSLATE_NOOP("ReductionBuiltins", "any函数需要1或2个参数")),
                tr(all ? QT_TRANSLATE_NOOP("ReductionBuiltins", "all函数需要矩阵参数") : QT_TRANSLATE_NOOP("ReductionBuiltins", "any函数需要矩阵参数")), &failure, true)
        || !o.readDim(args, 1, tr(all ? QT_TRANSLATE_NOOP("ReductionBuiltins", "all函数的维度参数必须是1或2") : QT_TRANSLATE_NOOP("ReductionBuiltins", "any函数的维度参数必须是1或2")), &failure))
        return failure;
    if (o.complex)
        o.data = nonzeroParts(o.data, o.imag);
    o.complex = false;
    o.settle();
    NVRMatrixDouble found;
    if (alongRows(o.data, o.dim))
        found = RowFolds::truths(o.data, all);
    else if (!truthsInParallel(o.data, o.dim, all, &found))
        found = StatisticsData::reduce(o.data, o.dim, [all](const View& v) { return truthOf(v, all); });
    if (found.rows() == 1 && found.cols() == 1)
        return LogicalValues::scalar(std::as_const(found)(0, 0) != 0.0);
    return LogicalValues::matrix(std::move(found));
}

}  // namespace

NVRMatrixDouble ReductionBuiltins::sumAlong(const NVRMatrixDouble& m, int dim, bool omitNaN)
{
    if (alongRows(m, dim))
        return RowFolds::sums(m, omitNaN);
    return StatisticsData::reduce(m, dim, [omitNaN](const View& v) { return sumOf(v, omitNaN); });
}

NVRMatrixDouble ReductionBuiltins::meanAlong(const NVRMatrixDouble& m, int dim, bool omitNaN)
{
    if (alongRows(m, dim) && !omitNaN) {
        NVRMatrixDouble sums = RowFolds::sums(m, false);
        double* values = sums.eigen().data();
        for (int i = 0; i < m.rows(); ++i)
            values[i] /= double(m.cols());
        return sums;
    }
    return StatisticsData::reduce(m, dim, [omitNaN](const View& v) { return meanOf(v, omitNaN); });
}

NVRMatrixDouble ReductionBuiltins::stdAlong(const NVRMatrixDouble& m, int dim, int normalisation)
{
    return StatisticsData::reduce(
        m, dim, [normalisation](const View& v) { return std::sqrt(StatisticsData::variance(v, normalisation)); });
}

Result ReductionBuiltins::evaluateSum(NVRExpressionEvaluator&, const Args& args)
{
    Messages text = messagesOf("sum");
    text.arity = QCoreApplication::translate("ReductionBuiltins", "sum函数需要1或2个参数: sum(A, [dim])，但收到了%1个参数").arg(args.size());
    return simpleReduction(
        args, text, sumOf,
        [](const ReductionOptions& o) {
            return ComplexReductions::linear(o.complexData(), o.dim, o.omitNaN, &ReductionBuiltins::sumAlong);
        },
        &ReductionBuiltins::sumAlong, "sum");
}

Result ReductionBuiltins::evaluateProd(NVRExpressionEvaluator&, const Args& args)
{
    return simpleReduction(
        args, messagesOf("prod"), productOf,
        [](const ReductionOptions& o) { return ComplexReductions::product(o.complexData(), o.dim, o.omitNaN); },
        productAlong, "prod");
}

Result ReductionBuiltins::evaluateMean(NVRExpressionEvaluator&, const Args& args)
{
    return simpleReduction(
        args, messagesOf("mean"), meanOf,
        [](const ReductionOptions& o) {
            return ComplexReductions::linear(o.complexData(), o.dim, o.omitNaN, &ReductionBuiltins::meanAlong);
        },
        &ReductionBuiltins::meanAlong);
}

Result ReductionBuiltins::evaluateMedian(NVRExpressionEvaluator&, const Args& args)
{
    return simpleReduction(args, messagesOf("median"), [](const View& v, bool omit) {
        return RankSelection::median(v, omit);
    });
}

Result ReductionBuiltins::evaluateMode(NVRExpressionEvaluator&, const Args& args)
{
    ReductionOptions o;
    o.textAsCodes = true;
    Result failure;
    if (!o.read(args, 2, QCoreApplication::translate("ReductionBuiltins", "mode函数需要1-2个参数"), QCoreApplication::translate("ReductionBuiltins", "mode输入必须是数值或矩阵"), &failure)
        || !o.readDim(args, 1, QCoreApplication::translate("ReductionBuiltins", "维度必须是1或2"), &failure))
        return failure;
    o.settle();
    // One pass of modeOf per slice gives both outputs, in reduce's slice order.
    std::vector<double> found;
    NVRMatrixDouble values = StatisticsData::reduce(o.data, o.dim, [&found](const View& v) {
        const std::pair<double, double> m = modeOf(v);
        found.push_back(m.second);
        return m.first;
    });
    NVRMatrixDouble counts = StatisticsData::reducedShape(o.data, o.dim);
    std::copy(found.begin(), found.end(), counts.eigen().data());
    return StatisticsData::multiResult({std::move(values), std::move(counts)});
}

Result ReductionBuiltins::evaluateStd(NVRExpressionEvaluator&, const Args& args)
{
    return spread(args, "std", true);
}

Result ReductionBuiltins::evaluateVar(NVRExpressionEvaluator&, const Args& args)
{
    return spread(args, "var", false);
}

Result ReductionBuiltins::evaluateAll(NVRExpressionEvaluator&, const Args& args)
{
    return truth(args, true);
}

Result ReductionBuiltins::evaluateAny(NVRExpressionEvaluator&, const Args& args)
{
    return truth(args, false);
}

void ReductionBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("sum"), &evaluateSum,
        {"ReductionBuiltins", QT_TRANSLATE_NOOP("ReductionBuiltins", "%1计算错误: %2"), QStringLiteral("sum")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("prod"), &evaluateProd,
        {"ReductionBuiltins", QT_TRANSLATE_NOOP("ReductionBuiltins", "%1计算错误: %2"), QStringLiteral("prod")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("mean"), &evaluateMean,
        {"ReductionBuiltins", QT_TRANSLATE_NOOP("ReductionBuiltins", "%1计算错误: %2"), QStringLiteral("mean")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("median"), &evaluateMedian,
        {"ReductionBuiltins", QT_TRANSLATE_NOOP("ReductionBuiltins", "%1计算错误: %2"), QStringLiteral("median")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("mode"), &evaluateMode,
        {"ReductionBuiltins", QT_TRANSLATE_NOOP("ReductionBuiltins", "mode计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("std"), &evaluateStd,
        {"ReductionBuiltins", QT_TRANSLATE_NOOP("ReductionBuiltins", "%1计算错误: %2"), QStringLiteral("std")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("var"), &evaluateVar,
        {"ReductionBuiltins", QT_TRANSLATE_NOOP("ReductionBuiltins", "%1计算错误: %2"), QStringLiteral("var")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("all"), &evaluateAll,
        {"ReductionBuiltins", QT_TRANSLATE_NOOP("ReductionBuiltins", "%1计算错误: %2"), QStringLiteral("All")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("any"), &evaluateAny,
        {"ReductionBuiltins", QT_TRANSLATE_NOOP("ReductionBuiltins", "%1计算错误: %2"), QStringLiteral("Any")});
    BuiltinTable& table = BuiltinTable::instance();
    table.addComparisonForm(QStringLiteral("sum"), 1, [](NVRExpressionEvaluator&, const ComparisonMask* masks,
                                                         const CallArguments& args, Result* out) {
        return sumOfComparison(masks[0], args, out);
    });
    for (const bool all : {true, false})
        table.addComparisonForm(all ? QStringLiteral("all") : QStringLiteral("any"), 1,
                                [all](NVRExpressionEvaluator&, const ComparisonMask* masks, const CallArguments& args,
                                      Result* out) { return truthOfComparison(masks[0], args, all, out); });
}
