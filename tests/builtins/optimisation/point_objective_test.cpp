// Solvers call a handle of one parameter, a point read by its elements
// (p(1)^2 + p(2)), compiled on the point's values. Every case runs with the
// compiled bodies on and off and must store the same digits, count the same
// evaluations and refuse with the same message.
#include "../../core/evaluator/EvaluatorTestSupport.h"

#include "core/CompiledHandleBody.h"

#include <string>
#include <vector>

namespace {

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores. With reads left empty, only the status and message of the line are compared.
struct PointCase {
    const char* name;
    const char* line;
    // Read after the line: each printed with every digit.
    std::vector<const char*> reads;
};

// Entry k of reads answers entry k of PointCase::reads, which lets two outcomes be compared by
// index.
struct Outcome {
    EvaluationResult line;
    std::vector<EvaluationResult> reads;
};

// Each call builds its own store and evaluator, so the second run cannot see variables left by the
// first.
Outcome solve(const PointCase& c, bool compiled)
{
    // The switch belongs to the class and not to one evaluator, so it is set before the line runs
    // and turned back on before returning; otherwise later tests would run with it off.
    CompiledHandleBody::setEnabled(compiled);
    WorkspaceStore store;
    NVRExpressionEvaluator ev(&store);
    Outcome out;
    // The prefix supplies a and g to the cases that use them: g(p(1)) - a is p(1)^2 - 4, zero at 2
    // or -2.
    out.line = ev.evaluate(QStringLiteral("a = 4; g = @(t) t^2; ") + QString::fromUtf8(c.line));
    // Seventeen significant digits tell any two different doubles apart, so equal texts mean equal
    // values. QString::arg fills %1 and leaves %.17g alone.
    for (const char* read : c.reads)
        out.reads.push_back(ev.evaluate(QStringLiteral("s = sprintf('%.17g ', %1)").arg(QString::fromUtf8(read))));
    CompiledHandleBody::setEnabled(true);
    return out;
}

// Found by googletest through the namespace of PointCase, so a failing case prints its script line
// instead of raw bytes.
void PrintTo(const PointCase& c, std::ostream* os) { *os << c.line; }

const std::vector<PointCase>& pointCases()
{
#define FS_ "[z, f, e, o] = fsolve("
    // Cases without reads are the ones that may fail: p(3) on a point of two values, sqrt(1 - 5)
    // turning complex, and the unknown q. In FminconCaptured the captured b = 2 puts the minimum
    // under p(1) + p(2) <= 1 at [1.5 -0.5]; reading the later b = 7 would move it to [4 -3].
    static const std::vector<PointCase> cases = {
        {"Column", FS_ "@(p) [p(1)^2 + p(2)^2 - 4; p(1) - p(2)], [1; 1]);", {"z", "f", "e", "o.funcCount"}},
        {"Row", FS_ "@(p) [p(1)^2 + p(2)^2 - 4, p(1) - p(2)], [1 0.5]);", {"z", "f", "o.funcCount"}},
        {"ReadsAVariable", FS_ "@(p) [p(1)^2 - a; p(1) - p(2)], [1; 1]);", {"z", "f", "o.funcCount"}},
        {"CallsAHandleVariable", FS_ "@(p) [g(p(1)) - a; p(1) - p(2)], [1; 1]);", {"z", "f", "o.funcCount"}},
        {"EndIndex", FS_ "@(p) [p(1)^2 - 2; p(end) - p(1)], [1; 1]);", {"z", "f"}},
        {"TwoSubscripts", FS_ "@(p) [p(1, 1)^2 - 2; p(1, 2) - 3], [1 1]);", {"z", "f"}},
        {"Functions", FS_ "@(p) [exp(-p(1)) - p(2); sin(p(2)) - p(1)/3], [0.5; 0.5]);", {"z", "f", "o.funcCount"}},
        {"ScalarBody", FS_ "@(p) p(1)^2 - 2, 1);", {"z", "f"}},
        {"ElementAndWhole", FS_ "@(p) [p(1)^2 - 2; sum(p) - 3], [1; 1]);", {"z", "f"}},
        {"IndexOutside", FS_ "@(p) [p(1)^2 - 2; p(3)], [1; 1]);", {}},
        {"ComplexElement", FS_ "@(p) [sqrt(p(1) - 5); p(2)], [1; 1]);", {}},
        {"UndefinedName", FS_ "@(p) [p(1) - q; p(2)], [1; 1]);", {}},
        {"LogicalElement", FS_ "@(p) [p(1) > 2; p(2) - 1], [1; 1]);", {"z"}},
        {"NestedLiteral", FS_ "@(p) [[p(1) - 1; p(2) - 2]; p(1) + p(2) - 3], [0; 0]);", {"z"}},
        {"Lsqnonlin", "[z, r] = lsqnonlin(@(x) [10*(x(2) - x(1)^2); 1 - x(1)], [-1.2 1]);", {"z", "r"}},
        {"Fminunc", "[z, f, e, o] = fminunc(@(p) 100*(p(2) - p(1)^2)^2 + (1 - p(1))^2, [-1.2 1]);",
         {"z", "f", "o.funcCount"}},
        {"Fminsearch", "[z, f] = fminsearch(@(p) (p(1) - 1)^2 + (p(2) + a)^2, [0 0]);", {"z", "f"}},
        // The handle keeps the b it was made with, not the workspace's.
        {"FminconCaptured", "b = 2; h = @(p) (p(1) - b)^2 + p(2)^2; b = 7; z = fmincon(h, [0 0], [1 1], 1);",
         {"z", "abs(z - [1.5 -0.5]) < 1e-9"}},
        {"ReadsAMatrix", "m = [1 2 3]; z = fsolve(@(p) [p(1) - m(2); p(2) - m(end)], [0; 0]);",
         {"z", "abs(z - [2; 3]) < 1e-9"}},
    };
#undef FS_
    return cases;
}

class PointObjectiveTable : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointObjectiveTable, AnswersAsTheGeneralWay)
{
    const PointCase& c = GetParam();
    const Outcome compiled = solve(c, true);
    const Outcome general = solve(c, false);
    EXPECT_EQ(compiled.line.status, general.line.status);
    EXPECT_EQ(compiled.line.errorMessage.toStdString(), general.line.errorMessage.toStdString());
    // Stops here on a mismatch, since the loop indexes both lists with the same k.
    ASSERT_EQ(compiled.reads.size(), general.reads.size());
    for (std::size_t k = 0; k < general.reads.size(); ++k) {
        // Without this, two reads that both failed could compare equal and hide that nothing was
        // printed.
        EXPECT_EQ(general.reads[k].status, Success) << c.reads[k];
        EXPECT_EQ(compiled.reads[k].value.toString().toStdString(), general.reads[k].value.toString().toStdString())
            << c.reads[k];
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PointObjectiveTable, ::testing::ValuesIn(pointCases()),
                         [](const ::testing::TestParamInfo<PointCase>& info) { return std::string(info.param.name); });

TEST(PointObjective, ElementsOfThePointCompile)
{
    const QString p = QStringLiteral("p");
    EXPECT_NE(CompiledHandleBody::ofPoint(p, QStringLiteral("p(1)^2 + p(2)")), nullptr);
    // The name a is defined nowhere in this test, yet the body compiles: ofPoint gets no store, so
    // other names can only be looked up when the body runs.
    EXPECT_NE(CompiledHandleBody::ofPoint(p, QStringLiteral("p(end) - a")), nullptr);
    // Read whole, the parameter is no point of elements.
    EXPECT_EQ(CompiledHandleBody::ofPoint(p, QStringLiteral("p^2")), nullptr);
    // One whole read is enough to rule the body out, even next to an element read.
    EXPECT_EQ(CompiledHandleBody::ofPoint(p, QStringLiteral("p(1) + p")), nullptr);
    EXPECT_EQ(CompiledHandleBody::ofPoint(p, QStringLiteral("[p(1) p(2)]")), nullptr);
    // A body on a point declines the calls of scalar arguments.
    WorkspaceStore store;
    double out = 0.0;
    const double one = 1.0;
    EXPECT_FALSE(CompiledHandleBody::ofPoint(p, QStringLiteral("p(1) + 1"))->run(&store, &one, 1, &out));
    const double point[2] = {3.0, 5.0};
    CompiledHandleBody::Binding binding;
    // On the point {3, 5}, p(1)*p(2) is 15 and p(end) is the second value, 5, which makes 20.
    ASSERT_TRUE(CompiledHandleBody::ofPoint(p, QStringLiteral("p(1)*p(2) + p(end)"))
                    ->runOnPoint(&store, point, 2, 1, &out, &binding));
    EXPECT_EQ(out, 20.0);
    // An index past the point is found when the body runs, not when it compiles: the same text
    // would be fine on a longer point.
    EXPECT_FALSE(CompiledHandleBody::ofPoint(p, QStringLiteral("p(3)"))->runOnPoint(&store, point, 2, 1, &out, &binding));
}

}  // namespace
