// Latency of typed statements and of a counting loop, with the same loop
// timed in CPython in the same run; the ratio is reported as a counter.
#include "app/HugePageMemory.h"
#include "BenchTiming.h"

#include "app/NVRHooks.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

void runStatement(benchmark::State& state, const char* text, std::initializer_list<const char*> setup)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* s : setup)
        ev.evaluate(QString::fromUtf8(s));
    const QString statement = QString::fromUtf8(text);
    int status = 0;
    for (auto _ : state) {
        const EvaluationResult r = ev.evaluate(statement);
        status = r.status;
        benchmark::DoNotOptimize(r.value);
    }
    state.counters["status"] = status;
}

void BM_AssignArithmetic(benchmark::State& state) { runStatement(state, "x = 1 + 2*3", {}); }
void BM_IndexElement(benchmark::State& state)
{
    runStatement(state, "y = A(2,3)", {"A = [1 2 3; 4 5 6; 7 8 9]"});
}
void BM_ElementaryFunction(benchmark::State& state) { runStatement(state, "z = sin(pi/4)", {}); }

void BM_CountingLoop(benchmark::State& state)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    const QString loop = QStringLiteral("s = 0; for i = 1:100000, s = s + i; end");
    const double mine = BenchTiming::perCall(state, [&] { benchmark::DoNotOptimize(ev.evaluate(loop).status); });
    state.counters["s"] = store.getVariable(QStringLiteral("s")).value.toDouble(0.0);
    BenchTiming::report(state, mine,
                        BenchTiming::pythonSeconds("", "s = 0\nfor i in range(1, 100001):\n    s = s + i\n"),
                        "python_ms", "ratio_vs_python");
}

// Element writes and reads inside a loop (a preallocated row).
void BM_ElementLoop(benchmark::State& state)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QStringLiteral("x = zeros(1, 10000)"));
    const QString loop = QStringLiteral("for i = 2:10000, x(i) = x(i - 1) + i ^ 2; end");
    int status = 0;
    for (auto _ : state) {
        status = ev.evaluate(loop).status;
        benchmark::DoNotOptimize(status);
    }
    state.counters["status"] = status;
}

}  // namespace

BENCHMARK(BM_AssignArithmetic);
BENCHMARK(BM_IndexElement);
BENCHMARK(BM_ElementaryFunction);
BENCHMARK(BM_ElementLoop)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CountingLoop)->Unit(benchmark::kMillisecond)->Iterations(20);

int main(int argc, char** argv)
{
    HugePageMemory::restartWithHugePages(argv);
    NVRHooks::installAll();
    QCoreApplication app(argc, argv);
    NVRHooks::installAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
