// Latency of typed statements and of a counting loop, with the same loop
// timed in CPython in the same run; the ratio is reported as a counter.
#include "app/HugePageMemory.h"
#include "BenchTiming.h"

#include "app/NVRHooks.h"
#include "core/CompiledLoopRunner.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

// Times one statement against a store that lives for the whole benchmark. The setup statements run
// once, before the timed loop, so their cost is left out, and from the second iteration on an
// assignment writes to a variable that already exists.
void runStatement(benchmark::State& state, const char* text, std::initializer_list<const char*> setup)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    for (const char* s : setup)
        ev.evaluate(QString::fromUtf8(s));
    // Converted once up front so that the UTF-8 decoding is not part of the measured time.
    const QString statement = QString::fromUtf8(text);
    int status = 0;
    for (auto _ : state) {
        const EvaluationResult r = ev.evaluate(statement);
        status = r.status;
        benchmark::DoNotOptimize(r.value);
    }
    // Only the status of the last iteration is published. It is not checked here, so the timing
    // alone does not tell how the statement ended.
    state.counters["status"] = status;
}

void BM_AssignArithmetic(benchmark::State& state) { runStatement(state, "x = 1 + 2*3", {}); }
void BM_IndexElement(benchmark::State& state)
{
    // Subscripts are one-based and row first, so A(2,3) reads 6 from this matrix.
    runStatement(state, "y = A(2,3)", {"A = [1 2 3; 4 5 6; 7 8 9]"});
}
void BM_ElementaryFunction(benchmark::State& state) { runStatement(state, "z = sin(pi/4)", {}); }

void BM_CountingLoop(benchmark::State& state)
{
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    const QString loop = QStringLiteral("s = 0; for i = 1:100000, s = s + i; end");
    const double mine = BenchTiming::perCall(state, [&] { benchmark::DoNotOptimize(ev.evaluate(loop).status); });
    // Publishes the sum as a check that the loop really ran: 1 to 100000 adds up to 5000050000,
    // which a double holds exactly.
    state.counters["s"] = store.getVariable(QStringLiteral("s")).value.toDouble(0.0);
    // Python's range excludes its end, so 100001 gives the same 100000 additions as 1:100000.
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
    // Starts at 2 because each element reads the one before it. x(1) stays 0, so x(2) = 4 and x(3)
    // = 4 + 9 = 13, and every repeat of the loop writes the same values again.
    const QString loop = QStringLiteral("for i = 2:10000, x(i) = x(i - 1) + i ^ 2; end");
    int status = 0;
    for (auto _ : state) {
        status = ev.evaluate(loop).status;
        benchmark::DoNotOptimize(status);
    }
    state.counters["status"] = status;
}

// One statement run 10^4 times in a loop, beside the same statement in a
// CPython loop: nanoseconds a pass on each side. `compiled` false turns the
// loop compiler off, as for a statement it leaves to the evaluator; true
// counts the passes it ran.
void loopPasses(benchmark::State& state, bool compiled, const char* setup, const char* statement,
                const char* pythonSetup, const char* python)
{
    constexpr int kPasses = 10000;
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    ev.evaluate(QString::fromUtf8(setup));
    // The statement is substituted last, so a percent marker inside it would not be taken for the
    // pass count.
    const QString loop = QStringLiteral("for k = 1:%1, %2; end").arg(kPasses).arg(QString::fromUtf8(statement));
    // This switch is static, not tied to the evaluator above, so it must be set before the timed
    // calls and put back after them.
    CompiledLoopRunner::setEnabled(compiled);
    // The pass count is also static and carries over from earlier benchmarks, so only its growth
    // from here shows whether this loop was compiled.
    const long long before = CompiledLoopRunner::compiledPassCount();
    int status = 0;
    const double mine = BenchTiming::medianPerCall(state, [&] { status = ev.evaluate(loop).status; });
    state.counters["compiled"] = CompiledLoopRunner::compiledPassCount() > before ? 1.0 : 0.0;
    // Without this, the benchmarks that run after a General one would inherit the disabled
    // compiler, including the element and counting loops, which never set it themselves.
    CompiledLoopRunner::setEnabled(true);
    const std::string pythonLoop = "for k in range(" + std::to_string(kPasses) + "):\n    " + python + "\n";
    const double theirs = BenchTiming::pythonSeconds(pythonSetup, pythonLoop.c_str());
    state.counters["status"] = status;
    // Seconds for the whole loop become nanoseconds for one pass: 0.002 s over 10000 passes is 200
    // ns.
    state.counters["ns_per_pass"] = mine * 1e9 / kPasses;
    // With no positive Python time, both Python counters are left out, which also avoids dividing
    // by zero. A ratio below 1 means the evaluator was faster than CPython.
    if (theirs > 0.0) {
        state.counters["python_ns_per_pass"] = theirs * 1e9 / kPasses;
        state.counters["ratio"] = mine / theirs;
    }
}

void numelPasses(benchmark::State& state, bool compiled)
{
    // rand(100) makes a 100 by 100 matrix, matching the NumPy array, so both sides count 10000
    // elements.
    loopPasses(state, compiled, "A = rand(100);", "n = numel(A)", "import numpy as np\nA = np.random.rand(100, 100)",
               "n = A.size");
}

void pairPasses(benchmark::State& state, bool compiled)
{
    loopPasses(state, compiled, "", "v = [k k]", "import numpy as np", "v = np.array([k, k])");
}

void sinPasses(benchmark::State& state, bool compiled)
{
    loopPasses(state, compiled, "x = 0.5;", "z = sin(x) + 1", "import math\nx = 0.5", "z = math.sin(x) + 1");
}

void BM_GeneralNumel(benchmark::State& state) { numelPasses(state, false); }
void BM_GeneralPair(benchmark::State& state) { pairPasses(state, false); }
void BM_GeneralSinPlusOne(benchmark::State& state) { sinPasses(state, false); }
void BM_CompiledNumel(benchmark::State& state) { numelPasses(state, true); }
void BM_CompiledPair(benchmark::State& state) { pairPasses(state, true); }
void BM_CompiledSinPlusOne(benchmark::State& state) { sinPasses(state, true); }

}  // namespace

// A fixed iteration count replaces the library's own search for a long enough run, so the loop is
// measured exactly 30 times.
BENCHMARK(BM_GeneralNumel)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_GeneralPair)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_GeneralSinPlusOne)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_CompiledNumel)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_CompiledPair)->Unit(benchmark::kMillisecond)->Iterations(30);
BENCHMARK(BM_CompiledSinPlusOne)->Unit(benchmark::kMillisecond)->Iterations(30);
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
    // Runs after the application object, which removes the Qt options it recognises from argc and
    // argv; the benchmark flags are then parsed from what remains.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
