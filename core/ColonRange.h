#pragma once

// The colon operator's elements, one rule for every evaluator, the colon
// built-in and compiled loops: start:step:stop has floor((stop - start)/step)
// + 1 elements, with a tolerance of a few ulps (never more than half a step)
// so that 0:0.1:0.3 keeps its end. The first half is counted from the start
// and the second half back from the end (exact when the steps reach it), so
// the row is symmetric and 0:0.1:20 holds 20 - 97*0.1 at 104.
class ColonRange {
public:
    // Most elements a range may index (one dimension); whether memory
    // holds it is asked of NVRMatrixDouble::ensureAllocatable.
    static constexpr double kMaxCount = 2147483647.0;

    // The number of elements (0 when empty or when a bound is not finite).
    static double count(double start, double step, double stop);
    // The last of n elements: stop when the steps reach it, else
    // start + (n - 1)*step.
    static double last(double start, double step, double stop, long long n);
    // Element k (from 0) of n elements whose last is `last`: below the
    // middle start + k*step, above it last - (n - 1 - k)*step, the middle
    // of an even number of steps the mean of the ends.
    static double at(double start, double step, double last, double k, double n)
    {
        const double steps = n - 1.0;
        if (2.0 * k < steps || steps <= 0.0)
            return start + k * step;
        if (2.0 * k > steps)
            return last - (steps - k) * step;
        return (start + last) / 2.0;
    }
    // Element k (from 0) of a range of n elements.
    static double element(double start, double step, double stop, long long k, long long n);
    // The n elements into out, a long range over the cores; Ctrl+C stops
    // it (InterruptPoll::Stopped) before a gigabyte range is all written.
    static void fill(double start, double step, double stop, double* out, long long n);
};
