#include "builtins/signal/Bluestein.h"

#include <fftw3.h>

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>

namespace {

// From here on FFTW's prime plans are slower to run than the convolution
// (and always slower to make).
constexpr long long kLargePrime = 1000;

// Work arrays kept between runs, in bytes (at least one is).
constexpr double kKeptBytes = 1 << 25;

long long largestPrimeFactor(long long n)
{
    long long largest = 1;
    for (long long p = 2; p * p <= n; ++p) {
        while (n % p == 0) {
            largest = p;
            n /= p;
        }
    }
    return n > 1 ? n : largest;
}

Bluestein::Complex* allocate(long long m)
{
    auto* p = reinterpret_cast<Bluestein::Complex*>(fftw_alloc_complex(std::size_t(m)));
    if (!p)
        throw std::bad_alloc();
    return p;
}

// exp(-+i pi k^2 / n) with k^2 reduced mod 2n exactly, so the angle stays
// below 2 pi and keeps its precision for large k.
std::vector<Bluestein::Complex> chirp(long long n, bool inverse)
{
    const double pi = std::acos(-1.0);
    const double sign = inverse ? 1.0 : -1.0;
    std::vector<Bluestein::Complex> w(static_cast<std::size_t>(n));
    const unsigned long long period = 2ULL * static_cast<unsigned long long>(n);
    for (long long k = 0; k < n; ++k) {
        const unsigned long long q = static_cast<unsigned long long>(k) * static_cast<unsigned long long>(k) % period;
        w[std::size_t(k)] = std::polar(1.0, sign * pi * double(q) / double(n));
    }
    return w;
}

// By parts: std::complex's product goes through a library call that turns
// NaN into infinity.
inline Bluestein::Complex times(Bluestein::Complex a, Bluestein::Complex b)
{
    return {a.real() * b.real() - a.imag() * b.imag(), a.real() * b.imag() + a.imag() * b.real()};
}

} // namespace

bool Bluestein::suits(long long n)
{
    return n > kLargePrime && largestPrimeFactor(n) > kLargePrime;
}

long long Bluestein::convolutionLength(long long n)
{
    long long m = 1;
    while (m < 2 * n - 1)
        m *= 2;
    return m;
}

Bluestein::Bluestein(long long n, bool inverse, Transform transform)
    : m_n(n), m_m(convolutionLength(n)), m_transform(std::move(transform)),
      m_chirp(chirp(n, inverse)), m_spectrum(allocate(m_m))
{
    // The filter conj(w) wrapped around the cycle, transformed once; the
    // 1/m of the inverse transform is folded in.
    Complex* b = m_spectrum;
    std::fill(b, b + m_m, Complex(0.0, 0.0));
    b[0] = std::conj(m_chirp[0]);
    for (long long k = 1; k < m_n; ++k)
        b[k] = b[m_m - k] = std::conj(m_chirp[std::size_t(k)]);
    m_transform(b, false);
    const double scale = 1.0 / double(m_m);
    for (long long k = 0; k < m_m; ++k)
        b[k] = Complex(b[k].real() * scale, b[k].imag() * scale);
}

Bluestein::~Bluestein()
{
    fftw_free(m_spectrum);
    for (Complex* buffer : m_pool)
        fftw_free(buffer);
}

Bluestein::Complex* Bluestein::takeBuffer() const
{
    {
        std::lock_guard<std::mutex> guard(m_poolLock);
        if (!m_pool.empty()) {
            Complex* buffer = m_pool.back();
            m_pool.pop_back();
            return buffer;
        }
    }
    return allocate(m_m);
}

void Bluestein::giveBack(Complex* buffer) const
{
    std::lock_guard<std::mutex> guard(m_poolLock);
    // One for each thread of a batch spread over the cores while they are
    // small, one for a long length.
    const double held = double(m_pool.size() + 1) * double(m_m) * double(sizeof(Complex));
    if (m_pool.empty() || held <= kKeptBytes) {
        m_pool.push_back(buffer);
        return;
    }
    fftw_free(buffer);
}

template <class Load, class Store>
void Bluestein::convolve(Load load, Store store) const
{
    struct Lent {
        const Bluestein* owner;
        Complex* data;
        ~Lent() { owner->giveBack(data); }
    } work{this, takeBuffer()};
    Complex* a = work.data;
    const Complex* w = m_chirp.data();
    for (long long k = 0; k < m_n; ++k)
        a[k] = times(load(k), w[k]);
    std::fill(a + m_n, a + m_m, Complex(0.0, 0.0));
    m_transform(a, false);
    for (long long k = 0; k < m_m; ++k)
        a[k] = times(a[k], m_spectrum[k]);
    m_transform(a, true);
    for (long long k = 0; k < m_n; ++k)
        store(k, times(a[k], w[k]));
}

void Bluestein::run(const Complex* in, Complex* out) const
{
    convolve([in](long long k) { return in[k]; }, [out](long long k, Complex v) { out[k] = v; });
}

void Bluestein::runReal(const double* x, Complex* half) const
{
    const long long halfLength = m_n / 2 + 1;
    convolve([x](long long k) { return Complex(x[k], 0.0); },
             [half, halfLength](long long k, Complex v) {
                 if (k < halfLength)
                     half[k] = v;
             });
}

void Bluestein::runHalf(const Complex* half, double* x) const
{
    const long long n = m_n;
    convolve([half, n](long long k) { return k <= n / 2 ? half[k] : std::conj(half[n - k]); },
             [x](long long k, Complex v) { x[k] = v.real(); });
}
