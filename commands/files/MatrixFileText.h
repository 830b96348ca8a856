#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <Eigen/Core>

#include <vector>

class AtomicFileWriter;
class SafeFileReader;
class NVRMatrixDouble;

// What the matrix and data file readers and writers share: reading a file,
// strict number fields, full-precision number text and atomic replacement.
class MatrixFileText
{
public:
    // Whole file as bytes through SafeFileReader: a regular file only,
    // checked against memory first, Ctrl+C polled. A text file with a NUL
    // byte in its first block is refused; with `magic` the file is binary,
    // and one that does not begin with it gives only its first bytes (its
    // format's own check refuses them). "Cannot open file: %1" when it is
    // missing or cannot be opened.
    static bool readBytes(QString& error, const QString& path, QByteArray& bytes,
                          const QByteArray& magic = QByteArray());
    // A reader's failure as the file commands word it.
    static QString readFailure(const SafeFileReader& reader);
    // Memory a text reader needs per byte of its file beyond the bytes.
    static constexpr double kTextMemoryPerByte = 5.0;
    // Whole file as UTF-8 lines (line ends removed, nothing trimmed).
    static bool readLines(QString& error, const QString& path, QStringList& lines);

    // Fields of a line split at runs of white space.
    static QStringList fields(const QString& line);

    // A C-locale decimal number (nan, inf and -inf included); false for
    // anything else, an empty field too.
    static bool toNumber(const QString& field, double& value);
    // A plain decimal integer that fits 64 bits.
    static bool toInteger(const QString& field, long long& value);

    // Writers hand their text to the file in pieces of about this size.
    static constexpr qsizetype kPieceBytes = 1 << 20;

    // The shortest text that reads back as the same double.
    static QString numberText(double value);
    // numberText's characters written into out (kNumberChars room); their count.
    static int numberChars(double value, char* out);
    static constexpr int kNumberChars = 48;
    // numberText's characters added to a piece being written.
    static void appendNumber(QByteArray& piece, double value);

    // A matrix's rows in order for writers, copied out a band of rows at a
    // time so that a row is not read across the columns' memory.
    class RowBlocks
    {
    public:
        explicit RowBlocks(const NVRMatrixDouble& matrix);
        // Row r's elements in column order; valid until the next call.
        const double* row(int r);

    private:
        static constexpr int kRows = 64;
        const Eigen::MatrixXd& m_matrix;
        std::vector<double> m_rows;
        int m_first = 0;
        int m_count = 0;
    };

    // Writes `bytes` to a temporary file beside `path` and renames it over
    // `path` only when everything was written: a failed save leaves the old
    // file as it was. Errors: "Cannot create file: %1", "Cannot write file: %1".
    // A device, pipe or folder in the target's place is refused
    // (AtomicFileWriter).
    static bool writeAtomically(QString& error, const QString& path, const QByteArray& bytes);
    // Entries a triplet file stores: those not 0 (NaN included).
    static long long countStored(const NVRMatrixDouble& matrix);
    // `header`, then "row col value" per stored entry, row by row, indices
    // counted from `indexBase`; streamed, through writeAtomically's checks.
    static bool saveEntries(QString& error, const QString& path, const QByteArray& header,
                            const NVRMatrixDouble& matrix, int indexBase);
    // Words a writer's failure as the file commands report it; false.
    static bool saveFailed(QString& error, const AtomicFileWriter& writer);
};
