#include "builtins/statistics/GroupingBuiltins.h"

#include "builtins/linalg/HandleArgument.h"
#include "builtins/statistics/PairwiseSum.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/ClassRules.h"
#include "core/CallArguments.h"
#include "core/FunctionHandle.h"
#include "core/InterruptPoll.h"
#include "core/InterruptibleSort.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <numeric>
#include <utility>
#include <QCoreApplication>

using Result = GroupingBuiltins::Result;

namespace {

// The aggregates splitapply knows, under the names they are called by.
const QStringList& aggregates()
{
    static const QStringList names = {QStringLiteral("sum"),  QStringLiteral("mean"),  QStringLiteral("min"),
                                      QStringLiteral("max"),  QStringLiteral("prod"),  QStringLiteral("count"),
                                      QStringLiteral("numel"), QStringLiteral("length")};
    return names;
}

// The aggregate's name from a handle (@sum, @(x) sum(x)) or a text ('sum',
// '@sum'); a handle of another body names itself by that body, any other
// value by the argument as typed.
QString aggregateName(const CallArguments& args, int k)
{
    const HandleArgument::Reading reading = HandleArgument::of(args.value(k));
    if (reading.kind == HandleArgument::Invalid)
        return args.text(k).trimmed().toLower();
    if (reading.kind == HandleArgument::Name)
        return reading.text;
    const ParsedFunctionHandle handle = parseFunctionHandle(reading.text);
    QString body = handle.body;
    body.remove(u' ');
    for (const QString& name : aggregates()) {
        if (body.compare(name + u'(' + handle.parameters.join(u',') + u')', Qt::CaseInsensitive) == 0)
            return name;
    }
    return handle.body.trimmed().toLower();
}


// A group's number: g rounded half away from zero, or 0 for an element in
// no group (NaN, Inf, below 1 or past 9e15 once rounded). Without a library
// call per element: below 2^52, g's whole part and whether its fraction
// (exact there) reaches a half; from 2^52 on every double is whole.
double groupOf(double g)
{
    if (!(g >= 0.5))
        return 0.0;
    if (g >= 4503599627370496.0)
        return g <= 9e15 ? g : 0.0;
    const double whole = double(static_cast<long long>(g));
    return g - whole >= 0.5 ? whole + 1.0 : whole;
}

// groupOf(g) as an index, first for the usual whole number from 1 below
// `bound` (findgroups' numbers) in one test: the general rounding cost
// twice the rest of a counting pass.
inline std::size_t groupIndex(double g, double bound)
{
    if (g >= 1.0 && g < bound) {
        const auto whole = static_cast<long long>(g);
        if (double(whole) == g)
            return std::size_t(whole);
    }
    return std::size_t(groupOf(g));
}

// One group's aggregate of its values in their order.
double aggregate(const QString& name, const double* values, long long n)
{
    // The sum that sum() gives a contiguous slice (its long form splits the
    // same tree over the cores; here the groups are).
    if (name == QLatin1String("sum"))
        return PairwiseSum::of(values, n);
    if (name == QLatin1String("mean"))
        return PairwiseSum::of(values, n) / double(n);
    if (name == QLatin1String("min"))
        return *std::min_element(values, values + n);
    if (name == QLatin1String("max"))
        return *std::max_element(values, values + n);
    if (name == QLatin1String("prod"))
        return std::accumulate(values, values + n, 1.0, std::multiplies<double>());
    return double(n);
}

// The elements of each of `stretches` stretches counted by group number,
// each stretch's counts as long as its largest number. False when a
// number goes past `largest`, or a stretch's counts past `widest`.
bool countStretches(const double* g, long long n, long long stretches, double largest, std::size_t widest,
                    std::vector<std::vector<long long>>* counts)
{
    const long long per = (n + stretches - 1) / stretches;
    counts->assign(std::size_t(stretches), {});
    std::atomic<bool> past{false};
    ParallelElements::run(stretches, 2, 1, [&](long long c0, long long c1) {
        for (long long c = c0; c < c1; ++c) {
            std::vector<long long>& mine = (*counts)[std::size_t(c)];
            // The counts through a pointer of their own: a count written
            // through the vector made every element read its pointer again.
            long long* cell = mine.data();
            std::size_t size = mine.size();
            const long long last = std::min(n, (c + 1) * per);
            for (long long k = c * per; k < last; ++k) {
                const std::size_t j = groupIndex(g[k], largest);
                if (j >= size) {
                    if (double(j) > largest || j >= widest) {
                        past.store(true, std::memory_order_relaxed);
                        return;
                    }
                    mine.resize(j + 1, 0);
                    cell = mine.data();
                    size = mine.size();
                }
                ++cell[j];
            }
        }
    });
    return !past.load();
}

// Groups numbered up to about the element count: a counting sort gathers
// the values group after group, each in its order, and each group's
// stretch is aggregated. The elements go in stretches over the cores:
// each stretch counts its own groups, and writes its values after those
// of the stretches before it, so the gathered order is the serial one.
// False, *out untouched, when a number goes past that (sparseGroups takes
// those). Ctrl+C stops it between blocks (InterruptPoll::Stopped).
bool denseGroups(const NVRMatrixDouble& data, const NVRMatrixDouble& groups, const QString& name,
                 NVRMatrixDouble* out)
{
    const double* d = std::as_const(data).eigen().data();
    const double* g = std::as_const(groups).eigen().data();
    const long long n = data.numel();
    const double largest = double(n) + 65536.0;
    // All stretches' counts together stay near n: past that, one stretch.
    long long stretches = std::clamp<long long>(n >> 16, 1, 8);
    const std::size_t room = std::size_t(2 * n + 65536);
    std::vector<std::vector<long long>> counts;
    if (!countStretches(g, n, stretches, largest, room / std::size_t(stretches), &counts)) {
        stretches = 1;
        if (!countStretches(g, n, 1, largest, room, &counts))
            return false;
    }
    std::size_t buckets = 1;
    for (const std::vector<long long>& c : counts)
        buckets = std::max(buckets, c.size());
    // Each stretch's counts become where its first value of each group
    // goes; starts[j]: where group j's values begin (0 holds the elements
    // in no group).
    std::vector<long long> starts(buckets + 1, 0);
    std::vector<int> present;
    long long at = 0;
    for (std::vector<long long>& c : counts)
        c.resize(buckets, 0);
    for (std::size_t j = 0; j < buckets; ++j) {
        starts[j] = at;
        for (std::vector<long long>& c : counts) {
            const long long here = c[j];
            c[j] = at;
            at += here;
        }
        if (j > 0 && at > starts[j])
            present.push_back(int(j));
    }
    starts[buckets] = at;
    const bool counting = name == QLatin1String("count");
    // Every place is written before it is read: no zeros first.
    const std::unique_ptr<double[]> gathered(counting ? nullptr : new double[std::size_t(n)]);
    const long long per = (n + stretches - 1) / stretches;
    if (!counting)
        ParallelElements::run(stretches, 2, 1, [&](long long c0, long long c1) {
            for (long long c = c0; c < c1; ++c) {
                long long* next = counts[std::size_t(c)].data();
                const long long last = std::min(n, (c + 1) * per);
                for (long long k = c * per; k < last; ++k)
                    gathered[std::size_t(next[groupIndex(g[k], largest)]++)] = d[k];
            }
        });
    NVRMatrixDouble result(static_cast<int>(present.size()), 1);
    double* r = result.eigen().data();
    ParallelElements::run(static_cast<long long>(present.size()), 64, 16, [&](long long begin, long long end) {
        for (long long i = begin; i < end; ++i) {
            const std::size_t j = std::size_t(present[std::size_t(i)]);
            const long long length = starts[j + 1] - starts[j];
            r[i] = counting ? double(length) : aggregate(name, gathered.get() + starts[j], length);
        }
    });
    *out = std::move(result);
    return true;
}

// Any group numbers: a sorted map of each group's values. False when
// Ctrl+C stopped it.
bool sparseGroups(const NVRMatrixDouble& data, const NVRMatrixDouble& groups, const QString& name,
                  NVRMatrixDouble* out)
{
    std::map<long long, std::vector<double>> members;
    // Read in place: copies of a long operand cost a pass each, unpolled.
    const double* d = std::as_const(data).eigen().data();
    const double* g = std::as_const(groups).eigen().data();
    for (long long k = 0; k < data.numel(); ++k) {
        if (InterruptPoll::requestedEvery(k))
            return false;
        const double r = groupOf(g[k]);
        if (r != 0.0)
            members[static_cast<long long>(r)].push_back(d[k]);
    }
    NVRMatrixDouble result(static_cast<int>(members.size()), 1);
    int row = 0;
    long long work = 0;
    for (const auto& [group, values] : members) {
        if (InterruptPoll::requestedAfter(&work, static_cast<long long>(values.size()) + 16))
            return false;
        result(row++, 0) = aggregate(name, values.data(), static_cast<long long>(values.size()));
    }
    *out = std::move(result);
    return true;
}

}  // namespace

