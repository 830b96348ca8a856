// Calls typed with a blank before their parenthesis, and command syntax of a
// built-in's name with plain numbers the command cannot read, on every route.
#include "SessionRoutes.h"

using sessiontest::Alone;
using sessiontest::Case;

// The check over every command sharing a built-in's name is in
// tests/commands/RouteEquivalence_test; these are the lines a user types.
NVR_SESSION_TABLE(CommandSyntaxNumbers,
    Case{"round 3.14159 2", {}, {}, {{"ans", {3.14}}}, {"Error in round: Invalid arguments"}},
    Case{"r = 2; round 2.71828 3", {}, {}, {{"ans", {2.718}}}, {"Error in round: Invalid arguments"}, {}, Alone},
    Case{"zeros 2 3", {}, {}, {{"ans", {0, 0, 0, 0, 0, 0}, 2, 3}}});

NVR_SESSION_TABLE(BlankBeforeParenthesis,
    Case{"sqrt (16)", {}, {}, {{"ans", {4}}}},
    Case{"diff ([1 4 9 16])", {}, {}, {{"ans", {3, 5, 7}, 1, 3}}},
    Case{"disp ('a b')", {}, {"a b"}, {}, {}, {"ans"}},
    Case{"max ([3 9 2])", {}, {}, {{"ans", {9}}}},
    Case{"y = sqrt (9) + 1", {}, {"y = 4"}, {{"y", {4}}}},
    // A symbolic command still gets its text, with or without parentheses.
    Case{"diff (x^2)", {}, {"结果: 2*x"}, {}, {"Undefined function or variable 'x'"}, {}, Alone},
    Case{"diff x^2", {}, {"结果: 2*x"}, {}, {}, {}, Alone});
