// Search, set, type, string, workspace, date, clock, flip and accumulation
// built-ins typed into the command window, on every route.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(PrintingBuiltins,
    Case{"fprintf('%d apples\\n', 3)", {}, {"3 apples"}, {}, {}, {}},
    Case{"fprintf('%s=%g\\n', 'x', 0.5)", {}, {"x=0.5"}, {}, {}, {}},
    Case{"fprintf('%d;', [1 2 3])", {}, {"1;2;3;"}, {}, {}, {}},
    Case{"disp(2/3)", {}, {"0.6667"}, {}, {}, {}},
    Case{"disp('hello')", {}, {"hello"}, {}, {}, {}},
    Case{"s = sprintf('%5.2f', pi)", {}, {"s = \" 3.14\""}, {}, {}, {}},
    Case{"t = sprintf('%d-%d', 4, 2)", {}, {"t = \"4-2\""}, {}, {}, {}});

NVR_SESSION_TABLE(FamilyBuiltins,
    // search: linear indices, column-major
    Case{"k = find([0 3; 4 0]);", {}, {}, {{"k", {2, 3}, 2, 1}}, {}, {}},
    // sets: np.unique([3 1 2 1 3], return_index=True) gives indices 1, 2, 0
    Case{"[C, ia] = unique([3 1 2 1 3]);", {}, {}, {{"C", {1, 2, 3}, 1, 3}, {"ia", {2, 3, 1}, 3, 1}}, {}, {}},
    // types
    Case{"c = class('abc')", {}, {"c = \"char\""}, {}, {}, {}},
    // strings
    Case{"u = upper('abc')", {}, {"u = \"ABC\""}, {}, {}, {}},
    Case{"v = str2double('3.5');", {}, {}, {{"v", {3.5}}}, {}, {}},
    // workspace
    Case{"e = exist('w');", {"w = 1;"}, {}, {{"e", {1}}}, {}, {}},
    // dates: datetime.date(2000, 1, 1).toordinal() + 366
    Case{"d = datenum(2000, 1, 1);", {}, {}, {{"d", {730486}}}, {}, {}},
    Case{"ds = datestr(730486.5)", {}, {"ds = \"01-Jan-2000 12:00:00\""}, {}, {}, {}},
    // clocks
    Case{"p = pause(0);", {}, {}, {{"p", {0}}}, {}, {}},
    // flips: np.rot90([[1, 2], [3, 4]]) and np.tril(magic3, -1)
    Case{"r = rot90([1 2; 3 4]);", {}, {}, {{"r", {2, 1, 4, 3}, 2, 2}}, {}, {}},
    Case{"L = tril(magic(3), k);", {"k = -1;"}, {}, {{"L", {0, 3, 4, 0, 0, 9, 0, 0, 0}, 3, 3}}, {}, {}},
    // accumulation: np.add.at(out, [0, 1, 0], [10, 20, 30])
    Case{"a = accumarray([1; 2; 1], [10; 20; 30]);", {}, {}, {{"a", {40, 20}, 2, 1}}, {}, {}});
