#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Conversion between column-major linear indices and subscripts of a size
// vector: ind2sub and sub2ind. Results keep the shape of the index input.
class IndexConversionBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateInd2sub(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateSub2ind(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
