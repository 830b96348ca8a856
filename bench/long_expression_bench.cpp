// Long flat expressions on the grammar path: the time per term stays flat as
// the sum grows (SLL prediction first, full context only when needed).
#include "app/NVRHooks.h"
#include "language/NVRMatlabEvaluator.h"

#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

QString sumOf(int terms)
{
    QStringList parts;
    for (int k = 1; k <= terms; ++k)
        parts << QString::number(k);
    return QStringLiteral("s = ") + parts.join(QStringLiteral(" + "));
}

void BM_GrammarLongSum(benchmark::State& state)
{
    WorkspaceStore store;
    NVRMatlabEvaluator evaluator;
    evaluator.setWorkspace(&store);
    const int terms = static_cast<int>(state.range(0));
    const QString text = sumOf(terms);
    for (auto _ : state) {
        QVariant value;
        QString error;
        if (!evaluator.evaluate(text, value, error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.SetComplexityN(terms);
}
BENCHMARK(BM_GrammarLongSum)->RangeMultiplier(4)->Range(1000, 16000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    NVRHooks::installAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
