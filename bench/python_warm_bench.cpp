#include "app/NVRHooks.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "python/PythonChannel.h"
#include "python/PythonFallback.h"
#include "python/SymbolicEngine.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cmath>

// Calls on the shared interpreter once it is warm: started in the
// background, numpy imported, the exchange's module loaded by a first call
// outside the timed loop.
namespace {

NVRMatrixDouble samples(int n)
{
    NVRMatrixDouble m(1, n);
    for (int i = 0; i < n; ++i)
        m(0, i) = std::sin(0.01 * i) + 0.001 * i;
    return m;
}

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
