// Long flat expressions on the grammar path: the time per term stays flat as
// the sum grows (SLL prediction first, full context only when needed). A
// typed line the grammar path fails on goes the text path, which must not
// offer each operand to the parser again.
#include "app/NVRHooks.h"
#include "language/NVRMatlabEvaluator.h"

#include "core/NVRExpressionEvaluator.h"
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

// "t(A(:)) / numel1+1+1+...": t is no name, so the grammar path fails on
// the whole line and the text path splits it at its operators.
QString failingSumOf(int terms)
{
    return QStringLiteral("t(A(:)) / numel1") + QStringLiteral("+1").repeated(terms);
}

void BM_TypedLongSumTheGrammarRefuses(benchmark::State& state)
{
    WorkspaceStore store;
    NVRExpressionEvaluator evaluator(&store);
    evaluator.evaluate(QStringLiteral("A = magic(4);"));
    const int terms = static_cast<int>(state.range(0));
    const QString text = failingSumOf(terms);
    for (auto _ : state) {
        const EvaluationResult r = evaluator.evaluate(text);
        benchmark::DoNotOptimize(r.status);
    }
    state.SetComplexityN(terms);
}
BENCHMARK(BM_TypedLongSumTheGrammarRefuses)->RangeMultiplier(4)->Range(500, 8000)->Unit(benchmark::kMillisecond)->Complexity();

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
