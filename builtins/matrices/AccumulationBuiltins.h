#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// accumarray(subs, vals[, size[, fun[, fill]]]): the values by subscript
// into a column (one subscript per row of subs) or a matrix (a row and a
// column subscript per row), each cell's values summed or given to fun;
// cells no subscript reaches hold fill (default 0).
class AccumulationBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateAccumarray(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
