#include "builtins/signal/SignalLibrary.h"

#include "builtins/calculus/DifferenceBuiltins.h"
#include "builtins/signal/ConvolutionBuiltins.h"
#include "builtins/signal/FourierBuiltins.h"
#include "builtins/signal/NonparametricSpectrumBuiltins.h"
#include "builtins/signal/WindowBuiltins.h"
#include "core/EvaluatorHooks.h"
#include "core/NVRExpressionEvaluator.h"

#include <QHash>

#include <functional>
#include <QCoreApplication>

using Result = SignalLibrary::Result;
using Args = SignalLibrary::Args;

namespace {

const char* const kNames =
    "fft ifft fft2 ifft2 fftshift ifftshift fftn ifftn fftw dct idct dct2 idct2 dst idst del2 divergence curl "
    "laplacian butter cheby1 cheby2 ellip bessel filter filtfilt conv conv2 hamming blackman hann kaiser pwelch "
    "spectrogram cpsd xcorr xcov resample interp decimate upsample downsample resample1 upfirdn intfilt czt "
    "goertzel dftmtx rectpuls tripuls gauspuls pulstran sawtooth square diric hilbert envelope freqz";

using Native = std::function<Result(NVRExpressionEvaluator&, const Args&)>;

struct Route {
    int minimum = 1;
    QString usage;   // status 4 below the minimum
    Native native;   // computed here
    QString stub;    // status 2 when neither native nor Python
};

QString atLeastOne(const QString& name)
{
    return QCoreApplication::translate("SignalLibrary", "%1函数需要至少一个参数").arg(name);
}

QHash<QString, Route> makeRoutes()
{
    QHash<QString, Route> r;
    for (const char* n : {"fft2", "ifft2", "fftn", "ifftn", "fftw", "dct", "idct", "dct2", "idct2", "dst", "idst"})
        r.insert(QString::fromLatin1(n), {1, atLeastOne(QString::fromLatin1(n)), nullptr, QString()});
    r.insert(QStringLiteral("fft"), {1, atLeastOne(QStringLiteral("fft")), &FourierBuiltins::evaluateFft, {}});
    r.insert(QStringLiteral("ifft"), {1, atLeastOne(QStringLiteral("ifft")), &FourierBuiltins::evaluateIfft, {}});
    r.insert(QStringLiteral("fftshift"), {1, atLeastOne(QStringLiteral("fftshift")), &FourierBuiltins::evaluateFftshift, {}});
    r.insert(QStringLiteral("ifftshift"), {1, atLeastOne(QStringLiteral("ifftshift")), &FourierBuiltins::evaluateIfftshift, {}});
    r.insert(QStringLiteral("del2"), {1, atLeastOne(QStringLiteral("del2")), &DifferenceBuiltins::evaluateDel2, {}});
    r.insert(QStringLiteral("laplacian"), {1, atLeastOne(QStringLiteral("laplacian")), &DifferenceBuiltins::evaluateLaplacian, {}});
    r.insert(QStringLiteral("divergence"), {2, QCoreApplication::translate("SignalLibrary", "divergence函数需要至少两个分量参数"), &DifferenceBuiltins::evaluateDivergence, {}});
    r.insert(QStringLiteral("curl"), {2, QCoreApplication::translate("SignalLibrary", "curl函数需要至少两个分量参数"), &DifferenceBuiltins::evaluateCurl, {}});
    r.insert(QStringLiteral("conv"), {2, QCoreApplication::translate("SignalLibrary", "conv函数需要至少2个参数 [A, B]"), &ConvolutionBuiltins::evaluateConv, {}});
    r.insert(QStringLiteral("filter"), {3, QCoreApplication::translate("SignalLibrary", "filter函数需要3个参数 [B, A, X]"), &ConvolutionBuiltins::evaluateFilter, {}});
    r.insert(QStringLiteral("hamming"), {1, QCoreApplication::translate("SignalLibrary", "hamming函数需要一个参数 [N]"), &WindowBuiltins::evaluateHamming, {}});
    r.insert(QStringLiteral("hann"), {1, QCoreApplication::translate("SignalLibrary", "hann函数需要一个参数 [N]"), &WindowBuiltins::evaluateHann, {}});
    r.insert(QStringLiteral("blackman"), {1, QCoreApplication::translate("SignalLibrary", "blackman函数需要一个参数 [N]"), &WindowBuiltins::evaluateBlackman, {}});
    r.insert(QStringLiteral("pwelch"), {1, QCoreApplication::translate("SignalLibrary", "pwelch函数需要至少一个参数"), &NonparametricSpectrumBuiltins::evaluatePwelch, {}});
    r.insert(QStringLiteral("cpsd"), {2, QCoreApplication::translate("SignalLibrary", "cpsd函数需要至少2个参数"), &NonparametricSpectrumBuiltins::evaluateCpsd, {}});
    const struct {
        const char* name;
        int minimum;
        const char* usage;
    } python[] = {{"interp", 2, "interp函数需要至少2个参数 [x, r]"},
                  {"upsample", 2, "upsample函数需要至少2个参数 [x, r]"},
                  {"downsample", 2, "downsample函数需要至少2个参数 [x, r]"},
                  {"resample1", 3, "resample1函数需要3个参数 [x, p, q]"},
                  {"upfirdn", 2, "upfirdn函数需要至少2个参数 [x, h]"},
                  {"intfilt", 1, "intfilt函数需要至少1个参数 [n]"},
                  {"czt", 1, "czt函数需要至少1个参数 [x]"},
                  {"goertzel", 2, "goertzel函数需要至少2个参数 [x, k]"},
                  {"dftmtx", 1, "dftmtx函数需要1个参数 [n]"},
                  {"rectpuls", 1, "rectpuls函数需要至少1个参数 [t]"},
                  {"tripuls", 1, "tripuls函数需要至少1个参数 [t]"},
                  {"gauspuls", 1, "gauspuls函数需要至少1个参数 [t]"},
                  {"pulstran", 3, "pulstran函数需要至少3个参数 [t, d, fun]"},
                  {"sawtooth", 1, "sawtooth函数需要至少1个参数 [t]"},
                  {"square", 1, "square函数需要至少1个参数 [t]"},
                  {"diric", 2, "diric函数需要2个参数 [x, n]"}};
    for (const auto& p : python)
        r.insert(QString::fromLatin1(p.name), {p.minimum, QString::fromUtf8(p.usage), nullptr, QString()});
    const struct {
        const char* name;
        int minimum;
        const char* stub;
        const char* usage;
    } stubs[] = {
        {"butter", 2, "butter函数需要信号处理库支持，当前为存根实现", "butter函数需要至少2个参数 [n, Wn]"},
        {"cheby1", 3, "cheby1函数需要信号处理库支持，当前为存根实现", "cheby1函数需要至少3个参数 [n, Rp, Wn]"},
        {"cheby2", 3, "cheby2函数需要信号处理库支持，当前为存根实现", "cheby2函数需要至少3个参数 [n, Rs, Wn]"},
        {"ellip", 4, "ellip函数需要信号处理库支持，当前为存根实现", "ellip函数需要至少4个参数 [n, Rp, Rs, Wn]"},
        {"bessel", 2, "bessel函数需要信号处理库支持，当前为存根实现", "bessel函数需要至少2个参数 [n, Wn]"},
        {"filtfilt", 3, "filtfilt函数需要信号处理库支持，当前为存根实现", "filtfilt函数需要3个参数 [B, A, X]"},
        {"conv2", 2, "conv2函数当前为存根实现，需要2D卷积算法", "conv2函数需要至少2个参数 [A, B]"},
        {"kaiser", 2, "kaiser函数需要贝塞尔函数支持，当前为存根实现", "kaiser函数需要2个参数 [N, beta]"},
        {"spectrogram", 1, "spectrogram函数需要FFT库支持，当前为存根实现", "spectrogram函数需要至少一个参数"},
        {"xcorr", 1, "xcorr函数当前为存根实现，需要完整的相关算法", "xcorr函数需要至少一个参数"},
        {"xcov", 1, "xcov函数当前为存根实现，需要完整的协方差算法", "xcov函数需要至少一个参数"},
        {"resample", 3, "resample函数需要插值库支持，当前为存根实现", "resample函数需要3个参数 [x, p, q]"},
        {"decimate", 2, "decimate函数当前为存根实现，需要抽取算法", "decimate函数需要至少2个参数 [x, r]"},
        {"hilbert", 1, "hilbert函数需要FFT库支持，当前为存根实现", "hilbert函数需要至少一个参数"},
        {"envelope", 1, "envelope函数当前为存根实现，需要包络算法", "envelope函数需要至少一个参数"},
        {"freqz", 2, "freqz函数需要FFT库支持，当前为存根实现", "freqz函数需要至少2个参数 [B, A]"}};
    for (const auto& s : stubs)
        r.insert(QString::fromLatin1(s.name), {s.minimum, QString::fromUtf8(s.usage), nullptr, QString::fromUtf8(s.stub)});
    return r;
}

const QHash<QString, Route>& routes()
{
    static const QHash<QString, Route> table = makeRoutes();
    return table;
}

}  // namespace

