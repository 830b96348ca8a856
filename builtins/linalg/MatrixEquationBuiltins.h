#pragma once

#include "core/EvaluationResult.h"

#include <Eigen/Dense>
#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// Lyapunov and Sylvester equations, solved directly by the Bartels–Stewart
// method: both coefficient matrices reduced to Schur form, then a
// triangular solve column by column.
class MatrixEquationBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    // lyap(A, Q): A X + X A' + Q = 0.
    static Result evaluateLyap(NVRExpressionEvaluator& ev, const Args& args);
    // sylvester(A, B, C): A X + X B = C.
    static Result evaluateSylvester(NVRExpressionEvaluator& ev, const Args& args);

    // False when A and -B share an eigenvalue (no unique solution).
    static bool solveSylvester(const Eigen::MatrixXd& a, const Eigen::MatrixXd& b, const Eigen::MatrixXd& c,
                               Eigen::MatrixXd* x);

    static void registerAll();
};
