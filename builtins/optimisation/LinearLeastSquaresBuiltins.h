#pragma once

#include "core/EvaluationResult.h"

#include <Eigen/Dense>

#include <QList>
#include <QString>

class CallArguments;
class NVRExpressionEvaluator;

// lsqlin (linear least squares, with linear constraints and bounds when
// given) and lsqnonneg (non-negative least squares).
class LinearLeastSquaresBuiltins {
public:
    using Result = EvaluationResult;
    using Args = CallArguments;

    static Result evaluateLsqlin(NVRExpressionEvaluator& ev, const Args& args);
    static Result evaluateLsqnonneg(NVRExpressionEvaluator& ev, const Args& args);
    static void registerAll();

private:
    // C and d, with d as a matrix of one or more columns.
    static bool readSystem(const Args& args, Eigen::MatrixXd* C, Eigen::MatrixXd* d,
                           Result* failure);
};
