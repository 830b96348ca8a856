#pragma once

#include "builtins/statistics/RunningWindow.h"

// The median absolute deviation of every window, from one ordering of the
// slice: a tree of counts over the sorted values knows which of them the
// current window holds and finds its k-th smallest in log time, so a window
// of any length costs a few dozen such lookups instead of a sort.
class RankWindow {
public:
    using Reach = RunningWindow::Reach;

    // median(|v - median(v)|) over the values v of each window of the n
    // values at x; the same numbers sorting each window gives. A NaN makes
    // its window NaN unless omitted; a window with nothing left is NaN.
    static void deviations(const double* x, long long n, Reach reach, bool omitNaN, double* out);
};
