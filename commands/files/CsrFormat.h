#pragma once
#include <QString>

class NVRMatrixDouble;

// Compressed sparse row text files (".csr"), read only: after comment lines
// a "rows cols nnz" line, then the row pointers, the column indices and the
// values, one line each.
class CsrFormat
{
public:
    // Pointers must start at 0, never decrease and end at nnz; the index and
    // value lines must hold nnz numbers each, every index inside the matrix.
    static bool load(QString& error, const QString& path, NVRMatrixDouble& matrix);
};
