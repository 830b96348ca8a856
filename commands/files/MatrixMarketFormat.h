#pragma once
#include <QString>
#include <QStringList>

class ByteLines;
class NVRMatrixDouble;

// What a Matrix Market banner and size line declare.
struct MatrixMarketHeader {
    long long rows = 0;
    long long cols = 0;
    long long nnz = 0;
    bool isArray = false;
    int symmetry = 0; // 0 general, 1 symmetric, 2 skew-symmetric, 3 hermitian
    int field = 0;    // 0 real, 1 complex, 2 integer, 3 pattern
};

// Matrix Market text files (".mtx"), array and coordinate layouts, read and
// written (coordinate real general).
class MatrixMarketFormat
{
public:
    // Strict: every number must parse, every index must lie inside the
    // declared size and the body must hold exactly the declared entries.
    // Complex files are refused (the matrix type holds real values only).
    static bool load(QString& error, const QString& path, NVRMatrixDouble& matrix);

    // Values in full precision; every element that is not 0 is written
    // (NaN and Inf included). Atomic.
    static bool save(QString& error, const QString& path, const NVRMatrixDouble& matrix,
                     const QString& comment = QString());

    // Banner words; false for a banner this reader does not know.
    static bool parseBanner(const QString& banner, MatrixMarketHeader& header);

private:
    static bool readArray(QString& error, const ByteLines& lines, int from,
                          const MatrixMarketHeader& header, NVRMatrixDouble& matrix);
    static bool readCoordinate(QString& error, const ByteLines& lines, int from,
                               const MatrixMarketHeader& header, NVRMatrixDouble& matrix);
};
