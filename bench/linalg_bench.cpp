// The linear-algebra built-ins as the user calls them (lu(A), qr(A), svd(A),
// chol(S), expm(A / n), A \ b) at n = 200 and 1000, through the evaluator
// with A in the workspace. bench/linalg_numpy.py runs this binary and times
// numpy/scipy on the same matrices in the same run.
#include "app/HugePageMemory.h"
#include "app/NVRHooks.h"
#include "core/NVRExpressionEvaluator.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <cmath>

namespace {

// Normal entries scaled by 1/sqrt(n) plus 2 on the diagonal: well
// conditioned, like the numpy side's matrix.
NVRMatrixDouble testMatrix(int n)
{
    NVRMatrixDouble::setRandomSeed(1);
    return NVRMatrixDouble::randn(n, n) * (1.0 / std::sqrt(double(n))) + NVRMatrixDouble::identity(n) * 2.0;
}

void runCall(benchmark::State& state, const char* text)
{
    const int n = static_cast<int>(state.range(0));
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    const NVRMatrixDouble a = testMatrix(n);
    store.setVariable(QStringLiteral("A"), MatrixType, QVariant::fromValue(a), QString());
    store.setVariable(QStringLiteral("S"), MatrixType, QVariant::fromValue(a.transpose() * a), QString());
    NVRMatrixDouble::setRandomSeed(3);
    store.setVariable(QStringLiteral("b"), MatrixType, QVariant::fromValue(NVRMatrixDouble::randn(n, 1)),
                      QString());
    store.setVariable(QStringLiteral("E"), MatrixType, QVariant::fromValue(a * (1.0 / n)), QString());
    const QString call = QString::fromUtf8(text);
    // The first call pays for the evaluator's one-time set-up.
    int status = ev.evaluate(call).status;
    for (auto _ : state) {
        const EvaluationResult r = ev.evaluate(call);
        status = r.status;
        benchmark::DoNotOptimize(r.value);
    }
    state.counters["status"] = status;
}

void BM_Lu(benchmark::State& state) { runCall(state, "lu(A)"); }
void BM_Qr(benchmark::State& state) { runCall(state, "qr(A)"); }
void BM_Svd(benchmark::State& state) { runCall(state, "svd(A)"); }
void BM_Chol(benchmark::State& state) { runCall(state, "chol(S)"); }
void BM_Expm(benchmark::State& state) { runCall(state, "expm(E)"); }
void BM_Mldivide(benchmark::State& state) { runCall(state, "mldivide(A, b)"); }

}  // namespace

BENCHMARK(BM_Lu)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Qr)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Svd)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Chol)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Expm)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Mldivide)->Arg(200)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    HugePageMemory::restartWithHugePages(argv);
    QCoreApplication app(argc, argv);
    NVRHooks::installAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
