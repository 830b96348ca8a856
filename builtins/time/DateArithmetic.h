#pragma once

#include "core/EvaluationResult.h"

#include <QString>
#include <QVariant>

// The operators on dates and durations: a datetime moved by a duration, a
// calendar duration or a number of days; the duration between two
// datetimes; durations added, scaled and compared; datetimes compared.
// Calendar months and years move first (a day past the end of the month
// becomes its last day), then days and time.
class DateArithmetic {
public:
    // False when the operands are no such values or the operator does not
    // apply to them (the numeric operators then answer).
    static bool apply(const QString& op, const QVariant& left, const QVariant& right, EvaluationResult* out);

    // The serial day number of a datetime moved by a calendar duration
    // (`sign` -1 moves it back).
    static double shifted(double serial, const QVariantMap& calendar, int sign);

    // Installs apply() as the evaluator's operators on these kinds.
    static void install();
};
