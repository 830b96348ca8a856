#pragma once

#include "core/EvaluationResult.h"

#include <QString>

// Comparisons and logical operators on evaluated operands, element by
// element for matrices. Pure functions of their operands.
class LogicalKernels {
public:
    using Result = EvaluationResult;

    static Result compareValues(const Result& left, const QString& op, const Result& right);
    static Result compareMatrices(const Result& left, const QString& op, const Result& right);
    static Result compareMatrixScalar(const Result& left, const QString& op, const Result& right);
    // op is "&&" or "||" (the element-wise forms are passed doubled).
    static Result logicalScalarScalar(const Result& left, const QString& op, const Result& right);
    static Result logicalMatrixScalar(const Result& left, const QString& op, const Result& right);
    static Result logicalMatrixMatrix(const Result& left, const QString& op, const Result& right);
    static Result unaryLogicalOperation(const QString& op, const Result& operand);
};
