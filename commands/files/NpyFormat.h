#pragma once
#include <QString>

class NVRMatrixDouble;

// NumPy ".npy" files of two-dimensional float64 arrays: format version 1.0
// as written, major versions 0 to 3 read.
class NpyFormat
{
public:
    // Refuses every element type but little-endian float64 (object arrays
    // among them), shapes that are not two-dimensional and data shorter than
    // the shape; honours fortran_order. On failure `matrix` is unchanged.
    static bool load(QString& error, const QString& path, NVRMatrixDouble& matrix);

    // Version 1.0, C order, data at a multiple of 64 bytes. Atomic.
    static bool save(QString& error, const QString& path, const NVRMatrixDouble& matrix);

    // The header text written for a rows x cols matrix, padding and final
    // line feed included.
    static QByteArray headerText(int rows, int cols);
};
