#pragma once
#include <QByteArray>
#include <QString>
#include <QVariant>

class NVRMatrixDouble;
class NVRComplexMatrix;

// Numeric arrays that cross the channel as one raw block beside the JSON:
// little-endian doubles in column order, described in the JSON as
// {"__nvr_f64__": byte offset, "shape": [n] or [rows, cols]} and, for a
// complex array, "__nvr_imag__": the offset of its imaginary parts. Each
// side copies the bytes once, straight into its own matrix; no element is
// ever a text or a QVariant of its own.
class PackedArray
{
public:
    // What a decoded array becomes: a matrix value (NVRMatrixDouble, or
    // NVRComplexMatrix; a 1-D array is one row), or the nested row lists (a
    // flat list for 1-D; complex as {"real", "imag"}) that older readers take.
    enum class Form { Lists, Matrices };

    // Whether the map has exactly the keys of a packed array.
    static bool describes(const QVariantMap& map);

    // The array a description names in the block (base64 text in place of
    // the offset is read too). No value when the shape or the offsets do not
    // fit the block: nothing outside it is ever read.
    static QVariant decode(const QVariantMap& map, const QByteArray& block, Form form);

    // The description of m, whose bytes are appended to block. A flattened
    // vector has the shape [n].
    static QString encode(const NVRMatrixDouble& m, bool flattenVectors, QByteArray* block);
    static QString encode(const NVRComplexMatrix& m, bool flattenVectors, QByteArray* block);
};
