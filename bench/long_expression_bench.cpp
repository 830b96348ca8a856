// Long flat expressions on the grammar path: the time per term stays flat as
// the sum grows (no choice of the parser looks past the operator it stands
// at, even with a syntax error at the very end). A
// typed line the grammar path fails on goes the text path, which must not
// offer each operand to the parser again.
#include "app/HugePageMemory.h"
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

// Other flat forms: "1 * 1 * ...", "1 == 1 == ...", "1 && 1 && ...",
// "0 || 0 || ...", a range step chain and a literal "[1, 2, ...]".
QString chainOf(const QString& first, const QString& separator, const QString& term, int terms)
{
    QStringList parts(first);
    for (int k = 1; k < terms; ++k)
        parts << term;
    return parts.join(separator);
}

void grammarLongLine(benchmark::State& state, const QString& text)
{
    WorkspaceStore store;
    NVRMatlabEvaluator evaluator;
    evaluator.setWorkspace(&store);
    for (auto _ : state) {
        QVariant value;
        QString error;
        if (!evaluator.evaluate(text, value, error)) {
            state.SkipWithError(error.toStdString().c_str());
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}

#define NVR_LONG_LINE(name, first, separator, term, prefix, suffix)                              \
    void BM_GrammarLong##name(benchmark::State& state)                                           \
    {                                                                                            \
        grammarLongLine(state, QStringLiteral(prefix)                                            \
                                   + chainOf(QStringLiteral(first), QStringLiteral(separator),   \
                                             QStringLiteral(term), int(state.range(0)))          \
                                   + QStringLiteral(suffix));                                    \
    }                                                                                            \
    BENCHMARK(BM_GrammarLong##name)->RangeMultiplier(4)->Range(1000, 16000)                      \
        ->Unit(benchmark::kMillisecond)->Complexity()

// The trailing "+" fails the fast prediction, so the parse runs again with
// full context before it reports the error.
void BM_GrammarLongSumWithSyntaxError(benchmark::State& state)
{
    WorkspaceStore store;
    NVRMatlabEvaluator evaluator;
    evaluator.setWorkspace(&store);
    const QString text = sumOf(int(state.range(0))) + QStringLiteral(" +");
    for (auto _ : state) {
        QVariant value;
        QString error;
        if (evaluator.evaluate(text, value, error)) {
            state.SkipWithError("the syntax error went unnoticed");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_GrammarLongSumWithSyntaxError)->RangeMultiplier(4)->Range(1000, 16000)
    ->Unit(benchmark::kMillisecond)->Complexity();

NVR_LONG_LINE(Product, "1", " * ", "1", "p = ", "");
NVR_LONG_LINE(Comparisons, "1", " == ", "1", "c = ", "");
NVR_LONG_LINE(AndChain, "1", " && ", "1", "a = ", "");
NVR_LONG_LINE(OrChain, "0", " || ", "0", "o = ", "");
NVR_LONG_LINE(Literal, "1", ", ", "2", "v = [", "]");
NVR_LONG_LINE(SumInsideIf, "1", " + ", "1", "if 1, s = ", ", end");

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
    HugePageMemory::restartWithHugePages(argv);
    QCoreApplication app(argc, argv);
    NVRHooks::installAll();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
