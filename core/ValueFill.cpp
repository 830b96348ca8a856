#include "core/ValueFill.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

void ValueFill::write(double* data, long long begin, long long end, double value, bool stream)
{
    long long k = begin;
#if defined(__SSE2__)
    if (stream && k < end) {
        // Stores past the caches want 16-byte addresses: an element before
        // the first one is written as usual.
        if ((reinterpret_cast<std::uintptr_t>(data + k) & 15) != 0)
            data[k++] = value;
        const __m128d pair = _mm_set1_pd(value);
        for (; k + 2 <= end; k += 2)
            _mm_stream_pd(data + k, pair);
        // The block is in memory before the loop hears it is done.
        _mm_sfence();
    }
#else
    (void)stream;
#endif
    std::fill(data + k, data + end, value);
}
