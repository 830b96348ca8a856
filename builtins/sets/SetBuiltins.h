#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Distinct values and set combinations of numbers and matrices: unique,
// uniquetol, intersect and setxor, in the total order of SetOrder, with the
// language's index outputs (column-major positions of first occurrences).
class SetBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateUnique(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateUniquetol(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIntersect(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSetxor(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSetdiff(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateUnion(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
