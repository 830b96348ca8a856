#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Mirrors, quarter turns and triangles: flip, fliplr, flipud, rot90, tril
// and triu. Counts and dimensions are values (variables and expressions
// allowed); a text flips as its row of characters.
class FlipBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateFlip(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFliplr(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFlipud(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateRot90(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateTril(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateTriu(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
