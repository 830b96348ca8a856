// Several outputs and chains of fields and indexes, read and assigned, on
// every route (typed alone, in a list, in a block, in a script): outputs go
// to their targets left to right, and an argument or an index part is
// evaluated once.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {

class TreeStatements : public ::testing::TestWithParam<Case> {};

TEST_P(TreeStatements, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

const char* const kF = "s.f = [5 6 7 8];";

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, TreeStatements,
    ::testing::ValuesIn(std::vector<Case>{
        // Several outputs.
        Case{"[m, i] = max([3 9 2])", {}, {"m = 9", "i = 2"}, {{"m", {9}}, {"i", {2}}}},
        Case{"[~, i] = max([3 9 2])", {}, {"i = 2"}, {{"i", {2}}}, {}, {"m"}},
        Case{"[v, k] = sort([4 2 9], 'descend')", {}, {"v = [9  4  2]", "k = [3  1  2]"},
             {{"v", {9, 4, 2}, 1, 3}, {"k", {3, 1, 2}, 1, 3}}},
        Case{"[r, c] = size(zeros(2, 3))", {}, {"r = 2", "c = 3"}, {{"r", {2}}, {"c", {3}}}},
        Case{"[a, b] = 5", {}, {"Function does not support multiple outputs. Expected 2 outputs."}, {}, {},
             {"a", "b"}},
        // Fields: written, then read in the same line or the next.
        Case{"s.a.b + 1", {"s.a.b = 2;"}, {"ans = 3"}, {{"ans", {3}}}},
        Case{"w = s.a.b + 1", {"s.a.b = 2;"}, {"w = 3"}, {{"w", {3}}}},
        // Fields and indexes.
        Case{"w = s.f(end)", {kF}, {"w = 8"}, {{"w", {8}}}},
        Case{"w = s.f(2:end) * 2", {kF}, {"w = [12  14  16]"}, {{"w", {12, 14, 16}, 1, 3}}},
        Case{"s.f(3) = 1", {kF}, {"s =", "    f: [5  6  1  8]"}},
        Case{"s.f(end) = []", {kF}, {"    f: [5  6  7]"}},
        Case{"w = s.f(fprintf('kk\\n'))", {kF}, {"kk", "w = 7"}, {{"w", {7}}}},
        Case{"s(2).f = 1", {kF}, {"无法给 s(2).f 赋值: 只能给字段的元素赋值"}},
        Case{"w = s.g(1)", {kF}, {"结构体字段不存在: s.g"}, {}, {}, {"w"}},
    }),
    nvrtest::namedBy(&Case::line));

namespace {

using sessiontest::countLines;

// A marker printed while an argument or an index part is evaluated shows
// once, on every route.
TEST(TreeStatementsOnce, AMarkerPrintsOnceOnEveryRoute)
{
    for (const QString& statement : {QStringLiteral("[r, c] = size(zeros(fprintf('ab\\n'), 2));"),
                                     QStringLiteral("w = s.f(fprintf('ab\\n'));"),
                                     QStringLiteral("s.f(fprintf('ab\\n')) = 0;")}) {
        const QString setup = QString::fromUtf8(kF) + u' ';
        const QStringList typedRoutes{setup + statement, setup + QStringLiteral("if 1, ") + statement + QStringLiteral(" end")};
        for (const QString& typed : typedRoutes) {
            uitest::Session s;
            s.type(typed);
            EXPECT_EQ(countLines(s, QStringLiteral("ab")), 1) << typed.toStdString();
        }
        uitest::Session script;
        script.console->executeScriptLines(setup + QLatin1Char('\n') + statement + QLatin1Char('\n'),
                                           QStringLiteral("once.m"));
        EXPECT_EQ(countLines(script, QStringLiteral("ab")), 1) << "script: " << statement.toStdString();
    }
}

} // namespace
