/*
 * Computes statistics over a window that slides along one dimension, and smooths data in the same
 * way. The mov functions differ only in the Kernel they give to moving(), which reads the options,
 * the window and the dimension and has the kernel called for each slice. A window travels as a
 * Reach, the number of elements taken before and after the current one. Most kernels forward to
 * running algorithms, while movingSlice gathers every window anew for an arbitrary Statistic. An
 * interrupted pass can leave its output unfinished, so the shared path and both smoothers ask
 * about an interrupt before they return a result.
 */
#include "builtins/statistics/MovingWindowBuiltins.h"

#include "builtins/statistics/RankWindow.h"
#include "builtins/statistics/RunningWindow.h"
#include "builtins/statistics/WindowFolds.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <QCoreApplication>

using Result = MovingWindowBuiltins::Result;
using Slice = StatisticsData::Slice;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
using Statistic = std::function<double(const Slice&)>;
using Reach = RunningWindow::Reach;
// Every window's statistic of the n values at x, written to out.
using Kernel = std::function<void(const double* x, long long n, Reach, bool omitNaN, double* out)>;
using SliceKernel = std::function<Slice(const Slice&, Reach, bool omitNaN)>;

// A kernel of slices, given a copy of its values.
Kernel ofSlices(const SliceKernel& f)
{
    // f is captured by value, so the kernel stays usable after ofSlices returns. The copy at the
    // end trusts f to give exactly n values, as out has room for one per element of x.
    return [f](const double* x, long long n, Reach reach, bool omitNaN, double* out) {
        const Slice windows = f(Slice(x, x + n), reach, omitNaN);
        std::copy(windows.begin(), windows.end(), out);
    };
}

// Splits a window length w into back + ahead + 1 = w. An odd length is centred, 5 giving {2, 2};
// an even one takes the extra element from behind, 4 giving {2, 1}, the elements i - 2 to i + 1.
// The cap at 1e9 comes before the cast, as converting a double beyond the range of int is
// undefined. A length such as 0.3 rounds to 0 and is raised to 1, the element alone. The callers
// have ruled out NaN and infinity.
Reach reachOf(double k)
{
    const int w = std::max(1, static_cast<int>(std::min(std::round(k), 1e9)));
    return w % 2 ? Reach{(w - 1) / 2, (w - 1) / 2} : Reach{w / 2, w / 2 - 1};
}

// The statistic of every window of one slice; a window with a NaN gives NaN
// unless NaN is omitted, an empty window NaN.
Slice movingSlice(const Slice& x, Reach reach, bool omitNaN, const Statistic& f)
{
    const int n = static_cast<int>(x.size());
    // A window longer than the slice reaches no further than its ends.
    reach.back = std::min(reach.back, n);
    reach.ahead = std::min(reach.ahead, n);
    Slice out(x.size());
    Slice window;
    long long work = 0;
    for (int i = 0; i < n; ++i) {
        // At the ends the window shrinks instead of being padded: with reach {1, 1} the first
        // window holds elements 0 and 1 only.
        const int first = std::max(0, i - reach.back);
        const int last = std::min(n - 1, i + reach.ahead);
        // Polled by the elements read: a window of 10^6 takes milliseconds.
        if (InterruptPoll::requestedAfter(&work, last - first + 1))
            break;
        // The same vector serves all windows, so its memory is kept from one to the next.
        window.clear();
        bool sawNaN = false;
        for (int k = first; k <= last; ++k) {
            if (std::isnan(x[std::size_t(k)]))
                sawNaN = true;
            else
                window.push_back(x[std::size_t(k)]);
        }
        // f is never called with an empty window, so a Statistic need not handle one. For [1 NaN
        // 3] and reach {1, 1}, all three windows give NaN; with NaN omitted they give f of [1], [1
        // 3] and [3].
        out[std::size_t(i)] = (sawNaN && !omitNaN) || window.empty() ? kNaN : f(window);
    }
    // After an interrupt the remaining elements are still the zeros out was made with. The caller
    // has to drop them, which moving() does.
    return out;
}

