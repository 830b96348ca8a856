// A block word typed inside a statement rather than where a statement begins
// ("x = 1 end") on every route: typed alone, in a list, in a block and run as
// a script. The statement is refused with its word named and the statement
// shown; nothing of it is stored, and what ran before it stays. A block word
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

constexpr unsigned kAloneOrList = Route::Alone | Route::List;

} // namespace

INSTANTIATE_TEST_SUITE_P(
    Rows, MisplacedBlockWord,
    ::testing::ValuesIn(std::vector<Case>{
        Case{"x = 1 end", {kSetup}, {"Parse error: 'end' must begin a statement: x = 1 end"}, {{"y", {2}}}, {}, {"x"}},
        Case{"x = 1 end;", {kSetup}, {"Parse error: 'end' must begin a statement: x = 1 end"}, {{"y", {2}}}, {}, {"x"}},
        Case{"x = 1 if", {kSetup}, {"Parse error: 'if' must begin a statement: x = 1 if"}, {{"y", {2}}}, {}, {"x"}},
        Case{"x = 1 elseif", {kSetup}, {"Parse error: 'elseif' must begin a statement: x = 1 elseif"}, {{"y", {2}}},
             {}, {"x"}},
        Case{"x = 2 else", {kSetup}, {"Parse error: 'else' must begin a statement: x = 2 else"}, {{"y", {2}}}, {},
             {"x"}},
        Case{"x = 3 for", {kSetup}, {"Parse error: 'for' must begin a statement: x = 3 for"}, {{"y", {2}}}, {}, {"x"}},
        Case{"x = 4 while", {kSetup}, {"Parse error: 'while' must begin a statement: x = 4 while"}, {{"y", {2}}}, {},
             {"x"}},
        Case{"disp(1) end", {kSetup}, {"Parse error: 'end' must begin a statement: disp(1) end"}, {{"y", {2}}}, {"1"}},
        Case{"sin(1) end", {kSetup}, {"Parse error: 'end' must begin a statement: sin(1) end"}, {{"y", {2}}}, {},
             {"ans"}},
        Case{"3 end", {kSetup}, {"Parse error: 'end' must begin a statement: 3 end"}, {{"y", {2}}}, {}, {"ans"}},
        Case{"1 + end", {kSetup}, {"Parse error: 'end' must begin a statement: 1 + end"}, {{"y", {2}}}, {}, {"ans"}},
        Case{"x = 1 + end", {kSetup}, {"Parse error: 'end' must begin a statement: x = 1 + end"}, {{"y", {2}}}, {},
             {"x"}},
        Case{"x = [1 2] end", {kSetup}, {"Parse error: 'end' must begin a statement: x = [1 2] end"}, {{"y", {2}}}, {},
             {"x"}},
        Case{"x = 'a' end", {kSetup}, {"Parse error: 'end' must begin a statement: x = 'a' end"}, {{"y", {2}}}, {},
             {"x"}},
        Case{"f = @() 1 end", {kSetup}, {"Parse error: 'end' must begin a statement: f = @() 1 end"}, {{"y", {2}}},
             {}, {"f"}},
        // Inside parentheses the word belongs to the part in them.
        Case{"x = (1 end)", {kSetup}, {"Parse error: 'end' must begin a statement: 1 end"}, {{"y", {2}}}, {}, {"x"}},
        // Where a statement begins, the block reader answers; a script is
        // read whole first, so none of it runs.
        Case{"end", {kSetup}, {"Parse error: 'end' without a matching block"}},
        Case{"end end", {kSetup}, {"Parse error: 'end' without a matching block"}},
        Case{"end + 1", {kSetup}, {"Parse error: 'end' without a matching block"}, {}, {}, {"ans"}},
        Case{"else", {kSetup}, {"Parse error: 'else' without a matching block"}, {}, {}, {}, kAloneOrList},
        Case{"elseif x", {kSetup}, {"Parse error: 'elseif' without a matching block"}, {}, {}, {}, kAloneOrList},
    }),
    nvrtest::namedBy(&Case::line));
