#pragma once

// The colon operator's elements, one rule for every evaluator and the
// colon built-in: start:step:stop has floor((stop - start)/step) + 1
// elements, with a tolerance of a few ulps (never more than half a step)
// so that 0:0.1:0.3 keeps its end; element k is start + k*step, and an
// end that the steps reach is exact.
class ColonRange {
public:
    // Most elements a range may index (one dimension); whether memory
    // holds it is asked of NVRMatrixDouble::ensureAllocatable.
    static constexpr double kMaxCount = 2147483647.0;

    // The number of elements (0 when empty or when a bound is not finite).
    static double count(double start, double step, double stop);
    // Element k (from 0) of a range of n elements.
    static double element(double start, double step, double stop, long long k, long long n);
    // The n elements into out, a long range over the cores; Ctrl+C stops
    // it (InterruptPoll::Stopped) before a gigabyte range is all written.
    static void fill(double start, double step, double stop, double* out, long long n);
};
