/*
 * Model-based, subspace and multitaper spectra, with ArModels doing the numerics. Six functions
 * run through modelSpectrum, which reads the arguments into a Reading, refuses an oversized order,
 * calls the estimator it was given and turns a failed fit or an empty spectrum into a
 * ComputationError; the four autoregressive ones reach it through arSpectrum, which adds the fit
 * of an ArModel. evaluatePmtm and evaluateRooteig read their own arguments, as the first takes nw
 * in place of an order and the second returns frequencies only.
 */
#include "builtins/signal/ParametricSpectrumBuiltins.h"

#include "builtins/signal/ArModels.h"
#include "builtins/statistics/StatisticsData.h"
#include "core/CallArguments.h"
#include "core/EvaluatorResults.h"
#include "core/NVRExpressionEvaluator.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <QCoreApplication>

using Result = ParametricSpectrumBuiltins::Result;
using Vec = ArModels::Vec;

namespace {

struct Reading {
    Vec x;
    int order = 1;
    int nfft = 2;
    double fs = 1.0;
};

// The models work on order x order matrices (covariances, the companion
// matrix of rooteig): an order past 10^4 cannot be worked on and is refused
// before any of them is built.
constexpr int kLargestOrder = 10000;

// True means refused, with *failure filled, the opposite sense of the read functions. It is given
// the order after clamping to n - 1: an order of 50000 on 1000 samples becomes 999 and passes, so
// only signals of 10002 samples or more can be refused.
bool orderTooLarge(const QString& name, int order, Result* failure)
{
    if (order <= kLargestOrder)
        return false;
    *failure = makeResult(ArgumentError, QCoreApplication::translate("ParametricSpectrumBuiltins", "%1的阶数%2过大：阶数不能超过%3").arg(name).arg(order).arg(kLargestOrder));
    return true;
}

// nfft when none is given: at least 256 and the signal's length (the
// eigenvector methods: 256).
int defaultLength(int n, bool eigenvectors)
{
    return eigenvectors ? 256 : std::max(256, n);
}

// x, the order (rounded, clamped to 1 .. n - 1), nfft and fs (rad/sample
// when not given).
bool readModelArguments(const CallArguments& args, bool eigenvectors, Reading* r,
                        Result* failure)
{
    if (!SpectralMath::readSignal(args.value(0), &r->x, failure))
        return false;
    const int n = static_cast<int>(r->x.size());
    double order = 1.0;
    if (!SpectralMath::readOptional(args, 1, 1.0, &order, failure))
        return false;
    const double rounded = std::round(order);
    // The range is tested before the cast, since converting NaN or a double too large for int is
    // undefined. NaN, an infinity, 0, a negative order and anything from 2147483647 up fall back
    // to 1, not to the largest order allowed.
    const int asked = std::isfinite(rounded) && rounded >= 1 && rounded < 2147483647.0 ? static_cast<int>(rounded) : 1;
    // n = 10 with an order of 20 gives 9; a single sample still gives order 1, as the inner max
    // keeps the limit above 0.
    r->order = std::min(std::max(n - 1, 1), asked);
    double request = 0.0;
    // The sequence of the && terms matters: request must be read before fftLength gets it. Without
    // a positive request the default length goes along, 1000 for a signal of 1000 samples, or 256
    // for peig and pmusic.
    return SpectralMath::readOptional(args, 2, 0.0, &request, failure)
        && SpectralMath::readOptional(args, 3, SpectralMath::kRadiansPerCycle, &r->fs, failure)
        && SpectralMath::fftLength(request, request > 0 ? 2 : defaultLength(n, eigenvectors), &r->nfft, failure);
}

using Estimator = std::function<SpectrumEstimate(const Reading&, bool* fitted)>;

// The densities as a column; the frequencies as a second output.
Result modelSpectrum(const CallArguments& args, const char* rawName, const QString& argsShape,
                     const QString& failedText, const Estimator& estimate, bool eigenvectors = false)
{
    const QString name = QString::fromLatin1(rawName);
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ParametricSpectrumBuiltins", "%1函数需要至少2个参数: %1(%2, ...)").arg(name, argsShape));
    Reading r;
    Result failure;
    // The two calls signal failure in opposite ways, false from the first and true from the
    // second; the || also keeps the order check from running on an order that was not read.
    if (!readModelArguments(args, eigenvectors, &r, &failure) || orderTooLarge(name, r.order, &failure))
        return failure;
    // Starts true because the peig and pmusic estimators never write it; for them an empty power
    // is the only sign of failure.
    bool fitted = true;
    const SpectrumEstimate s = estimate(r, &fitted);
    if (!fitted || s.power.empty())
        return makeResult(ComputationError, QCoreApplication::translate("ParametricSpectrumBuiltins", "%1计算失败: %2").arg(name, failedText));
    return SpectralMath::spectrumOutputs(s);
}

// Wraps fit into an estimator for modelSpectrum. Capturing fit by reference is enough, since
// modelSpectrum calls the lambda before it returns and keeps no copy.
Result arSpectrum(const CallArguments& args, const char* name,
                  const std::function<bool(const Reading&, ArModel*)>& fit)
{
    return modelSpectrum(args, name, QStringLiteral("x, order"), QCoreApplication::translate("ParametricSpectrumBuiltins", "无法估计AR模型"),
                         [&fit](const Reading& r, bool* fitted) {
                             ArModel model;
                             *fitted = fit(r, &model);
                             return *fitted ? ArModels::arSpectrum(model, r.nfft, r.fs) : SpectrumEstimate();
                         });
}

}  // namespace

