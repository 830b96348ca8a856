#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QList>
#include <QString>

#include <utility>

class CallArguments;
class NVRExpressionEvaluator;

// Structure tests: isposdef, isdiag, istril, istriu, issymmetric,
// ishermitian, isbanded and bandwidth. Tests answer 1 or 0 as doubles; an
// entry counts as non-zero when its absolute value exceeds the tolerance.
class StructureBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateIsposdef(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIsdiag(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIstril(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIstriu(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIssymmetric(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIshermitian(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateIsbanded(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateBandwidth(NVRExpressionEvaluator& ev, const Args& args);

    // (lower, upper): the outermost diagonals holding an entry above tol.
    static std::pair<int, int> countBandwidth(const NVRMatrixDouble& a, double tol);

    static void registerAll();
};
