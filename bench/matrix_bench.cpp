// Dense matrix operations at n = 100, 500, 1000; bench/matrix_numpy.py runs
// this binary and times the same operations with numpy for comparison.
#include "core/NVRMatrixDouble.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Well-conditioned test matrix with a determinant that stays finite:
// normal entries scaled by 1/sqrt(n), plus 2 on the diagonal.
NVRMatrixDouble testMatrix(int n, unsigned seed)
{
    NVRMatrixDouble::setRandomSeed(seed);
    return NVRMatrixDouble::randn(n, n) * (1.0 / std::sqrt(double(n)))
           + NVRMatrixDouble::identity(n) * 2.0;
}

void BM_MatMul(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const NVRMatrixDouble a = testMatrix(n, 1);
    const NVRMatrixDouble b = testMatrix(n, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
}

void BM_Solve(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const NVRMatrixDouble a = testMatrix(n, 1);
    NVRMatrixDouble::setRandomSeed(3);
    const NVRMatrixDouble b = NVRMatrixDouble::randn(n, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.solve(b));
}

void BM_Inv(benchmark::State& state)
{
    const NVRMatrixDouble a = testMatrix(static_cast<int>(state.range(0)), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.inverse());
}

void BM_Det(benchmark::State& state)
{
    const NVRMatrixDouble a = testMatrix(static_cast<int>(state.range(0)), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.determinant());
}

void BM_Eig(benchmark::State& state)
{
    const NVRMatrixDouble a = testMatrix(static_cast<int>(state.range(0)), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.eigenvalues());
}

} // namespace

BENCHMARK(BM_MatMul)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Solve)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Inv)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Det)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Eig)->Arg(100)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK_MAIN();