// Costs the slice length times the window length, as each window is read in full; meant for short
// windows or statistics without a running form.
Kernel direct(const Statistic& f)
{
    return ofSlices([f](const Slice& x, Reach reach, bool omitNaN) { return movingSlice(x, reach, omitNaN, f); });
}

// The common path of the mov functions. rawName appears in the messages only; what is computed
// rests with the kernel.
Result moving(const CallArguments& args, const char* rawName, const Kernel& kernel)
{
    const QString name = QString::fromLatin1(rawName);
    int count = args.size();
    bool omitNaN = false;
    // The NaN option is looked for only when more than two arguments came, so the window itself is
    // never taken for it. It is stripped before the count is checked: movmax(A, 3, 2, 'omitnan')
    // has four arguments and passes as three. NaN is included by default.
    if (count > 2) {
        const QString word = StatisticsData::optionWord(args.value(count - 1));
        if (word == QLatin1String("omitnan") || word == QLatin1String("includenan")) {
            omitNaN = word == QLatin1String("omitnan");
            --count;
        }
    }
    if (count < 2 || count > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("MovingWindowBuiltins", "%1函数需要2或3个参数: %1(A, window[, dim])").arg(name));
    NVRMatrixDouble a;
    NVRMatrixDouble k;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("MovingWindowBuiltins", "%1输入必须是数值或矩阵").arg(name), &a, &failure))
        return failure;
    const QString windowMessage = QCoreApplication::translate("MovingWindowBuiltins", "%1窗口参数必须是数值").arg(name);
    if (!StatisticsData::readData(args.value(1), windowMessage, &k, &failure))
        return failure;
    Reach reach;
    // One number is a length to be split by reachOf and must be above 0. Two numbers are the reach
    // itself, so zeros are allowed: [2 0] covers i - 2 to i, and [0 0] the element alone. The
    // number of elements is tested first because k(0, 0) and minCoeff need elements to read.
    if (k.numel() == 1 && k(0, 0) > 0 && std::isfinite(k(0, 0)))
        reach = reachOf(k(0, 0));
    else if (k.numel() == 2 && k.eigen().minCoeff() >= 0 && k.eigen().allFinite())
        reach = {static_cast<int>(std::min(std::round(k.eigen().data()[0]), 1e9)),
                 static_cast<int>(std::min(std::round(k.eigen().data()[1]), 1e9))};
    else
        return makeResult(ArgumentError, windowMessage);
    // Stays in force unless a third argument, counted after the NaN option was taken off, names
    // another dimension.
    int dim = StatisticsData::firstNonSingleton(a);
    if (count == 3
        && !StatisticsData::readDimension(args.value(2), QCoreApplication::translate("MovingWindowBuiltins", "%1维度参数必须是1或2").arg(name), &dim, &failure))
        return failure;
    NVRMatrixDouble out = StatisticsData::transformInto(
        a, dim, [&](const double* x, long long n, double* windows) { kernel(x, n, reach, omitNaN, windows); });
    // Kernels such as movingSlice stop by leaving their loop, not by throwing, so control arrives
    // here with part of out unset. It must be thrown away before valueResult makes an answer of
    // it.
    if (NVRExpressionEvaluator::isInterruptRequested())
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    return StatisticsData::valueResult(std::move(out));
}

double medianOf(const Slice& v)
{
    return StatisticsData::median(v);
}

}  // namespace

