/*
 * Looks a signal function's name up in one table and carries out the call as its entry says: by a
 * C++ function, through Python, or by an answer that the function is not supported. The table is
 * built on first use and only read afterwards; its messages stay untranslated until one is shown.
 * evaluateSignalFunction checks the argument count before it chooses a way, so too few arguments
 * give the usage text whichever way the name goes. registerAll hands that function to the
 * evaluator and enters error wordings for natively computed names in BuiltinTable.
 */
#include "builtins/signal/SignalLibrary.h"

#include "builtins/calculus/DifferenceBuiltins.h"
#include "builtins/signal/ConvolutionBuiltins.h"
#include "builtins/signal/FourierBuiltins.h"
#include "builtins/signal/NonparametricSpectrumBuiltins.h"
#include "builtins/signal/TrigTransformBuiltins.h"
#include "builtins/signal/WindowBuiltins.h"
#include "core/BuiltinTable.h"
#include "core/CallArguments.h"
#include "core/EvaluatorHooks.h"
#include "core/NVRExpressionEvaluator.h"

#include <QHash>

#include <functional>
#include <QCoreApplication>

using Result = SignalLibrary::Result;

namespace {

// Parted by single spaces, since names() splits at each one; the space ending a literal keeps its
// last name from running into the first of the next. This text feeds names() alone, while
// recognition and calls go by makeRoutes(), so a new name must be entered in both.
const char* const kNames =
    "fft ifft fft2 ifft2 fftshift ifftshift fftn ifftn fftw dct idct dct2 idct2 dst idst del2 divergence curl "
    "laplacian butter cheby1 cheby2 ellip filter filtfilt conv conv2 hamming blackman hann kaiser pwelch "
    "spectrogram cpsd xcorr xcov resample interp decimate upsample downsample resample1 upfirdn intfilt czt "
    "goertzel dftmtx rectpuls tripuls gauspuls pulstran sawtooth square diric hilbert envelope freqz";

using Native = std::function<Result(NVRExpressionEvaluator&, const CallArguments&)>;

// The exact pointer type of the parameter lets the compiler pick the overload with this signature,
// should an evaluate function have several.
Native nativeOf(Result (*function)(NVRExpressionEvaluator&, const CallArguments&))
{
    return function;
}

// The texts are marked for the SignalLibrary context and worded when shown,
// so that they follow a change of language.
struct Route {
    // Compared with args.size(), so a call with exactly this many arguments passes. No upper limit
    // is checked here: extra arguments are passed on with the rest.
    int minimum = 1;
    const char* usage = nullptr;  // status 4 below the minimum; %1 is the name
    Native native;                // computed here
    const char* stub = nullptr;   // status 2 when neither native nor Python
};

// The macro marks the text for the translation tools and leaves the literal as it is; worded()
// looks the translation up at each call.
const char* const kAtLeastOne = QT_TRANSLATE_NOOP("SignalLibrary", "%1函数需要至少一个参数");

// Translates a marked text and puts the name in where the text asks for it. Untranslated,
// kAtLeastOne with "fft" gives "fft函数需要至少一个参数", while conv's usage text spells its own name and
// comes back unchanged.
QString worded(const char* marked, const QString& name)
{
    const QString text = QCoreApplication::translate("SignalLibrary", marked);
    // QString::arg prints a warning when the text has no place marker, hence the test. It looks at
    // the translation, since that is the text arg() fills.
    return text.contains(QLatin1String("%1")) ? text.arg(name) : text;
}

// Keys must be lower case, because lookups lower the name first. QHash::insert replaces an
// existing entry, so a name also listed in the python or stubs table below would lose its native
// route.
QHash<QString, Route> makeRoutes()
{
    QHash<QString, Route> r;
    // The values follow the field order of Route: minimum, usage, native, stub. The closing {}
    // leaves stub a null pointer.
    r.insert(QStringLiteral("fftn"), {1, kAtLeastOne, nativeOf(&FourierBuiltins::evaluateFftn), {}});
    r.insert(QStringLiteral("ifftn"), {1, kAtLeastOne, nativeOf(&FourierBuiltins::evaluateIfftn), {}});
    r.insert(QStringLiteral("fftw"), {1, kAtLeastOne, nativeOf(&FourierBuiltins::evaluateFftw), {}});
    r.insert(QStringLiteral("dct"), {1, kAtLeastOne, nativeOf(&TrigTransformBuiltins::evaluateDct), {}});
    r.insert(QStringLiteral("idct"), {1, kAtLeastOne, nativeOf(&TrigTransformBuiltins::evaluateIdct), {}});
    r.insert(QStringLiteral("dst"), {1, kAtLeastOne, nativeOf(&TrigTransformBuiltins::evaluateDst), {}});
    r.insert(QStringLiteral("idst"), {1, kAtLeastOne, nativeOf(&TrigTransformBuiltins::evaluateIdst), {}});
    r.insert(QStringLiteral("dct2"), {1, kAtLeastOne, nativeOf(&TrigTransformBuiltins::evaluateDct2), {}});
    r.insert(QStringLiteral("idct2"), {1, kAtLeastOne, nativeOf(&TrigTransformBuiltins::evaluateIdct2), {}});
    r.insert(QStringLiteral("fft"), {1, kAtLeastOne, nativeOf(&FourierBuiltins::evaluateFft), {}});
    r.insert(QStringLiteral("ifft"), {1, kAtLeastOne, nativeOf(&FourierBuiltins::evaluateIfft), {}});
    r.insert(QStringLiteral("fft2"), {1, kAtLeastOne, nativeOf(&FourierBuiltins::evaluateFft2), {}});
    r.insert(QStringLiteral("ifft2"), {1, kAtLeastOne, nativeOf(&FourierBuiltins::evaluateIfft2), {}});
    r.insert(QStringLiteral("hilbert"), {1, kAtLeastOne, nativeOf(&FourierBuiltins::evaluateHilbert), {}});
    r.insert(QStringLiteral("fftshift"), {1, kAtLeastOne, nativeOf(&FourierBuiltins::evaluateFftshift), {}});
    r.insert(QStringLiteral("ifftshift"), {1, kAtLeastOne, nativeOf(&FourierBuiltins::evaluateIfftshift), {}});
    r.insert(QStringLiteral("del2"), {1, kAtLeastOne, nativeOf(&DifferenceBuiltins::evaluateDel2), {}});
    r.insert(QStringLiteral("laplacian"), {1, kAtLeastOne, nativeOf(&DifferenceBuiltins::evaluateLaplacian), {}});
    r.insert(QStringLiteral("divergence"), {2, QT_TRANSLATE_NOOP("SignalLibrary", "divergence函数需要至少两个分量参数"), nativeOf(&DifferenceBuiltins::evaluateDivergence), {}});
    r.insert(QStringLiteral("curl"), {2, QT_TRANSLATE_NOOP("SignalLibrary", "curl函数需要至少两个分量参数"), nativeOf(&DifferenceBuiltins::evaluateCurl), {}});
    r.insert(QStringLiteral("conv"), {2, QT_TRANSLATE_NOOP("SignalLibrary", "conv函数需要至少2个参数 [A, B]"), nativeOf(&ConvolutionBuiltins::evaluateConv), {}});
    r.insert(QStringLiteral("filter"), {3, QT_TRANSLATE_NOOP("SignalLibrary", "filter函数需要3个参数 [B, A, X]"), nativeOf(&ConvolutionBuiltins::evaluateFilter), {}});
    r.insert(QStringLiteral("hamming"), {1, QT_TRANSLATE_NOOP("SignalLibrary", "hamming函数需要一个参数 [N]"), nativeOf(&WindowBuiltins::evaluateHamming), {}});
    r.insert(QStringLiteral("hann"), {1, QT_TRANSLATE_NOOP("SignalLibrary", "hann函数需要一个参数 [N]"), nativeOf(&WindowBuiltins::evaluateHann), {}});
    r.insert(QStringLiteral("blackman"), {1, QT_TRANSLATE_NOOP("SignalLibrary", "blackman函数需要一个参数 [N]"), nativeOf(&WindowBuiltins::evaluateBlackman), {}});
    r.insert(QStringLiteral("pwelch"), {1, QT_TRANSLATE_NOOP("SignalLibrary", "pwelch函数需要至少一个参数"), nativeOf(&NonparametricSpectrumBuiltins::evaluatePwelch), {}});
    r.insert(QStringLiteral("cpsd"), {2, QT_TRANSLATE_NOOP("SignalLibrary", "cpsd函数需要至少2个参数"), nativeOf(&NonparametricSpectrumBuiltins::evaluateCpsd), {}});
    // Names with neither a native function nor a stub, which is what sends them to
    // evaluateViaPython. Their minimum still counts first: upsample with one argument gets its
    // usage text and Python is not called.
    const struct {
        const char* name;
        int minimum;
        const char* usage;
    } python[] = {{"interp", 2, QT_TRANSLATE_NOOP("SignalLibrary", "interp函数需要至少2个参数 [x, r]")},
                  {"upsample", 2, QT_TRANSLATE_NOOP("SignalLibrary", "upsample函数需要至少2个参数 [x, r]")},
                  {"downsample", 2, QT_TRANSLATE_NOOP("SignalLibrary", "downsample函数需要至少2个参数 [x, r]")},
                  {"resample1", 3, QT_TRANSLATE_NOOP("SignalLibrary", "resample1函数需要3个参数 [x, p, q]")},
                  {"upfirdn", 2, QT_TRANSLATE_NOOP("SignalLibrary", "upfirdn函数需要至少2个参数 [x, h]")},
                  {"intfilt", 1, QT_TRANSLATE_NOOP("SignalLibrary", "intfilt函数需要至少1个参数 [n]")},
                  {"czt", 1, QT_TRANSLATE_NOOP("SignalLibrary", "czt函数需要至少1个参数 [x]")},
                  {"goertzel", 2, QT_TRANSLATE_NOOP("SignalLibrary", "goertzel函数需要至少2个参数 [x, k]")},
                  {"dftmtx", 1, QT_TRANSLATE_NOOP("SignalLibrary", "dftmtx函数需要1个参数 [n]")},
                  {"rectpuls", 1, QT_TRANSLATE_NOOP("SignalLibrary", "rectpuls函数需要至少1个参数 [t]")},
                  {"tripuls", 1, QT_TRANSLATE_NOOP("SignalLibrary", "tripuls函数需要至少1个参数 [t]")},
                  {"gauspuls", 1, QT_TRANSLATE_NOOP("SignalLibrary", "gauspuls函数需要至少1个参数 [t]")},
                  {"pulstran", 3, QT_TRANSLATE_NOOP("SignalLibrary", "pulstran函数需要至少3个参数 [t, d, fun]")},
                  {"sawtooth", 1, QT_TRANSLATE_NOOP("SignalLibrary", "sawtooth函数需要至少1个参数 [t]")},
                  {"square", 1, QT_TRANSLATE_NOOP("SignalLibrary", "square函数需要至少1个参数 [t]")},
                  {"diric", 2, QT_TRANSLATE_NOOP("SignalLibrary", "diric函数需要2个参数 [x, n]")}};
    // nullptr for the native field makes an empty std::function, which tests false in
    // evaluateSignalFunction.
    for (const auto& p : python)
        r.insert(QString::fromLatin1(p.name), {p.minimum, p.usage, nullptr, nullptr});
    // Here stub stands before usage, the reverse of Route. Both are const char*, so the compiler
    // would not notice a mix-up; the loop over stubs puts them back in Route's order. With these
    // entries butter answers one argument with its usage text (ArgumentError) and two with the
    // stub text (Unsupported).
    const struct {
        const char* name;
        int minimum;
        const char* stub;
        const char* usage;
    } stubs[] = {
        {"butter", 2, QT_TRANSLATE_NOOP("SignalLibrary", "butter函数需要信号处理库支持，当前为存根实现"), QT_TRANSLATE_NOOP("SignalLibrary", "butter函数需要至少2个参数 [n, Wn]")},
        {"cheby1", 3, QT_TRANSLATE_NOOP("SignalLibrary", "cheby1函数需要信号处理库支持，当前为存根实现"), QT_TRANSLATE_NOOP("SignalLibrary", "cheby1函数需要至少3个参数 [n, Rp, Wn]")},
        {"cheby2", 3, QT_TRANSLATE_NOOP("SignalLibrary", "cheby2函数需要信号处理库支持，当前为存根实现"), QT_TRANSLATE_NOOP("SignalLibrary", "cheby2函数需要至少3个参数 [n, Rs, Wn]")},
        {"ellip", 4, QT_TRANSLATE_NOOP("SignalLibrary", "ellip函数需要信号处理库支持，当前为存根实现"), QT_TRANSLATE_NOOP("SignalLibrary", "ellip函数需要至少4个参数 [n, Rp, Rs, Wn]")},
        {"filtfilt", 3, QT_TRANSLATE_NOOP("SignalLibrary", "filtfilt函数需要信号处理库支持，当前为存根实现"), QT_TRANSLATE_NOOP("SignalLibrary", "filtfilt函数需要3个参数 [B, A, X]")},
        {"conv2", 2, QT_TRANSLATE_NOOP("SignalLibrary", "conv2函数当前为存根实现，需要2D卷积算法"), QT_TRANSLATE_NOOP("SignalLibrary", "conv2函数需要至少2个参数 [A, B]")},
        {"kaiser", 2, QT_TRANSLATE_NOOP("SignalLibrary", "kaiser函数需要贝塞尔函数支持，当前为存根实现"), QT_TRANSLATE_NOOP("SignalLibrary", "kaiser函数需要2个参数 [N, beta]")},
        {"spectrogram", 1, QT_TRANSLATE_NOOP("SignalLibrary", "spectrogram函数需要FFT库支持，当前为存根实现"), QT_TRANSLATE_NOOP("SignalLibrary", "spectrogram函数需要至少一个参数")},
        {"xcorr", 1, QT_TRANSLATE_NOOP("SignalLibrary", "xcorr函数当前为存根实现，需要完整的相关算法"), QT_TRANSLATE_NOOP("SignalLibrary", "xcorr函数需要至少一个参数")},
        {"xcov", 1, QT_TRANSLATE_NOOP("SignalLibrary", "xcov函数当前为存根实现，需要完整的协方差算法"), QT_TRANSLATE_NOOP("SignalLibrary", "xcov函数需要至少一个参数")},
        {"resample", 3, QT_TRANSLATE_NOOP("SignalLibrary", "resample函数需要插值库支持，当前为存根实现"), QT_TRANSLATE_NOOP("SignalLibrary", "resample函数需要3个参数 [x, p, q]")},
        {"decimate", 2, QT_TRANSLATE_NOOP("SignalLibrary", "decimate函数当前为存根实现，需要抽取算法"), QT_TRANSLATE_NOOP("SignalLibrary", "decimate函数需要至少2个参数 [x, r]")},
        {"envelope", 1, QT_TRANSLATE_NOOP("SignalLibrary", "envelope函数当前为存根实现，需要包络算法"), QT_TRANSLATE_NOOP("SignalLibrary", "envelope函数需要至少一个参数")},
        {"freqz", 2, QT_TRANSLATE_NOOP("SignalLibrary", "freqz函数需要FFT库支持，当前为存根实现"), QT_TRANSLATE_NOOP("SignalLibrary", "freqz函数需要至少2个参数 [B, A]")}};
    for (const auto& s : stubs)
        r.insert(QString::fromLatin1(s.name), {s.minimum, s.usage, nullptr, s.stub});
    return r;
}

// Built by the first call; C++ makes other threads calling meanwhile wait for that one build.
// Since it holds marked texts and not translations, the table need not be rebuilt when the
// language changes. It is handed out as const, so references to its entries stay valid.
const QHash<QString, Route>& routes()
{
    static const QHash<QString, Route> table = makeRoutes();
    return table;
}

}  // namespace

