#include "builtins/statistics/GroupingBuiltins.h"

#include "builtins/linalg/HandleArgument.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/ClassRules.h"
#include "core/CallArguments.h"
#include "core/FunctionHandle.h"
#include "core/InterruptPoll.h"
#include "core/InterruptibleSort.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/ParallelElements.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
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
    std::map<long long, std::vector<double>> members;
    // Read in place: copies of a long operand cost a pass each, unpolled.
    const double* d = std::as_const(data).eigen().data();
    const double* g = std::as_const(groups).eigen().data();
    for (long long k = 0; k < data.numel(); ++k) {
        if (InterruptPoll::requestedEvery(k))
            return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
        if (!std::isfinite(g[k]) || std::round(g[k]) < 1 || std::round(g[k]) > 9e15)
            continue;
        members[static_cast<long long>(std::round(g[k]))].push_back(d[k]);
    }
    NVRMatrixDouble out(static_cast<int>(members.size()), 1);
    int row = 0;
    long long work = 0;
    for (const auto& [group, values] : members) {
        if (InterruptPoll::requestedAfter(&work, static_cast<long long>(values.size()) + 16))
            return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
        const StatisticsData::View v = StatisticsData::whole(values);
        double r = 0.0;
        if (name == QLatin1String("sum"))
            r = StatisticsData::sum(v);
        else if (name == QLatin1String("mean"))
            r = StatisticsData::mean(v);
        else if (name == QLatin1String("min"))
            r = *std::min_element(values.begin(), values.end());
        else if (name == QLatin1String("max"))
            r = *std::max_element(values.begin(), values.end());
        else if (name == QLatin1String("prod"))
            r = std::accumulate(values.begin(), values.end(), 1.0, std::multiplies<double>());
        else
            r = double(values.size());
        out(row++, 0) = r;
    }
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
