#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>

// Texts of the values that are not numbers: structs, dates, durations and
// function handles, as the command window and disp show them. Numbers in
// them go through ValueFormatter, so they follow the display format.
class StructFormatter
{
public:
    // The text of a value that reads as one line: a function handle
    // "@(x) x.^2", a datetime "01-Jan-2000" (with " 12:30:00" when the time
    // is not midnight), a duration "01:30:00", a calendar duration
    // "1 years 2 months". Empty for a plain struct and any other value.
    static QString oneLine(const QVariant& value);

    // The fields of a struct, one "name: value" line each after `indent`
    // blanks, in name order; "struct with no fields." when it has none.
    static QStringList fieldLines(const QVariantMap& fields, int indent);

    // What disp shows: the one line of a value that reads as one, else
    // "struct with fields:" and the fields indented by two blanks.
    static QStringList dispLines(const QVariant& value);

    // One field's value on its line: a number in the display format, text
    // in quotes, a short row inline "[1  2  3]", a larger matrix
    // "[2x3 double]", a nested struct "[1x1 struct]".
    static QString fieldText(const QVariant& value);
};
