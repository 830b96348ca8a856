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
    // Element (i, j), or the single element when the operand is one value
    // spread over a larger partner.
    double at(int i, int j) const { return isSingle() ? m_values(0, 0) : m_values(i, j); }

    // The size of a element-wise pairing of a and b: equal sizes, or one
    // side a single value. False when the sizes do not pair.
    static bool pairSize(const NumericOperand& a, const NumericOperand& b, int* rows, int* cols);

private:
    NVRMatrixDouble m_values;
    bool m_matrixForm = false;
};
