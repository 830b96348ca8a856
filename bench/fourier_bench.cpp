// fft of 2^20 samples and of the prime length 1000003, typed through the
// text evaluator, beside numpy's np.fft.fft of the same data
// (bench/fourier_numpy.py, run once per benchmark run). The counter
// "vs_numpy" is Nuvrel's time per call over numpy's.
#include "app/HugePageMemory.h"
#include "BenchTiming.h"

#include "app/NVRHooks.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonObject>

#include <cmath>

namespace {

// numpy's seconds per call, by operation; empty when python3 is missing.
const QJsonObject& numpyTimes()
{
    static const QJsonObject times = BenchTiming::scriptTimes(__FILE__, "fourier_numpy.py");
    return times;
}

void typedFft(benchmark::State& state, const char* numpyName, int n)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    NVRMatrixDouble x(1, n);
    for (int k = 0; k < n; ++k)
        x(0, k) = std::sin(double(k + 1));
    updateWorkspaceVariable(&store, QStringLiteral("x"), MatrixType, QVariant::fromValue(x), QString());
    const double numpy = numpyTimes().value(QLatin1String(numpyName)).toDouble(0.0);
    const QString call = QStringLiteral("X = fft(x);");
    const double perCall = BenchTiming::perCall(state, [&] { benchmark::DoNotOptimize(ev.evaluate(call)); });
    BenchTiming::report(state, perCall, numpy, "numpy_ms", "vs_numpy");
}

void BM_TypedFftPowerOfTwo(benchmark::State& state) { typedFft(state, "fft_2pow20", 1 << 20); }
void BM_TypedFftPrime(benchmark::State& state) { typedFft(state, "fft_prime_1000003", 1000003); }

}  // namespace

BENCHMARK(BM_TypedFftPowerOfTwo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedFftPrime)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    HugePageMemory::restartWithHugePages(argv);
    QCoreApplication app(argc, argv);
    NVRHooks::installAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
