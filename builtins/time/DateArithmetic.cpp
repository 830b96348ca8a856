/*
 * Gives the evaluator its operators for dates and durations, which travel as variant maps with a
 * "kind" entry. apply classifies both operands, then passes them to one of three handlers: for
 * datetimes, for plain durations and numbers, or for two calendar durations. The handlers work on
 * plain doubles, serial days for a datetime and seconds for a duration, and build a new value
 * through DateRoutines. False from a handler means the operator does not fit the pair, and *out is
 * then left unwritten. install must run before the evaluator can reach any of this.
 */
#include "builtins/time/DateArithmetic.h"

#include "builtins/time/DateRoutines.h"
#include "core/EvaluatorResults.h"
#include "core/KindOperators.h"
#include "core/LogicalValues.h"
#include "core/VariantValues.h"

#include <QDate>

#include <cmath>
#include <optional>

namespace {

constexpr double kSecondsPerDay = 86400.0;

enum class Kind { None, Datetime, Duration, Calendar, Number };

Kind kindOf(const QVariant& v)
{
    if (v.metaType().id() == QMetaType::QVariantMap) {
        const QString kind = v.toMap().value(QStringLiteral("kind")).toString();
        if (kind == QLatin1String("datetime"))
            return Kind::Datetime;
        if (kind == QLatin1String("duration"))
            return Kind::Duration;
        if (kind == QLatin1String("calendarDuration"))
            return Kind::Calendar;
        return Kind::None;
    }
    return VariantValues::toDouble(v) ? Kind::Number : Kind::None;
}

// An absent entry reads as 0, because an invalid variant converts to 0.0.
double field(const QVariant& v, const char* name)
{
    return v.toMap().value(QLatin1String(name)).toDouble();
}

double serialOf(const QVariant& v)
{
    return field(v, "datenum");
}

double secondsOf(const QVariant& v)
{
    return field(v, "total_seconds");
}

EvaluationResult datetimeAt(double serial)
{
    return valueResult(DateRoutines::DatetimeValue(DateRoutines::datenumToDateTime(serial)));
}

EvaluationResult durationOf(double seconds)
{
    return valueResult(DateRoutines::DurationValue(seconds));
}

// Empty for an operator that is no comparison, which callers pass on as "does not apply". Both
// spellings of "not equal" are accepted.
std::optional<bool> compared(const QString& op, double a, double b)
{
    if (op == QLatin1String("<"))
        return a < b;
    if (op == QLatin1String("<="))
        return a <= b;
    if (op == QLatin1String(">"))
        return a > b;
    if (op == QLatin1String(">="))
        return a >= b;
    if (op == QLatin1String("=="))
        return a == b;
    if (op == QLatin1String("~=") || op == QLatin1String("!="))
        return a != b;
    return std::nullopt;
}

// datetime op anything: moved, subtracted or compared.
bool withDatetime(const QString& op, const QVariant& left, const QVariant& right, Kind other, bool datetimeLeft,
                  EvaluationResult* out)
{
    const bool plus = op == QLatin1String("+");
    // A datetime can be subtracted from but not subtracted from a number or a duration, so minus
    // counts just when the datetime stands on the left.
    const bool minus = op == QLatin1String("-") && datetimeLeft;
    const QVariant& date = datetimeLeft ? left : right;
    const QVariant& by = datetimeLeft ? right : left;
    const double serial = serialOf(date);
    if (other == Kind::Datetime) {
        // Two datetimes use left and right as written, since order decides the sign. Serials
        // 739001.5 and 739000 differ by 1.5 days, giving a duration of 129600 seconds.
        if (op == QLatin1String("-")) {
            *out = durationOf((serialOf(left) - serialOf(right)) * kSecondsPerDay);
            return true;
        }
        const std::optional<bool> truth = compared(op, serialOf(left), serialOf(right));
        if (truth)
            *out = LogicalValues::scalar(*truth);
        return truth.has_value();
    }
    // Comparing a datetime with a number or a duration ends here as well, as do scaling operators.
    if (!plus && !minus)
        return false;
    const int sign = minus ? -1 : 1;
    if (other == Kind::Calendar)
        *out = datetimeAt(DateArithmetic::shifted(serial, by.toMap(), sign));
    else if (other == Kind::Duration)
        *out = datetimeAt(serial + sign * secondsOf(by) / kSecondsPerDay);
    else
        *out = datetimeAt(serial + sign * *VariantValues::toDouble(by));
    return true;
}

bool withDurations(const QString& op, const QVariant& left, const QVariant& right, Kind l, Kind r,
                   EvaluationResult* out)
{
    // A number beside a duration is days when added, a factor when multiplied.
    const auto seconds = [](const QVariant& v, Kind k) {
        // Used for sums and differences alone. One hour plus the number 2 is 3600 + 2 * 86400 =
        // 176400 seconds.
        return k == Kind::Duration ? secondsOf(v) : *VariantValues::toDouble(v) * kSecondsPerDay;
    };
    if (op == QLatin1String("+") || op == QLatin1String("-")) {
        const double a = seconds(left, l);
        const double b = seconds(right, r);
        *out = durationOf(op == QLatin1String("+") ? a + b : a - b);
        return true;
    }
    // apply lets no pair of two numbers through, so the side that is not a Number here is a
    // Duration.
    if ((op == QLatin1String("*") || op == QLatin1String(".*")) && (l == Kind::Number || r == Kind::Number)) {
        *out = durationOf(l == Kind::Number ? *VariantValues::toDouble(left) * secondsOf(right)
                                            : secondsOf(left) * *VariantValues::toDouble(right));
        return true;
    }
    // The duration must be on the left. Dividing by a number gives a duration, dividing by another
    // duration a plain ratio: 7200 s over 3600 s is 2.
    if ((op == QLatin1String("/") || op == QLatin1String("./")) && l == Kind::Duration) {
        if (r == Kind::Number)
            *out = durationOf(secondsOf(left) / *VariantValues::toDouble(right));
        else
            *out = doubleResult(secondsOf(left) / secondsOf(right));
        return true;
    }
    // A duration is compared with another duration only; beside a number the comparison is
    // declined.
    if (l == Kind::Duration && r == Kind::Duration) {
        const std::optional<bool> truth = compared(op, secondsOf(left), secondsOf(right));
        if (truth)
            *out = LogicalValues::scalar(*truth);
        return truth.has_value();
    }
    return false;
}

bool withCalendars(const QString& op, const QVariant& left, const QVariant& right, EvaluationResult* out)
{
    if (op != QLatin1String("+") && op != QLatin1String("-"))
        return false;
    const double s = op == QLatin1String("+") ? 1.0 : -1.0;
    // Years, months and the rest are combined field by field without converting between them,
    // because a month has no fixed number of days.
    const auto part = [&](const char* name) { return field(left, name) + s * field(right, name); };
    *out = valueResult(DateRoutines::CalendarDurationValue(part("years"), part("months"), part("days"), part("hours"),
                                                           part("minutes"), part("seconds")));
    return true;
}

} // namespace

