#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Clocks and timers: clock, cputime, date, now, tic, toc, timeit and pause.
// One stopwatch serves the whole process; pause keeps the window painting
// and stops when the user interrupts.
class ClockBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateClock(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCputime(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDate(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateNow(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateTic(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateToc(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateTimeit(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluatePause(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
