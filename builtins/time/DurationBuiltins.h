#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Lengths of time: duration, years (of 365.2425 days), days, hours,
// minutes, seconds (exact) and calendarDuration, months (calendar units), as
// the struct values of DateRoutines. A unit given a duration answers the
// number of those units it holds.
class DurationBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateDuration(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCalendarDuration(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
