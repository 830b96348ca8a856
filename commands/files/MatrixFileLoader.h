#pragma once
#include <QString>

class NVRMatrixDouble;

// The one entry through which a matrix is read from a file: the reader is
// chosen by suffix (nqm, npy, mtx, coo, csr) and otherwise by the first line.
class MatrixFileLoader
{
public:
    enum Format { MatrixMarket = 0, Coo = 1, Csr = 2, Unknown = 3 };

    // False with one English message in `error`; `matrix` is replaced only
    // when the whole file was read.
    static bool load(QString& error, const QString& path, NVRMatrixDouble& matrix);

    // Format of a text matrix file; never fails.
    static Format detect(const QString& path);
};
