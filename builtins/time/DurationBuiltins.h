#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// Lengths of time: duration, days, hours, minutes, seconds (exact) and
// calendarDuration, months, years (calendar units), as the struct values of
// DateRoutines.
class DurationBuiltins {
public:
    using Result = EvaluationResult;
    using Args = QList<QString>;

    static Result evaluateDuration(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCalendarDuration(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
