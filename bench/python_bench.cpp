#include "app/NVRHooks.h"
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

#include <cmath>

namespace {

NVRMatrixDouble samples(int n)
{
    NVRMatrixDouble m(1, n);
    for (int i = 0; i < n; ++i)
        m(0, i) = std::sin(0.01 * i) + 0.001 * i;
    return m;
}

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

// Calls on the shared interpreter once it is warm: started in the
// background, numpy imported, the exchange's module loaded by a first call
// outside the timed loop.
void warmUp()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    PythonChannel::shared().startInBackground();
    PythonChannel::shared().call(QStringLiteral("bridge"),
                                 QStringLiteral("{\"name\": \"fft\", \"args\": [[1, 2]]}"), 5000, 30000);
}

// fft(x) through the text evaluator's Python fallback: the argument is a
// workspace variable evaluated natively, sent as data, answered and converted.
void fallbackFft(benchmark::State& state)
{
    warmUp();
    WorkspaceStore store;
    store.addMatrixVariable(QStringLiteral("x"), samples(static_cast<int>(state.range(0))));
    NVRExpressionEvaluator evaluator(&store);
    for (auto _ : state) {
        const EvaluationResult r = PythonFallback::call(&evaluator, QStringLiteral("fft"), {QStringLiteral("x")});
        if (r.status != Success) {
            state.SkipWithError(r.errorMessage.toStdString().c_str());
            break;
        }
        benchmark::DoNotOptimize(r.value);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(fallbackFft)->Name("BM_WarmFallbackFft")->Arg(1024)->Arg(100000)->Arg(1000000)
    ->Unit(benchmark::kMillisecond)->UseRealTime();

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
    NVRHooks::installAll();
    QCoreApplication app(argc, argv);
    qputenv("NUVREL_PYTHON", "/usr/bin/python3");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
