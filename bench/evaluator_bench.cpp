// Latency of typed statements and of a counting loop, with the same loop
// timed in CPython in the same run; the ratio is reported as a counter.
#include "app/NVRHooks.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>

#include <chrono>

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

// Seconds CPython needs for the same loop (best of five runs).
double pythonLoopSeconds()
{
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import timeit\n"
                            "code='s = 0\\nfor i in range(1, 100001):\\n    s = s + i\\n'\n"
                            "print(min(timeit.repeat(code, number=1, repeat=5)))\n")});
    if (!p.waitForFinished(60000))
        return 0.0;
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed().toDouble();
}

void BM_CountingLoop(benchmark::State& state)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    const QString loop = QStringLiteral("s = 0; for i = 1:100000, s = s + i; end");
    double sum = 0.0;
    double seconds = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const EvaluationResult r = ev.evaluate(loop);
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        ++runs;
        benchmark::DoNotOptimize(r.status);
        sum = store.getVariable(QStringLiteral("s")).value.toDouble(0.0);
    }
    const double python = pythonLoopSeconds();
    state.counters["s"] = sum;
    state.counters["python_ms"] = python * 1e3;
    state.counters["ratio_vs_python"] = python > 0 && runs > 0 ? (seconds / runs) / python : 0.0;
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
    NVRHooks::installAll();
    QCoreApplication app(argc, argv);
    NVRHooks::installAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
