#include "commands/files/MatrixTriplets.h"

#include "core/NVRMatrixDouble.h"

#include <cmath>
#include <stdexcept>
#include <QCoreApplication>

namespace {

// A file that stores entries may describe a dense result far larger than
// itself; past this many elements it is refused instead of filling memory.
constexpr long long kMaxElementsFromEntries = 100'000'000;

} // namespace

bool MatrixTriplets::checkSize(QString& error, long long rows, long long cols)
{
    if (rows < 0 || cols < 0) {
        error = QCoreApplication::translate("MatrixTriplets", "Invalid matrix size: %1 x %2").arg(rows).arg(cols);
        return false;
    }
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
    if (rows > 0 && cols > kMaxElementsFromEntries / qMax(1LL, rows)) {
        error = QCoreApplication::translate("MatrixTriplets", "Matrix too large: %1 x %2").arg(rows).arg(cols);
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
    if (elements <= 0)
        return 0.0;
    return (1.0 - double(nonZeros) / double(elements)) * 100.0;
}
