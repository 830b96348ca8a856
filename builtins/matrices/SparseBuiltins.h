#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Sparse-named built-ins over dense storage: sparse, speye, spdensity and
// full. The matrix type has no sparse form, so their results are dense.
class SparseBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateSparse(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSpeye(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSpdensity(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateFull(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
