/*
 * Converts between serial day numbers, calendar parts, QDateTime, date text and the struct values
 * of the language. serialFromParts and partsFromSerial are the two core directions: date-times and
 * date vectors become serials through the first, while format and datenumToDateTime start from the
 * second. valueToSerial sorts a value by its type, sending text through parseDateString and then
 * datenumFromDateTime. DatetimeValue stores the serial under the datenum key, where valueToSerial
 * reads it back. Failure shows as NaN, false, an empty optional, an invalid QDateTime or an empty
 * string, according to the return type.
 */
#include "builtins/time/DateRoutines.h"

#include "core/CompactText.h"
#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"
#include "core/VariantValues.h"

#include <QLocale>
#include <QStringList>
#include <QTimeZone>

#include <cmath>
#include <cstring>

namespace {

constexpr double kMsPerDay = 86400000.0;
// Must agree with serialFromParts, which gives 365 * 1970 + 493 - 20 + 5 + 1 = 719529 for that
// day. civilFromDays counts from 1970, so partsFromSerial subtracts this first.
constexpr long long kEpochSerial = 719529;  // 1 January 1970

bool isLeap(long long y)
{
    return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
}

// Rounds the quotient up for b > 0. Integer division truncates toward zero, which is already the
// ceiling for a negative a, so 1 is added only when a remainder is left and the signs agree:
// ceilDiv(1970, 4) is 493, ceilDiv(-3, 4) is 0.
long long ceilDiv(long long a, long long b)
{
    return a / b + ((a % b != 0 && ((a > 0) == (b > 0))) ? 1 : 0);
}

// Turns days since 1 January 1970 into a Gregorian date using integers only. Years are counted
// from 1 March, so the leap day comes last in its year and the month lengths before it follow one
// fixed pattern. For z = 0 the steps give era 4, doe 135080, yoe 369, doy 306 and mp 10, hence 1
// January 1970.
void civilFromDays(long long z, long long* y, int* m, int* d)
{
    // Moves the origin from 1 January 1970 to 1 March of year 0, the start of a 400-year cycle.
    z += 719468;
    // A cycle of 400 years has 146097 days. The offset for negative z makes the truncating
    // division round down, which keeps doe within 0 to 146096.
    const long long era = (z >= 0 ? z : z - 146096) / 146097;
    const long long doe = z - era * 146097;
    // Takes out the leap days passed so far, so that dividing by 365 gives the year within the
    // cycle, 0 to 399.
    const long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Here mp is 0 for March and 11 for February. The lines below map it back to 1 to 12, and
    // January and February move on to the next calendar year.
    const long long mp = (5 * doy + 2) / 153;
    *d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    *m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    *y = yoe + era * 400 + (*m <= 2);
}

const char* const kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
const char* const kWeekdays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

QString twoDigits(long long x)
{
    return QStringLiteral("%1").arg(x, 2, 10, QLatin1Char('0'));
}

// The same digits as twoDigits, written in place for the common range.
void appendTwoDigits(QString* out, long long x)
{
    // The character arithmetic below yields digits only for 0 to 99; other values take the slower
    // formatting, which copes with a sign or more digits.
    if (x < 0 || x > 99) {
        *out += twoDigits(x);
        return;
    }
    *out += QLatin1Char(char('0' + x / 10));
    *out += QLatin1Char(char('0' + x % 10));
}

void appendThreeDigits(QString* out, long x)
{
    if (x < 0 || x > 999) {
        *out += QStringLiteral("%1").arg(x, 3, 10, QLatin1Char('0'));
        return;
    }
    *out += QLatin1Char(char('0' + x / 100));
    *out += QLatin1Char(char('0' + x / 10 % 10));
    *out += QLatin1Char(char('0' + x % 10));
}

// Seconds as text: whole, or with three decimals, at least two characters.
QString secondsText(double s)
{
    // The tolerance lets a sum such as 29.9999999999 print as 30 instead of 30.000.
    const bool whole = std::abs(s - std::round(s)) < 1e-9;
    return QString::number(s, 'f', whole ? 0 : 3).rightJustified(2, QLatin1Char('0'));
}

}  // namespace

