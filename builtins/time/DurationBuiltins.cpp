/*
 * Implements the built-ins that make durations and calendar durations, and the unit functions that
 * convert between numbers and durations. Arguments are read as numbers, DateRoutines builds the
 * struct map, and structResult wraps it as a successful result. Wrong counts or types come back as
 * ArgumentError results with translated text. The unit functions share unitValue and differ only
 * in their row of the table in registerAll.
 */
#include "builtins/time/DurationBuiltins.h"

#include "builtins/strings/TextValues.h"
#include "builtins/time/DateRoutines.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"

#include <cmath>
#include <optional>
#include <vector>

using Result = DurationBuiltins::Result;

namespace {

Result structResult(const QVariantMap& map)
{
    Result out;
    out.status = Success;
    out.setValue(map);
    out.valueType = StructType;
    return out;
}

// Every argument read as a number, in order.
bool readNumbers(const CallArguments& args, const char* message, std::vector<double>* out, Result* failure)
{
    for (int k = 0; k < args.size(); ++k) {
        const std::optional<double> x = toOptionalDouble(args.value(k).value);
        if (!x) {
            *failure = makeResult(ArgumentError, TextValues::tr(message));
            return false;
        }
        out->push_back(*x);
    }
    return true;
}

// The length in seconds of a duration value; nothing for any other value.
std::optional<double> durationSeconds(const QVariant& value)
{
    if (value.metaType().id() != QMetaType::QVariantMap)
        return std::nullopt;
    // Relies on the kind and total_seconds keys that DateRoutines::DurationValue writes. Calendar
    // durations carry another kind and so give nothing.
    const QVariantMap map = value.toMap();
    if (map.value(QStringLiteral("kind")).toString() != QLatin1String("duration"))
        return std::nullopt;
    return toOptionalDouble(map.value(QStringLiteral("total_seconds")));
}

// A year of durations is the mean Gregorian year.
constexpr double kSecondsPerYear = 365.2425 * 86400.0;

// One row for each unit function: the name to register, the message keys for a wrong argument
// count and for a value that is not a number, and the length of the unit.
struct Unit {
    const char* name;
    const char* arity;
    const char* number;
    double seconds;  // 0: months, a calendar unit
};

// A duration argument answers how many units it holds; a number makes a
// duration of that many units.
Result unitValue(const CallArguments& args, const Unit& u)
{
    if (args.size() != 1)
        return makeResult(ArgumentError, TextValues::tr(u.arity));
    const Result& r = args.value(0);
    // An hours call on a duration of 5400 seconds returns 1.5. The test on u.seconds also keeps
    // months, whose length is 0 here, from being a divisor.
    if (const std::optional<double> seconds = durationSeconds(r.value); seconds && u.seconds > 0)
        return doubleResult(*seconds / u.seconds);
    const std::optional<double> n = toOptionalDouble(r.value);
    if (!n)
        return makeResult(ArgumentError, TextValues::tr(u.number));
    // The other direction: 1.5 hours becomes a duration of 5400 seconds.
    if (u.seconds > 0)
        return structResult(DateRoutines::DurationValue(*n * u.seconds));
    // Months vary in length, so they become a calendar duration that keeps the count itself.
    return structResult(DateRoutines::CalendarDurationValue(0, *n, 0, 0, 0, 0));
}

}  // namespace

Result DurationBuiltins::evaluateDuration(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, TextValues::tr("duration函数需要1个或3个参数"));
    if (args.size() != 1 && args.size() != 3)
        return makeResult(ArgumentError, TextValues::tr("duration函数当前仅支持1个或3个参数"));
    std::vector<double> n;
    Result failure;
    // readNumbers translates through a variable, so the literals are marked here for the
    // translation tools to find.
    if (!readNumbers(args, args.size() == 1 ? QT_TRANSLATE_NOOP("TextValues", "duration函数的参数必须是数值") : QT_TRANSLATE_NOOP("TextValues", "duration函数的小时、分钟、秒必须是数值"),
                     &n, &failure))
        return failure;
    // One argument is a length in seconds; three are hours, minutes and seconds, so 1, 30, 0 gives
    // 5400.
    const double seconds = args.size() == 1 ? n[0] : (n[1] * 60.0 + n[0] * 3600.0) + n[2];
    return structResult(DateRoutines::DurationValue(seconds));
}

Result DurationBuiltins::evaluateCalendarDuration(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() < 3)
        return makeResult(ArgumentError, TextValues::tr("calendarDuration函数需要至少3个参数"));
    std::vector<double> n;
    Result failure;
    // Runs before the exact count is checked, so four arguments with text among them report the
    // text, not the count.
    if (!readNumbers(args, QT_TRANSLATE_NOOP("TextValues", "calendarDuration函数的参数必须是数值"), &n, &failure))
        return failure;
    if (n.size() != 3 && n.size() != 6)
        return makeResult(ArgumentError, TextValues::tr("calendarDuration函数需要3个或6个参数"));
    // With three arguments the hours, minutes and seconds become zero, so both forms share one
    // call.
    n.resize(6, 0.0);
    return structResult(DateRoutines::CalendarDurationValue(n[0], n[1], n[2], n[3], n[4], n[5]));
}

void DurationBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("duration"), &evaluateDuration,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "duration计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("calendarduration"), &evaluateCalendarDuration,
        {"TextValues", QT_TRANSLATE_NOOP("TextValues", "calendarDuration计算错误: %1")});
    // The zero in the months row is what sends unitValue to the calendar branch; the other units
    // need a positive length.
    static const Unit units[] = {
        {"days", QT_TRANSLATE_NOOP("TextValues", "days函数需要恰好1个参数"), QT_TRANSLATE_NOOP("TextValues", "days函数的参数必须是数值"), 86400.0},
        {"hours", QT_TRANSLATE_NOOP("TextValues", "hours函数需要恰好1个参数"), QT_TRANSLATE_NOOP("TextValues", "hours函数的参数必须是数值"), 3600.0},
        {"minutes", QT_TRANSLATE_NOOP("TextValues", "minutes函数需要恰好1个参数"), QT_TRANSLATE_NOOP("TextValues", "minutes函数的参数必须是数值"), 60.0},
        {"seconds", QT_TRANSLATE_NOOP("TextValues", "seconds函数需要恰好1个参数"), QT_TRANSLATE_NOOP("TextValues", "seconds函数的参数必须是数值"), 1.0},
        {"months", QT_TRANSLATE_NOOP("TextValues", "months函数需要恰好1个参数"), QT_TRANSLATE_NOOP("TextValues", "months函数的参数必须是数值"), 0.0},
        {"years", QT_TRANSLATE_NOOP("TextValues", "years函数需要恰好1个参数"), QT_TRANSLATE_NOOP("TextValues", "years函数的参数必须是数值"), kSecondsPerYear},
    };
    // The lambda captures its row by value, so each registered function keeps its own unit after
    // the loop has moved on.
    for (const Unit& u : units)
        NVRExpressionEvaluator::registerBuiltin(QString::fromLatin1(u.name), [u](NVRExpressionEvaluator&, const CallArguments& a) {
            return unitValue(a, u);
        });
}
