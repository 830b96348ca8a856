#pragma once
#include <QString>

class NVRMatrixDouble;

// The program's own binary matrix file (".nqm"): a 17-byte little-endian
// header ("NQM\0", version 1, type 1 dense or 2 sparse, rows, cols) and
// either every value row by row or a list of (row, col, value) records.
class NqmFormat
{
public:
    // Every count and index is checked against the header and the file's
    // size before anything is allocated; on failure `matrix` is unchanged.
    static bool load(QString& error, const QString& path, NVRMatrixDouble& matrix);

    // Sparse records when allowSparse and more than half the elements are 0;
    // NaN and Inf are kept in either layout. Replaces the file atomically.
    static bool save(QString& error, const QString& path, const NVRMatrixDouble& matrix,
                     bool allowSparse);
};
