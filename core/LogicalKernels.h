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

    // ==, ~=, !=, <, <=, > or >=.
    static bool isComparison(const QString& op);
    // marks[k] = 1 where element k of the n at m compares true with s by
    // the comparison op (m on the left when matrixLeft), else 0; returns the
    // number of marks set. The tests of compareMatrixScalar, for a caller
    // that keeps only where they hold.
    static long long markComparison(const double* m, long long n, const QString& op, double s, bool matrixLeft,
                                    unsigned char* marks);
};
