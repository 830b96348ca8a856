// The grammar path against CPython on the same summation loop. The Python
// figure is measured once per run with /usr/bin/python3 and reported beside
// the native one as a ratio.
#include "app/HugePageMemory.h"
#include "BenchTiming.h"

#include "app/NVRHooks.h"
#include "language/NVRMatlabEvaluator.h"

#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

const char* const kProgram = "s = 0; for i = 1:100000, s = s + i; end";

// Seconds per run of the loop in CPython, best of several runs.
double pythonLoopSeconds()
{
    static const double seconds =
        BenchTiming::pythonSeconds("", "s = 0\nfor i in range(1, 100001):\n    s = s + i\n");
    return seconds;
}

void BM_GrammarSumLoop(benchmark::State& state)
{
    WorkspaceStore store;
    NVRMatlabEvaluator evaluator;
    evaluator.setWorkspace(&store);
    const QString program = QString::fromLatin1(kProgram);
    QString error;
    const double seconds = BenchTiming::perCall(state, [&] {
        QVariant value;
        if (error.isEmpty() && !evaluator.evaluate(program, value, error) && error.isEmpty())
            error = QStringLiteral("failed");
    });
    if (!error.isEmpty()) {
        state.SkipWithError(error.toStdString().c_str());
        return;
    }
    if (store.getVariable(QStringLiteral("s")).value.toDouble() != 5000050000.0)
        state.SkipWithError("wrong sum");
    const double python = pythonLoopSeconds();
    BenchTiming::report(state, seconds, python, "cpython_ms", "ratio_vs_cpython");
}
BENCHMARK(BM_GrammarSumLoop)->Unit(benchmark::kMillisecond)->MinTime(1.0);

// Parsing alone: a short statement through the whole driver.
void BM_GrammarShortStatement(benchmark::State& state)
{
    WorkspaceStore store;
    NVRMatlabEvaluator evaluator;
    evaluator.setWorkspace(&store);
    for (auto _ : state) {
        QVariant value;
        QString error;
        benchmark::DoNotOptimize(evaluator.evaluate(QStringLiteral("y = sin(0.5) * 2 + 1"), value, error));
    }
}
BENCHMARK(BM_GrammarShortStatement)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    HugePageMemory::restartWithHugePages(argv);
    NVRHooks::installAll();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
