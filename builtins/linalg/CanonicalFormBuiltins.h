#pragma once

#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Canonical forms with every output of their call: [AA, BB, Q, Z] = qz(A, B)
// with Q * A * Z = AA and Q * B * Z = BB; [T, B] = balance(A) and
// [S, P, B] = balance(A) with B = T \ A * T; [US, TS] = ordschur(U, T,
// select). The one-output forms show the first output and write nothing
// else.
class CanonicalFormBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateQz(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateBalance(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateOrdschur(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