Result GroupingBuiltins::evaluateFindgroups(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, QCoreApplication::translate("GroupingBuiltins", "findgroups函数当前仅支持单个输入参数"));
    NVRMatrixDouble x;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("GroupingBuiltins", "findgroups仅支持数值参数"), &x, &failure))
        return failure;
    std::vector<double> distinct = StatisticsData::withoutNaN(x.toStdVector());
    InterruptibleSort::sort(distinct.begin(), distinct.end());
    distinct.erase(std::unique(distinct.begin(), distinct.end()), distinct.end());
    NVRMatrixDouble groups(x.rows(), x.cols());
    const double* in = std::as_const(x).eigen().data();
    double* out = groups.eigen().data();
    // A search per element over the cores, which polls Ctrl+C between blocks.
    ParallelElements::run(x.numel(), ParallelElements::kExpensiveFrom, [&](long long begin, long long end) {
        for (long long k = begin; k < end; ++k) {
            const double v = in[k];
            // A missing value belongs to no group.
            out[k] = std::isnan(v) ? std::numeric_limits<double>::quiet_NaN()
                                   : double(std::lower_bound(distinct.begin(), distinct.end(), v) - distinct.begin() + 1);
        }
    });
    NVRMatrixDouble ids(static_cast<int>(distinct.size()), 1);
    std::copy(distinct.begin(), distinct.end(), ids.eigen().data());
    return StatisticsData::multiResult({std::move(groups), std::move(ids)});
}

