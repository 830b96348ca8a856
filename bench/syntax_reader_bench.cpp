// Reading typical statements with the one syntax reader (lexer, parser and
// tree, nothing run), beside today's readings of the same texts: the block
// reader's cut and the line shape, and the text evaluator's plan classes.
#include "core/SyntaxReader.h"
#include "core/TypedBlock.h"
#include "language/LineShape.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

const char* const kTexts[] = {
    "numel(A)",
    "[k k]",
    "z = sin(x) + 1",
    "y = A(2, end) * 3 - b'",
    "hold on",
    "for k = 1:100, s = s + k^2; end",
    "x = linspace(0, 1, 50);\n"
    "y = exp(-x) .* cos(2*pi*x);\n"
    "if max(y) > 0.5\n"
    "    disp('large')\n"
    "else\n"
    "    [m, i] = min(y);\n"
    "end\n"
    "f = @(t) t.^2 - 2;\n"
    "r = fzero(f, [0 2]);\n",
};

void BM_SyntaxReader(benchmark::State& state)
{
    const QString text = QString::fromUtf8(kTexts[state.range(0)]);
    state.SetLabel(kTexts[state.range(0)]);
    for (auto _ : state) {
        SyntaxReading r = SyntaxReader::readScript(text);
        benchmark::DoNotOptimize(r.tree.root());
    }
}
BENCHMARK(BM_SyntaxReader)->DenseRange(0, 6)->Unit(benchmark::kNanosecond);

// Today's readings: the cut into statements and blocks, then each
// statement's shape (caches defeated: each text read anew).
void BM_TodayCutAndShape(benchmark::State& state)
{
    const QString base = QString::fromUtf8(kTexts[state.range(0)]);
    state.SetLabel(kTexts[state.range(0)]);
    QStringList variants;
    for (int k = 0; k < 300; ++k)
        variants << base + QString(k % 7 + 1, QLatin1Char(' '));
    int k = 0;
    for (auto _ : state) {
        const QString& text = variants.at(k++ % variants.size());
        QList<TypedBlock> blocks;
        QString error;
        TypedBlockParser::parse(text, &blocks, &error);
        for (const TypedBlock& b : blocks)
            benchmark::DoNotOptimize(LineShape::read(b.statement.text + QString(k % 5, QLatin1Char(' '))).kind);
    }
}
BENCHMARK(BM_TodayCutAndShape)->DenseRange(0, 6)->Unit(benchmark::kNanosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
