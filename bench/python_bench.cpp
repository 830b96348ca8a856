#include "app/HugePageMemory.h"
#include "BenchTiming.h"

#include "app/NVRHooks.h"
#include "commands/signal/SignalFunctionCall.h"
#include "python/PythonChannel.h"
#include "python/PythonFallback.h"
#include "python/PythonFunctionBridge.h"
#include "python/PythonProcessRunner.h"
#include "python/PythonResolver.h"
#include "python/SymbolicEngine.h"

#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace {

NVRMatrixDouble samples(int n)
{
    NVRMatrixDouble m(1, n);
    for (int i = 0; i < n; ++i)
        m(0, i) = std::sin(0.01 * i) + 0.001 * i;
    return m;
}

void warmUp();

// One fallback call: fft of 1024 samples, evaluated, sent, computed, read back.
void BM_FallbackFft1024(benchmark::State& state)
{
    PythonFunctionBridge bridge;
    const QVariantList args{QVariant::fromValue(samples(1024))};
    for (auto _ : state) {
        const PythonCallResult r = bridge.callWithValues(QStringLiteral("fft"), args);
        if (!r.success)
            state.SkipWithError(r.error.toStdString().c_str());
        benchmark::DoNotOptimize(PythonFallback::convertPythonResult(r.success, r.error, r.result,
                                                                     QStringLiteral("fft")));
    }
    state.SetLabel("ms per call");
}
BENCHMARK(BM_FallbackFft1024)->Unit(benchmark::kMillisecond)->Iterations(10);

// One small exchange on the warm shared interpreter: the protocol's own cost.
void BM_ChannelRoundTrip(benchmark::State& state)
{
    warmUp();
    const QString data = QStringLiteral("{\"name\": \"conv\", \"args\": [[1, 2], [1]]}");
    for (auto _ : state) {
        const PythonExchangeResult r =
            PythonChannel::shared().call(QStringLiteral("bridge"), data, 5000, 30000);
        if (!r.ok)
            state.SkipWithError(r.message.toStdString().c_str());
    }
}
BENCHMARK(BM_ChannelRoundTrip)->Unit(benchmark::kMillisecond)->Iterations(50);

// Where the time goes: bare interpreter start, numpy import, sympy import.
void runPython(benchmark::State& state, const char* code)
{
    for (auto _ : state) {
        const PythonRunResult r = PythonProcessRunner::run(
            PythonResolver::interpreter(), {QStringLiteral("-c"), QString::fromUtf8(code)}, 5000, 30000);
        if (!r.succeeded())
            state.SkipWithError(r.error.toStdString().c_str());
    }
}
void BM_InterpreterStart(benchmark::State& s) { runPython(s, "pass"); }
void BM_ImportNumpy(benchmark::State& s) { runPython(s, "import numpy"); }
void BM_ImportSympy(benchmark::State& s) { runPython(s, "import sympy"); }
BENCHMARK(BM_InterpreterStart)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ImportNumpy)->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_ImportSympy)->Unit(benchmark::kMillisecond)->Iterations(5);

// The first call of a session: the interpreter started in the background
// (as the window opens), then one fft call at once, timed from the start to
// the answer, beside a plain `python3 -c 'import numpy'` timed here too.
void BM_FirstCallAfterStart(benchmark::State& state)
{
    const QString data = QStringLiteral("{\"name\": \"fft\", \"args\": [[1, 2, 3]]}");
    QString failure;
    const double first = BenchTiming::perCall(state, [&] {
        PythonChannel channel;
        channel.startInBackground();
        const PythonExchangeResult r = channel.call(QStringLiteral("bridge"), data, 5000, 30000);
        if (!r.ok && failure.isEmpty())
            failure = r.message;
    });
    if (!failure.isEmpty())
        state.SkipWithError(failure.toStdString().c_str());
    double importNumpy = 0.0;
    for (int k = 0; k < 5; ++k) {
        const auto t0 = std::chrono::steady_clock::now();
        PythonProcessRunner::run(PythonResolver::interpreter(),
                                 {QStringLiteral("-c"), QStringLiteral("import numpy")}, 5000, 30000);
        const double t = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        importNumpy = k == 0 ? t : std::min(importNumpy, t);
    }
    BenchTiming::report(state, first, importNumpy, "import_numpy_ms", "vs_import_numpy");
}
BENCHMARK(BM_FirstCallAfterStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

// Calls on the shared interpreter once it is warm: started in the
// background, the exchange's module loaded by a first call outside the
// timed loop, and the loading thread (scipy, sympy) ended, so that it does
// not share the interpreter with the timed calls.
void warmUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PythonChannel::shared().startInBackground();
    PythonChannel::shared().call(QStringLiteral("bridge"),
                                 QStringLiteral("{\"name\": \"fft\", \"args\": [[1, 2]]}"), 5000, 30000);
    PythonChannel::shared().call(QStringLiteral("warm"), QStringLiteral("{\"wait\": 60}"), 5000, 60000);
}

const int kFftSizes[] = {1024, 10000, 100000, 1000000};

