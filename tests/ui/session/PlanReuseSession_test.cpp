// A loop body statement the compiled loop holds back runs the general way on
// every pass: its text is read on its first pass only, whatever operands it
// holds, on the typed route, inside a block and in a script.
#include "SessionRoutes.h"

#include "core/SyntaxEvaluator.h"

#include <string>

namespace {


struct HeldBody {
    const char* setup;
    const char* body;  // the loop's body, run for k = 1:N
    const char* name;  // the variable it builds
    double (*expected)(int n);
};

// sum(len(str(k)) for k in range(1, n + 1))
double digitCount(int n)
{
    double total = 0;
    for (int k = 1; k <= n; ++k)
        total += static_cast<double>(std::to_string(k).size());
    return total;
}

// len(('x' * k).replace('x', 'ab')) summed over k = 1..n
double doubledLetters(int n)
{
    return static_cast<double>(n) * (n + 1);
}

const HeldBody kBodies[] = {
    {"s = 0;", "s = s + numel(num2str(k));", "s", digitCount},
    {"s = 0;", "s = s + length(strrep(repmat('x', 1, k), 'x', 'ab'));", "s", doubledLetters},
};

enum class Way { Typed, Block, Script };

const char* wayName(Way w)
{
    switch (w) {
    case Way::Typed: return "typed";
    case Way::Block: return "block";
    case Way::Script: return "script";
    }
    return "?";
}

struct LoopRun {
    qint64 readings = 0;
    double value = 0;
};

LoopRun runLoop(const HeldBody& b, Way way, int n)
{
    uitest::Session s;
    const QString loop = QStringLiteral("for k = 1:%1, %2 end").arg(n).arg(QString::fromUtf8(b.body));
    s.type(QString::fromUtf8(b.setup));
    const qint64 before = SyntaxEvaluator::readings();
    switch (way) {
    case Way::Typed:
        s.type(loop);
        break;
    case Way::Block:
        s.type(QStringLiteral("if 1, ") + loop + QStringLiteral(", end"));
        break;
    case Way::Script:
        s.console->executeScriptLines(loop + QLatin1Char('\n'));
        break;
    }
    LoopRun r;
    r.readings = SyntaxEvaluator::readings() - before;
    r.value = s.workspace->store()->getVariable(QString::fromUtf8(b.name)).data.toDouble();
    return r;
}

class PlanReuse : public ::testing::TestWithParam<size_t> {};

TEST_P(PlanReuse, PassesReadNoTextAgain)
{
    const HeldBody& b = kBodies[GetParam()];
    for (Way way : {Way::Typed, Way::Block, Way::Script}) {
        const std::string where = std::string(wayName(way)) + " «" + b.body + "»";
        const LoopRun few = runLoop(b, way, 10);
        const LoopRun many = runLoop(b, way, 1000);
        EXPECT_DOUBLE_EQ(few.value, b.expected(10)) << where;
        EXPECT_DOUBLE_EQ(many.value, b.expected(1000)) << where;
        EXPECT_LE(many.readings, few.readings) << where;
    }
}

INSTANTIATE_TEST_SUITE_P(HeldBodies, PlanReuse, ::testing::Range<size_t>(0, std::size(kBodies)),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             return "body" + std::to_string(info.param);
                         });

}  // namespace
