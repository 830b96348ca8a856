#pragma once

#include "core/EvaluationResult.h"

#include <QString>

#include <complex>
#include <vector>

class CallArguments;

// Frequencies and powers of one spectral estimate, one pair per bin.
struct SpectrumEstimate {
    std::vector<double> frequencies;
    std::vector<double> power;
};

// The grid, transforms and reading rules every spectral estimator shares.
// Bin k of an nfft-point grid lies at k * fs / nfft (fs <= 0 counts as 1);
// a one-sided spectrum has nfft / 2 + 1 bins.
class SpectralMath {
public:
    using Complex = std::complex<double>;
    // The sampling rate the estimators assume when none is given: the
    // frequencies are in rad/sample and the densities per rad/sample.
    static constexpr double kRadiansPerCycle = 6.283185307179586;
    using Spectrum = std::vector<Complex>;

    // The smallest power of two (at least 2) not below the request, or below
    // `minimum` when the request is not positive; 0 when none fits an int.
    static int nextPowerOfTwo(double requested, int minimum);
    static std::vector<double> frequencyGrid(int nfft, double fs);
    // Whether bin k of a one-sided nfft-point spectrum lies strictly between
    // DC and Nyquist (an odd nfft has no Nyquist bin).
    static bool isInteriorBin(int k, int nfft) { return k > 0 && !(nfft % 2 == 0 && k == nfft / 2); }
    // The N-point DFT of x, zero-padded (or cut) to N.
    static Spectrum dft(const std::vector<double>& x, int n);
    static Spectrum dft(const Spectrum& x, int n, bool inverse);
    // The densities as a column and, as a second output, the frequencies.
    static EvaluationResult spectrumOutputs(const SpectrumEstimate& estimate);

    // A signal argument: a number is one sample, a matrix all its elements
    // (column by column); an empty signal is refused.
    static bool readSignal(const EvaluationResult& value, std::vector<double>* out, EvaluationResult* failure);
    // Argument `index` as a number, `fallback` when absent or [].
    static bool readOptional(const CallArguments& args, int index, double fallback, double* out,
                             EvaluationResult* failure);
    // The FFT length for a request (nfft argument) and a minimum length.
    static bool fftLength(double requested, int minimum, int* nfft, EvaluationResult* failure);
};
