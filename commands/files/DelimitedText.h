#pragma once
#include <QChar>
#include <QString>

class NVRMatrixDouble;

// Rows of numbers in a text file: comma-separated (".csv"), white-space
// separated (".txt", ".dat") or split at a chosen character.
class DelimitedText
{
public:
    // A null separator means runs of white space.
    struct Options {
        QChar separator;
        int startRow = 0; // 0-based; earlier lines (blank ones too) are skipped
        int startCol = 0;
    };

    // Blank lines give no row; an empty field reads as 0, shorter rows are
    // padded with 0; a field that is not a number is an error naming its line.
    static bool read(QString& error, const QString& path, const Options& options,
                     NVRMatrixDouble& matrix);

    // One line per row, values at full precision joined by `separator`.
    // Atomic; false with the writer's message.
    static bool write(QString& error, const QString& path, const NVRMatrixDouble& matrix,
                      QChar separator);
};
