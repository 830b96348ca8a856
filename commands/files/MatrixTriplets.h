#pragma once
#include <QString>

#include <cstdint>
#include <vector>

class NVRMatrixDouble;

// One entry of a matrix file, 0-based.
struct MatrixTriplet {
    std::int32_t row = 0;
    std::int32_t col = 0;
    double value = 0.0;
};

// Going between a dense matrix and a list of entries, with the size checks
// every matrix file reader shares.
class MatrixTriplets
{
public:
    // Elements shown as non-zero in summaries: |a| > 1e-15 (NaN is not).
    static constexpr double kDisplayTolerance = 1e-15;

    // Declared sizes from a file: negative or unallocatable ones are refused
    // before anything is allocated.
    static bool checkSize(QString& error, long long rows, long long cols);

    // rows x cols matrix of zeros with every entry added in; an entry outside
    // the matrix is refused and `out` stays as it was.
    static bool toMatrix(QString& error, long long rows, long long cols,
                         const std::vector<MatrixTriplet>& entries, NVRMatrixDouble& out);

    // Every element a file must keep (not exactly 0: NaN and Inf included),
    // row by row.
    static std::vector<MatrixTriplet> storedEntries(const NVRMatrixDouble& matrix);

    // Count of elements with |a| > tolerance (NaN not counted).
    static long long countNonZeros(const NVRMatrixDouble& matrix,
                                   double tolerance = kDisplayTolerance);

    // (1 - nonZeros / elements) * 100; 0 for a matrix without elements.
    static double sparsityPercent(long long nonZeros, long long elements);
};
