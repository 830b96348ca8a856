/*
 * Turns lists of matrix entries into dense matrices and back, and refuses sizes that would cost
 * too much memory. toMatrix checks the declared size, the element limit, the sparseness and then
 * the indexes, and allocates the result only after all of these have passed. storedEntries goes
 * the other way for writers, and the counting functions work out figures without changing the
 * matrix. Format readers also call checkSize directly, before they multiply declared sizes.
 */
#include "commands/files/MatrixTriplets.h"

#include "core/NVRMatrixDouble.h"

#include <cmath>
#include <stdexcept>
#include <QCoreApplication>

namespace {

// A file that stores entries may describe a dense result far larger than
// itself; past this many elements it is refused instead of filling memory.
constexpr long long kMaxElementsFromEntries = 100'000'000;
// Matrices are held dense: a dense result from this size on is refused when
// it would take this many times the memory of the entries stored (a few
// bytes of file must not become hundreds of megabytes).
constexpr double kDenseRefusedFromBytes = 256.0 * (1 << 20);
constexpr double kMostDenseBytesPerEntryByte = 1000.0;

// A 10,000 x 10,000 result takes 800,000,000 bytes and, with 16-byte triplets, needs at least
// 50,000 entries to be accepted. A 5,000 x 5,000 one takes 200,000,000 bytes, stays under the
// floor and passes with any number of entries.
bool tooSparseToHoldDense(long long rows, long long cols, std::size_t entries)
{
    const double dense = double(rows) * double(cols) * sizeof(double);
    const double stored = double(qMax<std::size_t>(entries, 1)) * sizeof(MatrixTriplet);
    return dense >= kDenseRefusedFromBytes && dense > stored * kMostDenseBytesPerEntryByte;
}

} // namespace

bool MatrixTriplets::checkSize(QString& error, long long rows, long long cols)
{
    if (rows < 0 || cols < 0) {
        error = QCoreApplication::translate("MatrixTriplets", "Invalid matrix size: %1 x %2").arg(rows).arg(cols);
        return false;
    }
    // ensureAllocatable reports by exception; turning that into a message and false here spares
    // the readers a try block of their own.
    try {
        NVRMatrixDouble::ensureAllocatable(rows, cols);
    } catch (const std::exception&) {
        error = QCoreApplication::translate("MatrixTriplets", "Matrix too large: %1 x %2").arg(rows).arg(cols);
        return false;
    }
    return true;
}

bool MatrixTriplets::toMatrix(QString& error, long long rows, long long cols,
                              const std::vector<MatrixTriplet>& entries, NVRMatrixDouble& out)
{
    if (!checkSize(error, rows, cols))
        return false;
    // Dividing the limit avoids forming rows * cols. With 30,000 rows the quotient is 3,333, so
    // 3,334 columns are refused; a matrix without rows skips the test.
    if (rows > 0 && cols > kMaxElementsFromEntries / qMax(1LL, rows)) {
        error = QCoreApplication::translate("MatrixTriplets", "Matrix too large: %1 x %2").arg(rows).arg(cols);
        return false;
    }
    if (tooSparseToHoldDense(rows, cols, entries.size())) {
        error = QCoreApplication::translate("MatrixTriplets",
                                            "Refused: a %1 x %2 matrix with %3 stored entries "
                                            "would take %4 MB of memory as a dense matrix")
                    .arg(rows).arg(cols).arg(entries.size())
                    .arg(QString::number(double(rows) * double(cols) * sizeof(double) / (1 << 20), 'f', 0));
        return false;
    }
    for (const MatrixTriplet& t : entries) {
        if (t.row < 0 || t.col < 0 || t.row >= rows || t.col >= cols) {
            error = QCoreApplication::translate("MatrixTriplets", "Entry (%1, %2) lies outside the %3 x %4 matrix")
                        .arg(t.row + 1).arg(t.col + 1).arg(rows).arg(cols);
            return false;
        }
    }
    NVRMatrixDouble m = NVRMatrixDouble::zeros(int(rows), int(cols));
    Eigen::MatrixXd& e = m.eigen();
    // Repeated positions add up: 2.0 and 3.0 at the same place give 5.0.
    for (const MatrixTriplet& t : entries)
        e(t.row, t.col) += t.value;
    out = std::move(m);
    return true;
}

std::vector<MatrixTriplet> MatrixTriplets::storedEntries(const NVRMatrixDouble& matrix)
{
    std::vector<MatrixTriplet> out;
    for (int r = 0; r < matrix.rows(); ++r)
        for (int c = 0; c < matrix.cols(); ++c) {
            const double a = matrix(r, c);
            // Negative zero compares equal to 0.0 and is not listed, so its sign is lost in a list
            // of entries.
            if (a != 0.0 || std::isnan(a))
                out.push_back({r, c, a});
        }
    return out;
}

long long MatrixTriplets::countNonZeros(const NVRMatrixDouble& matrix, double tolerance)
{
    long long n = 0;
    for (int c = 0; c < matrix.cols(); ++c)
        for (int r = 0; r < matrix.rows(); ++r)
            if (std::fabs(matrix(r, c)) > tolerance)
                ++n;
    return n;
}

double MatrixTriplets::sparsityPercent(long long nonZeros, long long elements)
{
    // Keeps the division below from seeing a zero. Otherwise 3 non-zeros among 12 elements give
    // 75.
    if (elements <= 0)
        return 0.0;
    return (1.0 - double(nonZeros) / double(elements)) * 100.0;
}