// numpy's own fft time per call, by size (bench/python_numpy.py, run once);
// empty when /usr/bin/python3 is missing.
const QJsonObject& numpyFftTimes()
{
    static const QJsonObject times = [] {
        QStringList sizes;
        for (int n : kFftSizes)
            sizes << QString::number(n);
        return BenchTiming::scriptTimes(__FILE__, "python_numpy.py", sizes);
    }();
    return times;
}

// fft(x) through the text evaluator's Python fallback: the argument is a
// workspace variable evaluated natively, sent as data, answered and
// converted. numpy_ms is numpy's fft alone on the same samples; the rest of
// the time is the exchange.
void fallbackFft(benchmark::State& state)
{
    warmUp();
    const int n = static_cast<int>(state.range(0));
    const double numpy = numpyFftTimes().value(QString::number(n)).toDouble(0.0);
    WorkspaceStore store;
    store.addMatrixVariable(QStringLiteral("x"), samples(n));
    NVRExpressionEvaluator evaluator(&store);
    QString failure;
    const double perCall = BenchTiming::perCall(state, [&] {
        const EvaluationResult r = PythonFallback::call(&evaluator, QStringLiteral("fft"), {QStringLiteral("x")});
        if (r.status != Success && failure.isEmpty())
            failure = r.errorMessage;
        benchmark::DoNotOptimize(r.value);
    });
    if (!failure.isEmpty())
        state.SkipWithError(failure.toStdString().c_str());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    BenchTiming::report(state, perCall, numpy, "numpy_ms", "vs_numpy");
}
BENCHMARK(fallbackFft)->Name("BM_WarmFallbackFft")->Apply([](benchmark::internal::Benchmark* b) {
    for (int n : kFftSizes)
        b->Arg(n);
})->Unit(benchmark::kMillisecond)->UseRealTime();

// The bridge's transforms (typed, these built-ins are native now; the
// bridge still answers a direct call) and
// commands (signal snippets) at 1e6 samples, beside the scipy call each one
// makes, timed by bench/python_numpy.py in the same run: the rest of the
// time is the exchange, 8 MB out and 8 to 16 MB back.
constexpr int kTransformSize = 1000000;
const char* const kBridged[] = {"dct", "idct", "dst", "idst"};
const char* const kSnippets[] = {"envelope", "periodogram"};

const QJsonObject& scipyTimes()
{
    static const QJsonObject times = [] {
        QStringList calls;
        for (const char* name : kBridged)
            calls << QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(kTransformSize);
        for (const char* name : kSnippets)
            calls << QStringLiteral("%1:%2").arg(QLatin1String(name)).arg(kTransformSize);
        return BenchTiming::scriptTimes(__FILE__, "python_numpy.py", calls);
    }();
    return times;
}

void warmPythonCall(benchmark::State& state, const char* name, bool snippet)
{
    warmUp();
    const QString call = QLatin1String(name);
    const double scipy =
        scipyTimes().value(QStringLiteral("%1:%2").arg(call).arg(kTransformSize)).toDouble(0.0);
    WorkspaceStore store;
    store.addMatrixVariable(QStringLiteral("x"), samples(kTransformSize));
    NVRExpressionEvaluator evaluator(&store);
    QString failure;
    const auto once = [&] {
        const EvaluationResult r = snippet
            ? SignalFunctionCall::call(&evaluator, call, {QStringLiteral("x")})
            : PythonFallback::call(&evaluator, call, {QStringLiteral("x")});
        if (r.status != Success && failure.isEmpty())
            failure = r.errorMessage;
        benchmark::DoNotOptimize(r.value);
    };
    // scipy's timing is best of several runs: its first call of a length
    // (planning the transform) is left out here too.
    once();
    const double perCall = BenchTiming::perCall(state, once);
    if (!failure.isEmpty())
        state.SkipWithError(failure.toStdString().c_str());
    BenchTiming::report(state, perCall, scipy, "scipy_ms", "vs_scipy");
}

void registerWarmPythonCalls()
{
    for (const char* name : kBridged)
        benchmark::RegisterBenchmark((std::string("BM_WarmBridge/") + name).c_str(),
                                     [name](benchmark::State& s) { warmPythonCall(s, name, false); })
            ->Unit(benchmark::kMillisecond)->UseRealTime();
    for (const char* name : kSnippets)
        benchmark::RegisterBenchmark((std::string("BM_WarmSnippet/") + name).c_str(),
                                     [name](benchmark::State& s) { warmPythonCall(s, name, true); })
            ->Unit(benchmark::kMillisecond)->UseRealTime();
}

void BM_WarmSymbolicDiff(benchmark::State& state)
{
    warmUp();
    SymbolicEngine& engine = SymbolicEngine::instance();
    engine.initialize();
    for (auto _ : state)
        benchmark::DoNotOptimize(engine.diff(QStringLiteral("x**3*sin(x)"), QStringLiteral("x")));
}
BENCHMARK(BM_WarmSymbolicDiff)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    HugePageMemory::restartWithHugePages(argv);
    NVRHooks::installAll();
    QCoreApplication app(argc, argv);
    qputenv("NUVREL_PYTHON", "/usr/bin/python3");
    registerWarmPythonCalls();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
