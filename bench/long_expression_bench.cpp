// Long flat expressions through the text evaluator: the time per term
// should stay flat as the line grows, also when a syntax error stands at the
// very end or a name in the line is unknown.
#include "app/HugePageMemory.h"
#include "app/NVRHooks.h"

#include "core/NVRExpressionEvaluator.h"
#include "core/WorkspaceStore.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include <list>
#include <string>

namespace {

// The benchmark library keeps the pointer it is given until it reports, so
// each message is kept for the whole run.
void skip(benchmark::State& state, const QString& message)
{
    // A list never moves its elements when it grows, so pointers handed out by earlier calls stay
    // valid. A vector would relocate its strings on growth and leave those pointers dangling.
    static std::list<std::string> kept;
    kept.push_back(message.toStdString());
    state.SkipWithError(kept.back().c_str());
}

// Joins the numbers 1 to terms, so sumOf(3) gives "s = 1 + 2 + 3".
QString sumOf(int terms)
{
    QStringList parts;
    for (int k = 1; k <= terms; ++k)
        parts << QString::number(k);
    return QStringLiteral("s = ") + parts.join(QStringLiteral(" + "));
}

// Text, store and evaluator are set up once, outside the timed loop, so a pass measures evaluate()
// alone; s is assigned anew each time.
void BM_LongSum(benchmark::State& state)
{
    WorkspaceStore store;
    NVRExpressionEvaluator evaluator(&store);
    const int terms = static_cast<int>(state.range(0));
    const QString text = sumOf(terms);
    for (auto _ : state) {
        const EvaluationResult r = evaluator.evaluate(text);
        if (r.status != Success) {
            // SkipWithError does not leave the loop by itself, hence the return.
            skip(state, r.errorMessage);
            return;
        }
    }
    state.SetComplexityN(terms);
}
// Range adds the powers of 4 between its two ends, so the sizes are 1000, 1024, 4096 and 16000.
BENCHMARK(BM_LongSum)->RangeMultiplier(4)->Range(1000, 16000)->Unit(benchmark::kMillisecond)->Complexity();

// Other flat forms: "1 * 1 * ...", "1 == 1 == ...", "1 && 1 && ...",
// "0 || 0 || ...", a range step chain and a literal "[1, 2, ...]".
QString chainOf(const QString& first, const QString& separator, const QString& term, int terms)
{
    // The list starts with first, so the loop adds only terms - 1 more: chainOf("1", ", ", "2", 3)
    // gives "1, 2, 2".
    QStringList parts(first);
    for (int k = 1; k < terms; ++k)
        parts << term;
    return parts.join(separator);
}

void longLine(benchmark::State& state, const QString& text)
{
    WorkspaceStore store;
    NVRExpressionEvaluator evaluator(&store);
    for (auto _ : state) {
        const EvaluationResult r = evaluator.evaluate(text);
        if (r.status != Success) {
            skip(state, r.errorMessage);
            return;
        }
    }
    // The fit takes N from the benchmark's argument, so the caller must build text with that many
    // terms.
    state.SetComplexityN(state.range(0));
}

// Defines one benchmark function and registers it. The text arguments must be string literals,
// since QStringLiteral accepts nothing else, and the closing semicolon comes from the place of
// use.
#define NVR_LONG_LINE(name, first, separator, term, prefix, suffix)                              \
    void BM_Long##name(benchmark::State& state)                                           \
    {                                                                                            \
        longLine(state, QStringLiteral(prefix)                                            \
                                   + chainOf(QStringLiteral(first), QStringLiteral(separator),   \
                                             QStringLiteral(term), int(state.range(0)))          \
                                   + QStringLiteral(suffix));                                    \
    }                                                                                            \
    BENCHMARK(BM_Long##name)->RangeMultiplier(4)->Range(1000, 16000)                      \
        ->Unit(benchmark::kMillisecond)->Complexity()

// The trailing "+" is found only at the end of the line.
void BM_LongSumWithSyntaxError(benchmark::State& state)
{
    WorkspaceStore store;
    NVRExpressionEvaluator evaluator(&store);
    // For two terms the line reads "s = 1 + 2 +".
    const QString text = sumOf(int(state.range(0))) + QStringLiteral(" +");
    for (auto _ : state) {
        // Here success is the failure: a line accepted despite its dangling operator stops the
        // run. The message is a literal and lives for the whole program, so it does not go through
        // skip().
        if (evaluator.evaluate(text).status == Success) {
            state.SkipWithError("the syntax error went unnoticed");
            return;
        }
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_LongSumWithSyntaxError)->RangeMultiplier(4)->Range(1000, 16000)
    ->Unit(benchmark::kMillisecond)->Complexity();

// Factors of 1 keep the product at 1, so it cannot overflow at any length.
NVR_LONG_LINE(Product, "1", " * ", "1", "p = ", "");
NVR_LONG_LINE(Comparisons, "1", " == ", "1", "c = ", "");
// With short-circuit operators, 1 for && and 0 for || leave the result open until the last term;
// the opposite values would settle it at the first one.
NVR_LONG_LINE(AndChain, "1", " && ", "1", "a = ", "");
NVR_LONG_LINE(OrChain, "0", " || ", "0", "o = ", "");
NVR_LONG_LINE(Literal, "1", ", ", "2", "v = [", "]");
// The condition is constantly true, so the sum in the body is evaluated on every pass.
NVR_LONG_LINE(SumInsideIf, "1", " + ", "1", "if 1, s = ", ", end");

// "t(A(:)) / numel1+1+1+...": t is no name, and the line is refused.
QString failingSumOf(int terms)
{
    return QStringLiteral("t(A(:)) / numel1") + QStringLiteral("+1").repeated(terms);
}

void BM_TypedLongSumOfUnknownNames(benchmark::State& state)
{
    WorkspaceStore store;
    NVRExpressionEvaluator evaluator(&store);
    // A is defined first, so that A(:) refers to a real variable and the unknown names are what is
    // left to refuse.
    evaluator.evaluate(QStringLiteral("A = magic(4);"));
    const int terms = static_cast<int>(state.range(0));
    const QString text = failingSumOf(terms);
    for (auto _ : state) {
        const EvaluationResult r = evaluator.evaluate(text);
        // An error status is expected here, so it is only kept from being optimized away and does
        // not stop the run.
        benchmark::DoNotOptimize(r.status);
    }
    state.SetComplexityN(terms);
}
BENCHMARK(BM_TypedLongSumOfUnknownNames)->RangeMultiplier(4)->Range(500, 8000)->Unit(benchmark::kMillisecond)->Complexity();

} // namespace

int main(int argc, char** argv)
{
    HugePageMemory::restartWithHugePages(argv);
    QCoreApplication app(argc, argv);
    NVRHooks::installAll();
    // Reads the library's own flags, such as a filter, and so has to come before the run.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
