/*
 * Reads and writes matrices as text with one "row col value" entry per line. load gathers the
 * entries as triplets, takes the size from a comment or from the largest indices, and lets
 * MatrixTriplets build the matrix. save writes a size comment that sizeComment can read back, then
 * leaves the entries to MatrixFileText.
 */
#include "commands/files/CooFormat.h"

#include "commands/files/MatrixFileText.h"
#include "commands/files/MatrixTriplets.h"
#include "core/NVRMatrixDouble.h"

#include <QRegularExpression>
#include <QCoreApplication>

namespace {

bool fail(QString& error, const QString& text)
{
    error = text;
    return false;
}

// "# 5 x 3 matrix with 2 non-zeros" -> 5, 3.
bool sizeComment(const QString& line, long long& rows, long long& cols)
{
    // The pattern is anchored to the start of the line, so the caller has to pass it trimmed.
    // Being static, it is compiled once.
    static const QRegularExpression re(
        QStringLiteral("^[#%]\\s*(\\d+)\\s*x\\s*(\\d+)\\s+matrix\\b"));
    const QRegularExpressionMatch m = re.match(line);
    return m.hasMatch() && MatrixFileText::toInteger(m.captured(1), rows)
           && MatrixFileText::toInteger(m.captured(2), cols);
}

} // namespace

bool CooFormat::load(QString& error, const QString& path, NVRMatrixDouble& matrix)
{
    QStringList lines;
    if (!MatrixFileText::readLines(error, path, lines))
        return false;
    // -1 stands for "not known yet", for the declared size as well as for the largest index seen.
    long long rows = -1, cols = -1, maxRow = -1, maxCol = -1;
    std::vector<MatrixTriplet> entries;
    for (int i = 0; i < lines.size(); ++i) {
        const QString line = lines[i].trimmed();
        if (line.isEmpty())
            continue;
        // A title line naming the format is what made the loader choose this reader.
        if (line.contains(QLatin1String("COO")) && !line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('#')) || line.startsWith(QLatin1Char('%'))) {
            long long r = 0, c = 0;
            // The first size comment wins. It is read into r and c because sizeComment may fill
            // the first number and then fail on the second.
            if (rows < 0 && sizeComment(line, r, c)) {
                rows = r;
                cols = c;
            }
            continue;
        }
        const QStringList f = MatrixFileText::fields(line);
        long long r = 0, c = 0;
        double v = 0;
        if (f.size() != 3 || !MatrixFileText::toInteger(f[0], r) || !MatrixFileText::toInteger(f[1], c)
            || !MatrixFileText::toNumber(f[2], v))
            return fail(error, QCoreApplication::translate("CooFormat", "COO line %1: malformed entry: %2").arg(i + 1).arg(line));
        // The limit keeps both the 32-bit cast and the later step from index to count within
        // range: the largest index allowed, INT32_MAX - 1, gives INT32_MAX rows.
        if (r < 0 || c < 0 || r > INT32_MAX - 1 || c > INT32_MAX - 1)
            return fail(error, QCoreApplication::translate("CooFormat", "COO line %1: invalid index: %2").arg(i + 1).arg(line));
        maxRow = qMax(maxRow, r);
        maxCol = qMax(maxCol, c);
        entries.push_back({std::int32_t(r), std::int32_t(c), v});
    }
    if (rows < 0) {
        if (entries.empty())
            return fail(error, QCoreApplication::translate("CooFormat", "COO file holds no entries and no size"));
        // Indices are 0-based, so a largest row index of 4 means 5 rows.
        rows = maxRow + 1;
        cols = maxCol + 1;
    }
    return MatrixTriplets::toMatrix(error, rows, cols, entries, matrix);
}

bool CooFormat::save(QString& error, const QString& path, const NVRMatrixDouble& matrix)
{
    QString text = QStringLiteral("# Coordinate (COO) format\n# row col value\n");
    text += QStringLiteral("# %1 x %2 matrix with %3 non-zeros\n")
                .arg(matrix.rows()).arg(matrix.cols()).arg(MatrixFileText::countStored(matrix));
    return MatrixFileText::saveEntries(error, path, text.toUtf8(), matrix, 0);
}
