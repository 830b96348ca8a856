// fft of 2^20 samples and of the prime length 1000003, typed through the
// text evaluator, beside numpy's np.fft.fft of the same data
// (bench/fourier_numpy.py, run once per benchmark run). The counter
// "vs_numpy" is Nuvrel's time per call over numpy's.
#include "app/NVRHooks.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include <chrono>
#include <cmath>
#include <string>

namespace {

// numpy's seconds per call, by operation; empty when python3 is missing.
const QJsonObject& numpyTimes()
{
    static const QJsonObject times = [] {
        const std::string here = __FILE__;
        QString script = QString::fromStdString(here.substr(0, here.find_last_of('/')) + "/fourier_numpy.py");
        if (!script.startsWith(u'/'))
            script = QCoreApplication::applicationDirPath() + QStringLiteral("/../") + script;
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"), {script});
        if (!p.waitForFinished(300000))
            return QJsonObject();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }();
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
    double total = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ev.evaluate(call));
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    const double perCall = total / double(state.iterations());
    state.counters["numpy_ms"] = numpy * 1e3;
    if (numpy > 0)
        state.counters["vs_numpy"] = perCall / numpy;
}

void BM_TypedFftPowerOfTwo(benchmark::State& state) { typedFft(state, "fft_2pow20", 1 << 20); }
void BM_TypedFftPrime(benchmark::State& state) { typedFft(state, "fft_prime_1000003", 1000003); }

}  // namespace

BENCHMARK(BM_TypedFftPowerOfTwo)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedFftPrime)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    NVRHooks::installAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
