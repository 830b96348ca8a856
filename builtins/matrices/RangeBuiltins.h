#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Ranges, grids and joins: colon, logspace, meshgrid, kron, horzcat,
// vertcat and cat.
class RangeBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateColon(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLogspace(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateMeshgrid(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateKron(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateHorzcat(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateVertcat(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateCat(NVRExpressionEvaluator& ev, const Args& args);

    // start:step:stop as the language counts it; false when the count
    // exceeds `limit` elements or an operand is not finite.
    static bool range(double start, double step, double stop, double limit, NVRMatrixDouble* out);

    static void registerAll();
};
