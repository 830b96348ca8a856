#pragma once
#include <QString>

class NVRMatrixDouble;

// Coordinate text files (".coo"): comment lines, then "row col value" per
// entry, 0-based. The writer's comment "# R x C matrix with N non-zeros"
// carries the size, so trailing zero rows and columns survive a round trip.
class CooFormat
{
public:
    // Without the size comment the size comes from the largest indices.
    // Malformed lines and indices outside a declared size are errors.
    static bool load(QString& error, const QString& path, NVRMatrixDouble& matrix);
    static bool save(QString& error, const QString& path, const NVRMatrixDouble& matrix);
};
