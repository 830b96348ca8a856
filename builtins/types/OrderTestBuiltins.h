#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Order tests: issorted (along a dimension) and issortedrows, in the sort
// order of the language (NaN after every number when ascending, before
// them when descending).
class OrderTestBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateIssorted(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIssortedrows(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
