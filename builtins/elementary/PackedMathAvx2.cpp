#include "builtins/elementary/PackedMathAvx2.h"

#if defined(__AVX2__) && defined(__FMA__)

#include <Eigen/Core>
#include <immintrin.h>

#include <cmath>

#if defined(NUVREL_HAVE_MVEC)
// glibc's vector forms (libmvec); inputs outside their fast range take
// its scalar functions inside, so every double is answered.
extern "C" __m256d _ZGVdN4v_sin(__m256d);
extern "C" __m256d _ZGVdN4v_cos(__m256d);
#endif

namespace {

// Below this magnitude exp is a normal number and Eigen's packet exp is
// within an ulp; beyond it Eigen clamps (exp(710) would be finite), so those
// lanes, and NaN, take the library's exp.
constexpr double kExpLanesBelow = 708.0;

__m256d expLanes(__m256d x)
{
    const __m256d magnitude = _mm256_andnot_pd(_mm256_set1_pd(-0.0), x);
    const int inside = _mm256_movemask_pd(_mm256_cmp_pd(magnitude, _mm256_set1_pd(kExpLanesBelow), _CMP_LT_OQ));
    __m256d y = Eigen::internal::pexp<Eigen::internal::Packet4d>(x);
    if (inside != 0xF) {
        alignas(32) double lanes[4];
        alignas(32) double results[4];
        _mm256_store_pd(lanes, x);
        _mm256_store_pd(results, y);
        for (int k = 0; k < 4; ++k)
            if (((inside >> k) & 1) == 0)
                results[k] = std::exp(lanes[k]);
        y = _mm256_load_pd(results);
    }
    return y;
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

#endif
