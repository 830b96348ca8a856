#pragma once

#include <cstddef>

// The order sort gives a slice with its positions: ascending with NaN last,
// or descending with NaN first, equal values (-0 and +0 among them) in the
// order they came. A long slice is ordered by the bits of its values, a
// digit at a time (stable least-significant-digit radix), which for 10^6
// values takes a tenth of a comparison sort and keeps ties in order
// without comparing positions. Polls Ctrl+C (throws InterruptPoll::Stopped).
class RadixSort {
public:
    // Slices from this length on are worth ordering by digits.
    static constexpr long long kFrom = 4096;

    // Reads n values `inStride` apart from x; writes the ordered values and
    // their 1-based positions `outStride` apart.
    static void withPositions(const double* x, std::ptrdiff_t inStride, long long n, bool descending,
                              double* values, double* positions, std::ptrdiff_t outStride);
};
