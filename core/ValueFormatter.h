#pragma once
#include <QString>
#include <QStringList>

class NVRComplexMatrix;
class NVRMatrixDouble;

// The one formatter of numbers for the command window, in the process-wide
// display format (GlobalDisplayFormat). Every route that shows a value (the
// result printer, commands, disp) goes through these entry points, so a value
// shows the same digits wherever it is printed.
//
// short: whole numbers whole while they have at most 9 digits, others with 4
// decimals, a scalar outside [0.001, 1000) in exponent form and a matrix with
// a common scale factor; long: the same with 15 decimals, the fixed range
// ending at 100 and whole numbers up to 15 digits; the E, G, hex and bank
// modes format each number on its own.
class ValueFormatter
{
public:
    // Matrices with more elements print a size label instead.
    static constexpr long long kMaxShownElements = 100000;
    // Rows longer than this print below their name, not inline.
    static constexpr int kMaxInlineColumns = 10;
    // Line width used where the console does not tell its own.
    static constexpr int kDefaultWidth = 80;

    // One number as a scalar shows: "3.1416", "730486", "1.0000e-03".
    static QString scalar(double x);
    // A whole number of an int32 value: its digits, never a decimal or an
    // exponent. An int32 matrix prints these right-aligned in the width of
    // its longest, two blanks apart.
    static QString integer(double x);

    // A complex number as a scalar shows: "3.0000 - 4.0000i", "0.0000 + 1.0000i",
    // the one element of a complex matrix in the same form.
    static QString complexScalar(double re, double im);

    // A one-row matrix on one line, "[0  0.2500  0.5000]", when it has at
    // most kMaxInlineColumns columns and needs no common scale factor; a
    // single element bare, no columns "[]"; any empty matrix inline too:
    // "[]" for 0x0, its size label for 0x3 or 3x0. False when the row must
    // print below its name line.
    static bool inlineRow(const NVRMatrixDouble& m, QString* text);

    // The lines of a matrix below its name line: the common scale factor if
    // any, then the rows (four blanks, right-aligned fields of 12 characters,
    // 20 in the long formats, two blanks apart), wrapped into numbered column
    // blocks that fit `width` characters; a blank line closes each block
    // unless the format is compact. More than kMaxShownElements elements and
    // arrays of more than two dimensions print one size label.
    static QStringList matrixLines(const NVRMatrixDouble& m, int width = kDefaultWidth);

    // The lines of a complex matrix below its name line: "re + imi" fields
    // with both parts of every element in one form, three blanks apart,
    // wrapped into numbered column blocks like a real matrix.
    static QStringList complexMatrixLines(const NVRComplexMatrix& m, int width = kDefaultWidth);

    // The lines disp shows for a matrix: the same rows without blank lines.
    static QStringList dispLines(const NVRMatrixDouble& m, int width = kDefaultWidth);

    // "<3x200000 矩阵>" in the chosen language.
    static QString sizeLabel(int rows, int cols);
};
