#pragma once

// Sine, cosine and exponential four elements at a time in AVX2 lanes. This
// file alone is compiled for AVX2 and FMA; PackedMath calls it only on a
// processor that has them. Its code keeps to intrinsics and Eigen's packet
// functions, whose names carry the AVX types, so no inline function compiled
// here can stand in for one of the plain build.
class PackedMathAvx2 {
public:
    // False when the build has no AVX2 form (another processor family).
    static bool built();
    // False when the sine and cosine lanes are missing (no libmvec).
    static bool hasTrigonometry();
    static void sin(const double* in, double* out, long long n);
    static void cos(const double* in, double* out, long long n);
    static void exp(const double* in, double* out, long long n);
};