// The median distance from the median: for the window [1 2 9] the median is 2, the distances are
// 1, 0 and 7, and the result is 1.
Result MovingWindowBuiltins::evaluateMovmad(NVRExpressionEvaluator&, const Args& args)
{
    const Kernel sorting = direct([](const Slice& v) {
        const double m = medianOf(v);
        Slice deviations(v.size());
        for (std::size_t k = 0; k < v.size(); ++k)
            deviations[k] = std::abs(v[k] - m);
        return medianOf(deviations);
    });
    // Both give the same numbers; sorting each window is quicker while it
    // is short.
    return moving(args, "movmad", [sorting](const double* x, long long n, Reach r, bool omitNaN, double* out) {
        // back + ahead is the window length less one, so lengths up to 32 are sorted and 33 and
        // above go to RankWindow. The choice looks at the requested window, not at the shorter
        // ones near the ends.
        if (static_cast<long long>(r.back) + r.ahead < 32)
            sorting(x, n, r, omitNaN, out);
        else
            RankWindow::deviations(x, n, r, omitNaN, out);
    });
}

Result MovingWindowBuiltins::evaluateMovmax(NVRExpressionEvaluator&, const Args& args)
{
    return moving(args, "movmax", [](const double* x, long long n, Reach r, bool omitNaN, double* out) {
        // The flag before omitNaN picks the largest value; evaluateMovmin makes the same call with
        // false.
        RunningWindow::extremes(x, n, r, true, omitNaN, out);
    });
}

Result MovingWindowBuiltins::evaluateMovmedian(NVRExpressionEvaluator&, const Args& args)
{
    // Read and written in place: copies of a long slice in and out let
    // Ctrl+C wait.
    return moving(args, "movmedian", [](const double* x, long long n, Reach r, bool omitNaN, double* out) {
        RunningWindow::medians(x, n, r, omitNaN, out);
    });
}

Result MovingWindowBuiltins::evaluateMovmin(NVRExpressionEvaluator&, const Args& args)
{
    return moving(args, "movmin", [](const double* x, long long n, Reach r, bool omitNaN, double* out) {
        RunningWindow::extremes(x, n, r, false, omitNaN, out);
    });
}

Result MovingWindowBuiltins::evaluateMovprod(NVRExpressionEvaluator&, const Args& args)
{
    // products has the signature of a Kernel and needs no further flag, so it is passed without a
    // lambda.
    return moving(args, "movprod", WindowFolds::products);
}

Result MovingWindowBuiltins::evaluateMovstd(NVRExpressionEvaluator&, const Args& args)
{
    return moving(args, "movstd", [](const double* x, long long n, Reach r, bool omitNaN, double* out) {
        // Standard deviation and variance share this one fold; the last flag, true here and false
        // in evaluateMovvar, is the whole difference between them.
        WindowFolds::variances(x, n, r, omitNaN, true, out);
    });
}

Result MovingWindowBuiltins::evaluateMovvar(NVRExpressionEvaluator&, const Args& args)
{
    return moving(args, "movvar", [](const double* x, long long n, Reach r, bool omitNaN, double* out) {
        WindowFolds::variances(x, n, r, omitNaN, false, out);
    });
}

Result MovingWindowBuiltins::evaluateSmoothdata(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("MovingWindowBuiltins", "smoothdata函数需要1到3个参数"));
    NVRMatrixDouble a;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("MovingWindowBuiltins", "smoothdata输入必须是数值或矩阵"), &a, &failure))
        return failure;
    bool median = false;
    double window = 5.0;
    // A method name counts only as the second argument. Any other argument is read as the window
    // length, so smoothdata(A, 7) is a mean over 7 and smoothdata(A, 'movmedian', 7) a median over
    // 7.
    for (int i = 1; i < args.size(); ++i) {
        const QString word = StatisticsData::optionWord(args.value(i));
        if (i == 1 && (word == QLatin1String("movmean") || word == QLatin1String("moving"))) {
            median = false;
        } else if (i == 1 && word == QLatin1String("movmedian")) {
            median = true;
        } else {
            const QString message = i == 1 ? QCoreApplication::translate("MovingWindowBuiltins", "smoothdata的第二个参数必须是方法名称或窗口大小")
                                           : QCoreApplication::translate("MovingWindowBuiltins", "smoothdata窗口参数必须是数值");
            if (!StatisticsData::readNumber(args.value(i), message, &window, &failure))
                return failure;
            // Written as a negation so that NaN fails too, since every comparison with NaN is
            // false; reachOf needs a finite length.
            if (!(window > 0) || !std::isfinite(window))
                return makeResult(ArgumentError, message);
        }
    }
    // Without a window argument the length is 5, which gives {2, 2}.
    const Reach reach = reachOf(window);
    // Unlike the mov functions this has no NaN option: both methods are called with NaN omitted.
    NVRMatrixDouble out = StatisticsData::transform(a, StatisticsData::firstNonSingleton(a), [&](const Slice& x) {
        return median ? RunningWindow::medians(x, reach, true) : RunningWindow::sums(x, reach, true, true);
    });
    if (NVRExpressionEvaluator::isInterruptRequested())
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    return StatisticsData::valueResult(std::move(out));
}

