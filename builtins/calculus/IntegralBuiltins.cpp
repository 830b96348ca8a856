/*
 * Evaluates integral(fun, a, b, options) by turning the first argument into handle text, wrapping
 * the function as an integrand and passing it to AdaptiveQuadrature. handleText runs first, since
 * its empty result is what rejects a non-function. The integrand and the interrupt check are
 * lambdas that refer to locals of evaluateIntegral, so they are valid only during that call. The
 * quadrature's outcome then decides between a plain number, a number with a warning, and an error.
 */
#include "builtins/calculus/IntegralBuiltins.h"

#include "builtins/calculus/AdaptiveQuadrature.h"

#include "builtins/statistics/StatisticsData.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <limits>
#include <QCoreApplication>

using Result = IntegralBuiltins::Result;

namespace {

// Panels before integral gives up and warns.
constexpr int kMaxIntervals = 650;

}  // namespace

// Returns the function as handle text, or an empty string when the value names no function. A bare
// name is wrapped to take one argument: sin becomes @(x) sin(x), while text such as x^2 gives an
// empty string.
QString IntegralBuiltins::handleText(const Result& value)
{
    static const QRegularExpression identifier(QStringLiteral("^[A-Za-z]\\w*$"));
    // @sin names a function of one argument.
    const auto named = [](const QString& handle) {
        // Only a lone name after the @ is expanded. In @(x) x.^2 the rest starts with a bracket,
        // does not match and is returned unchanged.
        const QString name = handle.mid(1).trimmed();
        return identifier.match(name).hasMatch() ? QStringLiteral("@(x) %1(x)").arg(name) : handle;
    };
    const QString held = functionHandleCode(value.value).trimmed();
    if (!held.isEmpty())
        return held.startsWith(u'@') ? named(held) : held;
    if (!CompactText::isText(value.value))
        return QString();
    const QString text = value.value.toString().trimmed();
    if (text.startsWith(u'@'))
        return text;
    if (identifier.match(text).hasMatch())
        return QStringLiteral("@(x) %1(x)").arg(text);
    return QString();
}

Result IntegralBuiltins::evaluateIntegral(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.size() < 3)
        return makeResult(ArgumentError, QCoreApplication::translate("IntegralBuiltins", "integral函数需要至少3个参数: integral(fun, a, b)"));
    const QString handle = handleText(args.value(0));
    if (handle.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("IntegralBuiltins", "integral的第一个参数必须是函数句柄"));
    double a = 0.0;
    double b = 0.0;
    Result failure;
    const QString limits = QCoreApplication::translate("IntegralBuiltins", "积分区间参数解析失败");
    if (!StatisticsData::readNumber(args.value(1), limits, &a, &failure)
        || !StatisticsData::readNumber(args.value(2), limits, &b, &failure))
        return makeResult(ArgumentError, limits);
    double absTol = 1e-10;
    double relTol = 1e-6;
    // Options come as name and value pairs after the limits. The test for a missing value must
    // stay first in the condition, because it guards the read at i + 1. Zero is a valid tolerance;
    // negative numbers and NaN are not.
    for (int i = 3; i < args.size(); i += 2) {
        const QString option = args.textOf(i).toLower();
        double value = 0.0;
        const QString message = QCoreApplication::translate("IntegralBuiltins", "integral不支持的选项: %1")
                                    .arg(args.isText(i) ? args.textOf(i) : args.text(i));
        if (i + 1 >= args.size() || (option != QLatin1String("abstol") && option != QLatin1String("reltol"))
            || !StatisticsData::readNumber(args.value(i + 1), message, &value, &failure) || !(value >= 0))
            return makeResult(ArgumentError, message);
        (option == QLatin1String("abstol") ? absTol : relTol) = value;
    }
    // A NaN limit makes the answer NaN without calling the function. Infinite limits pass, as the
    // quadrature accepts them.
    if (std::isnan(a) || std::isnan(b))
        return doubleResult(std::numeric_limits<double>::quiet_NaN());
    const FunctionHandle fun = FunctionHandle::ofArgument(&ev, args.value(0).value, handle);
    // The body is evaluated on all nodes at once when it is vectorised,
    // otherwise node by node.
    const AdaptiveQuadrature::Integrand f = [&fun](const std::vector<double>& x, std::vector<double>* y,
                                                   QString* error) {
        const QList<double> points(x.begin(), x.end());
        QList<double> values;
        QString vectorError;
        // The count is checked too, since a body that ignores x may yield one value for many
        // nodes. Then, as after a failed vector call, each node is evaluated singly, and only an
        // error from that pass is reported.
        if (fun.evaluateVector(points, &values, &vectorError) && values.size() == points.size()) {
            y->assign(values.begin(), values.end());
            return true;
        }
        y->resize(x.size());
        for (std::size_t k = 0; k < x.size(); ++k)
            if (!fun.evaluateScalar({x[k]}, &(*y)[k], error))
                return false;
        return true;
    };
    Result interrupted;
    // KeepGoing returns true to go on, hence the negation. When the check stops the run it has
    // been given interrupted to fill, which is returned for Stopped.
    const AdaptiveQuadrature::Answer q = AdaptiveQuadrature::integrate(
        f, a, b, {absTol, relTol}, [&ev, &interrupted] { return !ev.checkInterrupt(&interrupted); },
        kMaxIntervals);
    switch (q.outcome) {
    case AdaptiveQuadrature::Failed:
        return makeResult(ComputationError, QCoreApplication::translate("IntegralBuiltins", "integral计算错误: %1").arg(q.error));
    case AdaptiveQuadrature::Stopped:
        return interrupted;
    // Reaching the limit still returns the best value found; errorMessage carries the warning with
    // the panel limit and the error estimate.
    case AdaptiveQuadrature::PanelLimit: {
        Result r = doubleResult(q.value);
        r.errorMessage = QCoreApplication::translate("IntegralBuiltins", "警告: integral已达到%1个子区间的上限，误差估计为%2，结果可能不准确")
                             .arg(kMaxIntervals)
                             .arg(q.errorEstimate, 0, 'g', 3);
        return r;
    }
    case AdaptiveQuadrature::NonFinite: {
        Result r = doubleResult(q.value);
        r.errorMessage = QCoreApplication::translate("IntegralBuiltins", "警告: 被积函数出现Inf或NaN");
        return r;
    }
    case AdaptiveQuadrature::Converged:
        break;
    }
    return doubleResult(q.value);
}

void IntegralBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("integral"), &evaluateIntegral,
        {"IntegralBuiltins", QT_TRANSLATE_NOOP("IntegralBuiltins", "integral计算错误: %1")});
}
