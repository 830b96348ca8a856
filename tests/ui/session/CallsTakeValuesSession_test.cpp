// Calls take values, on every route (typed alone, in a list, in a block, in
// a script, and inside a handle): an argument is evaluated once, in order,
// before the callee runs; an option or an empty placeholder held in a
// variable is the one typed; an expression where a solver needs a function
// is evaluated like any argument, and its value refused.
#include "SessionRoutes.h"

using sessiontest::Case;
using sessiontest::Var;

namespace {

class CallsTakeValues : public ::testing::TestWithParam<Case> {};

TEST_P(CallsTakeValues, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

const char* const kRefused = "'x^2 - 2' is not a function: give a function handle such as @(x) x^2 - 2, "
                             "or a text holding one";

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, CallsTakeValues,
    ::testing::ValuesIn(std::vector<Case>{
        // Options held in variables.
        Case{"c = conv([1 2 3], [1 1 1], opt)", {"opt = 'same';"}, {}, {{"c", {3, 6, 5}, 1, 3}}},
        Case{"y = interp1([1 2 3], [4 5 6], 2.4, m)", {"m = 'nearest';"}, {"y = 5"}, {{"y", {5}}}},
        Case{"y = medfilt1([3 1 4 1 5 9 2 6], e)", {"e = [];"}, {}, {{"y", {1, 3, 1, 4, 5, 5, 6, 2}, 1, 8}}},
        Case{"y = max([1 5; 7 2], e, 2)", {"e = [];"}, {}, {{"y", {5, 7}, 2, 1}}},
        Case{"s = svd([1 2; 3 4; 5 6], k)", {"k = 0;"}, {}, {{"s", {9.525518091565107, 0.5143005806586443}, 2, 1}},
             {}, {}, sessiontest::AllRoutes, 1e-12},
        Case{"r = fzero(@(x) x - 1, 1, w, 1e-3)", {"w = 'TolX';"}, {"无法解析优化选项: 'TolX'"}, {}, {}, {"r"}},
        Case{"r = contains(s, 'ELL', o, true)", {"s = 'Hello';", "o = 'IgnoreCase';"}, {}, {{"r", {1}}}},
        Case{"n = strcmpi(w, 'LEFT')", {"w = 'left';"}, {}, {{"n", {1}}}},
        Case{"t = optimget(optimset(n, 1e-3), n)", {"n = 'TolX';"}, {}, {{"t", {1e-3}}}},
        // Inside a handle: the option arrives as the handle's parameter.
        Case{"c = f('valid')", {"f = @(o) conv([1 2 3], [1 1], o);"}, {}, {{"c", {3, 5}, 1, 2}}},
        // A solver's function: a handle or a text holding one; an
        // expression is evaluated, and a number is refused.
        Case{"r = fzero(@(x) x^2 - 2, 1)", {}, {}, {{"r", {1.4142135623730951}}}, {}, {}, sessiontest::AllRoutes, 1e-9},
        Case{"r = fzero('x^2 - 2', 1)", {}, {}, {{"r", {1.4142135623730951}}}, {}, {}, sessiontest::AllRoutes, 1e-9},
        Case{"r = fzero(g, 1)", {"g = '@(x) x^2 - 2';"}, {}, {{"r", {1.4142135623730951}}}, {}, {}, sessiontest::AllRoutes, 1e-9},
        Case{"r = fzero(x^2 - 2, 1)", {"x = 3;"}, {kRefused}, {}, {}, {"r"}},
        // Evaluated once: fprintf's text is printed once, and its value, the
        // count of bytes, is the argument.
        Case{"z = eye(fprintf('ab\\n'))", {}, {"ab"}, {{"z", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 3, 3}}, {}, {}},
        // timeit calls a handle it is given (once untimed, then n times); a
        // number is nothing to run.
        Case{"t = timeit(@() fprintf('k\\n'), 2);", {}, {"k", "k", "k"}, {}, {}, {}},
        Case{"d = timeit(h, 2) >= 0", {"h = @() sum(1:10);"}, {}, {{"d", {1}}}},
        Case{"t = timeit(5)", {}, {"timeit函数需要函数句柄或语句文本"}, {}, {}, {"t"}},
        // Indexing a complex value reads its index once.
        Case{"w = z(fprintf('kk\\n'))", {"z = [1+2i 3-4i 5];"}, {"kk", "w = 5"}, {{"w", {5}}}},
    }),
    nvrtest::namedBy(&Case::line));

namespace {

using sessiontest::countLines;

TEST(CallsTakeValuesOnce, AMarkerPrintsOnceOnEveryRoute)
{
    const QString call = QStringLiteral("z = eye(fprintf('ab\\n'));");
    const QStringList typedRoutes{call, QStringLiteral("q = 1; ") + call, QStringLiteral("if 1, ") + call + QStringLiteral(" end"),
                                  QStringLiteral("h = @() eye(fprintf('ab\\n')); z = h();")};
    for (const QString& typed : typedRoutes) {
        uitest::Session s;
        s.type(typed);
        EXPECT_EQ(countLines(s, QStringLiteral("ab")), 1) << typed.toStdString();
    }
    uitest::Session script;
    script.console->executeScriptLines(call + QLatin1Char('\n'), QStringLiteral("once.m"));
    EXPECT_EQ(countLines(script, QStringLiteral("ab")), 1) << "script";
}

// A command typed alone whose later argument has no value (a symbol it
// reads as a word) reads its words itself; the arguments before that one
// are evaluated once all the same.
TEST(CallsTakeValuesOnce, ACommandReadingWordsEvaluatesEarlierArgumentsOnce)
{
    uitest::Session s;
    s.type(QStringLiteral("int(sprintf('x^%d', fprintf('ab\\n')), x)"));
    EXPECT_EQ(countLines(s, QStringLiteral("ab")), 1);
}

} // namespace
