#pragma once

// Sine, cosine, exponential and the roundings to integers four elements at
// a time in AVX2 lanes. This
// file alone is compiled for AVX2 and FMA; PackedMath calls it only on a
// processor that has them. Its code keeps to intrinsics in file-local
// functions, so no inline function compiled here can stand in for one of
// the plain build.
class PackedMathAvx2 {
public:
    // False when the build has no AVX2 form (another processor family).
    static bool built();
    // False when the sine and cosine lanes are missing (no libmvec).
    static bool hasTrigonometry();
    static void sin(const double* in, double* out, long long n);
    static void cos(const double* in, double* out, long long n);
    static void exp(const double* in, double* out, long long n);
    // Exactly what std::round, std::trunc, std::floor and std::ceil give.
    static void round(const double* in, double* out, long long n);
    // std::round limited to the int32 range, NaN giving 0.
    static void roundToInt32(const double* in, double* out, long long n);
    static void trunc(const double* in, double* out, long long n);
    static void floor(const double* in, double* out, long long n);
    static void ceil(const double* in, double* out, long long n);
};
