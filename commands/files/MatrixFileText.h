#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// What the matrix and data file readers and writers share: reading a file,
// strict number fields, full-precision number text and atomic replacement.
class MatrixFileText
{
public:
    // Whole file as bytes; "Cannot open file: %1" when it cannot be read.
    static bool readBytes(QString& error, const QString& path, QByteArray& bytes);
    // Whole file as UTF-8 lines (line ends removed, nothing trimmed).
    static bool readLines(QString& error, const QString& path, QStringList& lines);

    // Fields of a line split at runs of white space.
    static QStringList fields(const QString& line);

    // A C-locale decimal number (nan, inf and -inf included); false for
    // anything else, an empty field too.
    static bool toNumber(const QString& field, double& value);
    // A plain decimal integer that fits 64 bits.
    static bool toInteger(const QString& field, long long& value);

    // The shortest text that reads back as the same double.
    static QString numberText(double value);

    // Writes `bytes` to a temporary file beside `path` and renames it over
    // `path` only when everything was written: a failed save leaves the old
    // file as it was. Errors: "Cannot create file: %1", "Cannot write file: %1".
    static bool writeAtomically(QString& error, const QString& path, const QByteArray& bytes);
};
