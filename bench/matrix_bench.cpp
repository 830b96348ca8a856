// Dense matrix operations at n = 100, 200, 500, 1000; bench/matrix_numpy.py runs
// this binary and times the same operations with numpy for comparison.
#include "core/NVRMatrixDouble.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

// Well-conditioned test matrix with a determinant that stays finite:
// normal entries scaled by 1/sqrt(n), plus 2 on the diagonal.
NVRMatrixDouble testMatrix(int n, unsigned seed)
{
    // Reseeding on every call makes the matrix depend only on n and seed, whatever random numbers
    // were drawn before.
    NVRMatrixDouble::setRandomSeed(seed);
    // For n = 100 the factor is 0.1. The scaled part has its eigenvalues roughly within the unit
    // circle, and adding 2 moves them away from zero. The determinant then grows about like 2^n,
    // near 1e301 for n = 1000, still below the double limit of about 1.8e308.
    return NVRMatrixDouble::randn(n, n) * (1.0 / std::sqrt(double(n)))
           + NVRMatrixDouble::identity(n) * 2.0;
}

void BM_MatMul(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const NVRMatrixDouble a = testMatrix(n, 1);
    // A different seed, so that the two factors are not the same matrix.
    const NVRMatrixDouble b = testMatrix(n, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(a * b);
}

void BM_Solve(benchmark::State& state)
{
    const int n = static_cast<int>(state.range(0));
    const NVRMatrixDouble a = testMatrix(n, 1);
    // Has to follow testMatrix, which sets the seed itself.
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

// Symmetric positive definite: A'A / n + I.
NVRMatrixDouble spdMatrix(int n)
{
    const NVRMatrixDouble a = testMatrix(n, 1);
    return a.transpose() * a * (1.0 / n) + NVRMatrixDouble::identity(n);
}

void BM_Svd(benchmark::State& state)
{
    const NVRMatrixDouble a = testMatrix(static_cast<int>(state.range(0)), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.svd());
}

void BM_Qr(benchmark::State& state)
{
    const NVRMatrixDouble a = testMatrix(static_cast<int>(state.range(0)), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.qr());
}

void BM_Chol(benchmark::State& state)
{
    // Cholesky needs a symmetric positive definite input, which testMatrix does not give.
    const NVRMatrixDouble a = spdMatrix(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(a.cholesky());
}

void BM_Lu(benchmark::State& state)
{
    const NVRMatrixDouble a = testMatrix(static_cast<int>(state.range(0)), 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(a.lu());
}

} // namespace

// Begins with a bare Arg call, so it only works after "->". Wall-clock time also counts work done
// on other threads, which the main thread's CPU time would miss.
#define NVR_SIZES Arg(100)->Arg(200)->Arg(500)->Arg(1000)->Unit(benchmark::kMillisecond)->UseRealTime()
BENCHMARK(BM_MatMul)->NVR_SIZES;
BENCHMARK(BM_Solve)->NVR_SIZES;
BENCHMARK(BM_Inv)->NVR_SIZES;
BENCHMARK(BM_Det)->NVR_SIZES;
BENCHMARK(BM_Eig)->NVR_SIZES;
BENCHMARK(BM_Svd)->NVR_SIZES;
BENCHMARK(BM_Qr)->NVR_SIZES;
BENCHMARK(BM_Chol)->NVR_SIZES;
BENCHMARK(BM_Lu)->NVR_SIZES;


// Supplies main(). The operations are called directly on the matrix class, so no evaluator or Qt
// application is set up.
BENCHMARK_MAIN();
