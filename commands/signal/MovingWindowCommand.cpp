/*
 * Computes moving means and sums of a matrix along one dimension. run splits the line and resolves
 * the matrix and window arguments. It then turns the window into a before/after pair and hands
 * each slice to RunningWindow::sums through StatisticsData::transformInto. Each check reports its
 * own error and returns false before anything is shown, so output appears only after the whole
 * result is ready.
 */
#include "commands/signal/MovingWindowCommand.h"

#include "builtins/statistics/RunningWindow.h"
#include "builtins/statistics/StatisticsData.h"
#include "commands/signal/BuiltinCall.h"
#include "commands/signal/SignalCommandTexts.h"
#include "commands/signal/SnippetArguments.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"

#include <algorithm>
#include <cmath>
#include <QCoreApplication>

namespace {

// Rounds halves away from zero, so 2.5 becomes 3. NaN, infinities and magnitudes above 1e9 give
// -1, which the callers' range checks refuse; the bound also keeps the cast within int.
int roundedInteger(double x)
{
    if (!std::isfinite(x) || std::fabs(x) > 1e9)
        return -1;
    return static_cast<int>(std::llround(x));
}

} // namespace

MovingWindowCommand::MovingWindowCommand(const QString& name)
    : P1StatisticalCommand(name, SignalCommandTexts::description(name))
{
}

bool MovingWindowCommand::validateArgs(const QStringList& args) const
{
    return args.size() == 2 || args.size() == 3;
}

std::vector<double> MovingWindowCommand::slide(const std::vector<double>& x, int before, int after,
                                               bool mean)
{
    return RunningWindow::sums(x, {before, after}, mean, false);
}

bool MovingWindowCommand::run(const QString& line, ConsoleOutput* console)
{
    const QStringList args = SnippetArguments::split(line, getName());
    if (reportSyntaxError(args, console))
        return false;
    if (!validateArgs(args)) {
        reportError(QCoreApplication::translate("MovingWindowCommand", "参数错误"), console);
        outputText(getUsage(), console);
        return false;
    }
    // The two-argument arg() substitutes in one pass, so the inserted "%1" survives as the slot
    // for the failure reason inside FailureScope.
    const QString failure = QCoreApplication::translate("MovingWindowCommand", "%1 执行失败: %2");
    NVRMatrixDouble a;
    NVRMatrixDouble window;
    {
        const FailureScope wording(this, failure.arg(getName(), QStringLiteral("%1")));
        a = resolveMatrixVariable(args.at(0), console);
        window = resolveMatrixVariable(args.at(1), console);
    }
    int before = 0;
    int after = 0;
    if (window.rows() * window.cols() == 1) {
        const int k = roundedInteger(window(0, 0));
        if (k < 1) {
            reportError(QCoreApplication::translate("MovingWindowCommand", "窗口大小必须为正整数"), console);
            return false;
        }
        // An even window leans backwards: k = 4 gives before 2 and after 1, while k = 5 gives 2
        // and 2. The element itself makes up the count.
        before = k / 2;
        after = k - 1 - before;
    } else if (window.rows() * window.cols() == 2) {
        // Reading the storage directly lets a 1x2 and a 2x1 window work alike.
        before = roundedInteger(window.eigen().data()[0]);
        after = roundedInteger(window.eigen().data()[1]);
        if (before < 0 || after < 0) {
            reportError(QCoreApplication::translate("MovingWindowCommand", "窗口大小必须为非负整数"), console);
            return false;
        }
    } else {
        reportError(QCoreApplication::translate("MovingWindowCommand", "窗口大小必须是标量或包含两个元素的向量"), console);
        return false;
    }
    int dim = StatisticsData::firstNonSingleton(a);
    if (args.size() == 3) {
        double d = 0.0;
        {
            const FailureScope wording(this, failure.arg(getName(), QStringLiteral("%1")));
            d = resolveScalarVariable(args.at(2), console);
        }
        // The dimension is rounded, so 1.6 selects 2; a value that cannot be converted becomes -1
        // and is refused below.
        dim = roundedInteger(d);
        if (dim != 1 && dim != 2) {
            reportError(QCoreApplication::translate("MovingWindowCommand", "维度参数必须为1或2"), console);
            return false;
        }
    }
    const bool mean = getName() == QLatin1String("movmean");
    NVRMatrixDouble result = StatisticsData::transformInto(a, dim, [&](const double* x, long long n, double* out) {
        RunningWindow::sums(x, n, {before, after}, mean, false, out);
    });
    // Checked before showing, so an interrupted computation never prints a result.
    if (NVRExpressionEvaluator::isInterruptRequested()) {
        reportError(NVRExpressionEvaluator::interruptedMessage(), console);
        return false;
    }
    BuiltinCall::show(StatisticsData::valueResult(std::move(result)), console);
    return true;
}
