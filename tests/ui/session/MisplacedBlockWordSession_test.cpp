// A block word typed inside a statement rather than where a statement begins
// ("x = 1 end") on every route: typed alone, in a list, in a block and run as
// a script. The statement is refused with its word named and the statement
// named; the line holding it runs nothing (a script runs the lines before it). A block word
// where a statement begins is the block reader's.
#include "SessionRoutes.h"

using sessiontest::Case;
using sessiontest::Route;

namespace {

class MisplacedBlockWord : public ::testing::TestWithParam<Case> {};

TEST_P(MisplacedBlockWord, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

const char* const kSetup = "y = 2;";

// Inside a block, else and elseif open its next branch and end closes it.
constexpr unsigned kAloneOrList = Route::Alone | Route::List;

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, MisplacedBlockWord,
    ::testing::ValuesIn(std::vector<Case>{
        Case{"x = 1 end", {kSetup}, {"Parse error: 'end' without a matching block."}, {}, {}, {"x"}},
        Case{"x = 1 end;", {kSetup}, {"Parse error: 'end' without a matching block."}, {}, {}, {"x"}},
        Case{"x = 1 if", {kSetup}, {"Parse error: unexpected 'if'."}, {}, {}, {"x"}},
        Case{"x = 1 elseif", {kSetup}, {"Parse error: 'elseif' without a matching block."}, {},
             {}, {"x"}, kAloneOrList},
        Case{"x = 2 else", {kSetup}, {"Parse error: 'else' without a matching block."}, {}, {},
             {"x"}, kAloneOrList},
        Case{"x = 3 for", {kSetup}, {"Parse error: unexpected 'for'."}, {}, {}, {"x"}},
        Case{"x = 4 while", {kSetup}, {"Parse error: unexpected 'while'."}, {}, {},
             {"x"}},
        Case{"disp(1) end", {kSetup}, {"Parse error: 'end' without a matching block."}, {}, {"1"}},
        Case{"sin(1) end", {kSetup}, {"Parse error: 'end' without a matching block."}, {}, {},
             {"ans"}},
        Case{"3 end", {kSetup}, {"Parse error: 'end' without a matching block."}, {}, {}, {"ans"}},
        Case{"1 + end", {kSetup}, {"Parse error: unexpected 'end'."}, {}, {}, {"ans"}},
        Case{"x = 1 + end", {kSetup}, {"Parse error: unexpected 'end'."}, {}, {},
             {"x"}},
        Case{"x = [1 2] end", {kSetup}, {"Parse error: 'end' without a matching block."}, {}, {},
             {"x"}},
        Case{"x = 'a' end", {kSetup}, {"Parse error: 'end' without a matching block."}, {}, {},
             {"x"}},
        Case{"f = @() 1 end", {kSetup}, {"Parse error: 'end' without a matching block."}, {},
             {}, {"f"}},
        // Inside parentheses the word belongs to the part in them.
        Case{"x = (1 end)", {kSetup}, {"Parse error: unbalanced or unexpected parenthesis or bracket."}, {}, {}, {"x"}},
        // Where a statement begins, the block reader answers; a script is
        // read whole first, so none of it runs.
        Case{"end", {kSetup}, {"Parse error: 'end' without a matching block."}},
        Case{"end end", {kSetup}, {"Parse error: 'end' without a matching block."}},
        Case{"end + 1", {kSetup}, {"Parse error: 'end' without a matching block."}, {}, {}, {"ans"}, kAloneOrList},
        Case{"else", {kSetup}, {"Parse error: 'else' without a matching block."}, {}, {}, {}, kAloneOrList},
        Case{"elseif x", {kSetup}, {"Parse error: 'elseif' without a matching block."}, {}, {}, {}, kAloneOrList},
    }),
    nvrtest::namedBy(&Case::line));
