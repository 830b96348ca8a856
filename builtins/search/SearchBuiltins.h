#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Element search and index conversion: find, nnz, nonzeros, numel, ndims,
// ind2sub and sub2ind. Linear indices are column-major.
class SearchBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateFind(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateNnz(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateNonzeros(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateNumel(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateNdims(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
