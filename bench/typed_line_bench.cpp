// Lines typed into the real command window (offscreen, wired to its
// workspace panel and history like the main window wires them), each beside
// the bare operation in numpy or the same loop in CPython, timed in the same
// run by /usr/bin/python3. The ratio is reported as a counter, and the
// median call's beside it (median_ratio). The factorisation rows time both
// sides in alternating turns and compare their medians.
#include "BenchPython.h"
#include "BenchTiming.h"
#include "BenchWindow.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

const char* const kNumpySetup = "import numpy as np\n"
                                "A = np.random.rand(1000, 1000)\n"
                                "B = np.random.rand(1000, 1000)\n"
                                "b = np.random.rand(1000, 1)\n";

// Types `line` once per iteration after the setup lines; `other` is the
// Python time of the same work (0: none to compare with).
void typeLine(benchmark::State& state, std::initializer_list<const char*> setup, const char* line,
              double other)
{
    QStringList lines;
    for (const char* s : setup)
        lines << QString::fromUtf8(s);
    const auto fresh = [&lines] { return std::make_unique<BenchWindow>(lines); };
    std::unique_ptr<BenchWindow> w = fresh();
    const QString typed = QString::fromUtf8(line);
    // Each call's own time too: on a loaded machine a few stalled calls
    // move the mean, and Python's figure is its best repeat.
    std::vector<double> each;
    each.reserve(1 << 16);
    // A long session's transcript and history are not what is measured.
    const double mine = BenchTiming::perCall(
        state,
        [&] {
            const auto t0 = std::chrono::steady_clock::now();
            w->type(typed);
            each.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        },
        [&] { w = fresh(); }, 256);
    BenchTiming::report(state, mine, other);
    const double median = BenchTiming::median(std::move(each));
    state.counters["median_ms"] = median * 1e3;
    if (other > 0.0)
        state.counters["median_ratio"] = median / other;
}

const std::initializer_list<const char*> kMatrices = {"A = rand(1000);", "B = rand(1000);",
                                                       "b = rand(1000, 1);"};

void BM_TypedMatMul(benchmark::State& state)
{
    typeLine(state, kMatrices, "C = A*B;", BenchTiming::pythonSeconds(kNumpySetup, "A @ B"));
}

void BM_TypedSolve(benchmark::State& state)
{
    typeLine(state, kMatrices, "x = A\\b;", BenchTiming::pythonSeconds(kNumpySetup, "np.linalg.solve(A, b)"));
}

void BM_TypedCopy(benchmark::State& state)
{
    typeLine(state, kMatrices, "C = A;", 0.0);
}

// A large matrix stored whole and into a struct's field: the panel shows
// both without copying the elements, so the two cost about the same.
void BM_TypedLargeStore(benchmark::State& state)
{
    typeLine(state, {"z = zeros(1, 2e7);"}, "x = z;", 0.0);
}

void BM_TypedLargeFieldStore(benchmark::State& state)
{
    typeLine(state, {"z = zeros(1, 2e7);"}, "q.x = z;", 0.0);
}

void BM_TypedScalarShown(benchmark::State& state)
{
    typeLine(state, {}, "x = 1 + 2*3", 0.0);
}

void BM_TypedScalarQuiet(benchmark::State& state)
{
    typeLine(state, {}, "x = 1 + 2*3;", 0.0);
}

// The fixed cost of a line beside a full workspace (vectors of 10^6,
// matrices of 1000 x 1000): what the panel, history and transcript add.
const std::initializer_list<const char*> kFullWorkspace = {
    "x = rand(1, 1000000); y = rand(1, 1000000); A = rand(1000); B = rand(1000); b = rand(1000, 1);"};

void BM_TypedTrivialFullWorkspace(benchmark::State& state)
{
    typeLine(state, kFullWorkspace, "z = 1;", 0.0);
}

void BM_TypedDiagFullWorkspace(benchmark::State& state)
{
    typeLine(state, kFullWorkspace, "z = diag(b);",
             BenchTiming::pythonSeconds(kNumpySetup, "np.diag(b.ravel())"));
}

void BM_TypedCountingLoop(benchmark::State& state)
{
    typeLine(state, {}, "s = 0; for i = 1:100000, s = s + i; end",
             BenchTiming::pythonSeconds("", "s = 0\nfor i in range(1, 100001):\n    s = s + i\n"));
}

void BM_TypedElementLoop(benchmark::State& state)
{
    typeLine(state, {"x = zeros(1, 10000);"}, "for i = 2:10000, x(i) = x(i - 1) + i ^ 2; end",
             BenchTiming::pythonSeconds("x = [0.0] * 10000",
                           "for i in range(2, 10001):\n    x[i - 1] = x[i - 2] + i ** 2\n"));
}

