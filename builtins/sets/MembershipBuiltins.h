#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Element-wise membership with the position of the first match in B
// (column-major): ismember (exact) and ismembertol (within a tolerance
// scaled by the largest magnitude of A and B).
class MembershipBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateIsmember(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIsmembertol(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
