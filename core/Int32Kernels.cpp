#include "core/Int32Kernels.h"

#include <algorithm>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#include <immintrin.h>
#define NVR_INT32_WIDE_LANES 1
#endif

namespace {

using Operand = Int32Kernels::Operand;

constexpr double kMax = 2147483647.0;
constexpr double kMin = -2147483648.0;

// Held to the range first (NaN to 0), the truncation is an int32
// conversion the vector units have; the part cut off is exact, and a half
// or more steps one further out. The sum of +0 and the steps has no
// negative zero.
inline double saturated(double x)
{
    x = x == x ? x : 0.0;
    x = x < kMin ? kMin : x;
    x = x > kMax ? kMax : x;
    const double t = double(std::int32_t(x));
    const double cut = x - t;
    return t + double(cut >= 0.5) - double(cut <= -0.5);
}

#if defined(__SSE2__)
// saturated() on two lanes: the compiler keeps the scalar form's
// comparisons as branches.
inline __m128d saturatedPair(__m128d x)
{
    x = _mm_and_pd(x, _mm_cmpord_pd(x, x));
    x = _mm_min_pd(_mm_max_pd(x, _mm_set1_pd(kMin)), _mm_set1_pd(kMax));
    const __m128d t = _mm_cvtepi32_pd(_mm_cvttpd_epi32(x));
    const __m128d cut = _mm_sub_pd(x, t);
    const __m128d one = _mm_set1_pd(1.0);
    const __m128d up = _mm_and_pd(_mm_cmpge_pd(cut, _mm_set1_pd(0.5)), one);
    const __m128d down = _mm_and_pd(_mm_cmple_pd(cut, _mm_set1_pd(-0.5)), one);
    return _mm_sub_pd(_mm_add_pd(t, up), down);
}
#endif

#if defined(NVR_INT32_WIDE_LANES)
// The largest double below one half.
constexpr double kJustBelowHalf = 0.49999999999999994;

bool wideLanes()
{
    static const bool wide = __builtin_cpu_supports("avx");
    return wide;
}

// saturated() on four lanes, with fewer steps: within the range, x plus
// the largest double below a half with x's sign, truncated, is x rounded
// half away from zero (the sum rounds up to the next whole number exactly
// when x's fraction is a half or more); adding +0 drops a negative zero.
__attribute__((target("avx"))) inline __m256d saturatedQuad(__m256d x)
{
    x = _mm256_and_pd(x, _mm256_cmp_pd(x, x, _CMP_ORD_Q));
    x = _mm256_min_pd(_mm256_max_pd(x, _mm256_set1_pd(kMin)), _mm256_set1_pd(kMax));
    const __m256d nudge = _mm256_or_pd(_mm256_and_pd(x, _mm256_set1_pd(-0.0)), _mm256_set1_pd(kJustBelowHalf));
    const __m256d t = _mm256_round_pd(_mm256_add_pd(x, nudge), _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    return _mm256_add_pd(t, _mm256_setzero_pd());
}
#endif

// The four operations on one element and on lanes: the same IEEE
// operation each way, as the double operators work it.
struct Add {
    static double one(double x, double y) { return x + y; }
#if defined(__SSE2__)
    static __m128d two(__m128d x, __m128d y) { return _mm_add_pd(x, y); }
#endif
#if defined(NVR_INT32_WIDE_LANES)
    __attribute__((target("avx"))) static __m256d four(__m256d x, __m256d y) { return _mm256_add_pd(x, y); }
#endif
};
struct Sub {
    static double one(double x, double y) { return x - y; }
#if defined(__SSE2__)
    static __m128d two(__m128d x, __m128d y) { return _mm_sub_pd(x, y); }
#endif
#if defined(NVR_INT32_WIDE_LANES)
    __attribute__((target("avx"))) static __m256d four(__m256d x, __m256d y) { return _mm256_sub_pd(x, y); }
#endif
};
struct Mul {
    static double one(double x, double y) { return x * y; }
#if defined(__SSE2__)
    static __m128d two(__m128d x, __m128d y) { return _mm_mul_pd(x, y); }
#endif
#if defined(NVR_INT32_WIDE_LANES)
    __attribute__((target("avx"))) static __m256d four(__m256d x, __m256d y) { return _mm256_mul_pd(x, y); }
#endif
};
struct Div {
    static double one(double x, double y) { return x / y; }
#if defined(__SSE2__)
    static __m128d two(__m128d x, __m128d y) { return _mm_div_pd(x, y); }
#endif
#if defined(NVR_INT32_WIDE_LANES)
    __attribute__((target("avx"))) static __m256d four(__m256d x, __m256d y) { return _mm256_div_pd(x, y); }
#endif
};

// One operand's element k: its own, or the number for every k.
template <bool Scalar>
inline double at(const Operand& s, long long k)
{
    if constexpr (Scalar)
        return s.scalar;
    else
        return s.data[k];
}

#if defined(NVR_INT32_WIDE_LANES)
// Stores past the caches want 32-byte addresses: the elements before the
// first such address go through the pairs and the single form.
inline long long toAlignment(const double* out, long long k, long long end)
{
    const long long misplaced = (reinterpret_cast<std::uintptr_t>(out + k) & 31) / sizeof(double);
    return std::min(end, misplaced == 0 ? k : k + 4 - misplaced);
}

template <typename Op, bool LeftScalar, bool RightScalar, bool Stream>
__attribute__((target("avx"))) long long quads(const Operand& a, const Operand& b, double* out, long long k,
                                               long long end)
{
    const __m256d sa = _mm256_set1_pd(a.scalar);
    const __m256d sb = _mm256_set1_pd(b.scalar);
    for (; k + 4 <= end; k += 4) {
        __m256d x = sa;
        __m256d y = sb;
        if constexpr (!LeftScalar)
            x = _mm256_loadu_pd(a.data + k);
        if constexpr (!RightScalar)
            y = _mm256_loadu_pd(b.data + k);
        if constexpr (Stream)
            _mm256_stream_pd(out + k, saturatedQuad(Op::four(x, y)));
        else
            _mm256_storeu_pd(out + k, saturatedQuad(Op::four(x, y)));
    }
    // The block is in memory before the loop hears it is done.
    if constexpr (Stream)
        _mm_sfence();
    return k;
}

__attribute__((target("avx"))) long long convertQuads(const double* in, double* out, long long n)
{
    long long k = 0;
    for (; k + 4 <= n; k += 4)
        _mm256_storeu_pd(out + k, saturatedQuad(_mm256_loadu_pd(in + k)));
    return k;
}
#endif

template <typename Op, bool LeftScalar, bool RightScalar>
void fillSingle(const Operand& a, const Operand& b, double* out, long long k, long long end)
{
#if defined(__SSE2__)
    const __m128d sa = _mm_set1_pd(a.scalar);
    const __m128d sb = _mm_set1_pd(b.scalar);
    for (; k + 2 <= end; k += 2) {
        __m128d x = sa;
        __m128d y = sb;
        if constexpr (!LeftScalar)
            x = _mm_loadu_pd(a.data + k);
        if constexpr (!RightScalar)
            y = _mm_loadu_pd(b.data + k);
        _mm_storeu_pd(out + k, saturatedPair(Op::two(x, y)));
    }
#endif
    for (; k < end; ++k)
        out[k] = saturated(Op::one(at<LeftScalar>(a, k), at<RightScalar>(b, k)));
}

template <typename Op, bool LeftScalar, bool RightScalar>
void fill(const Operand& a, const Operand& b, double* out, long long begin, long long end, bool stream)
{
    long long k = begin;
#if defined(NVR_INT32_WIDE_LANES)
    if (wideLanes() && stream) {
        const long long aligned = toAlignment(out, k, end);
        fillSingle<Op, LeftScalar, RightScalar>(a, b, out, k, aligned);
        k = quads<Op, LeftScalar, RightScalar, true>(a, b, out, aligned, end);
    } else if (wideLanes()) {
        k = quads<Op, LeftScalar, RightScalar, false>(a, b, out, k, end);
    }
#else
    (void)stream;
#endif
    fillSingle<Op, LeftScalar, RightScalar>(a, b, out, k, end);
}

template <typename Op>
void fillShapes(const Operand& a, const Operand& b, double* out, long long begin, long long end, bool stream)
{
    if (a.isScalar())
        fill<Op, true, false>(a, b, out, begin, end, stream);
    else if (b.isScalar())
        fill<Op, false, true>(a, b, out, begin, end, stream);
    else
        fill<Op, false, false>(a, b, out, begin, end, stream);
}

}  // namespace

void Int32Kernels::apply(Op op, const Operand& a, const Operand& b, double* out, long long begin, long long end,
                         bool stream)
{
    switch (op) {
    case Op::Add: fillShapes<Add>(a, b, out, begin, end, stream); break;
    case Op::Sub: fillShapes<Sub>(a, b, out, begin, end, stream); break;
    case Op::Mul: fillShapes<Mul>(a, b, out, begin, end, stream); break;
    case Op::Div: fillShapes<Div>(a, b, out, begin, end, stream); break;
    }
}

void Int32Kernels::convert(const double* in, double* out, long long n)
{
    long long k = 0;
#if defined(NVR_INT32_WIDE_LANES)
    if (wideLanes())
        k = convertQuads(in, out, n);
#endif
#if defined(__SSE2__)
    for (; k + 2 <= n; k += 2)
        _mm_storeu_pd(out + k, saturatedPair(_mm_loadu_pd(in + k)));
#endif
    for (; k < n; ++k)
        out[k] = saturated(in[k]);
}
