// fft of 2^20 samples and of the prime length 1000003, typed through the
// text evaluator, beside numpy's np.fft.fft of the same data. Both sides
// run in alternating turns of a few calls in the same run (numpy in a
// Python kept beside the bench, set up by bench/fourier_numpy.py), so a
// load that comes and goes weighs on both; each side's time is its median
// single call after a warm-up call. The counter "vs_numpy" is ours over
// numpy's.
#include "app/HugePageMemory.h"
#include "BenchPython.h"
#include "BenchTiming.h"

#include "app/NVRHooks.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>
#include <string>

namespace {

// Seconds each side spends per turn, and the turns per row.
constexpr double kTurnSeconds = 0.25;
constexpr int kTurns = 8;

// The Python beside the bench; null when python3 or numpy is missing.
BenchPython* g_python = nullptr;

// The setup bench/fourier_numpy.py gives the Python side; empty when missing.
QString numpySetup()
{
    const std::string file = __FILE__;
    QString path =
        QString::fromStdString(file.substr(0, file.find_last_of('/') + 1)) + QStringLiteral("fourier_numpy.py");
    // __FILE__ may be relative to the build folder, the executable's parent.
    if (!path.startsWith(u'/'))
        path = QCoreApplication::applicationDirPath() + QStringLiteral("/../") + path;
    QFile script(path);
    return script.open(QIODevice::ReadOnly) ? QString::fromUtf8(script.readAll()) : QString();
}

double secondsOf(NVRExpressionEvaluator& ev, const QString& line)
{
    const auto t0 = std::chrono::steady_clock::now();
    benchmark::DoNotOptimize(ev.evaluate(line));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

int callsPerTurn(double seconds)
{
    return int(std::clamp(std::ceil(kTurnSeconds / std::max(seconds, 1e-7)), 1.0, 1000.0));
}

void typedFft(benchmark::State& state, const char* numpyName, int n)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    NVRMatrixDouble x(1, n);
    for (int k = 0; k < n; ++k)
        x(0, k) = std::sin(double(k + 1));
    updateWorkspaceVariable(&store, QStringLiteral("x"), MatrixType, QVariant::fromValue(x), QString());
    const QString call = QStringLiteral("X = fft(x);");
    const QString statement = QStringLiteral("np.fft.fft(data['%1'])").arg(QLatin1String(numpyName));
    BenchPython* py = g_python && g_python->isRunning() ? g_python : nullptr;
    std::vector<double> ours, theirs;
    for (auto _ : state) {
        // Warm-up calls (plans made, pages touched) size the turns.
        const int ourCalls = callsPerTurn(secondsOf(ev, call));
        const std::vector<double> warm = py ? py->time(statement, 1) : std::vector<double>();
        const int theirCalls = warm.empty() ? 0 : callsPerTurn(warm.front());
        for (int turn = 0; turn < kTurns; ++turn) {
            // Which side opens a turn alternates too.
            if (turn % 2 == 1 && theirCalls > 0) {
                const std::vector<double> t = py->time(statement, theirCalls);
                theirs.insert(theirs.end(), t.begin(), t.end());
            }
            for (int k = 0; k < ourCalls; ++k)
                ours.push_back(secondsOf(ev, call));
            if (turn % 2 == 0 && theirCalls > 0) {
                const std::vector<double> t = py->time(statement, theirCalls);
                theirs.insert(theirs.end(), t.begin(), t.end());
            }
        }
        state.SetIterationTime(BenchTiming::median(ours));
    }
    BenchTiming::report(state, BenchTiming::median(ours), BenchTiming::median(theirs), "numpy_ms", "vs_numpy");
}

void BM_TypedFftPowerOfTwo(benchmark::State& state) { typedFft(state, "fft_2pow20", 1 << 20); }
void BM_TypedFftPrime(benchmark::State& state) { typedFft(state, "fft_prime_1000003", 1000003); }

}  // namespace

BENCHMARK(BM_TypedFftPowerOfTwo)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TypedFftPrime)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

int main(int argc, char** argv)
{
    HugePageMemory::restartWithHugePages(argv);
    QCoreApplication app(argc, argv);
    NVRHooks::installAll();
    BenchPython python(numpySetup());
    g_python = &python;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