// Counts the days before the year and the month, then adds the day and the time as plain
// fractions. Day, hour, minute and second are not limited, so values that are too large, negative
// or fractional simply shift the result: day 32 of January lands on 1 February. A NaN among them
// gives NaN.
double DateRoutines::serialFromParts(double year, double month, double day, double hour, double minute,
                                     double second)
{
    // These bounds keep the conversions to long long below within range; casting NaN or a huge
    // double to an integer is undefined.
    if (!std::isfinite(year) || !std::isfinite(month) || std::abs(year) > 1e7 || std::abs(month) > 1e8)
        return std::nan("");
    long long y = static_cast<long long>(std::floor(year));
    // A month below 1 counts as January and does not borrow from the year before. Months above 12
    // carry: month 14 of 2000 becomes y = 2001, m = 2.
    long long m = std::max<long long>(1, std::llround(month));
    y += (m - 1) / 12;
    m = (m - 1) % 12 + 1;
    static const int cumulative[] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    // Rounding up counts the leap days of all years before y, year 0 included, since it is itself
    // a leap year. For y = 1 the terms are 1 - 1 + 1 = 1, so year 0 has 366 days. The leap day of
    // y itself is added only from March on.
    const double whole = 365.0 * double(y) + double(ceilDiv(y, 4) - ceilDiv(y, 100) + ceilDiv(y, 400))
                         + cumulative[m - 1] + ((m > 2 && isLeap(y)) ? 1 : 0);
    return whole + day + (hour + (minute + second / 60.0) / 60.0) / 24.0;
}

// Splits a serial into date and time of day; out stays untouched when the result is false.
bool DateRoutines::partsFromSerial(double serial, Parts* out)
{
    if (!std::isfinite(serial) || std::abs(serial) > 1e9)
        return false;
    // Rounding the whole serial before splitting it lets a time just under midnight carry into the
    // next day, so seconds never come out as 60.
    const double totalMs = std::round(serial * kMsPerDay);
    // floor, not truncation, keeps the time of day non-negative for negative serials: -0.25 is day
    // -1 at 18:00.
    const double dayNumber = std::floor(totalMs / kMsPerDay);
    long long msOfDay = static_cast<long long>(totalMs - dayNumber * kMsPerDay);
    civilFromDays(static_cast<long long>(dayNumber) - kEpochSerial, &out->year, &out->month, &out->day);
    out->hour = static_cast<int>(msOfDay / 3600000);
    msOfDay %= 3600000;
    out->minute = static_cast<int>(msOfDay / 60000);
    msOfDay %= 60000;
    out->second = double(msOfDay) / 1000.0;
    return true;
}

double DateRoutines::datenumFromDateTime(const QDateTime& dt)
{
    if (!dt.isValid())
        return std::nan("");
    QDateTime local = dt;
    if (dt.timeSpec() == Qt::UTC || dt.timeSpec() == Qt::TimeZone)
        local = dt.toLocalTime();
    const QDate d = local.date();
    const QTime t = local.time();
    return serialFromParts(d.year(), d.month(), d.day(), t.hour(), t.minute(), t.second() + t.msec() / 1000.0);
}

QDateTime DateRoutines::datenumToDateTime(double serial)
{
    Parts p;
    // QDate has no year 0, so such serials get an invalid date-time although partsFromSerial can
    // split them.
    if (!partsFromSerial(serial, &p) || p.year < 1 || p.year > 999999)
        return QDateTime();
    const int s = static_cast<int>(p.second);
    const QDate date(static_cast<int>(p.year), p.month, p.day);
    // The subtraction can leave the fraction slightly below a whole millisecond, so it is rounded;
    // truncating could lose one.
    const QTime time(p.hour, p.minute, s, static_cast<int>(std::lround((p.second - s) * 1000.0)));
    return QDateTime(date, time.isValid() ? time : QTime(0, 0));
}

