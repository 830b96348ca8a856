#pragma once

#include "core/CallArguments.h"
#include "core/EvaluationResult.h"

#include <QList>
#include <QString>

class NVRExpressionEvaluator;

// polyeig(A0, A1, ..., Ap): (A0 + λ A1 + ... + λ^p Ap) x = 0 by companion
// linearisation into a generalized eigenproblem of order n p. One output
// shows the eigenvalue column; two give [X, D].
class PolyeigBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluatePolyeig(NVRExpressionEvaluator& ev, const Args& args);

    static void registerAll();
};
