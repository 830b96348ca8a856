#pragma once

#include "core/NVRMatrixDouble.h"

// The largest or smallest non-NaN element of stored elements and its first
// position, read in one pass: a contiguous row (a vector, a column) in
// cache-sized blocks, split over the cores when long; the rows of a matrix
// column by column. Equal elements (a zero of either sign among them) give
// the first one's position. Ctrl+C is polled in long passes (throws
// InterruptPoll::Stopped).
class ExtremaScan {
public:
    // The best non-NaN value of x[0, n): ±inf when every element is NaN or
    // the best is that infinity. A zero comes back with either sign: the
    // caller takes a zero's sign from its position.
    static double bestValue(const double* x, long long n, bool largest);
    // The first position of the best non-NaN element; 0 when every element
    // is NaN.
    static long long bestIndex(const double* x, long long n, bool largest);
    // For each row of m, its best non-NaN element (NaN for a row of NaN) in
    // values[i] and, when positions is not null, its first 0-based column
    // in positions[i] (0 for a row of NaN), as the row read alone gives.
    static void alongRows(const NVRMatrixDouble& m, bool largest, double* values, double* positions);
};
