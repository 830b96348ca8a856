#pragma once

#include <complex>
#include <functional>
#include <mutex>
#include <vector>

// The DFT of a length n with a large prime factor as a cyclic convolution
// of a power-of-two length m >= 2n - 1 (Bluestein's algorithm). FFTW
// plans such a length by Rader's algorithm, recursively: slow to plan and,
// for a real input, slow to run. Made once per length and direction; run()
// may be called from several threads at once.
class Bluestein {
public:
    using Complex = std::complex<double>;
    // The unscaled in-place transform of length m of FFTW-aligned data.
    using Transform = std::function<void(Complex* data, bool inverse)>;

    // Whether n is better served here than by FFTW's own plan.
    static bool suits(long long n);
    // m: the power of two the convolution runs at.
    static long long convolutionLength(long long n);

    Bluestein(long long n, bool inverse, Transform transform);
    ~Bluestein();
    Bluestein(const Bluestein&) = delete;
    Bluestein& operator=(const Bluestein&) = delete;

    // out = the unscaled n-point DFT of in (in == out is allowed).
    void run(const Complex* in, Complex* out) const;
    // half = the first n / 2 + 1 values of the DFT of the real x.
    void runReal(const double* x, Complex* half) const;
    // x = the real part of the DFT of the conjugate-symmetric spectrum
    // whose first n / 2 + 1 values are half.
    void runHalf(const Complex* half, double* x) const;

private:
    // Loads work with the chirped input, convolves, hands the chirped
    // result to store(k, value) for k < n.
    template <class Load, class Store>
    void convolve(Load load, Store store) const;
    Complex* takeBuffer() const;
    void giveBack(Complex* buffer) const;

    long long m_n;
    long long m_m;
    Transform m_transform;
    std::vector<Complex> m_chirp;
    Complex* m_spectrum; // the transformed conjugate chirp over m, FFTW-aligned
    // Work arrays of m values kept between runs: a fresh one would cost
    // its page faults each call.
    mutable std::mutex m_poolLock;
    mutable std::vector<Complex*> m_pool;
};
