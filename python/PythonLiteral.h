#pragma once
#include <QString>
#include <QVariant>

class NVRMatrixDouble;
struct NVRComplex;

// Writes program values as Python literals or JSON text, so that values reach
// Python as data and never as code. Numbers keep full precision.
class PythonLiteral
{
public:
    // "%.17g" with a ".0" for whole numbers; NaN and Inf as float('nan'),
    // float('inf') and -float('inf').
    static QString number(double value);
    // A whole number of at most 15 digits without the ".0" (numpy keeps
    // arrays of such numbers integer); any other number as number().
    static QString wholeNumber(double value);

    // A single-quoted Python string literal; quotes, backslashes, line breaks
    // and every control character are escaped.
    static QString string(const QString& text);

    static QString complex(const NVRComplex& z);

    // Nested row lists ([[1.0, 2.0], [3.0, 4.0]]). With flattenVectors a row or
    // column vector becomes one flat list and a 1x1 matrix a plain number.
    static QString matrix(const NVRMatrixDouble& m, bool flattenVectors = false);

    // Any value the program stores: double, int, bool, string, matrix,
    // complex number or matrix (rows of complex(re, im)), list or map. False with a message for anything else.
    static bool fromVariant(const QVariant& value, QString* literal, QString* error,
                            bool flattenVectors = true);

    // JSON text of a value (numbers as "%.17g"; NaN and Inf as the NaN and
    // Infinity tokens that Python's json.loads accepts; complex numbers as
    // {"real": .., "imag": ..}, complex matrices as {"real": rows, "imag": rows}). flattenVectors as for fromVariant.
    static bool toJson(const QVariant& value, QString* json, QString* error,
                       bool flattenVectors = false);

    // A matrix as packed doubles: {"__nvr_f64__": base64 of the elements in
    // column order, little-endian, "shape": [rows, cols]} ([n] for a
    // flattened vector). Exact, NaN and Inf included, and a fraction of the
    // size and time of nested lists for large data. With a block the bytes
    // are appended to it instead and "__nvr_f64__" is their byte offset: the
    // block travels raw after the request line (PythonRequest::block).
    static QString packedJson(const NVRMatrixDouble& m, bool flattenVectors = false,
                              QByteArray* block = nullptr);
    // Matrices with at least this many elements travel packed.
    static constexpr int kPackedMinimum = 256;
};
