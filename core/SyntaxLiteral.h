#pragma once

#include "core/NVRMatrixDouble.h"

#include <QStringView>
#include <QVariant>

class SyntaxTree;

// The values literals stand for, read once from the reader's tokens and
// nodes: a number (2.5, 1e-3, 4i), a text, a matrix of real numbers, and
// the constants a name stands for while no variable takes it.
class SyntaxLiteral {
public:
    // A Number or Text node's value: a double, an NVRComplex for an
    // imaginary literal, a QString for a text; invalid for any other node.
    static QVariant valueOf(const SyntaxTree& tree, int node);
    // A number token's value as a double or NVRComplex; invalid when the
    // text is no number. Past the range a number is Inf, below it 0.
    static QVariant numberValue(QStringView typed);
    // A matrix literal of real numbers alone ([1 -2; 3 4]); false when an
    // element is anything else or the rows differ in length.
    static bool numberMatrix(const SyntaxTree& tree, int node, NVRMatrixDouble* out);
    // pi, e, Inf, NaN, eps, true and false (case as listed, inf and nan too).
    static QVariant constantNamed(QStringView name);
    // A decimal as the C locale reads it, to the bit.
    static bool readNumber(QStringView text, double* out);

private:
    static bool realElement(const SyntaxTree& tree, int node, double* out);
};