Result ParametricSpectrumBuiltins::evaluatePburg(NVRExpressionEvaluator&, const Args& args)
{
    return arSpectrum(args, "pburg", [](const Reading& r, ArModel* m) { return ArModels::burg(r.x, r.order, m); });
}

Result ParametricSpectrumBuiltins::evaluatePcov(NVRExpressionEvaluator&, const Args& args)
{
    return arSpectrum(args, "pcov",
                      [](const Reading& r, ArModel* m) { return ArModels::covariance(r.x, r.order, false, m); });
}

Result ParametricSpectrumBuiltins::evaluatePmcov(NVRExpressionEvaluator&, const Args& args)
{
    return arSpectrum(args, "pmcov",
                      [](const Reading& r, ArModel* m) { return ArModels::covariance(r.x, r.order, true, m); });
}

// Solves the Yule-Walker equations: the autocorrelation is computed first, for the clamped order,
// and the Levinson-Durbin recursion turns it into the model. evaluateRooteig fits its model with
// the same two calls.
Result ParametricSpectrumBuiltins::evaluatePyulear(NVRExpressionEvaluator&, const Args& args)
{
    return arSpectrum(args, "pyulear", [](const Reading& r, ArModel* m) {
        return ArModels::levinsonDurbin(ArModels::autocorrelation(r.x, r.order), r.order, m);
    });
}

// The closing true selects the default FFT length of 256 whatever the signal length: 5000 samples
// still start from 256, where pburg starts from 5000.
Result ParametricSpectrumBuiltins::evaluatePeig(NVRExpressionEvaluator&, const Args& args)
{
    return modelSpectrum(args, "peig", QStringLiteral("x, p"), QCoreApplication::translate("ParametricSpectrumBuiltins", "结果为空"),
                         [](const Reading& r, bool*) { return ArModels::eigenvectorSpectrum(r.x, r.order, r.nfft, r.fs); },
                         true);
}

Result ParametricSpectrumBuiltins::evaluatePmusic(NVRExpressionEvaluator&, const Args& args)
{
    return modelSpectrum(args, "pmusic", QStringLiteral("x, p"), QCoreApplication::translate("ParametricSpectrumBuiltins", "结果为空"),
                         [](const Reading& r, bool*) { return ArModels::musicSpectrum(r.x, r.order, r.nfft, r.fs); },
                         true);
}

// Only x is required. The second argument is nw, which sets the number of tapers, so
// readModelArguments with its clamping to n - 1 does not fit here and the reads are spelled out.
Result ParametricSpectrumBuiltins::evaluatePmtm(NVRExpressionEvaluator&, const Args& args)
{
    if (args.isEmpty())
        return makeResult(ArgumentError, QCoreApplication::translate("ParametricSpectrumBuiltins", "pmtm函数需要至少1个参数: pmtm(x, ...)"));
    Vec x;
    double nw = 3.0;
    double fs = SpectralMath::kRadiansPerCycle;
    Result failure;
    if (!SpectralMath::readSignal(args.value(0), &x, &failure)
        || !SpectralMath::readOptional(args, 1, 3.0, &nw, &failure))
        return failure;
    const int n = static_cast<int>(x.size());
    double request = 0.0;
    int nfft = 2;
    if (!SpectralMath::readOptional(args, 2, 0.0, &request, &failure)
        || !SpectralMath::readOptional(args, 3, SpectralMath::kRadiansPerCycle, &fs, &failure)
        || !SpectralMath::fftLength(request, request > 0 ? 2 : defaultLength(n, false), &nfft, &failure))
        return failure;
    // nw = 3 gives 5 tapers and nw = 2.5 gives 4. nw = 0.5 gives 0 and is raised to 1; NaN and
    // counts from a million up also end at 1, and the test again comes before the cast.
    const double k = std::round(2 * nw - 1);
    const int tapers = std::isfinite(k) && k >= 1 && k < 1e6 ? static_cast<int>(k) : 1;
    return SpectralMath::spectrumOutputs(ArModels::multitaperSpectrum(x, tapers, nfft, fs));
}

