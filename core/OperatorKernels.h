#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QString>

// Arithmetic on evaluated operands: scalar, matrix-scalar and matrix-matrix
// kernels, powers and the left-division solver. Pure functions of their
// operands.
class OperatorKernels {
public:
    using Result = EvaluationResult;

    static Result scalarOperation(const Result& left, const QString& op, const Result& right);
    static Result matrixScalarOperation(const Result& left, const QString& op, const Result& right);
    static Result matrixMatrixOperation(const Result& left, const QString& op, const Result& right);
    static Result matrixPower(const NVRMatrixDouble& m, double p);
    static Result scalarMatrixPower(double s, const NVRMatrixDouble& m);
    // A \ B through the solver (square: LU-type solve, otherwise least
    // squares).
    static Result leftDivide(const NVRMatrixDouble& a, const NVRMatrixDouble& b);
};
