#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// Dates: datenum, datestr, datevec and datetime on serial day numbers
// (DateRoutines).
class DateBuiltins {
public:
    using Result = EvaluationResult;
    using Args = QList<QString>;

    static Result evaluateDatenum(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDatestr(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDatevec(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateDatetime(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
