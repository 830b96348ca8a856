#pragma once
#include <QVariant>

#include <optional>

class NVRMatrixDouble;
struct NVRComplex;

// Reads the program's value kinds out of a QVariant without throwing.
class VariantValues
{
public:
    // Only a QVariant that holds a matrix gives one.
    static bool toMatrix(const QVariant& v, NVRMatrixDouble* out);
    // A complex number, or a real number taken as one.
    static bool toComplex(const QVariant& v, NVRComplex* out);
    // Numbers and bools; nothing for texts, matrices and maps.
    static std::optional<double> toDouble(const QVariant& v);
    static bool isInteger(const QVariant& v);
};
