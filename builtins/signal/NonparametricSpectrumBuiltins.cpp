/*
 * Averaged-periodogram spectra of one signal or of a pair, as frequencies with one value per bin.
 * prepare turns the argument list into a Setup: it checks the window against the signal length and
 * the overlap against the window, and makes the WelchEstimator last. evaluatePwelch takes the auto
 * spectrum from it; the two-signal functions share twoSignal, which forms the cross spectrum and
 * scales it as Kind says. The estimator and frequencyGrid must get the same nfft and fs, or values
 * and frequencies would not line up.
 */
#include "builtins/signal/NonparametricSpectrumBuiltins.h"

#include "builtins/signal/SpectralMath.h"
#include "builtins/signal/WelchEstimator.h"
#include "builtins/signal/WindowBuiltins.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/NVRExpressionEvaluator.h"

#include <cmath>
#include <memory>
#include <QCoreApplication>

using Result = NonparametricSpectrumBuiltins::Result;

namespace {

// Smallest divisor in the coherence and transfer quotients: a bin in which x has no power gives 0
// / 1e-12 = 0 and not 0 / 0.
constexpr double kFloor = 1e-12;
constexpr double kRadiansPerCycle = SpectralMath::kRadiansPerCycle;

// What every estimator reads: the signalCount (the shorter padded with zeros),
// then window, overlap, FFT length and sampling rate.
struct Setup {
    std::vector<double> x;
    // Stays empty for pwelch; otherwise as long as x once prepare has succeeded.
    std::vector<double> y;
    // Null until prepare has returned true, so no spectrum may be asked for before that.
    std::unique_ptr<WelchEstimator> welch;
    int nfft = 2;
    double fs = 1.0;
};

// Without a window: eight segments of floor(n / 4.5) samples (the whole
// signal when that is under two samples) with a Hamming window; half of a
// window's samples overlap unless said otherwise; nfft is at least 256 or
// the next power of two of the segment; frequencies are in rad/sample and
// densities per rad/sample unless fs is given.
bool prepare(const CallArguments& args, int signalCount, const QString& name, Setup* s, Result* failure)
{
    if (!SpectralMath::readSignal(args.value(0), &s->x, failure))
        return false;
    if (signalCount == 2) {
        if (!SpectralMath::readSignal(args.value(1), &s->y, failure))
            return false;
        const std::size_t n = std::max(s->x.size(), s->y.size());
        s->x.resize(n, 0.0);
        s->y.resize(n, 0.0);
    }
    const int n = static_cast<int>(s->x.size());
    const int at = signalCount;  // position of the window argument
    // Eight half-overlapping segments span 1 + 7 / 2 = 4.5 segment lengths, hence the divisor: n =
    // 900 gives 200 samples, with starts at 0, 100 and so on to 700. 2LL keeps 2n from overflowing
    // int. n = 8 gives 1, which is too short, and the window then covers all 8 samples.
    const int segment = static_cast<int>(2LL * n / 9);  // floor(n / 4.5)
    std::vector<double> window = WindowBuiltins::hamming(segment >= 2 ? segment : n);
    const QString windowMessage = QCoreApplication::translate("NonparametricSpectrumBuiltins", "%1的窗口参数必须是窗长度或窗向量").arg(name);
    if (at < args.size() && !args.isPlaceholder(at)) {
        NVRMatrixDouble w;
        if (!StatisticsData::readData(args.value(at), windowMessage, &w, failure))
            return false;
        int length = 0;
        // A single number is a length and must be whole and at least 2; two or more values in one
        // row or column are the window itself, and their count sets the segment length. A 1, a 2.5
        // or a 2 x 2 matrix ends in the error.
        if (w.numel() == 1 && isNearInteger(w(0, 0), &length, 1e-9) && length >= 2)
            window = WindowBuiltins::hamming(length);
        else if (w.numel() >= 2 && (w.rows() == 1 || w.cols() == 1))
            window = w.toStdVector();
        else {
            *failure = makeResult(ArgumentError, windowMessage);
            return false;
        }
    }
    const int size = static_cast<int>(window.size());
    if (size > n) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("NonparametricSpectrumBuiltins", "%1的窗口长度不能超过信号长度").arg(name));
        return false;
    }
    double overlap = std::floor(size / 2.0);
    double request = 0.0;
    if (!SpectralMath::readOptional(args, at + 1, overlap, &overlap, failure)
        || !SpectralMath::readOptional(args, at + 2, 0.0, &request, failure)
        || !SpectralMath::readOptional(args, at + 3, kRadiansPerCycle, &s->fs, failure))
        return false;
    int noverlap = 0;
    // An overlap below the window size keeps the step between segments, size - noverlap, at 1 or
    // more; at size itself the window would never advance.
    if (!isNearInteger(overlap, &noverlap, 1e-9) || noverlap < 0 || noverlap >= size) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("NonparametricSpectrumBuiltins", "%1的重叠样本数必须是小于窗口长度的非负整数").arg(name));
        return false;
    }
    // Written as !(fs > 0) so that NaN is refused too.
    if (!(s->fs > 0) || !std::isfinite(s->fs)) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("NonparametricSpectrumBuiltins", "%1的采样频率必须是正数").arg(name));
        return false;
    }
    // 0 means no length was given, and an explicit 0 counts the same. A given length is used as it
    // stands, so 300 is not raised to a power of two.
    if (request == 0.0) {
        if (!SpectralMath::fftLength(0.0, std::max(size, 256), &s->nfft, failure))
            return false;
    } else if (!isNearInteger(request, &s->nfft, 1e-9) || s->nfft < 1) {
        *failure = makeResult(ArgumentError, QCoreApplication::translate("NonparametricSpectrumBuiltins", "%1的FFT长度必须是正整数").arg(name));
        return false;
    }
    s->welch = std::make_unique<WelchEstimator>(std::move(window), noverlap, s->nfft, s->fs);
    return true;
}

