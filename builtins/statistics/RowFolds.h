#pragma once

#include "core/NVRMatrixDouble.h"

// Reductions of each row of a matrix (along dimension 2) read a column at a
// time, so the storage is read in order, not one column apart: each row's
// elements still meet the fold first to last, as its slice read alone
// meets them, so the results keep their bits. Ctrl+C is polled between
// columns (throws InterruptPoll::Stopped).
class RowFolds {
public:
    // Sums from +0 and products from 1; NaN skipped when omitNaN.
    static NVRMatrixDouble sums(const NVRMatrixDouble& m, bool omitNaN);
    static NVRMatrixDouble products(const NVRMatrixDouble& m, bool omitNaN);
    // all: 1 while every element is nonzero (NaN is); any: 1 once an element
    // is nonzero and not NaN. The columns stop once every row is settled.
    static NVRMatrixDouble truths(const NVRMatrixDouble& m, bool all);
};