double DateArithmetic::shifted(double serial, const QVariantMap& calendar, int sign)
{
    DateRoutines::Parts p;
    // A serial that cannot be split into date parts is returned unmoved.
    if (!DateRoutines::partsFromSerial(serial, &p))
        return serial;
    // The sign is applied before rounding. Years and months are summed first, so 0.5 years counts
    // as 6 whole months.
    const double months = sign * (calendar.value(QStringLiteral("years")).toDouble() * 12.0
                                  + calendar.value(QStringLiteral("months")).toDouble());
    // Months counted from year 0: whole months move the date, then the day
    // is kept within the month it lands in.
    const double index = static_cast<double>(p.year) * 12.0 + (p.month - 1) + std::round(months);
    // floor rather than truncation keeps the month in 1 to 12 when the count is negative. One
    // month back from January 2023: 24276 - 1 = 24275, so the year is 2022 and the month 24275 -
    // 24264 + 1 = 12.
    const long long year = static_cast<long long>(std::floor(index / 12.0));
    const int month = static_cast<int>(index - year * 12.0) + 1;
    const QDate first(static_cast<int>(year), month, 1);
    // One month after 31 January 2023 lands in February, where the day becomes 28. QDate has no
    // year 0, so for a month it cannot represent the day is kept as it was.
    const int day = first.isValid() ? std::min(p.day, first.daysInMonth()) : p.day;
    const double moved = DateRoutines::serialFromParts(double(year), month, day, p.hour, p.minute, p.second);
    // Added after the month step, so these follow the clamped day and may run into the next month.
    const double days = calendar.value(QStringLiteral("days")).toDouble()
                        + calendar.value(QStringLiteral("hours")).toDouble() / 24.0
                        + calendar.value(QStringLiteral("minutes")).toDouble() / 1440.0
                        + calendar.value(QStringLiteral("seconds")).toDouble() / kSecondsPerDay;
    return moved + sign * days;
}

bool DateArithmetic::apply(const QString& op, const QVariant& left, const QVariant& right, EvaluationResult* out)
{
    const Kind l = kindOf(left);
    const Kind r = kindOf(right);
    if (l == Kind::None || r == Kind::None || (l == Kind::Number && r == Kind::Number))
        return false;
    if (l == Kind::Datetime)
        return withDatetime(op, left, right, r, true, out);
    // With the datetime on the right just "+" is meaningful, as in 3 + d; the other kind is then
    // passed as the left operand's.
    if (r == Kind::Datetime)
        return l != Kind::Datetime && op == QLatin1String("+") && withDatetime(op, left, right, l, false, out);
    if (l == Kind::Calendar && r == Kind::Calendar)
        return withCalendars(op, left, right, out);
    // A calendar duration beside a plain duration or a number is declined, since its months have
    // no length in seconds.
    if (l == Kind::Calendar || r == Kind::Calendar)
        return false;
    return withDurations(op, left, right, l, r, out);
}

void DateArithmetic::install()
{
    KindOperators::install(&DateArithmetic::apply);
}
