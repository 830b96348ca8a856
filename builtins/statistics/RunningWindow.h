#pragma once

#include <vector>

// Statistics of every window [i - back, i + ahead] of one slice, each in
// O(n) or O(n log n) whatever the window's length: sums and extremes from
// blocks as long as the window (each window one piece of two blocks), a
// sorted window (or a rank tree for long windows) for medians. Positions outside the slice are skipped (the window shrinks at
// the ends) unless `padZeros`, when they count as zeros. A window holding a
// NaN gives NaN unless NaN is omitted; an empty window gives NaN (0 for a
// sum). The loops poll the interrupt flag and stop early when it is set;
// the caller checks the flag after them.
class RunningWindow {
public:
    using Slice = std::vector<double>;

    struct Reach {
        int back = 0;
        int ahead = 0;
    };

    static Slice sums(const Slice& x, Reach reach, bool mean, bool omitNaN);
    static Slice extremes(const Slice& x, Reach reach, bool maximum, bool omitNaN);
    // The same over the n values at x, written to the n places at out (not
    // x); after an interrupt some places stay unwritten.
    static void sums(const double* x, long long n, Reach reach, bool mean, bool omitNaN, double* out);
    static void extremes(const double* x, long long n, Reach reach, bool maximum, bool omitNaN, double* out);
    static Slice medians(const Slice& x, Reach reach, bool omitNaN, bool padZeros = false);
    // In place as sums and extremes are.
    static void medians(const double* x, long long n, Reach reach, bool omitNaN, double* out, bool padZeros = false);
    // Means of [i - h, i + h] with h = min(half, i, n - 1 - i): a centred
    // window that shrinks evenly near the ends; NaN in a window gives NaN.
    // Read and written in place; Ctrl+C leaves the rest of out unwritten.
    static void centredMeans(const double* x, long long n, int half, double* out);
};
