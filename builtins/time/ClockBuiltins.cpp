/*
 * Answers the clock and timer calls from three different time sources. Calendar answers come from
 * the local date and time, cputime from the process clock less its start-up reading, and the
 * timers from a steady clock that changes to the system time cannot move. tic stores its start in
 * two file-level variables that a bare toc reads, while toc(t) relies on the number it is given.
 * timeit and pause ask the evaluator about interrupts as they loop, and hand its Result back when
 * there is one.
 */
#include "builtins/time/ClockBuiltins.h"

#include "builtins/strings/TextValues.h"
#include "builtins/time/DateRoutines.h"
#include "builtins/time/DurationBuiltins.h"
#include "core/CallArguments.h"
#include "core/CompactText.h"
#include "core/EvaluatorResults.h"
#include "core/FunctionHandle.h"
#include "core/NVRExpressionEvaluator.h"

#include <QLocale>

#include <chrono>
#include <cmath>
#include <ctime>
#include <optional>
#include <thread>

using Result = ClockBuiltins::Result;

namespace {

// The process clock at start-up, read during static initialisation.
const std::clock_t g_cputimeStartTicks = std::clock();

// Kept in nanoseconds, though tic returns microseconds; toc divides by 1000 before it subtracts.
std::int64_t g_ticStartTime = 0;
// Needed beside the start time because a start of 0 would make a bare toc measure from the steady
// clock's own epoch.
bool g_ticStarted = false;

std::int64_t steadyNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The message is passed untranslated and looked up here, so callers mark it with
// QT_TRANSLATE_NOOP. False means *failure is filled and should be returned.
bool noArguments(const CallArguments& args, const char* message, Result* failure)
{
    if (args.isEmpty())
        return true;
    *failure = makeResult(ArgumentError, TextValues::tr(message));
    return false;
}

}  // namespace

Result ClockBuiltins::evaluateClock(NVRExpressionEvaluator&, const Args& args)
{
    Result failure;
    if (!noArguments(args, QT_TRANSLATE_NOOP("TextValues", "clock函数不需要参数"), &failure))
        return failure;
    // Read once, so all six fields belong to the same instant even if a second or a day ends
    // meanwhile.
    const QDateTime now = QDateTime::currentDateTime();
    NVRMatrixDouble v(1, 6);
    v(0, 0) = now.date().year();
    v(0, 1) = now.date().month();
    v(0, 2) = now.date().day();
    v(0, 3) = now.time().hour();
    v(0, 4) = now.time().minute();
    // The milliseconds go into the seconds field as a fraction: 7 s and 250 ms give 7.25.
    v(0, 5) = now.time().second() + now.time().msec() / 1000.0;
    return matrixResult(std::move(v));
}

Result ClockBuiltins::evaluateCputime(NVRExpressionEvaluator&, const Args& args)
{
    Result failure;
    if (!noArguments(args, QT_TRANSLATE_NOOP("TextValues", "cputime函数不需要参数"), &failure))
        return failure;
    const double ticks = double(std::clock() - g_cputimeStartTicks);
    return doubleResult(ticks / double(CLOCKS_PER_SEC));
}

Result ClockBuiltins::evaluateDate(NVRExpressionEvaluator&, const Args& args)
{
    Result failure;
    if (!noArguments(args, QT_TRANSLATE_NOOP("TextValues", "date函数不需要参数"), &failure))
        return failure;
    // The C locale keeps the month names English whatever the user's system language is.
    return TextValues::textResult(QLocale::c().toString(QDate::currentDate(), QStringLiteral("dd-MMM-yyyy")));
}

Result ClockBuiltins::evaluateNow(NVRExpressionEvaluator&, const Args& args)
{
    Result failure;
    if (!noArguments(args, QT_TRANSLATE_NOOP("TextValues", "now函数不需要参数"), &failure))
        return failure;
    return doubleResult(DateRoutines::datenumFromDateTime(QDateTime::currentDateTime()));
}

Result ClockBuiltins::evaluateTic(NVRExpressionEvaluator&, const Args& args)
{
    Result failure;
    if (!noArguments(args, QT_TRANSLATE_NOOP("TextValues", "tic函数不需要参数"), &failure))
        return failure;
    g_ticStartTime = steadyNanoseconds();
    g_ticStarted = true;
    // t = tic: the start in microseconds, for toc(t).
    return doubleResult(double(g_ticStartTime / 1000));
}

