/*
 * Prints the spread, maximum minus minimum, of each slice of a matrix. run resolves the matrix and
 * optional dimension, then StatisticsData::reduce calls spread once per slice and BuiltinCall
 * shows the outcome.
 */
#include "commands/signal/RangeCommand.h"

#include "builtins/statistics/StatisticsData.h"
#include "commands/signal/BuiltinCall.h"
#include "commands/signal/SignalCommandTexts.h"
#include "commands/signal/SnippetArguments.h"
#include "core/NVRMatrixDouble.h"

#include <cmath>
#include <limits>
#include <QCoreApplication>

namespace {

// Starting from low = +inf and high = -inf lets the first number replace both: 3, NaN, 7 gives 7 -
// 3 = 4. Without the any flag, an empty or all-NaN slice would return -inf instead of NaN.
double spread(const StatisticsData::View& v)
{
    double low = std::numeric_limits<double>::infinity();
    double high = -low;
    bool any = false;
    for (int k = 0; k < v.n; ++k) {
        const double x = v[k];
        if (std::isnan(x))
            continue;
        any = true;
        low = std::min(low, x);
        high = std::max(high, x);
    }
    return any ? high - low : std::numeric_limits<double>::quiet_NaN();
}

} // namespace

RangeCommand::RangeCommand()
    : P1StatisticalCommand(QStringLiteral("range"), SignalCommandTexts::description(QStringLiteral("range")))
{
}

bool RangeCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 1 || args.size() == 2;
}

bool RangeCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = SnippetArguments::split(line, getName());
    if (reportSyntaxError(args, console))
        return false;
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("RangeCommand", "参数错误"), console);
        outputText(getUsage(), console);
        return false;
    }
    NVRMatrixDouble a;
    int dim = 0;
    {
        const FailureScope wording(this, QCoreApplication::translate("RangeCommand", "range错误: %1"));
        a = resolveMatrixVariable(args.at(0), console);
        dim = StatisticsData::firstNonSingleton(a);
        if (args.size() == 2) {
            const double d = resolveScalarVariable(args.at(1), console);
            // A fractional dimension such as 1.5 is refused, not rounded, and the 1e9 limit keeps
            // the later cast to int in range. Dimensions above 2 pass this check and go on to
            // reduce.
            if (!std::isfinite(d) || d < 1 || d != std::floor(d) || d > 1e9) {
                reportError(QCoreApplication::translate("RangeCommand", "维度参数必须为正整数"), console);
                return false;
            }
            dim = static_cast<int>(d);
        }
    }
    NVRMatrixDouble result = StatisticsData::reduce(a, dim, &spread);
    BuiltinCall::show(StatisticsData::valueResult(std::move(result)), console);
    return true;
}
