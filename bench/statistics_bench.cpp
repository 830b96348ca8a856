// Statistics over 10^6 elements: the kernels of the built-ins and the same
// calls typed through the text evaluator, each beside numpy's time for the
// operation (bench/statistics_numpy.py, run once per benchmark run). The
// counter "vs_numpy" is Nuvrel's time per call over numpy's.
#include "app/HugePageMemory.h"
#include "BenchTiming.h"

#include "app/NVRHooks.h"
#include "builtins/statistics/CumulativeBuiltins.h"
#include "builtins/statistics/ReductionBuiltins.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QJsonObject>

#include <functional>
#include <string>

namespace {

// Sets the length of the test row and is also handed to the numpy script, so changing it here
// keeps both sides at the same size.
constexpr int kElements = 1000000;

// numpy's seconds per call, by operation; empty when python3 is missing.
const QJsonObject& numpyTimes()
{
    // A function-local static is initialised once, on the first call, so the Python script runs a
    // single time and later benchmarks reuse its answer.
    static const QJsonObject times =
        BenchTiming::scriptTimes(__FILE__, "statistics_numpy.py", {QString::number(kElements)});
    return times;
}

NVRMatrixDouble testRow()
{
    // Seeding before each draw gives every benchmark the same row, so a kernel and its typed call
    // work on identical numbers whichever rows are selected to run.
    NVRMatrixDouble::setRandomSeed(7);
    return NVRMatrixDouble::random(1, kElements, 0.0, 1.0);
}

// Runs op per iteration and reports its time against numpy's.
void timed(benchmark::State& state, const char* numpyName, const std::function<void()>& op)
{
    // Looked up before perCall starts, so the script's one run stays outside the measured time. An
    // operation missing from the table yields 0.0, the value for having no numpy figure.
    const double numpy = numpyTimes().value(QLatin1String(numpyName)).toDouble(0.0);
    BenchTiming::report(state, BenchTiming::perCall(state, op), numpy, "numpy_ms", "vs_numpy");
}

void BM_KernelSum(benchmark::State& state)
{
    // Built before the measured lambda and captured by reference, so drawing a million numbers is
    // not charged to the sum.
    const NVRMatrixDouble x = testRow();
    // DoNotOptimize makes the result count as used; without it the compiler could drop a call
    // whose answer nobody reads.
    timed(state, "sum", [&] { benchmark::DoNotOptimize(ReductionBuiltins::sumAlong(x, 2)); });
}

void BM_KernelMean(benchmark::State& state)
{
    const NVRMatrixDouble x = testRow();
    timed(state, "mean", [&] { benchmark::DoNotOptimize(ReductionBuiltins::meanAlong(x, 2)); });
}

void BM_KernelStd(benchmark::State& state)
{
    const NVRMatrixDouble x = testRow();
    timed(state, "std", [&] { benchmark::DoNotOptimize(ReductionBuiltins::stdAlong(x, 2)); });
}

void BM_KernelSort(benchmark::State& state)
{
    const NVRMatrixDouble x = testRow();
    // x is const and the sorted row comes back as a result, so each iteration meets the same
    // unsorted data rather than a row sorted by the one before.
    timed(state, "sort", [&] { benchmark::DoNotOptimize(CumulativeBuiltins::sortAlong(x, 2, false, nullptr)); });
}

void BM_KernelCumsum(benchmark::State& state)
{
    const NVRMatrixDouble x = testRow();
    timed(state, "cumsum", [&] { benchmark::DoNotOptimize(CumulativeBuiltins::cumsumAlong(x, 2)); });
}

// The typed call: the workspace read, the dispatcher and the built-in.
void typed(benchmark::State& state, const char* numpyName, const char* text)
{
    // Declared before the evaluator, which holds a pointer to it: locals are destroyed in reverse
    // order, so the store outlives its user.
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    updateWorkspaceVariable(&store, QStringLiteral("x"), MatrixType, QVariant::fromValue(testRow()), QString());
    // Converted once here so that the loop measures the evaluation and not the making of the
    // QString.
    const QString call = QString::fromLatin1(text);
    timed(state, numpyName, [&] { benchmark::DoNotOptimize(ev.evaluate(call)); });
}

// The first string is the key in numpy's table and the second the text evaluated; the two must
// name the same operation or the ratio compares unlike work.
void BM_TypedSum(benchmark::State& state) { typed(state, "sum", "sum(x)"); }
void BM_TypedMean(benchmark::State& state) { typed(state, "mean", "mean(x)"); }
void BM_TypedStd(benchmark::State& state) { typed(state, "std", "std(x)"); }
void BM_TypedSort(benchmark::State& state) { typed(state, "sort", "sort(x)"); }
void BM_TypedCumsum(benchmark::State& state) { typed(state, "cumsum", "cumsum(x)"); }

} // namespace

// UseRealTime goes by the wall clock instead of the main thread's CPU time, so time spent waiting
// for other threads counts too.
BENCHMARK(BM_KernelSum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernelMean)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernelStd)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernelSort)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_KernelCumsum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedSum)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedMean)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedStd)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedSort)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedCumsum)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    // Stands before any other set-up, since a restart would discard whatever had been prepared.
    HugePageMemory::restartWithHugePages(argv);
    QCoreApplication app(argc, argv);
    // Enters the built-ins into the dispatcher's table, which the typed rows need before they can
    // evaluate a call such as sum(x).
    NVRHooks::installAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