const QStringList& SignalLibrary::names()
{
    static const QStringList list = QString::fromLatin1(kNames).split(u' ');
    return list;
}

bool SignalLibrary::isSignalProcessingFunction(const QString& name)
{
    return routes().contains(name.toLower());
}

Result SignalLibrary::evaluateSignalFunction(NVRExpressionEvaluator& ev, const QString& name, const Args& args)
{
    const QString lower = name.toLower();
    const auto it = routes().constFind(lower);
    if (it == routes().constEnd())
        return makeResult(Unsupported, QCoreApplication::translate("SignalLibrary", "信号处理工具箱中未找到函数: %1").arg(name));
    const Route& route = it.value();
    if (args.size() < route.minimum)
        return makeResult(ArgumentError, route.usage);
    if (route.native)
        return route.native(ev, args);
    if (!route.stub.isEmpty())
        return makeResult(Unsupported, route.stub);
    return evaluateViaPython(ev, lower, args);
}

Result SignalLibrary::evaluateViaPython(NVRExpressionEvaluator& ev, const QString& lowerName, const Args& args)
{
    Result r = EvaluatorHooks::callPythonFallback(&ev, lowerName, args);
    const QString prefix = QCoreApplication::translate("SignalLibrary", "Python执行失败: ");
    if (r.status == ComputationError && r.errorMessage.startsWith(prefix))
        r.errorMessage = QCoreApplication::translate("SignalLibrary", "%1执行失败: %2").arg(lowerName, r.errorMessage.mid(prefix.size()));
    return r;
}

void SignalLibrary::registerAll()
{
    NVRExpressionEvaluator::registerSignalLibrary(&evaluateSignalFunction);
}
