#pragma once

#include "core/EvaluationResult.h"
#include "core/NVRMatrixDouble.h"

// A numeric operand of an element-wise built-in, read from an evaluated
// argument: a number, a logical, an integer, a matrix, or a text (its
// character codes, as the language reads a char array).
class NumericOperand {
public:
    // False for values that are not numeric (complex, struct, handles).
    static bool read(const EvaluationResult& r, NumericOperand* out);

    const NVRMatrixDouble& values() const { return m_values; }
    // A matrix value or a text of other than one character: results keep
    // the matrix form (value type 3) even when 1 x 1.
    bool isMatrixForm() const { return m_matrixForm; }
    bool isSingle() const { return m_values.rows() == 1 && m_values.cols() == 1; }
    int rows() const { return m_values.rows(); }
    int cols() const { return m_values.cols(); }
    // Element (i, j) of the paired size: a dimension of size 1 is repeated
    // along the partner's (a row with a column, one value with anything).
    double at(int i, int j) const { return m_values(rows() == 1 ? 0 : i, cols() == 1 ? 0 : j); }

    // The size of an element-wise pairing of a and b by the one rule of
    // ElementPairing. False when the sizes do not pair.
    static bool pairSize(const NumericOperand& a, const NumericOperand& b, int* rows, int* cols);

private:
    NVRMatrixDouble m_values;
    bool m_matrixForm = false;
};
