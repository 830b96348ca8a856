#pragma once

#include <QString>
#include <QVariant>

#include <complex>

// The element-wise and matrix operators on numeric values of any size, real
// or complex, shared by both evaluators. Operands pair by the one rule of
// ElementPairing. Results come back in the narrowest form (complexValue):
// real when no imaginary part is left.
class ComplexArithmetic {
public:
    // True when a op b is this kernel's: either side complex and not both
    // scalars, or two real matrices of different sizes that an element-wise
    // operator pairs. The evaluators keep their own paths for the rest.
    static bool handles(const QVariant& a, const QString& op, const QVariant& b);
    // a op b for + - .* ./ .\ .^ * / \ ^ == ~= != < <= > >= (order compares
    // real parts). scalarForm: a 1 x 1 real result becomes a double.
    static bool binary(const QVariant& a, const QString& op, const QVariant& b, bool scalarForm, QVariant* out,
                       QString* error);
    // -a, a', a.' of a complex matrix.
    static QVariant negate(const QVariant& a);
    static QVariant transpose(const QVariant& a, bool conjugate);
    // x / y; by a zero y part by part (its sign kept), so (1+2i)/0 is
    // Inf + Infi, (1+2i)/-0 is -Inf - Infi and 0/0 stays NaN.
    static std::complex<double> quotient(const std::complex<double>& x, const std::complex<double>& y);
};
