#pragma once

#include <QString>

#include <optional>

// Reads a date text laid out in the language's format letters (yyyy yy
// mmmm mmm mm dddd ddd dd HH MM SS FFF AM PM; any other character must
// stand in the text as written) into a serial day number. A format with no
// date letters reads a time of 1 January of the current year; a two-digit
// year falls in the hundred years starting at the pivot year.
class DateTextReader {
public:
    static std::optional<double> read(const QString& text, const QString& format, std::optional<int> pivotYear);
    // Fifty years before the current one.
    static int defaultPivotYear();
};
