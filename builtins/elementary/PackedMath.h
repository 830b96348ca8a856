#pragma once

// Sine, cosine and exponential over many elements: vector lanes where the
// processor has AVX2 and FMA, the C library per element elsewhere. The
// lanes are within an ulp or two of the library and of numpy (the sine and
// cosine of glibc's libmvec, Eigen's exponential); an element's result is
// the same whatever the length of the operand and its place in it.
class PackedMath {
public:
    static void sin(const double* in, double* out, long long n);
    static void cos(const double* in, double* out, long long n);
    static void exp(const double* in, double* out, long long n);

    // Whether the lanes answer on this processor (false: the C library).
    static bool usesLanes();
    static bool usesTrigonometryLanes();
};
