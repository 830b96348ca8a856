// The loop table: loops typed into the real command window (offscreen, wired
// like the main window), each beside the same loop in CPython timed in the
// same run by /usr/bin/python3, the two in turns. Counters: ns per pass on
// each side (medians), their ratio, whether the loop ran compiled (1) and,
// for one that did not, the first statement the compiler refused in the
// benchmark's label.
#include "BenchTiming.h"
#include "BenchWindow.h"

#include "core/CompiledLoopRunner.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

struct LoopRow {
    const char* name;
    // Typed once before the timed line; the timed line types again what
    // each run needs afresh (a counter, an empty vector).
    const char* setup;
    const char* line;
    double passes;
    const char* pythonSetup;
    const char* python;
};

const LoopRow kRows[] = {
    {"if_else", "", "c = 0; for k = 1:1000000, if k > 5 && k < 900000, c = c + 1; else, c = c - 1; end, end", 1e6,
     "", "c = 0\nfor k in range(1, 1000001):\n    if k > 5 and k < 900000:\n        c = c + 1\n    else:\n"
         "        c = c - 1\n"},
    {"while_mod", "", "k = 0; c = 0; while k < 1000000, k = k + 1; if mod(k, 3) == 0, c = c + 1; end, end", 1e6,
     "", "k = 0\nc = 0\nwhile k < 1000000:\n    k = k + 1\n    if k % 3 == 0:\n        c = c + 1\n"},
    {"break", "", "c = 0; for k = 1:1000000, c = c + k; if c < 0, break; end, end", 1e6, "",
     "c = 0\nfor k in range(1, 1000001):\n    c = c + k\n    if c < 0:\n        break\n"},
    {"switch", "", "c = 0; for k = 1:100000, switch mod(k, 3), case 0, c = c + 1; otherwise, c = c + 2; end, end",
     1e5, "",
     "c = 0\nfor k in range(1, 100001):\n    m = k % 3\n    if m == 0:\n        c = c + 1\n    else:\n"
     "        c = c + 2\n"},
    {"handle", "f = @(x) x.^2 + 1;", "s = 0; for k = 1:100000, s = s + f(k); end", 1e5, "f = lambda x: x**2 + 1",
     "s = 0\nfor k in range(1, 100001):\n    s = s + f(k)\n"},
    {"grow_2d", "", "A = []; for i = 1:1000, for j = 1:1000, A(i,j) = i + j; end, end", 1e6, "",
     "A = []\nfor i in range(1, 1001):\n    row = []\n    A.append(row)\n    for j in range(1, 1001):\n"
     "        row.append(i + j)\n"},
    {"append", "", "v = []; for k = 1:100000, v(end+1) = k; end", 1e5, "",
     "v = []\nfor k in range(1, 100001):\n    v.append(k)\n"},
    {"print_in_if", "", "c = 0; for k = 1:1000000, if mod(k, 250000) == 0, fprintf('%d\\n', k); end, c = c + k; end",
     1e6, "import sys",
     "c = 0\nfor k in range(1, 1000001):\n    if k % 250000 == 0:\n        print(k, file=sys.stderr)\n"
     "    c = c + k\n"},
    {"try", "", "s = 0; for k = 1:1000000, try, s = s + k; catch, s = 0; end, end", 1e6, "",
     "s = 0\nfor k in range(1, 1000001):\n    try:\n        s = s + k\n    except Exception:\n        s = 0\n"},
    {"end_index", "x = zeros(1, 1000);", "s = 0; for k = 1:1000000, x(end) = k; s = s + x(end - 1) + x(end); end", 1e6,
     "x = [0.0] * 1000", "s = 0\nfor k in range(1, 1000001):\n    x[-1] = k\n    s = s + x[-2] + x[-1]\n"},
    {"struct_field", "p.a = 0;", "c = 0; for k = 1:10000, p.a = p.a + k; c = c + k; end", 1e4, "p = {'a': 0}",
     "c = 0\nfor k in range(1, 10001):\n    p['a'] = p['a'] + k\n    c = c + k\n"},
    {"sum", "", "s = 0; for k = 1:1000000, s = s + k; end", 1e6, "",
     "s = 0\nfor k in range(1, 1000001):\n    s = s + k\n"},
    {"recurrence", "x = zeros(1, 1000000);", "x(1) = 1; for k = 2:1000000, x(k) = 0.5*x(k-1) + 1; end", 1e6,
     "x = [0.0] * 1000000", "x[0] = 1\nfor k in range(1, 1000000):\n    x[k] = 0.5*x[k-1] + 1\n"},
    {"sin", "x = zeros(1, 1000000);", "for k = 1:1000000, x(k) = sin(k); end", 1e6,
     "import math\nx = [0.0] * 1000000", "for k in range(1, 1000001):\n    x[k-1] = math.sin(k)\n"},
};

// Seconds of one run of CPython's loop: the best of a few runs, as many
// loops a run as take a fifth of a second; 0 when Python cannot be run.
double pythonRun(const LoopRow& row)
{
    const QString program = QStringLiteral(
                                "import timeit\n"
                                "t = timeit.Timer(%2, %1)\n"
                                "n, _ = t.autorange()\n"
                                "print(min(t.repeat(repeat=3, number=n)) / n)\n")
                                .arg(QStringLiteral("'''%1'''").arg(QString::fromUtf8(row.pythonSetup)),
                                     QStringLiteral("'''%1'''").arg(QString::fromUtf8(row.python)));
    return BenchTiming::runPython({QStringLiteral("-c"), program}).trimmed().toDouble();
}

// The typed line and CPython's loop take turns, so both meet the shared
// machine as it is at that moment; each side's median is reported.
void typeLoop(benchmark::State& state, const LoopRow& row)
{
    QStringList setup;
    if (*row.setup)
        setup << QString::fromUtf8(row.setup);
    auto w = std::make_unique<BenchWindow>(setup);
    const QString typed = QString::fromUtf8(row.line);
    const long long before = CompiledLoopRunner::compiledPassCount();
    std::vector<double> mine;
    std::vector<double> pythons;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        w->type(typed);
        mine.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        state.PauseTiming();
        const double seconds = pythonRun(row);
        if (seconds > 0.0)
            pythons.push_back(seconds);
        // What the finished child left for the event loop is handled here,
        // and the line is typed once untimed: CPython's best run is a warm
        // one, and a short line typed cold after the child ran took a
        // millisecond more.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
        w->type(typed);
        state.ResumeTiming();
    }
    const bool compiled = CompiledLoopRunner::compiledPassCount() > before;
    const QString refused = CompiledLoopRunner::lastRefusal();
    const double ours = BenchTiming::median(mine);
    const double python = BenchTiming::median(pythons);
    state.counters["ns_per_pass"] = ours * 1e9 / row.passes;
    if (python > 0.0) {
        state.counters["python_ns_per_pass"] = python * 1e9 / row.passes;
        state.counters["ratio"] = ours / python;
    }
    state.counters["compiled"] = compiled ? 1.0 : 0.0;
    state.SetLabel(compiled && refused.isEmpty() ? std::string("compiled")
                                                 : "kept out by: " + refused.toStdString());
}

} // namespace

int main(int argc, char** argv)
{
    // As in the program with debug output off: diagnostics are not written.
    const auto app = BenchWindow::startApplication(argc, argv, QStringLiteral("*.debug=false"));
    for (const LoopRow& row : kRows) {
        benchmark::RegisterBenchmark((std::string("BM_Loop/") + row.name).c_str(),
                                     [&row](benchmark::State& state) { typeLoop(state, row); })
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime()
            ->Iterations(5);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
