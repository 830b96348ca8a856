/*
 * Shared groundwork for spectrum functions: reading a signal and optional numbers from call
 * arguments, choosing a power-of-two FFT length, transforming, and laying out power and
 * frequencies as two results. The reading functions return false with *failure filled when the
 * input does not fit, so callers must test them before using the output.
 */
#include "builtins/signal/SpectralMath.h"

#include "builtins/signal/FastFourier.h"

#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/InterruptPoll.h"
#include "core/NVRExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <utility>
#include <QCoreApplication>

// Rounds the request and takes the first power of two not below it or the minimum: 100 gives 128.
// Zero, negative, NaN and infinite requests fall back to the minimum. The result is at least 2, or
// 0 when more than 2^30 would be needed.
int SpectralMath::nextPowerOfTwo(double requested, int minimum)
{
    const double rounded = std::round(requested);
    double target = std::isfinite(rounded) && rounded > 0 ? rounded : double(minimum);
    target = std::max(target, double(minimum));
    long long p = 2;
    while (double(p) < target && p <= (1LL << 30))
        p *= 2;
    return p > (1LL << 30) ? 0 : static_cast<int>(p);
}

// Runs from 0 to half the rate for an even nfft, which must be positive: nfft 8 at fs 1000 gives
// 0, 125, 250, 375, 500.
std::vector<double> SpectralMath::frequencyGrid(int nfft, double fs)
{
    const double rate = fs > 0 ? fs : 1.0;
    std::vector<double> f(std::size_t(nfft / 2 + 1));
    for (int k = 0; k <= nfft / 2; ++k)
        f[std::size_t(k)] = k * (rate / nfft);
    return f;
}

// A signal shorter than n is padded with zeros, a longer one cut to its first n samples.
SpectralMath::Spectrum SpectralMath::dft(const std::vector<double>& x, int n)
{
    Spectrum padded(std::size_t(n), Complex(0.0, 0.0));
    for (std::size_t k = 0; k < x.size() && k < padded.size(); ++k)
        padded[k] = Complex(x[k], 0.0);
    return dft(padded, n, false);
}

SpectralMath::Spectrum SpectralMath::dft(const Spectrum& x, int n, bool inverse)
{
    // Transformed in place, apart from the caller when long, so Ctrl+C
    // reaches a long one.
    auto values = std::make_shared<Spectrum>(std::size_t(std::max(n, 0)), Complex(0.0, 0.0));
    std::copy(x.begin(), x.begin() + std::min<std::ptrdiff_t>(std::ptrdiff_t(x.size()), n), values->begin());
    FastFourier::transformBatch(values, values->data(), n, 1, inverse);
    // *values is not a local variable, so without the move the whole spectrum would be copied.
    return std::move(*values);
}

// Power comes first, frequencies second; a missing frequency becomes 0.
EvaluationResult SpectralMath::spectrumOutputs(const SpectrumEstimate& estimate)
{
    const int n = static_cast<int>(estimate.power.size());
    NVRMatrixDouble p(n, 1);
    NVRMatrixDouble f(n, 1);
    for (int i = 0; i < n; ++i) {
        p(i, 0) = estimate.power[std::size_t(i)];
        f(i, 0) = i < static_cast<int>(estimate.frequencies.size()) ? estimate.frequencies[std::size_t(i)] : 0.0;
    }
    return StatisticsData::multiResult({std::move(p), std::move(f)});
}

bool SpectralMath::readSignal(const EvaluationResult& value, std::vector<double>* out, EvaluationResult* failure)
{
    NVRMatrixDouble m;
    if (!StatisticsData::readData(value, QCoreApplication::translate("SpectralMath", "参数必须是数值向量"), &m, failure))
        return false;
    if (m.numel() == 0) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("SpectralMath", "输入信号为空"));
        return false;
    }
    // Copied in pieces with Ctrl+C looked at between them: a signal of
    // 10^8 samples takes a while.
    constexpr long long kPiece = 1 << 20;
    // Samples are taken in storage order, whatever the matrix's shape.
    const double* from = std::as_const(m).eigen().data();
    const long long n = m.numel();
    out->clear();
    out->reserve(std::size_t(n));
    for (long long begin = 0; begin < n; begin += kPiece) {
        // Signals of up to 2^20 samples are copied without a look at Ctrl+C.
        if (begin > 0 && InterruptPoll::requested())
            throw InterruptPoll::Stopped();
        out->insert(out->end(), from + begin, from + std::min(n, begin + kPiece));
    }
    return true;
}

bool SpectralMath::readOptional(const CallArguments& args, int index, double fallback, double* out,
                                EvaluationResult* failure)
{
    *out = fallback;
    if (index >= args.size() || args.isPlaceholder(index))
        return true;
    // index counts from 0, the message from 1.
    return StatisticsData::readNumber(args.value(index), QCoreApplication::translate("SpectralMath", "参数%1必须是数值标量").arg(index + 1), out,
                                      failure);
}

// Turns the 0 of nextPowerOfTwo into an error: a request of 2e9 fails.
bool SpectralMath::fftLength(double requested, int minimum, int* nfft, EvaluationResult* failure)
{
    *nfft = nextPowerOfTwo(requested, minimum);
    if (*nfft == 0) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("SpectralMath", "FFT长度过大"));
        return false;
    }
    return true;
}
