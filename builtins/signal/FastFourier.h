#pragma once

#include <complex>
#include <memory>
#include <vector>

// Discrete Fourier transforms of any length in O(n log n) through FFTW;
// a length with a large prime factor goes through a power-of-two
// convolution instead (Bluestein), faster than FFTW's own plan for it.
// Plans are made once per shape and kept for the process while recent;
// FFTW's planner is not reentrant, so planning is serialised, while the
// transforms themselves may run from any thread. A plan stays alive while
// any transform still runs on it.
class FastFourier {
public:
    using Complex = std::complex<double>;

    // out = the n-point DFT of in (in == out is allowed). The inverse is
    // scaled by 1/n. n < 1 does nothing. Runs on the calling thread, out of
    // Ctrl+C's reach: a long transform goes through transformBatch.
    static void transform(const Complex* in, Complex* out, long long n, bool inverse);

    // count transforms of length n laid end to end from data, in place; the
    // inverse is scaled by 1/n. A batch long enough to take a while runs
    // apart from the caller, so Ctrl+C stops it at once (InterruptPoll::
    // Stopped): owner keeps data alive for the batch left behind.
    static void transformBatch(std::shared_ptr<void> owner, Complex* data, long long n, long long count,
                               bool inverse);
    // The transform of the column-major array of the given sides (at
    // least one each) along every dimension, in place, in one FFTW plan;
    // the inverse is scaled by 1 / the count. Long ones run apart, as a
    // batch does.
    static void transformArray(std::shared_ptr<void> owner, Complex* data, const std::vector<int>& sides,
                               bool inverse);
    // count real transforms of length n laid end to end from x, their half
    // spectra (n / 2 + 1 values each, the others being their conjugates)
    // end to end into half. The owners keep
    // x and half alive for a batch left behind on Ctrl+C.
    static void realTransformBatch(std::shared_ptr<const void> inputOwner, const double* x, long long n,
                                   long long count, std::shared_ptr<void> outputOwner, Complex* half);

    // count inverses of half spectra (n / 2 + 1 values each, as the real
    // transform gives them) end to end from half, unscaled (n times the
    // inverse), their real values end to end into x. half is overwritten.
    static void halfInverseBatch(std::shared_ptr<void> inputOwner, Complex* half, long long n, long long count,
                                 std::shared_ptr<void> outputOwner, double* x);
    // The 2-D real transform of the column-major rows x cols matrix x in
    // one FFTW plan, its top rows / 2 + 1 rows (the others being conjugate
    // mirrors) column-major into half. False, doing nothing, when a side
    // has a large prime factor: the transforms slice by slice are faster.
    static bool realTransform2d(std::shared_ptr<const void> inputOwner, const double* x, long long rows,
                                long long cols, std::shared_ptr<void> outputOwner, Complex* half);
    // count sine transforms y(k) = 2 sum x(j) sin(pi (j + 1) (k + 1) / (n + 1))
    // (FFTW's RODFT00) of length n laid end to end from data, in place.
    static void sineBatch(std::shared_ptr<void> owner, double* data, long long n, long long count);

    // Rough work of count transforms of length n, in the units of
    // AbandonableCall.
    static double work(long long n, long long count);
};
