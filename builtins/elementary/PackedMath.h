#pragma once

// Sine, cosine, exponential and the roundings over many elements: vector
// lanes where the processor has AVX2 and FMA, the C library per element
// elsewhere. The sine and cosine (glibc's libmvec) are within three ulps of
// the library and two of numpy, the exponential within one of the library;
// an element's result is the same whatever the length of the operand and
// its place in it.
class PackedMath {
public:
    static void sin(const double* in, double* out, long long n);
    static void cos(const double* in, double* out, long long n);
    static void exp(const double* in, double* out, long long n);
    // Exactly std::round, std::trunc, std::floor and std::ceil in the
    // lanes; false, with nothing written, where there are none.
    static bool round(const double* in, double* out, long long n);
    static bool trunc(const double* in, double* out, long long n);
    static bool floor(const double* in, double* out, long long n);
    static bool ceil(const double* in, double* out, long long n);
    // std::round limited to the int32 range, NaN giving 0, in one pass; false,
    // with nothing written, where there are no lanes.
    static bool roundToInt32(const double* in, double* out, long long n);

    // Whether the lanes answer on this processor (false: the C library).
    static bool usesLanes();
    static bool usesTrigonometryLanes();
};
