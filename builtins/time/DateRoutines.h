#pragma once

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// The calendar of the language: serial day numbers (day 1 is 1 January of
// year 0 on the proleptic Gregorian calendar, so 1 January 2000 is 730486),
// their date parts, date text and the struct values of a point in time, an
// exact duration and a calendar duration. Nothing here keeps state.
class DateRoutines {
public:
    struct Parts {
        long long year = 0;
        int month = 1, day = 1, hour = 0, minute = 0;
        double second = 0.0;  // milliseconds as the fraction
    };

    // Parts that overflow carry into the next unit, as the language does
    // (month 13 is January of the next year, day 32 of January is 1 February).
    static double serialFromParts(double year, double month, double day, double hour, double minute, double second);
    // Rounded to the millisecond; false for a number that is not finite or
    // lies beyond a few million years.
    static bool partsFromSerial(double serial, Parts* out);

    // NaN for an invalid date-time; UTC and zoned values are taken in local time.
    static double datenumFromDateTime(const QDateTime& dt);
    // Invalid for a number with no date-time of the date library (year 0 and
    // before included).
    static QDateTime datenumToDateTime(double serial);

    // "now", "today", "yesterday", "tomorrow", ISO 8601 and the common date
    // layouts (month first before day first for slashes).
    static bool parseDateString(const QString& text, QDateTime* out);
    // A date value: a serial number, a date text, a datetime struct or a
    // date vector [y m d] / [y m d h mi s]; nothing for anything else.
    static std::optional<double> valueToSerial(const QVariant& value);

    // The language's date format letters: yyyy yy mmmm mmm mm m dddd ddd dd d
    // HH MM SS FFF AM PM; any other character stands for itself.
    static QString format(double serial, const QString& pattern);
    // Numbered formats 0, 1, 2, 13, 23, 29, 30, 31; empty when unknown.
    static QString numberedFormat(int code);

    static QVariantMap DatetimeValue(const QDateTime& dt);
    static QVariantMap DurationValue(double seconds);
    static QVariantMap CalendarDurationValue(double years, double months, double days, double hours, double minutes,
                                             double seconds);
};
