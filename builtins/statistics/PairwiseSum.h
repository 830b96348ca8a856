#pragma once

#include <cstddef>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Pairwise summation as numpy does it: eight running sums over blocks of up
// to 128 terms, the blocks added in halves. The eight sums keep the adder
// busy (a single running sum waits on every addition), and the rounding
// error grows with log n, not n. `term(k)` gives the k-th term.
class PairwiseSum {
public:
    template <typename Term>
    static double of(long long n, const Term& term)
    {
        return range(0, n, term, nullptr);
    }

    static double of(const double* a, long long n)
    {
#if defined(__SSE2__)
        return range(0, n, [a](long long k) { return a[k]; }, [a](long long k) { return _mm_loadu_pd(a + k); });
#else
        return range(0, n, [a](long long k) { return a[k]; }, nullptr);
#endif
    }

#if defined(__SSE2__)
    // The same with `pair(k)` giving terms k and k + 1 at once, each the
    // very value term() gives: the eight sums then run two by two, with the
    // same additions in the same order.
    template <typename Term, typename Pair>
    static double ofPairs(long long n, const Term& term, const Pair& pair)
    {
        return range(0, n, term, pair);
    }
#endif

private:
    template <typename Term, typename Pair>
    static double range(long long first, long long n, const Term& term, const Pair& pair)
    {
        if (n < 8) {
            double s = 0.0;
            for (long long k = 0; k < n; ++k)
                s += term(first + k);
            return s;
        }
        if (n <= 128) {
            double r[8];
            for (int j = 0; j < 8; ++j)
                r[j] = term(first + j);
            long long k = 8;
#if defined(__SSE2__)
            if constexpr (!std::is_same_v<Pair, std::nullptr_t>) {
                __m128d sums[4];
                for (int j = 0; j < 4; ++j)
                    sums[j] = _mm_loadu_pd(r + 2 * j);
                for (; k < n - (n % 8); k += 8)
                    for (int j = 0; j < 4; ++j)
                        sums[j] = _mm_add_pd(sums[j], pair(first + k + 2 * j));
                for (int j = 0; j < 4; ++j)
                    _mm_storeu_pd(r + 2 * j, sums[j]);
            }
#endif
            for (; k < n - (n % 8); k += 8)
                for (int j = 0; j < 8; ++j)
                    r[j] += term(first + k + j);
            double s = ((r[0] + r[1]) + (r[2] + r[3])) + ((r[4] + r[5]) + (r[6] + r[7]));
            for (; k < n; ++k)
                s += term(first + k);
            return s;
        }
        long long half = n / 2;
        half -= half % 8;
        return range(first, half, term, pair) + range(first + half, n - half, term, pair);
    }
};
