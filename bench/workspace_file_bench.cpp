/*
 * Measures writing a workspace of about 4.3 million numbers to a file and reading it back into an
 * empty store. Both benchmarks fill their store from the same fixed seed and keep their files in
 * one temporary folder that lives as long as the process. Each uses its own file name, and the
 * load benchmark writes its file itself, so either can run alone.
 */
#include "app/HugePageMemory.h"
#include "app/NVRHooks.h"
#include "core/NVRMatrixDouble.h"
#include "core/WorkspaceStore.h"
#include "commands/files/WorkspaceFile.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QTemporaryDir>

#include <random>

namespace {

// 17 variables holding 4.3 million numbers: one 2000 x 2000 matrix, eight
// 200 x 187 matrices and eight scalars and texts, random values throughout.
void fill(WorkspaceStore* store)
{
    // The fixed seed repeats the same values on every call. One engine feeds all the matrices and
    // then the scalars, so reordering the calls below changes which numbers each variable gets.
    std::mt19937_64 engine(7);
    std::uniform_real_distribution<double> value(-1e3, 1e3);
    const auto matrix = [&](int rows, int cols) {
        NVRMatrixDouble m(rows, cols);
        for (int c = 0; c < cols; ++c)
            for (int r = 0; r < rows; ++r)
                m(r, c) = value(engine);
        return m;
    };
    // 2000 x 2000 gives 4,000,000 numbers and the eight 200 x 187 matrices add 299,200, which with
    // the four scalars makes 4,299,204.
    store->addMatrixVariable(QStringLiteral("big"), matrix(2000, 2000));
    for (int i = 0; i < 8; ++i)
        store->addMatrixVariable(QStringLiteral("m%1").arg(i), matrix(200, 187));
    for (int i = 0; i < 4; ++i)
        store->addScalarVariable(QStringLiteral("s%1").arg(i), value(engine));
    for (int i = 0; i < 4; ++i)
        store->addStringVariable(QStringLiteral("t%1").arg(i), QStringLiteral("text %1").arg(i));
}

QTemporaryDir& folder()
{
    // Created on first use and removed with its files when the static is destroyed at exit; a
    // local folder in each benchmark would be deleted on return.
    static QTemporaryDir dir;
    return dir;
}

} // namespace

static void BM_SaveWorkspace4_3MNumbers(benchmark::State& state)
{
    WorkspaceStore store;
    fill(&store);
    const QString path = folder().filePath(QStringLiteral("bench.nqw"));
    for (auto _ : state) {
        QString error;
        if (!WorkspaceFile::save(&store, path, &error))
            state.SkipWithError(error.toStdString().c_str());
    }
}
// Fixes the count at three iterations instead of letting the library choose it from the measured
// time.
BENCHMARK(BM_SaveWorkspace4_3MNumbers)->Unit(benchmark::kMillisecond)->Iterations(3);

static void BM_LoadWorkspace4_3MNumbers(benchmark::State& state)
{
    const QString path = folder().filePath(QStringLiteral("bench_load.nqw"));
    {
        // The inner block destroys the source store before timing starts, so its matrices are not
        // held in memory during the loads.
        WorkspaceStore store;
        fill(&store);
        QString error;
        WorkspaceFile::save(&store, path, &error);
    }
    for (auto _ : state) {
        // A new store in each iteration means that loading never meets variables left by the
        // previous one; its destruction falls inside the measured time.
        WorkspaceStore store;
        WorkspaceFile::Contents contents;
        QString error;
        if (WorkspaceFile::read(path, &contents, &error) != WorkspaceFile::ReadError::None)
            state.SkipWithError(error.toStdString().c_str());
        // The load has two steps, reading the file into Contents and then placing them in the
        // store, and the figure covers both.
        benchmark::DoNotOptimize(WorkspaceFile::store(&store, contents, true));
    }
}
BENCHMARK(BM_LoadWorkspace4_3MNumbers)->Unit(benchmark::kMillisecond)->Iterations(3);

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
