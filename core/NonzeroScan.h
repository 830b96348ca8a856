#pragma once

// Reads of a block of doubles for zeros and nonzeros, two lanes a step
// (compilers leave a loop that ORs or counts comparisons unvectorised).
// NaN is nonzero; only holdsNonzeroNumber passes over it, as any does.
class NonzeroScan {
public:
    // How many are nonzero. A long block is counted over the cores in fixed
    // stretches whose counts are added, so the number is the one a single
    // pass gives; Ctrl+C stops it between stretches (InterruptPoll::Stopped).
    static long long count(const double* data, long long n);
    // Whether one is +0 or -0.
    static bool holdsZero(const double* data, long long n);
    // Whether one is neither zero nor NaN.
    static bool holdsNonzeroNumber(const double* data, long long n);

    // Elements from which count runs over the cores: the pass is bound by
    // memory, which one core alone does not saturate.
    static constexpr long long kInParallelFrom = 1 << 18;
};