// toc: seconds since the last tic; toc(t): since the tic that gave t.
Result ClockBuiltins::evaluateToc(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() > 1)
        return makeResult(ArgumentError, TextValues::tr("toc函数最多需要1个参数: toc 或 toc(t)"));
    // Now and the start are both cut to whole microseconds before subtracting, so toc and toc(t)
    // agree. A tic at 5,000,900 ns returns 5000; a toc at 5,001,100 ns sees 5001 and answers
    // 0.000001 s.
    const std::int64_t nowMicros = steadyNanoseconds() / 1000;
    if (args.size() == 1) {
        double start = 0;
        // A start later than now is refused, so the answer cannot be negative. Equality passes,
        // since a toc may fall in the same microsecond as its tic.
        if (!args.value(0).toDouble(&start) || !std::isfinite(start) || start < 0 || start > double(nowMicros))
            return makeResult(ArgumentError, TextValues::tr("toc的参数必须是tic返回的值"));
        return doubleResult((double(nowMicros) - start) / 1e6);
    }
    if (!g_ticStarted)
        return makeResult(ComputationError, TextValues::tr("必须先调用tic函数"));
    return doubleResult(double(nowMicros - g_ticStartTime / 1000) / 1e6);
}

// timeit(f[, n]) of a handle f, or timeit('statements'[, n]): mean
// seconds per run after one untimed run.
Result ClockBuiltins::evaluateTimeit(NVRExpressionEvaluator& ev, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, TextValues::tr("timeit函数需要至少1个参数"));
    // The first argument is either a function handle or a text to evaluate; code stays empty for a
    // handle, so the emptiness test below applies to texts alone.
    const Result& first = args.value(0);
    const bool isHandle = !functionHandleText(first.value).isEmpty();
    QString code;
    if (!isHandle && !TextValues::read(first, &code))
        return makeResult(ArgumentError, TextValues::tr("timeit函数需要函数句柄或语句文本"));
    code = code.trimmed();
    if (!isHandle && code.isEmpty())
        return makeResult(ArgumentError, TextValues::tr("timeit函数需要非空的待执行表达式"));
    long long runs = 10;
    if (args.size() >= 2) {
        const Result& n = args.value(1);
        const std::optional<double> x =
            CompactText::isText(n.value) ? std::nullopt : toOptionalDouble(n.value);
        if (!x)
            return makeResult(ArgumentError, TextValues::tr("timeit函数的迭代次数必须是数值"));
        const double rounded = std::round(*x);
        // The count is held between 1 and 100000: 2.6 runs 3 times, while 0.4 and NaN run once.
        // The upper limit is applied while the value is still a double, so the cast cannot
        // overflow.
        runs = std::isnan(rounded) || rounded < 1 ? 1 : static_cast<long long>(std::min(rounded, 100000.0));
    }
    std::optional<FunctionHandle> handle;
    if (isHandle)
        handle.emplace(&ev, first.value);
    const auto run = [&] { return handle ? handle->call({}) : ev.evaluate(code); };
    // The untimed run also finds errors early: if it fails, its own Result is returned and nothing
    // is timed.
    Result warm = run();
    if (warm.status != Success)
        return warm;
    const std::int64_t start = steadyNanoseconds();
    for (long long k = 0; k < runs; ++k) {
        Result once = run();
        if (once.status != Success)
            return once;
        Result interrupted;
        // This check lies inside the timed span, so its cost is part of the mean.
        if (ev.checkInterrupt(&interrupted))
            return interrupted;
    }
    return doubleResult(double(steadyNanoseconds() - start) / 1e9 / double(runs));
}

// Waits in short steps, letting the window paint and the user interrupt.
Result ClockBuiltins::evaluatePause(NVRExpressionEvaluator& ev, const Args& args)
{
    double wait = 1.0;
    if (!args.isEmpty()) {
        const std::optional<double> x = toOptionalDouble(args.value(0).value);
        if (!x)
            return makeResult(ArgumentError, TextValues::tr("pause函数的参数必须是数值"));
        if (*x < 0)
            return makeResult(ArgumentError, TextValues::tr("pause函数的时间不能为负"));
        // One call waits an hour at most, which also turns an infinite argument into 3600 and
        // keeps the nanosecond product below within 64 bits.
        wait = std::isnan(*x) ? *x : std::min(*x, 3600.0);
    }
    // Written as a negation so that NaN is caught together with zero; both return at once without
    // sleeping.
    if (!(wait > 0))
        return doubleResult(wait);
    const std::int64_t end = steadyNanoseconds() + static_cast<std::int64_t>(wait * 1e9);
    // The end is fixed beforehand and the clock read again on each pass, so sleeps that overrun do
    // not add up.
    for (std::int64_t now = steadyNanoseconds(); now < end; now = steadyNanoseconds()) {
        Result interrupted;
        if (ev.checkInterrupt(&interrupted))
            return interrupted;
        // Sleeps 10 ms at most, or just the remainder near the end, which bounds the time between
        // interrupt checks.
        std::this_thread::sleep_for(std::chrono::nanoseconds(std::min<std::int64_t>(end - now, 10'000'000)));
    }
    return doubleResult(wait);
}

void ClockBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("clock"), &evaluateClock);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("cputime"), &evaluateCputime);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("date"), &evaluateDate);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("now"), &evaluateNow);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("tic"), &evaluateTic);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("toc"), &evaluateToc);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("timeit"), &evaluateTimeit);
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("pause"), &evaluatePause);
    // The duration functions are registered from here, so callers of this method must not register
    // them again.
    DurationBuiltins::registerAll();
}
