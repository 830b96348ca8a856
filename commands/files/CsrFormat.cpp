/*
 * Reads a matrix in compressed row form and expands it into triplets, from which MatrixTriplets
 * builds the result. After the leading comments the layout goes by position: dimensions, row
 * pointers, column indices and values on four successive lines. The pointers are checked as a
 * whole before any of them is used as an index, and each column index is checked as its entry is
 * expanded.
 */
#include "commands/files/CsrFormat.h"

#include "commands/files/MatrixFileText.h"
#include "commands/files/MatrixTriplets.h"
#include "core/NVRMatrixDouble.h"
#include <QCoreApplication>

namespace {

bool fail(QString& error, const QString& text)
{
    error = text;
    return false;
}

bool integers(const QString& line, std::vector<long long>& out)
{
    for (const QString& f : MatrixFileText::fields(line)) {
        long long v = 0;
        if (!MatrixFileText::toInteger(f, v))
            return false;
        out.push_back(v);
    }
    return true;
}

bool numbers(const QString& line, std::vector<double>& out)
{
    for (const QString& f : MatrixFileText::fields(line)) {
        double v = 0;
        if (!MatrixFileText::toNumber(f, v))
            return false;
        out.push_back(v);
    }
    return true;
}

} // namespace

bool CsrFormat::load(QString& error, const QString& path, NVRMatrixDouble& matrix)
{
    QStringList lines;
    if (!MatrixFileText::readLines(error, path, lines))
        return false;
    int at = 0;
    // Blank lines and comments are skipped only here, ahead of the dimensions; the three lines
    // after them are taken as they come.
    while (at < lines.size()
           && (lines[at].trimmed().isEmpty() || lines[at].trimmed().startsWith(QLatin1Char('#'))))
        ++at;
    std::vector<long long> dims;
    if (at == lines.size() || !integers(lines[at], dims) || dims.size() != 3)
        return fail(error, QCoreApplication::translate("CsrFormat", "Invalid CSR format: missing dimensions"));
    const long long rows = dims[0], cols = dims[1], nnz = dims[2];
    if (!MatrixTriplets::checkSize(error, rows, cols))
        return false;
    std::vector<long long> pointers, columns;
    std::vector<double> values;
    const QString none;
    // lines.value gives the empty default for a line beyond the end of the file, where plain
    // indexing would be out of range.
    if (!integers(lines.value(at + 1, none), pointers) || !integers(lines.value(at + 2, none), columns)
        || !numbers(lines.value(at + 3, none), values))
        return fail(error, QCoreApplication::translate("CsrFormat", "Invalid CSR format: a data line holds something that is not a number"));
    // With 2 rows and 3 entries the pointers must be three numbers such as 0 2 3, and the other
    // two lines must hold three each.
    if (qint64(pointers.size()) != rows + 1 || pointers.front() != 0 || pointers.back() != nnz
        || qint64(columns.size()) != nnz || qint64(values.size()) != nnz)
        return fail(error, QCoreApplication::translate("CsrFormat", "Invalid CSR format: the pointer, index and value lines "
                                                                     "disagree with %1 rows and %2 entries").arg(rows).arg(nnz));
    std::vector<MatrixTriplet> entries;
    entries.reserve(values.size());
    // Starting at 0, ending at nnz and never decreasing, the pointers keep every k below within
    // the column and value lists. Without this pass, pointers 0 5 3 with 3 entries would make row
    // 0 read positions 3 and 4.
    for (long long r = 0; r < rows; ++r)
        if (pointers[r + 1] < pointers[r])
            return fail(error, QCoreApplication::translate("CsrFormat", "Invalid CSR format: row pointers decrease at row %1").arg(r + 1));
    for (long long r = 0; r < rows; ++r) {
        // With pointers 0 2 3, row 0 takes entries 0 and 1 and row 1 takes entry 2. Two equal
        // neighbours make an empty row.
        for (long long k = pointers[r]; k < pointers[r + 1]; ++k) {
            if (columns[k] < 0 || columns[k] >= cols)
                return fail(error, QCoreApplication::translate("CsrFormat", "Invalid CSR format: column index %1 outside %2 columns")
                                       .arg(columns[k]).arg(cols));
            entries.push_back({std::int32_t(r), std::int32_t(columns[k]), values[k]});
        }
    }
    return MatrixTriplets::toMatrix(error, rows, cols, entries, matrix);
}