enum class Kind { Cross, Coherence, Transfer };

Result twoSignal(const CallArguments& args, const char* rawName, Kind kind)
{
    const QString name = QString::fromLatin1(rawName);
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("NonparametricSpectrumBuiltins", "%1函数需要至少2个参数: %1(x, y, ...)").arg(name));
    Setup s;
    Result failure;
    if (!prepare(args, 2, name, &s, &failure))
        return failure;
    const SpectralMath::Spectrum pxy = s.welch->crossSpectrum(s.x, s.y);
    std::vector<double> pxx;
    std::vector<double> pyy;
    // Coherence divides by both auto spectra, the transfer estimate by that of x alone and the
    // cross spectrum by neither, so each is computed only where it is needed.
    if (kind != Kind::Cross)
        pxx = s.welch->autoSpectrum(s.x);
    if (kind == Kind::Coherence)
        pyy = s.welch->autoSpectrum(s.y);
    SpectrumEstimate e;
    e.frequencies = SpectralMath::frequencyGrid(s.nfft, s.fs);
    e.power.resize(pxy.size());
    for (std::size_t k = 0; k < pxy.size(); ++k) {
        const double magnitude = std::abs(pxy[k]);
        // With pxy = 3 + 4i, pxx = 10 and pyy = 5 the cross value is 5, the coherence 25 / 50 =
        // 0.5 and the transfer value 5 / 10 = 0.5; the phase is lost in all three. The cap at 1
        // takes off what rounding can add to a full coherence.
        if (kind == Kind::Cross)
            e.power[k] = magnitude;
        else if (kind == Kind::Coherence)
            e.power[k] = std::min(1.0, std::norm(pxy[k]) / std::max(pxx[k] * pyy[k], kFloor));
        else
            e.power[k] = magnitude / std::max(pxx[k], kFloor);
    }
    return SpectralMath::spectrumOutputs(e);
}

}  // namespace

Result NonparametricSpectrumBuiltins::evaluatePwelch(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("NonparametricSpectrumBuiltins", "pwelch函数需要至少1个参数: pwelch(x, ...)"));
    Setup s;
    Result failure;
    if (!prepare(args, 1, QStringLiteral("pwelch"), &s, &failure))
        return failure;
    SpectrumEstimate e;
    e.frequencies = SpectralMath::frequencyGrid(s.nfft, s.fs);
    e.power = s.welch->autoSpectrum(s.x);
    return SpectralMath::spectrumOutputs(e);
}

Result NonparametricSpectrumBuiltins::evaluateCpsd(NVRExpressionEvaluator&, const Args& args)
{
    return twoSignal(args, "cpsd", Kind::Cross);
}

Result NonparametricSpectrumBuiltins::evaluateMscohere(NVRExpressionEvaluator&, const Args& args)
{
    return twoSignal(args, "mscohere", Kind::Coherence);
}

Result NonparametricSpectrumBuiltins::evaluateTfestimate(NVRExpressionEvaluator&, const Args& args)
{
    return twoSignal(args, "tfestimate", Kind::Transfer);
}

// Goes through evaluateTfestimate, so its messages carry the name tfestimate; registerAll passes
// that name for tfe as well.
Result NonparametricSpectrumBuiltins::evaluateTfe(NVRExpressionEvaluator& ev, const Args& args)
{
    return evaluateTfestimate(ev, args);
}

void NonparametricSpectrumBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("pwelch"), &evaluatePwelch,
        {"NonparametricSpectrumBuiltins", QT_TRANSLATE_NOOP("NonparametricSpectrumBuiltins", "pwelch计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("cpsd"), &evaluateCpsd,
        {"NonparametricSpectrumBuiltins", QT_TRANSLATE_NOOP("NonparametricSpectrumBuiltins", "%1计算错误: %2"), QStringLiteral("cpsd")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("mscohere"), &evaluateMscohere,
        {"NonparametricSpectrumBuiltins", QT_TRANSLATE_NOOP("NonparametricSpectrumBuiltins", "%1计算错误: %2"), QStringLiteral("mscohere")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("tfestimate"), &evaluateTfestimate,
        {"NonparametricSpectrumBuiltins", QT_TRANSLATE_NOOP("NonparametricSpectrumBuiltins", "%1计算错误: %2"), QStringLiteral("tfestimate")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("tfe"), &evaluateTfe,
        {"NonparametricSpectrumBuiltins", QT_TRANSLATE_NOOP("NonparametricSpectrumBuiltins", "%1计算错误: %2"), QStringLiteral("tfestimate")});
}
