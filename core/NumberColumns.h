#pragma once
#include <QString>

// How every number of one value is written in the process-wide display
// format: chosen once from what the finite numbers have in common, then
// applied to each of them, so the columns of a matrix share one form.
struct NumberColumns {
    enum Kind { Whole, Fixed, Exponent, General, Hex, Bank };

    Kind kind = Whole;
    int digits = 4;          // decimals (Fixed, Exponent) or significant digits (General)
    bool scaled = false;     // Fixed values divided by 10^scaleExponent
    int scaleExponent = 0;

    // The form of `count` numbers. A scalar leaves the fixed range in
    // exponent form; a matrix keeps fixed fields under a common scale factor.
    static NumberColumns of(const double* data, long long count, bool scalar);
    // The same over two sets of numbers (the parts of a complex value).
    static NumberColumns of(const double* a, const double* b, long long count, bool scalar);

    QString text(double x) const;
    // "   1.0e+03 *", the line above a scaled matrix.
    QString scaleLine() const;

    // True in the long, long E and long G modes.
    static bool longMode();
};
