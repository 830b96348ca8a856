#include "builtins/elementary/PackedMathAvx2.h"

#if defined(__AVX2__) && defined(__FMA__)

#include <immintrin.h>

#include <cmath>

#if defined(NUVREL_HAVE_MVEC)
// glibc's vector forms (libmvec); inputs outside their fast range take
// its scalar functions inside, so every double is answered.
extern "C" __m256d _ZGVdN4v_sin(__m256d);
extern "C" __m256d _ZGVdN4v_cos(__m256d);
#endif

namespace {

// Below this magnitude exp is a normal number and the lanes' own form
// holds; beyond it, and for NaN, lanes take the library's exp.
constexpr double kExpLanesBelow = 708.0;

// ln 2 in two parts (the first with trailing zero bits, so k times it is
// exact for every k in range) and 1/ln 2.
constexpr double kLn2High = 6.93147180369123816490e-01;
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kLog2E = 1.4426950408889634;

// exp(x) = 2^k e^r with k the nearest integer to x/ln 2 and |r| <= ln 2 / 2.
// e^r - 1 = r + r^2 P(r), P the Taylor series to r^11/13! (its tail is far
// below an ulp there); adding 1 last rounds once, so the result is within
// an ulp of exp(x).
__m256d expInRange(__m256d x)
{
    const __m256d k = _mm256_round_pd(_mm256_mul_pd(x, _mm256_set1_pd(kLog2E)), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
    __m256d r = _mm256_fnmadd_pd(k, _mm256_set1_pd(kLn2High), x);
    r = _mm256_fnmadd_pd(k, _mm256_set1_pd(kLn2Low), r);
    // P(r) = sum c_j r^j with c_j = 1/(j+2)!, in pairs (Estrin's scheme):
    // short chains of dependent operations keep the lanes busy.
    const __m256d r2 = _mm256_mul_pd(r, r);
    const __m256d r4 = _mm256_mul_pd(r2, r2);
    const __m256d r8 = _mm256_mul_pd(r4, r4);
    auto pair = [&](double c0, double c1) { return _mm256_fmadd_pd(_mm256_set1_pd(c1), r, _mm256_set1_pd(c0)); };
    const __m256d p01 = _mm256_fmadd_pd(pair(1.0 / 24.0, 1.0 / 120.0), r2, pair(0.5, 1.0 / 6.0));
    const __m256d p23 = _mm256_fmadd_pd(pair(1.0 / 40320.0, 1.0 / 362880.0), r2, pair(1.0 / 720.0, 1.0 / 5040.0));
    const __m256d p45 = _mm256_fmadd_pd(pair(1.0 / 479001600.0, 1.0 / 6227020800.0), r2,
                                        pair(1.0 / 3628800.0, 1.0 / 39916800.0));
    const __m256d p = _mm256_fmadd_pd(p45, r8, _mm256_fmadd_pd(p23, r4, p01));
    const __m256d em1 = _mm256_fmadd_pd(r2, p, r);
    const __m256d e = _mm256_add_pd(_mm256_set1_pd(1.0), em1);
    // 2^k built in the exponent bits: k stays within the normal exponents.
    const __m128i k32 = _mm256_cvtpd_epi32(k);
    const __m256i bits = _mm256_slli_epi64(_mm256_add_epi64(_mm256_cvtepi32_epi64(k32), _mm256_set1_epi64x(1023)), 52);
    return _mm256_mul_pd(e, _mm256_castsi256_pd(bits));
}

__m256d expLanes(__m256d x)
{
    const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), x);
    const int inside = _mm256_movemask_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(kExpLanesBelow), _CMP_LT_OQ));
    if (inside == 0xF)
        return expInRange(x);
    alignas(32) double lanes[4];
    alignas(32) double results[4];
    _mm256_store_pd(lanes, x);
    // Lanes outside the range compute on 0 and are replaced.
    _mm256_store_pd(results, expInRange(_mm256_and_pd(x, _mm256_castsi256_pd(_mm256_set_epi64x(
                                                              (inside & 8) ? -1 : 0, (inside & 4) ? -1 : 0,
                                                              (inside & 2) ? -1 : 0, (inside & 1) ? -1 : 0)))));
    for (int k = 0; k < 4; ++k)
        if (((inside >> k) & 1) == 0)
            results[k] = std::exp(lanes[k]);
    return _mm256_load_pd(results);
}

template <int mode>
__m256d integralLanes(__m256d x)
{
    return _mm256_round_pd(x, mode | _MM_FROUND_NO_EXC);
}

