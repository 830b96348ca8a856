/*
 * Sends each call over an array to the AVX2 lanes or to a plain loop over the C library, by what
 * the build and the processor offer. Sine, cosine and exponential have that loop to fall back on;
 * the roundings have none and answer false, so their caller must then compute the elements itself.
 */
#include "builtins/elementary/PackedMath.h"

#include "builtins/elementary/PackedMathAvx2.h"

#include <cmath>

namespace {

bool processorHasAvx2()
{
#if defined(__x86_64__) || defined(__i386__)
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
#else
    return false;
#endif
}

template <double (*one)(double)>
void each(const double* in, double* out, long long n)
{
    for (long long k = 0; k < n; ++k)
        out[k] = one(in[k]);
}

// std::sin and its kin are overloaded, so wrappers with one plain signature serve as the template
// argument.
double librarySin(double x) { return std::sin(x); }
double libraryCos(double x) { return std::cos(x); }
double libraryExp(double x) { return std::exp(x); }

}  // namespace

bool PackedMath::usesLanes()
{
    // Worked out on the first call and kept; C++ makes the initialisation of a local static
    // thread-safe.
    static const bool lanes = PackedMathAvx2::built() && processorHasAvx2();
    return lanes;
}

bool PackedMath::usesTrigonometryLanes()
{
    // Lanes can exist without sine and cosine, whose empty forms would leave the output unwritten,
    // hence the second question.
    return usesLanes() && PackedMathAvx2::hasTrigonometry();
}

void PackedMath::sin(const double* in, double* out, long long n)
{
    if (usesTrigonometryLanes())
        PackedMathAvx2::sin(in, out, n);
    else
        each<librarySin>(in, out, n);
}

void PackedMath::cos(const double* in, double* out, long long n)
{
    if (usesTrigonometryLanes())
        PackedMathAvx2::cos(in, out, n);
    else
        each<libraryCos>(in, out, n);
}

void PackedMath::exp(const double* in, double* out, long long n)
{
    if (usesLanes())
        PackedMathAvx2::exp(in, out, n);
    else
        each<libraryExp>(in, out, n);
}

bool PackedMath::round(const double* in, double* out, long long n)
{
    if (usesLanes())
        PackedMathAvx2::round(in, out, n);
    // The answer is fixed for the process, so it agrees with the test above.
    return usesLanes();
}

bool PackedMath::trunc(const double* in, double* out, long long n)
{
    if (usesLanes())
        PackedMathAvx2::trunc(in, out, n);
    return usesLanes();
}

bool PackedMath::floor(const double* in, double* out, long long n)
{
    if (usesLanes())
        PackedMathAvx2::floor(in, out, n);
    return usesLanes();
}

bool PackedMath::ceil(const double* in, double* out, long long n)
{
    if (usesLanes())
        PackedMathAvx2::ceil(in, out, n);
    return usesLanes();
}

bool PackedMath::roundToInt32(const double* in, double* out, long long n)
{
    if (usesLanes())
        PackedMathAvx2::roundToInt32(in, out, n);
    return usesLanes();
}
