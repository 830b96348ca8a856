/*
 * Reads a date text by walking the format and the text side by side. fieldAt finds the next token
 * of the format, and readField or Cursor::literal consumes the matching text, with the values
 * gathered in a Reading. Nothing is converted until the whole format has matched, no text is left
 * over and inRange accepts the values. Only then does read settle the century, the 12-hour clock
 * and missing date parts, and DateRoutines::serialFromParts gives the serial. A failure at any
 * step gives an empty optional.
 */
#include "builtins/time/DateTextReader.h"

#include "builtins/time/DateRoutines.h"

#include <QDate>
#include <QStringView>

#include <cmath>

namespace {

// In lower case because Cursor::letters lowers what it reads before the comparison.
const char* const kMonths[] = {"january", "february", "march",     "april",   "may",      "june",
                               "july",    "august",   "september", "october", "november", "december"};

enum Field { Year4, Year2, MonthName, MonthShort, Month2, DayName, DayShort, Day2, Hour, Minute, Second,
             Millisecond, Meridiem, Literal };

struct Letters {
    const char* text;
    Field field;
};

// Longer letters first, so "mmmm" is not read as "mm" twice.
const Letters kLetters[] = {{"yyyy", Year4},      {"yy", Year2},     {"mmmm", MonthName}, {"mmm", MonthShort},
                            {"mm", Month2},       {"dddd", DayName}, {"ddd", DayShort},   {"dd", Day2},
                            {"HH", Hour},         {"MM", Minute},    {"SS", Second},      {"FFF", Millisecond},
                            {"AM", Meridiem},     {"PM", Meridiem}};

// The optionals tell a part that was not in the format from one that was read, so defaults can be
// filled in at the end. Without afternoon the hour is on the 24-hour clock.
struct Reading {
    std::optional<long long> year;
    bool twoDigitYear = false;
    std::optional<int> month, day;
    int hour = 0, minute = 0;
    double second = 0.0;
    std::optional<bool> afternoon;
};

// A position in the text that moves only forward. It holds a view, so the string must outlive it;
// read keeps the trimmed text in a variable for that reason.
class Cursor {
public:
    explicit Cursor(QStringView text) : m_text(text) {}

    bool atEnd() const { return m_at >= m_text.size(); }

    // One to `most` digits.
    std::optional<long long> digits(int most, int* count = nullptr)
    {
        long long value = 0;
        int n = 0;
        while (n < most && !atEnd() && m_text.at(m_at).isDigit()) {
            value = value * 10 + m_text.at(m_at).digitValue();
            ++m_at;
            ++n;
        }
        // The count tells the caller how many digits there were, which the value loses when it
        // starts with zeros.
        if (count)
            *count = n;
        return n > 0 ? std::optional<long long>(value) : std::nullopt;
    }

    QString letters(int most)
    {
        const qsizetype from = m_at;
        while (m_at - from < most && !atEnd() && m_text.at(m_at).isLetter())
            ++m_at;
        return m_text.mid(from, m_at - from).toString().toLower();
    }

