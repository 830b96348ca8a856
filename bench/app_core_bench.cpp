#include "app/HugePageMemory.h"
#include "app/NVRHooks.h"
#include "app/NVRApplicationCore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QStandardPaths>

#include <cstdio>

// Start-up cost of the core: data folders, settings store and the shared
// Python executor, then their tear-down.
static void BM_ApplicationCoreInitializeShutdown(benchmark::State& state)
{
    NVRApplicationCore* core = NVRApplicationCore::instance();
    for (auto _ : state) {
        const bool ok = core->initialize();
        benchmark::DoNotOptimize(ok);
        core->shutdown();
    }
}
BENCHMARK(BM_ApplicationCoreInitializeShutdown)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    HugePageMemory::restartWithHugePages(argv);
    NVRHooks::installAll();
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication app(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("Nuvrel"));
    QCoreApplication::setApplicationName(QStringLiteral("NuvrelBench"));
    // The core's start-up chatter would swamp the benchmark's own output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
