#pragma once
#include <QString>

class NVRMatrixDouble;

// Strict reader of numbers as Python prints them: repr() of floats (nan,
// inf, -inf, full precision) and nested lists of them. Display text such as
// "[3x3 matrix]" or "(1+2j)" is refused, never guessed at.
class PythonNumberText
{
public:
    static bool number(const QString& text, double* out);
    // "[[1.0, nan], [3.0, -inf]]", a flat list (one row) or one number. Rows
    // must have equal lengths.
    static bool list(const QString& text, NVRMatrixDouble* out, QString* problem);
};
