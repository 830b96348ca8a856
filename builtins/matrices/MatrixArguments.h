#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

#include <QString>

#include <vector>

// Argument readers shared by the matrix-building families: each reads an
// argument the call has evaluated.
class MatrixArguments {
public:
    // Largest element count one dimension of a matrix can index; whether
    // memory holds a size is asked of NVRMatrixDouble::ensureAllocatable.
    static constexpr double kMaxElements = 2147483647.0;

    // An integer from lo to hi; otherwise *failure holds `message` (status 4).
    static bool readInteger(const EvaluationResult& value, int lo, int hi, const QString& message, int* out,
                            EvaluationResult* failure);
    // A row, a column, a number or an empty matrix, in order.
    static bool readVector(const EvaluationResult& value, const QString& message, std::vector<double>* out,
                           EvaluationResult* failure);
    // The same as a share of the value (a number as 1 x 1): a long vector
    // is not copied, which takes seconds at 10^8 values.
    static bool readVector(const EvaluationResult& value, const QString& message, NVRMatrixDouble* out,
                           EvaluationResult* failure);
    // An evaluated value as a matrix (a number or truth value as 1 x 1);
    // a text or struct gives status 4 with `message`.
    static bool toMatrix(const EvaluationResult& r, const QString& message, NVRMatrixDouble* out,
                         EvaluationResult* failure);
    // rows x cols is allocatable; otherwise *failure holds the size message.
    static bool checkSize(double rows, double cols, EvaluationResult* failure);
    static QString sizeMessage();
};
