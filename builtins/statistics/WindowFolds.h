#pragma once

#include "builtins/statistics/RunningWindow.h"

// Moving products and spreads whose pieces combine in any grouping. The
// slice is cut into blocks as long as a window; every window is then the
// tail of one block joined to the head of the next, so a window of any
// length costs the same few operations.
class WindowFolds {
public:
    using Reach = RunningWindow::Reach;

    // Product of every window of the n values at x. A NaN makes its window
    // NaN unless omitted; a window with nothing left is NaN.
    static void products(const double* x, long long n, Reach reach, bool omitNaN, double* out);
    // Variance (n-1 normalised) of every window, or its square root. A
    // window holding an infinity is NaN, one of a single value 0.
    static void variances(const double* x, long long n, Reach reach, bool omitNaN, bool root, double* out);
};
