#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Dates: datenum, datestr, datevec and datetime on serial day numbers
// (DateRoutines).
class DateBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateDatenum(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDatestr(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDatevec(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDatetime(NVRExpressionEvaluator& ev, const Args& args);

    // The forms of numbers the built-ins and compiled loops share.
    // datenum of 3 to 6 date parts; false where the built-in fails.
    static bool datenumOfParts(const double* parts, int count, double* out);
    // datevec of a serial day number; datestr of one and an optional format number.
    static Result datevecOfSerial(const double* serial, int count);
    static Result datestrOfNumbers(const double* args, int count);

    static void registerAll();
};