Result MovingWindowBuiltins::evaluateSmooth(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty() || args.size() > 3)
        return makeResult(ArgumentError, QCoreApplication::translate("MovingWindowBuiltins", "smooth函数需要1-3个参数"));
    NVRMatrixDouble y;
    Result failure;
    if (!StatisticsData::readData(args.value(0), QCoreApplication::translate("MovingWindowBuiltins", "数据必须是向量"), &y, &failure))
        return failure;
    // Empty data is let through whatever its shape, 0 by 0 included, and gets its answer further
    // down.
    if (y.rows() != 1 && y.cols() != 1 && y.numel() > 0)
        return makeResult(ArgumentError, QCoreApplication::translate("MovingWindowBuiltins", "数据必须是向量"));
    int span = 5;
    if (args.size() >= 2
        && !StatisticsData::readDimension(args.value(1), QCoreApplication::translate("MovingWindowBuiltins", "窗口大小必须是正整数"), &span, &failure))
        return failure;
    if (args.size() == 3 && StatisticsData::optionWord(args.value(2)) != QLatin1String("moving"))
        return makeResult(ArgumentError, QCoreApplication::translate("MovingWindowBuiltins", "smooth不支持的方法: %1")
                                             .arg(args.isText(2) ? args.textOf(2) : args.text(2)));
    // The answer is the data as a column: no data, an empty column.
    if (y.numel() == 0)
        return StatisticsData::valueResult(NVRMatrixDouble(0, 1));
    // An even span loses one so that the window has a middle: 4 becomes 3, and 2 becomes 1, where
    // each mean is the element itself.
    if (span % 2 == 0)
        --span;
    // Read and written in place: every element of the column is written.
    Eigen::MatrixXd means(y.numel(), 1);
    // As y has a single row or a single column, its elements lie one after another in memory and
    // can be read as one run in either orientation. The function takes the half width, not the
    // span: 5 gives 2 on each side.
    RunningWindow::centredMeans(std::as_const(y).eigen().data(), y.numel(), (span - 1) / 2, means.data());
    if (NVRExpressionEvaluator::isInterruptRequested())
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    return StatisticsData::valueResult(NVRMatrixDouble(std::move(means)));
}

void MovingWindowBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("movmad"), &evaluateMovmad);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("movmax"), &evaluateMovmax);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("movmedian"), &evaluateMovmedian);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("movmin"), &evaluateMovmin);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("movprod"), &evaluateMovprod);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("movstd"), &evaluateMovstd);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("movvar"), &evaluateMovvar);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("smoothdata"), &evaluateSmoothdata);
    // smooth alone is registered with a message pattern for its errors. QT_TRANSLATE_NOOP only
    // marks the text for the translation tools and leaves it untranslated, so the context name is
    // handed over beside it for looking it up later.
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("smooth"), &evaluateSmooth,
        {"MovingWindowBuiltins", QT_TRANSLATE_NOOP("MovingWindowBuiltins", "smooth计算错误: %1")});
}
