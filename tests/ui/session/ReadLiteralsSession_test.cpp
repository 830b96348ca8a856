// Literals and handle heads as the reader reads them: a number past the
// doubles' range is Inf and one below it 0 (numpy: float('1e400') is inf,
// float('1e-400') 0.0); a handle head may stand apart from its '@', hold a
// ')' in a text of its body, and take an argument it ignores with '~'.
#include "SessionRoutes.h"

#include "tests/support/ParamNames.h"

using sessiontest::Case;

namespace {

class ReadLiterals : public ::testing::TestWithParam<Case> {};

TEST_P(ReadLiterals, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, ReadLiterals,
    ::testing::ValuesIn(std::vector<Case>{
        Case{"y = 1e-400", {}, {"y = 0"}, {{"y", {0}}}},
        Case{"t = isinf(1e400) && 1e400 > 0", {}, {"t = 1"}, {{"t", {1}}}},
        Case{"w = 3 + 1e-400 * 2", {}, {"w = 3"}, {{"w", {3}}}},
        Case{"v = [1e-400 2; -1e400 4] < 1", {}, {}, {{"v", {1, 1, 0, 0}, 2, 2}}},
        Case{"r = f(3)", {"f = @ (t) t*2;"}, {"r = 6"}, {{"r", {6}}}},
        Case{"q = double(g('a)b'))", {"g = @(s) strrep(s, ')', '(');"}, {}, {{"q", {97, 40, 98}, 1, 3}}},
        Case{"z = h(5, 6) * 2", {"h = @(~, y) y + 1;"}, {"z = 14"}, {{"z", {14}}}, {}, {"~"}},
        Case{"u = k(4)", {"k = @(~) 9;"}, {"u = 9"}, {{"u", {9}}}, {}, {"~"}},
    }),
    nvrtest::namedBy(&Case::line));