// Split once, in the order of kNames, and shared by later calls through the returned reference.
const QStringList& SignalLibrary::names()
{
    static const QStringList list = QString::fromLatin1(kNames).split(u' ');
    return list;
}

// Answers from the route table, not from names(), and ignores case: "FFT" and "fft" are both
// found.
bool SignalLibrary::isSignalProcessingFunction(const QString& name)
{
    return routes().contains(name.toLower());
}

Result SignalLibrary::evaluateSignalFunction(NVRExpressionEvaluator& ev, const QString& name, const Args& args)
{
    // The lowered name serves the lookup, the Python call and the later messages; the message for
    // an unknown name shows it as the caller wrote it.
    const QString lower = name.toLower();
    const auto it = routes().constFind(lower);
    if (it == routes().constEnd())
        return makeResult(Unsupported, QCoreApplication::translate("SignalLibrary", "信号处理工具箱中未找到函数: %1").arg(name));
    const Route& route = it.value();
    // Comes before any way is chosen, so a native function reached from here has at least its
    // minimum of arguments: filter gets three or more.
    if (args.size() < route.minimum)
        return makeResult(ArgumentError, worded(route.usage, lower));
    // An exception from the native function is not caught here and passes to the caller.
    if (route.native)
        return route.native(ev, args);
    // Must come before the Python call, which takes whatever is left: a stubbed name would
    // otherwise be sent to Python.
    if (route.stub)
        return makeResult(Unsupported, worded(route.stub, lower));
    return evaluateViaPython(ev, lower, args);
}

