#pragma once

#include <complex>

// Discrete Fourier transforms of any length in O(n log n) through FFTW.
// A plan is made once per length and direction and kept for the process;
// FFTW's planner is not reentrant, so planning is serialised, while the
// transforms themselves may run from any thread.
class FastFourier {
public:
    using Complex = std::complex<double>;

    // out = the n-point DFT of in (in == out is allowed). The inverse is
    // scaled by 1/n. n < 1 does nothing.
    static void transform(const Complex* in, Complex* out, long long n, bool inverse);
    // The first n / 2 + 1 values of the n-point DFT of real x (the others
    // are their conjugates), into half. Half the work of the complex one.
    static void realTransform(const double* x, long long n, Complex* half);
};