// Halves away from zero: the truncation, one further out where the part cut
// off is at least a half (both exact). NaN and infinities stay: their cut
// part is NaN, which no comparison takes.
__m256d roundLanes(__m256d x)
{
    const __m256d sign = _mm256_set1_pd(-0.0);
    const __m256d t = _mm256_round_pd(x, _MM_FROUND_TO_ZERO | _MM_FROUND_NO_EXC);
    const __m256d cut = _mm256_andnot_pd(sign, _mm256_sub_pd(x, t));
    const __m256d up = _mm256_cmp_pd(cut, _mm256_set1_pd(0.5), _CMP_GE_OQ);
    const __m256d step = _mm256_or_pd(_mm256_and_pd(x, sign), _mm256_set1_pd(1.0));
    // Chosen, not added: -0 + 0 would lose the sign of round(-0.3).
    return _mm256_blendv_pd(t, _mm256_add_pd(t, step), up);
}

// The rounding, then the int32 limits; NaN gives 0. max and min take a
// zero's sign along (only its equal would not) and answer the limit for a
// NaN, which the last mask turns into +0.
__m256d int32Lanes(__m256d x)
{
    const __m256d r = roundLanes(x);
    const __m256d limited = _mm256_min_pd(_mm256_max_pd(r, _mm256_set1_pd(-2147483648.0)), _mm256_set1_pd(2147483647.0));
    return _mm256_and_pd(limited, _mm256_cmp_pd(x, x, _CMP_ORD_Q));
}

#if defined(NUVREL_HAVE_MVEC)
__m256d sinLanes(__m256d x) { return _ZGVdN4v_sin(x); }
__m256d cosLanes(__m256d x) { return _ZGVdN4v_cos(x); }
#endif

// The last elements go through the same lanes as the others, so an
// element's result does not depend on where it stands in the operand.
template <__m256d (*lanes)(__m256d)>
void overAll(const double* in, double* out, long long n)
{
    long long k = 0;
    for (; k + 4 <= n; k += 4)
        _mm256_storeu_pd(out + k, lanes(_mm256_loadu_pd(in + k)));
    if (k == n)
        return;
    alignas(32) double rest[4] = {0.0, 0.0, 0.0, 0.0};
    alignas(32) double done[4];
    for (long long j = k; j < n; ++j)
        rest[j - k] = in[j];
    _mm256_store_pd(done, lanes(_mm256_load_pd(rest)));
    for (long long j = k; j < n; ++j)
        out[j] = done[j - k];
}

}  // namespace

bool PackedMathAvx2::built() { return true; }

void PackedMathAvx2::exp(const double* in, double* out, long long n) { overAll<expLanes>(in, out, n); }
void PackedMathAvx2::round(const double* in, double* out, long long n) { overAll<roundLanes>(in, out, n); }
void PackedMathAvx2::roundToInt32(const double* in, double* out, long long n) { overAll<int32Lanes>(in, out, n); }
void PackedMathAvx2::trunc(const double* in, double* out, long long n)
{
    overAll<integralLanes<_MM_FROUND_TO_ZERO>>(in, out, n);
}
void PackedMathAvx2::floor(const double* in, double* out, long long n)
{
    overAll<integralLanes<_MM_FROUND_TO_NEG_INF>>(in, out, n);
}
void PackedMathAvx2::ceil(const double* in, double* out, long long n)
{
    overAll<integralLanes<_MM_FROUND_TO_POS_INF>>(in, out, n);
}

#if defined(NUVREL_HAVE_MVEC)
bool PackedMathAvx2::hasTrigonometry() { return true; }
void PackedMathAvx2::sin(const double* in, double* out, long long n) { overAll<sinLanes>(in, out, n); }
void PackedMathAvx2::cos(const double* in, double* out, long long n) { overAll<cosLanes>(in, out, n); }
#else
bool PackedMathAvx2::hasTrigonometry() { return false; }
void PackedMathAvx2::sin(const double*, double*, long long) {}
void PackedMathAvx2::cos(const double*, double*, long long) {}
#endif

#else

bool PackedMathAvx2::built() { return false; }
bool PackedMathAvx2::hasTrigonometry() { return false; }
void PackedMathAvx2::sin(const double*, double*, long long) {}
void PackedMathAvx2::cos(const double*, double*, long long) {}
void PackedMathAvx2::exp(const double*, double*, long long) {}
void PackedMathAvx2::round(const double*, double*, long long) {}
void PackedMathAvx2::roundToInt32(const double*, double*, long long) {}
void PackedMathAvx2::trunc(const double*, double*, long long) {}
void PackedMathAvx2::floor(const double*, double*, long long) {}
void PackedMathAvx2::ceil(const double*, double*, long long) {}

#endif