// Tries the relative words, then ISO, then the fixed layouts, and the first match wins. Case does
// not matter for the words, and out is written only on success.
bool DateRoutines::parseDateString(const QString& text, QDateTime* out)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return false;
    const QString word = t.toLower();
    const QDate today = QDate::currentDate();
    if (word == QLatin1String("now")) {
        *out = QDateTime::currentDateTime();
        return true;
    }
    // The value 2 stands for none of the three words; the others are offsets in days from today at
    // midnight.
    const int shift = word == QLatin1String("today") ? 0
                      : word == QLatin1String("yesterday") ? -1
                      : word == QLatin1String("tomorrow") ? 1
                                                          : 2;
    if (shift != 2) {
        *out = QDateTime(today.addDays(shift), QTime(0, 0));
        return true;
    }
    for (Qt::DateFormat f : {Qt::ISODateWithMs, Qt::ISODate}) {
        const QDateTime dt = QDateTime::fromString(t, f);
        if (dt.isValid()) {
            *out = dt;
            return true;
        }
    }
    // The order settles ambiguous text. 03/04/2024 matches MM/dd/yyyy first and is 4 March, while
    // 25/12/2024 has no month 25 and falls through to dd/MM/yyyy.
    static const QStringList layouts = {
        QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"), QStringLiteral("yyyy-MM-dd HH:mm:ss"),
        QStringLiteral("yyyy/MM/dd HH:mm:ss"),     QStringLiteral("dd-MMM-yyyy HH:mm:ss"),
        QStringLiteral("dd-MMM-yyyy"),             QStringLiteral("MM/dd/yyyy HH:mm:ss"),
        QStringLiteral("MM/dd/yyyy"),              QStringLiteral("dd.MM.yyyy HH:mm:ss"),
        QStringLiteral("dd.MM.yyyy"),              QStringLiteral("yyyy-MM-dd"),
        QStringLiteral("yyyy/MM/dd"),              QStringLiteral("dd-MM-yyyy"),
        QStringLiteral("dd/MM/yyyy")};
    // The C locale reads English month abbreviations for MMM, whatever the user's locale is.
    const QLocale c = QLocale::c();
    for (const QString& layout : layouts) {
        QDateTime dt = c.toDateTime(t, layout);
        if (!dt.isValid())
            dt = QDateTime::fromString(t, layout);
        if (dt.isValid()) {
            *out = dt;
            return true;
        }
    }
    return false;
}

// The tests run from the most specific kind to the plain number, and each recognised kind returns
// at once: text that does not parse is not tried as a number.
std::optional<double> DateRoutines::valueToSerial(const QVariant& value)
{
    const int id = value.metaType().id();
    if (id == QMetaType::QVariantMap) {
        // Structs of any other kind, durations among them, are no point in time and give nothing.
        const QVariantMap map = value.toMap();
        if (map.value(QStringLiteral("kind")).toString() != QLatin1String("datetime"))
            return std::nullopt;
        return toOptionalDouble(map.value(QStringLiteral("datenum")));
    }
    if (CompactText::isText(value)) {
        QDateTime dt;
        if (!parseDateString(value.toString(), &dt))
            return std::nullopt;
        return datenumFromDateTime(dt);
    }
    if (id == QMetaType::QDateTime || id == QMetaType::QDate)
        return datenumFromDateTime(value.toDateTime());
    NVRMatrixDouble m;
    // A single row of 3 or 6 numbers is read as date parts, not as several serials. Other shapes
    // fall through to the scalar conversion at the end.
    if (VariantValues::toMatrix(value, &m) && m.rows() == 1 && (m.cols() == 3 || m.cols() == 6)) {
        const std::vector<double> v = m.toStdVector();
        return serialFromParts(v[0], v[1], v[2], m.cols() == 6 ? v[3] : 0, m.cols() == 6 ? v[4] : 0,
                               m.cols() == 6 ? v[5] : 0);
    }
    return toOptionalDouble(value);
}

// The patterns use the letters that format understands; the T in number 30 is not one of them and
// is copied as it stands.
QString DateRoutines::numberedFormat(int code)
{
    switch (code) {
    case 0: return QStringLiteral("dd-mmm-yyyy HH:MM:SS");
    case 1: return QStringLiteral("dd-mmm-yyyy");
    case 2: return QStringLiteral("mm/dd/yy");
    case 13: return QStringLiteral("HH:MM:SS");
    case 23: return QStringLiteral("mm/dd/yyyy");
    case 29: return QStringLiteral("yyyy-mm-dd");
    case 30: return QStringLiteral("yyyymmddTHHMMSS");
    case 31: return QStringLiteral("yyyy-mm-dd HH:MM:SS");
    default: return QString();
    }
}

