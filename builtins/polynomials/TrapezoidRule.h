#pragma once

#include "core/NVRMatrixDouble.h"

// The trapezoid rule over the columns (dim 1) or rows (dim 2) of a matrix.
// The points are spaced by one, by a scalar, by a vector as long as each
// slice, or by a matrix of y's size (a spacing of its own for each slice).
class TrapezoidRule {
public:
    // The first dimension of y longer than one (1 for a scalar).
    static int firstLongDimension(const NVRMatrixDouble& y);
    // True when x can space the slices of y along dim.
    static bool spacingFits(const NVRMatrixDouble& x, const NVRMatrixDouble& y, int dim);
    // One integral for each slice: a row for dim 1, a column for dim 2; a
    // dimension past the second gives each element its own integral, 0.
    // Polls Ctrl+C (throws InterruptPoll::Stopped).
    static NVRMatrixDouble integrate(const NVRMatrixDouble& y, const NVRMatrixDouble& x, int dim);

private:
    static double slice(const NVRMatrixDouble& y, const NVRMatrixDouble& x, int dim, int s);
};