// Runs the call in Python and, where the failure message has the general Python opening, puts the
// function's name there instead: "Python执行失败: x" for czt becomes "czt执行失败: x".
Result SignalLibrary::evaluateViaPython(NVRExpressionEvaluator& ev, const QString& lowerName, const Args& args)
{
    // The call's values travel to Python as data.
    Result r = EvaluatorHooks::callPythonFallback(&ev, lowerName, args);
    // Translated at each call, as the comparison needs the opening in the language now in use. A
    // message that opens otherwise is returned unchanged.
    const QString prefix = QCoreApplication::translate("SignalLibrary", "Python执行失败: ");
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside Python's own
    // message stays as it is.
    if (r.status == ComputationError && r.errorMessage.startsWith(prefix))
        r.errorMessage = QCoreApplication::translate("SignalLibrary", "%1执行失败: %2").arg(lowerName, r.errorMessage.mid(prefix.size()));
    return r;
}

void SignalLibrary::registerAll()
{
    // Only the function's address is handed over; the route table is not built until a name is
    // first looked up.
    NVRExpressionEvaluator::registerSignalLibrary(&evaluateSignalFunction);
    registerFailures();
}

// The wording of the exceptions of the names the library computes itself.
void SignalLibrary::registerFailures()
{
    // Each entry gives a translation context, a marked text and, where the text has a place for
    // it, the name to show. The context must equal the one in QT_TRANSLATE_NOOP, or the
    // translation would not be found.
    BuiltinTable& table = BuiltinTable::instance();
    const char* const computed = QT_TRANSLATE_NOOP("FourierBuiltins", "%1计算错误: %2");
    // These six are shown in capitals, such as "FFT" for fft; hilbert shares their text but keeps
    // its lower-case name, so it is entered apart.
    for (const char* name : {"fft", "ifft", "fft2", "ifft2", "fftshift", "ifftshift"})
        table.setSignalFailure(QString::fromLatin1(name), {"FourierBuiltins", computed, QString::fromLatin1(name).toUpper()});
    table.setSignalFailure(QStringLiteral("hilbert"), {"FourierBuiltins", computed, QStringLiteral("hilbert")});
    const char* const failed = QT_TRANSLATE_NOOP("FourierBuiltins", "%1执行失败: %2");
    for (const char* name : {"fftn", "ifftn", "fftw"})
        table.setSignalFailure(QString::fromLatin1(name), {"FourierBuiltins", failed, QString::fromLatin1(name)});
    const char* const trigFailed = QT_TRANSLATE_NOOP("TrigTransformBuiltins", "%1执行失败: %2");
    for (const char* name : {"dct", "idct", "dst", "idst", "dct2", "idct2"})
        table.setSignalFailure(QString::fromLatin1(name), {"TrigTransformBuiltins", trigFailed, QString::fromLatin1(name)});
    const char* const window = QT_TRANSLATE_NOOP("WindowBuiltins", "%1计算错误: %2");
    for (const char* name : {"hamming", "hann", "blackman"})
        table.setSignalFailure(QString::fromLatin1(name), {"WindowBuiltins", window, QString::fromLatin1(name)});
    // The text spells out "filter" itself, so %1 is its only place and no name is given.
    table.setSignalFailure(QStringLiteral("filter"),
                           {"ConvolutionBuiltins", QT_TRANSLATE_NOOP("ConvolutionBuiltins", "filter计算错误: %1")});
}