// Scans the pattern once from left to right, replacing each token found and copying the rest.
// Matching is case-sensitive: mm is the month and MM the minute. Serial 730486 with dd-mmm-yyyy
// gives 01-Jan-2000. A serial that cannot be split gives an empty string.
QString DateRoutines::format(double serial, const QString& pattern)
{
    Parts p;
    if (!partsFromSerial(serial, &p))
        return QString();
    // An AM or PM anywhere in the pattern switches every HH to the 12-hour clock, so this must be
    // known before the scan.
    const bool twelveHour = pattern.contains(QLatin1String("AM")) || pattern.contains(QLatin1String("PM"));
    // Uses the same rounding as partsFromSerial, so the weekday belongs to the same day as the
    // printed date.
    const long long dayNumber = static_cast<long long>(std::floor(std::round(serial * kMsPerDay) / kMsPerDay));
    // For 730486, 730484 % 7 is 6, a Saturday. Adding 7 keeps the index valid for serials below 2,
    // where the remainder is negative.
    const int weekday = static_cast<int>(((dayNumber - 2) % 7 + 7) % 7);  // 0 Sunday
    const int wholeSeconds = static_cast<int>(p.second);
    const QLatin1String month(kMonths[p.month - 1]);
    const QLatin1String day(kWeekdays[weekday]);
    // Longer letters first, so "mmmm" is not read as "mm" twice.
    static const QLatin1String tokens[] = {
        QLatin1String("yyyy"), QLatin1String("yy"), QLatin1String("mmmm"), QLatin1String("mmm"),
        QLatin1String("mm"),   QLatin1String("m"),  QLatin1String("dddd"), QLatin1String("ddd"),
        QLatin1String("dd"),   QLatin1String("d"),  QLatin1String("HH"),   QLatin1String("MM"),
        QLatin1String("SS"),   QLatin1String("FFF"), QLatin1String("AM"),  QLatin1String("PM")};
    // In the same order as tokens, because the index of a match is used as a Token. None equals
    // the number of tokens and also ends the search; a new token needs an entry in both lists at
    // the same place.
    enum Token { Year4, Year2, MonthName, MonthShort, Month2, MonthLetter, DayName, DayShort, Day2, DayLetter,
                 Hour, Minute, Second, Millisecond, AM, PM, None };
    const QStringView text(pattern);
    QString out;
    out.reserve(pattern.size() + 16);
    for (qsizetype i = 0; i < text.size();) {
        // Every letter starts with one of these; most characters of a
        // pattern are none of them.
        const char16_t c = text.at(i).unicode();
        // Zero is excluded because strchr would find the terminating null, and values from 128 up
        // because the cast to char could turn them into one of the letters.
        const bool starts = c > 0 && c < 128 && std::strchr("ymdHMSFAP", char(c));
        int hit = None;
        for (int k = 0; k < None && starts; ++k) {
            if (tokens[k].front() == QLatin1Char(char(c)) && text.mid(i).startsWith(tokens[k])) {
                hit = k;
                break;
            }
        }
        if (hit == None) {
            out += text.at(i++);
            continue;
        }
        i += tokens[hit].size();
        switch (hit) {
        case Year4: out += QStringLiteral("%1").arg(p.year, 4, 10, QLatin1Char('0')); break;
        case Year2: appendTwoDigits(&out, ((p.year % 100) + 100) % 100); break;
        case MonthName: out += month; break;
        case MonthShort: out += month.left(3); break;
        case Month2: appendTwoDigits(&out, p.month); break;
        case MonthLetter: out += month.left(1); break;
        case DayName: out += day; break;
        case DayShort: out += day.left(3); break;
        case Day2: appendTwoDigits(&out, p.day); break;
        case DayLetter: out += day.left(1); break;
        // Hours 0 and 12 both become 12, and 13 becomes 24 % 12 + 1 = 1.
        case Hour: appendTwoDigits(&out, twelveHour ? (p.hour + 11) % 12 + 1 : p.hour); break;
        case Minute: appendTwoDigits(&out, p.minute); break;
        case Second: appendTwoDigits(&out, wholeSeconds); break;
        case Millisecond: appendThreeDigits(&out, std::lround((p.second - wholeSeconds) * 1000)); break;
        // Either token prints the half of the day that applies, so PM in the pattern gives AM at 9
        // in the morning.
        default: out += p.hour < 12 ? QLatin1String("AM") : QLatin1String("PM"); break;
        }
    }
    return out;
}

// Builds the datetime struct from one local time, so the parts, the texts, the serial and the UTC
// offset all describe the same clock reading.
QVariantMap DateRoutines::DatetimeValue(const QDateTime& dt)
{
    QDateTime local = dt;
    if (dt.timeSpec() == Qt::UTC || dt.timeSpec() == Qt::TimeZone)
        local = dt.toLocalTime();
    QVariantMap m;
    m.insert(QStringLiteral("kind"), QStringLiteral("datetime"));
    m.insert(QStringLiteral("iso"), local.toString(Qt::ISODateWithMs));
    m.insert(QStringLiteral("year"), local.date().year());
    m.insert(QStringLiteral("month"), local.date().month());
    m.insert(QStringLiteral("day"), local.date().day());
    m.insert(QStringLiteral("hour"), local.time().hour());
    m.insert(QStringLiteral("minute"), local.time().minute());
    m.insert(QStringLiteral("second"), local.time().second());
    m.insert(QStringLiteral("millisecond"), local.time().msec());
    m.insert(QStringLiteral("datenum"), datenumFromDateTime(local));
    m.insert(QStringLiteral("date_string"), QLocale::c().toString(local.date(), QStringLiteral("dd-MMM-yyyy")));
    m.insert(QStringLiteral("time_string"), local.time().toString(QStringLiteral("HH:mm:ss")));
    m.insert(QStringLiteral("timezone_offset_minutes"), static_cast<qint64>(local.offsetFromUtc() / 60));
    return m;
}