Result GroupingBuiltins::evaluateSplitapply(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() != 3)
        return makeResult(ArgumentError, QCoreApplication::translate("GroupingBuiltins", "splitapply函数需要3个参数: splitapply(func, data, groups)"));
    QString name = aggregateName(args, 0);
    if (name == QLatin1String("numel") || name == QLatin1String("length"))
        name = QStringLiteral("count");
    static const QStringList known = {QStringLiteral("sum"), QStringLiteral("mean"), QStringLiteral("min"),
                                      QStringLiteral("max"), QStringLiteral("prod"), QStringLiteral("count")};
    if (!known.contains(name))
        return makeResult(ArgumentError, QCoreApplication::translate("GroupingBuiltins", "不支持的聚合函数: %1").arg(name));
    NVRMatrixDouble data;
    NVRMatrixDouble groups;
    Result failure;
    if (!StatisticsData::readData(args.value(1), QCoreApplication::translate("GroupingBuiltins", "数据参数必须是数值"), &data, &failure)
        || !StatisticsData::readData(args.value(2), QCoreApplication::translate("GroupingBuiltins", "分组参数必须是数值"), &groups, &failure))
        return failure;
    if (data.numel() != groups.numel())
        return makeResult(ArgumentError, QCoreApplication::translate("GroupingBuiltins", "数据与分组的长度必须一致"));
    NVRMatrixDouble out;
    if (!denseGroups(data, groups, name, &out) && !sparseGroups(data, groups, name, &out))
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    // Each group's answer is the aggregate's own: sum of int32 is int32.
    Result answer = StatisticsData::valueResult(std::move(out));
    QVariant value = answer.value;
    QString error;
    if (!ClassRules::keepBuiltin(name, {ClassRules::of(args.value(1).value)}, &value, &error))
        return makeResult(ArgumentError, error);
    answer.setValue(value);
    answer.valueType = valueTypeOf(value);
    return answer;
}

void GroupingBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("findgroups"), &evaluateFindgroups);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("splitapply"), &evaluateSplitapply);
}
