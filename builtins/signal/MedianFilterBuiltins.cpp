/*
 * Puts running medians behind the script function medfilt1. registerAll ties the name to
 * evaluateMedfilt1, which strips the option words off the end of the call, reads data, window
 * length and dimension from what is left, and has StatisticsData::transform apply
 * RunningWindow::medians to the slices. The option words must come off first, since the count they
 * leave decides which positional arguments exist. Nothing is kept between calls.
 */
#include "builtins/signal/MedianFilterBuiltins.h"

#include "builtins/statistics/RunningWindow.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/Int32Values.h"
#include "core/NVRExpressionEvaluator.h"

#include <QCoreApplication>

using Result = MedianFilterBuiltins::Result;

namespace {

// Both replacements go through one arg call, so a %1 inside text is not itself replaced:
// registerAll relies on this to get a message whose own %1 is still open. The text is looked up at
// run time, so callers mark their literals with QT_TRANSLATE_NOOP.
QString failed(const char* text)
{
    return QCoreApplication::translate("MedianFilterBuiltins", "%1 出错: %2")
        .arg(QStringLiteral("medfilt1"), QCoreApplication::translate("MedianFilterBuiltins", text));
}

struct Options {
    bool omitNaN = false;
    bool padZeros = true;
};

// Reads the trailing option words; *count is left the number of arguments
// before them. False on an unknown word.
bool readOptions(const CallArguments& args, int* count, Options* options)
{
    *count = args.size();
    // Walks back from the last argument and stops at the first one that is not text; argument 0 is
    // never taken as an option. As the walk goes leftwards, the left one of two contradictory
    // words wins: 'omitnan', 'includenan' ends with omitNaN true.
    while (*count > 1) {
        const QString word = StatisticsData::optionWord(args.value(*count - 1));
        if (word == QLatin1String("omitnan") || word == QLatin1String("includenan"))
            options->omitNaN = word == QLatin1String("omitnan");
        else if (word == QLatin1String("zeropad") || word == QLatin1String("truncate"))
            options->padZeros = word == QLatin1String("zeropad");
        else if (args.isText(*count - 1))
            return false;
        else
            break;
        --*count;
    }
    return true;
}

}  // namespace

Result MedianFilterBuiltins::evaluateMedfilt1(NVRExpressionEvaluator&, const Args& args)
{
    Options options;
    int count = 0;
    if (args.isEmpty() || args.size() > 6)
        return makeResult(ArgumentError, failed(QT_TRANSLATE_NOOP("MedianFilterBuiltins", "需要1到4个参数和可选的 'omitnan'、'truncate' 选项")));
    if (!readOptions(args, &count, &options) || count > 4)
        return makeResult(ArgumentError, failed(QT_TRANSLATE_NOOP("MedianFilterBuiltins", "不支持的选项")));
    NVRMatrixDouble x;
    Result failure;
    if (!StatisticsData::readData(args.value(0), failed(QT_TRANSLATE_NOOP("MedianFilterBuiltins", "数据必须是数值")), &x, &failure))
        return failure;
    int n = 3;
    const QString windowMessage = failed(QT_TRANSLATE_NOOP("MedianFilterBuiltins", "窗口长度必须为正"));
    if (count > 1 && !args.isPlaceholder(1)) {
        double value = 0.0;
        if (!StatisticsData::readNumber(args.value(1), windowMessage, &value, &failure))
            return failure;
        if (!isNearInteger(value, &n, 1e-9) || n < 1)
            return makeResult(ArgumentError, windowMessage);
    }
    int dim = StatisticsData::firstNonSingleton(x);
    const QString dimMessage = failed(QT_TRANSLATE_NOOP("MedianFilterBuiltins", "维度参数必须是1或2"));
    if (count > 3 && !StatisticsData::readDimension(args.value(3), dimMessage, &dim, &failure))
        return failure;
    if (dim > 2)
        return makeResult(ArgumentError, dimMessage);
    // The window holds the samples before, the sample itself and those after: n = 5 gives 2 and 2,
    // n = 4 gives 2 and 1, n = 1 gives 0 and 0.
    const RunningWindow::Reach reach = n % 2 ? RunningWindow::Reach{(n - 1) / 2, (n - 1) / 2}
                                             : RunningWindow::Reach{n / 2, n / 2 - 1};
    NVRMatrixDouble y = StatisticsData::transform(x, dim, [&](const StatisticsData::Slice& s) {
        return RunningWindow::medians(s, reach, options.omitNaN, options.padZeros);
    });
    // Asked before y is used, so that a run stopped by the user ends in an error and not in a
    // matrix.
    if (NVRExpressionEvaluator::isInterruptRequested())
        return makeResult(GeneralError, NVRExpressionEvaluator::interruptedMessage());
    // Medians of int32 data are int32, as the median's are, whatever option
    // follows the data; the mean of an even window's middle pair is rounded.
    if (x.isInt32())
        return valueResult(Int32Values::fromMatrix(std::move(y)));
    return StatisticsData::valueResult(std::move(y));
}

void MedianFilterBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(
        QStringLiteral("medfilt1"), &evaluateMedfilt1,
        BuiltinTable::Failure([] { return failed(QT_TRANSLATE_NOOP("MedianFilterBuiltins", "计算错误: %1")); }));
}
