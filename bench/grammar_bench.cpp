// The grammar path against CPython on the same summation loop. The Python
// figure is measured once per run with /usr/bin/python3 and reported beside
// the native one as a ratio.
#include "app/NVRHooks.h"
#include "language/NVRMatlabEvaluator.h"

#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QProcess>

#include <chrono>

namespace {

const char* const kProgram = "s = 0; for i = 1:100000, s = s + i; end";

// Seconds per run of the loop in CPython, best of several runs.
double pythonLoopSeconds()
{
    static double seconds = [] {
        QProcess python;
        python.start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-c"),
                      QStringLiteral("import timeit\n"
                                     "def f():\n"
                                     "    s = 0\n"
                                     "    for i in range(1, 100001):\n"
                                     "        s = s + i\n"
                                     "    return s\n"
                                     "print(min(timeit.repeat(f, number=10, repeat=5)) / 10)\n")});
        if (!python.waitForFinished(120000) || python.exitCode() != 0)
            return -1.0;
        return QString::fromLatin1(python.readAllStandardOutput()).trimmed().toDouble();
    }();
    return seconds;
}

void BM_GrammarSumLoop(benchmark::State& state)
{
    WorkspaceStore store;
    NVRMatlabEvaluator evaluator;
    evaluator.setWorkspace(&store);
    const QString program = QString::fromLatin1(kProgram);
    const auto started = std::chrono::steady_clock::now();
    for (auto _ : state) {
        QVariant value;
        QString error;
        if (!evaluator.evaluate(program, value, error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    if (store.getVariable(QStringLiteral("s")).value.toDouble() != 5000050000.0)
        state.SkipWithError("wrong sum");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count()
        / static_cast<double>(state.iterations());
    const double python = pythonLoopSeconds();
    state.counters["cpython_ms"] = python * 1e3;
    state.counters["ratio_vs_cpython"] = python > 0 ? seconds / python : 0.0;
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
    NVRHooks::installAll();
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
