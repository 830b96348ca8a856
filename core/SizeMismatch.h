#pragma once
#include <QString>

// The one wording of a size mismatch between two operands: the operation and
// both sizes, in the chosen language. Every evaluator and built-in that
// refuses operands of incompatible sizes says it this way.
class SizeMismatch
{
public:
    // "Inner matrix dimensions must agree: 1x2 * 1x2" for "*", otherwise
    // "Matrix dimensions must agree: 1x2 + 1x3" with the operator between.
    static QString operation(const QString& op, int leftRows, int leftCols, int rightRows, int rightCols);
    // "Vertical dimensions mismatch (1x2 vs 1x3)" or the horizontal one.
    static QString concatenation(bool vertical, int leftRows, int leftCols, int rightRows, int rightCols);
};