// Fits a model as pyulear does, then returns the frequencies of its roots instead of a density, so
// no FFT length or sampling rate is read. The fit and the root step can fail separately, each with
// its own message.
Result ParametricSpectrumBuiltins::evaluateRooteig(NVRExpressionEvaluator&, const Args& args)
{
    if (args.size() < 2)
        return makeResult(ArgumentError, QCoreApplication::translate("ParametricSpectrumBuiltins", "rooteig函数需要2个参数: rooteig(x, p)"));
    Vec x;
    double asked = 1.0;
    Result failure;
    if (!SpectralMath::readSignal(args.value(0), &x, &failure)
        || !SpectralMath::readOptional(args, 1, 1.0, &asked, &failure))
        return failure;
    const int n = static_cast<int>(x.size());
    const double rounded = std::round(asked);
    const int p = std::isfinite(rounded) && rounded >= 1 && rounded < 2147483647.0 ? static_cast<int>(rounded) : 1;
    // Same limits as in readModelArguments; the two clamps must change together for pyulear and
    // rooteig to keep fitting the same order.
    const int order = std::min(std::max(n - 1, 1), p);
    if (orderTooLarge(QStringLiteral("rooteig"), order, &failure))
        return failure;
    ArModel model;
    if (!ArModels::levinsonDurbin(ArModels::autocorrelation(x, order), order, &model))
        return makeResult(ComputationError, QCoreApplication::translate("ParametricSpectrumBuiltins", "rooteig计算失败: 无法估计AR模型"));
    Vec f;
    if (!ArModels::rootFrequencies(model, &f))
        return makeResult(ComputationError, QCoreApplication::translate("ParametricSpectrumBuiltins", "rooteig计算失败: 无法求解特征值"));
    NVRMatrixDouble out(static_cast<int>(f.size()), 1);
    std::copy(f.begin(), f.end(), out.eigen().data());
    return matrixResult(std::move(out));
}

// pmtm and rooteig have their names written into their texts, which leaves one marker to fill; the
// other six share one text and pass the name along with it.
void ParametricSpectrumBuiltins::registerAll()
{
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("pburg"), &evaluatePburg,
        {"ParametricSpectrumBuiltins", QT_TRANSLATE_NOOP("ParametricSpectrumBuiltins", "%1计算错误: %2"), QStringLiteral("pburg")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("pcov"), &evaluatePcov,
        {"ParametricSpectrumBuiltins", QT_TRANSLATE_NOOP("ParametricSpectrumBuiltins", "%1计算错误: %2"), QStringLiteral("pcov")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("pmcov"), &evaluatePmcov,
        {"ParametricSpectrumBuiltins", QT_TRANSLATE_NOOP("ParametricSpectrumBuiltins", "%1计算错误: %2"), QStringLiteral("pmcov")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("pyulear"), &evaluatePyulear,
        {"ParametricSpectrumBuiltins", QT_TRANSLATE_NOOP("ParametricSpectrumBuiltins", "%1计算错误: %2"), QStringLiteral("pyulear")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("peig"), &evaluatePeig,
        {"ParametricSpectrumBuiltins", QT_TRANSLATE_NOOP("ParametricSpectrumBuiltins", "%1计算错误: %2"), QStringLiteral("peig")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("pmusic"), &evaluatePmusic,
        {"ParametricSpectrumBuiltins", QT_TRANSLATE_NOOP("ParametricSpectrumBuiltins", "%1计算错误: %2"), QStringLiteral("pmusic")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("pmtm"), &evaluatePmtm,
        {"ParametricSpectrumBuiltins", QT_TRANSLATE_NOOP("ParametricSpectrumBuiltins", "pmtm计算错误: %1")});
    NVRExpressionEvaluator::registerBuiltin(QStringLiteral("rooteig"), &evaluateRooteig,
        {"ParametricSpectrumBuiltins", QT_TRANSLATE_NOOP("ParametricSpectrumBuiltins", "rooteig计算错误: %1")});
}