// A factorisation typed with all its outputs at n = state.range(0), beside
// numpy/scipy computing the same outputs of the same matrices: Python makes
// A, S and b and writes them in full, the window loads them (the work of
// eig and svd hangs on the matrix, not only on its size). The two sides
// take alternating turns in the same run and each keeps the median of its
// single calls (BenchTiming::alternate): on a shared machine a best repeat
// on one side against a median on the other measures the load as much as
// the work. Python keeps its result in a name, as the typed line keeps its
// outputs in the workspace.
void typeFactorisation(benchmark::State& state, const char* line, const char* python)
{
    const int n = static_cast<int>(state.range(0));
    QTemporaryDir folder;
    const QDir dir(folder.path());
    const QString setup = QStringLiteral("import numpy as np\nimport scipy.linalg\nn = %1\n"
                                         "np.random.seed(7)\nA = np.random.rand(n, n)\n"
                                         "S = A.T @ A + n * np.eye(n)\nb = np.random.rand(n, 1)\n"
                                         "for name, m in (('A', A), ('S', S), ('b', b)):\n"
                                         "    np.savetxt('%2/' + name + '.txt', m, fmt='%.17g')\n")
                              .arg(n)
                              .arg(folder.path());
    BenchPython numpy(setup);
    if (!numpy.isRunning()) {
        state.SkipWithError("Python with numpy and scipy could not be run");
        return;
    }
    QStringList lines;
    for (const QString& name : {QStringLiteral("A"), QStringLiteral("S"), QStringLiteral("b")})
        lines << QStringLiteral("%1 = load('%2');").arg(name, dir.filePath(name + QStringLiteral(".txt")));
    const auto fresh = [&lines] { return std::make_unique<BenchWindow>(lines); };
    std::unique_ptr<BenchWindow> w = fresh();
    const QString typed = QString::fromUtf8(line);
    const QString statement = QStringLiteral("z = ") + QString::fromUtf8(python);
    long long calls = 0;
    BenchTiming::Sides sides;
    for (auto _ : state) {
        sides = BenchTiming::alternate(
            [&] {
                // A long session's transcript and history are not what is measured.
                if (++calls % 256 == 0)
                    w = fresh();
                return w->type(typed);
            },
            [&](int count) { return numpy.time(statement, count); }, true);
        state.SetIterationTime(sides.ours);
    }
    BenchTiming::report(state, sides.ours, sides.theirs);
    // Under the names the rows had when only our side kept its median.
    state.counters["median_ms"] = sides.ours * 1e3;
    if (sides.theirs > 0.0)
        state.counters["median_ratio"] = sides.ours / sides.theirs;
}

void BM_TypedLu(benchmark::State& state)
{
    typeFactorisation(state, "[L, U, P] = lu(A);", "scipy.linalg.lu(A)");
}

void BM_TypedQr(benchmark::State& state)
{
    typeFactorisation(state, "[Q, R] = qr(A);", "np.linalg.qr(A)");
}

void BM_TypedSvd(benchmark::State& state)
{
    typeFactorisation(state, "[U, S2, V] = svd(A);", "np.linalg.svd(A)");
}

void BM_TypedChol(benchmark::State& state)
{
    typeFactorisation(state, "R = chol(S);", "np.linalg.cholesky(S)");
}

void BM_TypedEig(benchmark::State& state)
{
    typeFactorisation(state, "[V, D] = eig(A);", "np.linalg.eig(A)");
}

void BM_TypedDet(benchmark::State& state)
{
    typeFactorisation(state, "d = det(A);", "np.linalg.det(A)");
}

void BM_TypedInv(benchmark::State& state)
{
    typeFactorisation(state, "X = inv(A);", "np.linalg.inv(A)");
}

void BM_TypedSolveSized(benchmark::State& state)
{
    typeFactorisation(state, "x = A\\b;", "np.linalg.solve(A, b)");
}

void BM_TypedDiagSized(benchmark::State& state)
{
    typeFactorisation(state, "D = diag(A);", "np.diag(A).copy()");
}

// A matrix of 800 MB typed once; the peak resident size of the process
// (run this one alone) tells how many copies were alive at the same time.
void BM_TypedLargeRandom(benchmark::State& state)
{
    typeLine(state, {}, "A = rand(10000);", 0.0);
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
}

} // namespace

BENCHMARK(BM_TypedMatMul)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedSolve)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedCopy)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TypedLargeStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedLargeFieldStore)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedScalarShown)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TypedScalarQuiet)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TypedTrivialFullWorkspace)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TypedDiagFullWorkspace)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_TypedCountingLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedElementLoop)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_TypedLu)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TypedQr)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TypedSvd)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TypedChol)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TypedEig)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TypedDet)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TypedInv)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TypedSolveSized)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TypedDiagSized)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMicrosecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_TypedLargeRandom)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv)
{
    // As in the program with debug output off: diagnostics are not written.
    const auto app = BenchWindow::startApplication(argc, argv, QStringLiteral("*.debug=false"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