    // Letters match in either case, and a mismatch leaves the position where it was.
    bool literal(QChar c)
    {
        if (atEnd() || m_text.at(m_at).toLower() != c.toLower())
            return false;
        ++m_at;
        return true;
    }

private:
    QStringView m_text;
    qsizetype m_at = 0;
};

// A short name must have exactly three letters. The first three letters differ for all twelve
// months, so the first hit is the only one.
std::optional<int> monthOfName(const QString& name, bool shortName)
{
    for (int k = 0; k < 12; ++k) {
        const QString full = QString::fromLatin1(kMonths[k]);
        if (shortName ? (name.size() == 3 && full.startsWith(name)) : name == full)
            return k + 1;
    }
    return std::nullopt;
}

bool readField(Field field, Cursor* in, Reading* r)
{
    switch (field) {
    case Year4: r->year = in->digits(4); return r->year.has_value();
    case Year2: r->year = in->digits(2); r->twoDigitYear = true; return r->year.has_value();
    // The limit of 16 is longer than any month or weekday name, so the whole run of letters is
    // taken and compared.
    case MonthName: r->month = monthOfName(in->letters(16), false); return r->month.has_value();
    case MonthShort: r->month = monthOfName(in->letters(3), true); return r->month.has_value();
    // Weekday names are consumed but not compared with the date; any letters will do.
    case DayName: return !in->letters(16).isEmpty();
    case DayShort: return in->letters(3).size() == 3;
    default: break;
    }
    if (field == Meridiem) {
        const QString word = in->letters(2);
        if (word != QLatin1String("am") && word != QLatin1String("pm"))
            return false;
        r->afternoon = word == QLatin1String("pm");
        return true;
    }
    int count = 0;
    const std::optional<long long> n = in->digits(field == Millisecond ? 3 : 2, &count);
    if (!n)
        return false;
    switch (field) {
    case Month2: r->month = int(*n); break;
    case Day2: r->day = int(*n); break;
    case Hour: r->hour = int(*n); break;
    case Minute: r->minute = int(*n); break;
    // Added rather than assigned, so SS and FFF can come in either order.
    case Second: r->second += double(*n); break;
    // Scales by the digits actually read: 5 is 0.5 s, 25 is 0.25 s and 025 is 0.025 s.
    default: r->second += double(*n) / std::pow(10.0, count); break;
    }
    return true;
}

Field fieldAt(QStringView format, qsizetype i, qsizetype* length)
{
    for (const Letters& l : kLetters) {
        const QLatin1String word(l.text);
        if (format.mid(i).startsWith(word)) {
            *length = word.size();
            return l.field;
        }
    }
    *length = 1;
    // A single m or d has no entry in kLetters and so must stand in the text as that letter.
    return Literal;
}

// Checks each part alone, not the length of the month: 31 February 2023 passes and carries to 3
// March in serialFromParts. Likewise hour 24 carries into the next day. With AM or PM the hour
// must be 1 to 12.
bool inRange(const Reading& r)
{
    const int lastHour = r.afternoon ? 12 : 24;
    return (!r.month || (*r.month >= 1 && *r.month <= 12)) && (!r.day || (*r.day >= 1 && *r.day <= 31))
           && r.hour <= lastHour && (!r.afternoon || r.hour >= 1) && r.minute < 60 && r.second < 60.0;
}

}  // namespace

int DateTextReader::defaultPivotYear()
{
    return QDate::currentDate().year() - 50;
}

std::optional<double> DateTextReader::read(const QString& text, const QString& format, std::optional<int> pivotYear)
{
    const QString trimmed = text.trimmed();
    Cursor in(trimmed);
    Reading r;
    const QStringView letters(format);
    for (qsizetype i = 0; i < letters.size();) {
        qsizetype length = 1;
        const Field field = fieldAt(letters, i, &length);
        const bool matched = field == Literal ? in.literal(letters.at(i)) : readField(field, &in, &r);
        if (!matched)
            return std::nullopt;
        i += length;
    }
    // Text left after the last token is a failure, not something to ignore.
    if (!in.atEnd() || !inRange(r))
        return std::nullopt;
    const bool dateGiven = r.year || r.month || r.day;
    // A format without a year takes the current one, even when it gives a month or a day.
    long long year = r.year.value_or(QDate::currentDate().year());
    if (r.twoDigitYear) {
        const int pivot = pivotYear.value_or(defaultPivotYear());
        // Puts the two digits into the century of the pivot, then moves years before the pivot up
        // by 100. With pivot 1975 the base is 1900: 80 becomes 1980, while 30 becomes 1930 and
        // then 2030.
        year += pivot - ((pivot % 100) + 100) % 100;
        if (year < pivot)
            year += 100;
    }
    int hour = r.hour;
    if (r.afternoon)
        hour = hour % 12 + (*r.afternoon ? 12 : 0);
    const int month = dateGiven ? r.month.value_or(1) : 1;
    const int day = dateGiven ? r.day.value_or(1) : 1;
    return DateRoutines::serialFromParts(double(year), month, day, hour, r.minute, r.second);
}