// Splits the absolute value and puts the sign back on each component, so they add up to the total:
// -5430 seconds gives -1, -30 and -30, formatted as -01:30:30. Hours are not folded into days.
QVariantMap DateRoutines::DurationValue(double seconds)
{
    const double a = std::abs(seconds);
    const double sign = seconds < 0 ? -1.0 : 1.0;
    // For an infinite or NaN length the whole hours and minutes stay 0, which avoids infinity
    // minus infinity and a cast of NaN to an integer below; the seconds carry the value.
    const double hoursWhole = std::isfinite(a) ? std::floor(a / 3600.0) : 0.0;
    const double r = a - 3600.0 * hoursWhole;
    const double minutesWhole = std::isfinite(r) ? std::floor(r / 60.0) : 0.0;
    const double secs = r - 60.0 * minutesWhole;
    QVariantMap m;
    m.insert(QStringLiteral("kind"), QStringLiteral("duration"));
    m.insert(QStringLiteral("total_seconds"), seconds);
    m.insert(QStringLiteral("total_minutes"), seconds / 60.0);
    m.insert(QStringLiteral("total_hours"), seconds / 3600.0);
    m.insert(QStringLiteral("total_days"), seconds / 86400.0);
    m.insert(QStringLiteral("hours_component"), hoursWhole * sign);
    m.insert(QStringLiteral("minutes_component"), minutesWhole * sign);
    m.insert(QStringLiteral("seconds_component"), secs * sign);
    m.insert(QStringLiteral("formatted"), QStringLiteral("%1%2:%3:%4")
                                              .arg(seconds < 0 ? QStringLiteral("-") : QString(),
                                                   QString::number(hoursWhole, 'f', 0).rightJustified(2, QLatin1Char('0')),
                                                   twoDigits(static_cast<long long>(minutesWhole)), secondsText(secs)));
    return m;
}

// Keeps the parts as given, without carrying between them, because months and years have no fixed
// length.
QVariantMap DateRoutines::CalendarDurationValue(double years, double months, double days, double hours,
                                                double minutes, double seconds)
{
    QVariantMap m;
    m.insert(QStringLiteral("kind"), QStringLiteral("calendarDuration"));
    m.insert(QStringLiteral("years"), years);
    m.insert(QStringLiteral("months"), months);
    m.insert(QStringLiteral("days"), days);
    m.insert(QStringLiteral("hours"), hours);
    m.insert(QStringLiteral("minutes"), minutes);
    m.insert(QStringLiteral("seconds"), seconds);
    // Only an estimate, with 365 days to a year and 30 to a month: 1 year, 2 months and 3 days
    // give 428.
    m.insert(QStringLiteral("total_days_estimate"),
             seconds / 86400.0 + (years * 365.0 + days + months * 30.0 + hours / 24.0 + minutes / 1440.0));
    QStringList pieces;
    if (std::abs(years) > 0) pieces << QStringLiteral("%1 years").arg(years, 0, 'g', 6);
    if (std::abs(months) > 0) pieces << QStringLiteral("%1 months").arg(months, 0, 'g', 6);
    if (std::abs(days) > 0) pieces << QStringLiteral("%1 days").arg(days, 0, 'g', 6);
    // The time is shown as a whole once one of its parts is not zero, so 12 hours alone reads
    // 12:00:00.
    if (std::abs(hours) > 0 || std::abs(minutes) > 0 || std::abs(seconds) > 1e-9)
        pieces << QStringLiteral("%1:%2:%3")
                      .arg(QString::number(hours, 'f', 0).rightJustified(2, QLatin1Char('0')),
                           QString::number(minutes, 'f', 0).rightJustified(2, QLatin1Char('0')), secondsText(seconds));
    m.insert(QStringLiteral("formatted"), pieces.isEmpty() ? QStringLiteral("0 days") : pieces.join(QLatin1Char(' ')));
    return m;
}
