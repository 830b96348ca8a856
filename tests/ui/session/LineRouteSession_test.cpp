// The shape of a typed line decides its route: command syntax only for a
// command name followed by blank-separated words; calls, assignments and
// operators between blanks are expressions that reach the built-in table,
// whatever blanks surround them. Values from numpy/scipy (named beside the
// row) or exact.
#include "SessionRoutes.h"

using sessiontest::Alone;
using sessiontest::AllRoutes;
using sessiontest::Block;
using sessiontest::Case;
using sessiontest::List;

// A command word followed by an operator between blanks is an expression.
NVR_SESSION_TABLE(CommandWordsInExpressions,
    Case{"pi * 2", {}, {"ans = 6.2832"}, {{"ans", {6.283185307179586}}}},
    // numpy: np.e - 1
    Case{"e - 1", {}, {}, {{"ans", {1.718281828459045}}}},
    // numpy: np.finfo(float).eps * 10
    Case{"eps * 10", {}, {}, {{"ans", {2.220446049250313e-15}}}},
    Case{"pi * r^2", {"r = 2;"}, {}, {{"ans", {12.566370614359172}}}},
    Case{"y = pi * 2", {}, {"y = 6.2832"}, {{"y", {6.283185307179586}}}, {"ans = 3.1416"}, {"ans"}},
    // Command syntax stays command syntax.
    Case{"eye 3", {}, {}, {{"ans", {1, 0, 0, 0, 1, 0, 0, 0, 1}, 3, 3}}},
    // Value words of a built-in's name are that call's arguments.
    Case{"diag [1 2] 1", {}, {}, {{"ans", {0, 0, 0, 1, 0, 0, 0, 2, 0}, 3, 3}}},
    Case{"circshift [1 2 3; 4 5 6] [0 1]", {}, {}, {{"ans", {3, 6, 1, 4, 2, 5}, 2, 3}}},
    Case{"power 2 10", {}, {}, {{"ans", {1024}}}},
    // numpy: np.roots([1, -2]) -- leading zeros dropped
    Case{"roots [0 0 1 -2]", {}, {}, {{"ans", {2}}}},
    Case{"zeros 2 3", {}, {}, {{"ans", {0, 0, 0, 0, 0, 0}, 2, 3}}},
    // A variable named like a command is a value, never a command.
    Case{"e -1", {"e = 5;"}, {}, {{"ans", {4}}}});

// Function syntax reaches the built-in, alone and assigned alike.
NVR_SESSION_TABLE(CallsReachTheBuiltin,
    Case{"diag([1 2], 1)", {}, {}, {{"ans", {0, 0, 0, 1, 0, 0, 0, 2, 0}, 3, 3}}},
    Case{"d = diag([1 2], 1)", {}, {}, {{"d", {0, 0, 0, 1, 0, 0, 0, 2, 0}, 3, 3}}, {}, {"ans"}},
    Case{"circshift(A, 1, 2)", {"A = [1 2 3; 4 5 6];"}, {}, {{"ans", {3, 6, 1, 4, 2, 5}, 2, 3}}},
    Case{"reshape(1:6, [3 2])", {}, {}, {{"ans", {1, 2, 3, 4, 5, 6}, 3, 2}}},
    Case{"repmat([1 2], 2)", {}, {}, {{"ans", {1, 1, 2, 2, 1, 1, 2, 2}, 2, 4}}},
    Case{"hankel(c, r)", {"c = [1 2 3];", "r = [3 4 5];"}, {}, {{"ans", {1, 2, 3, 2, 3, 4, 3, 4, 5}, 3, 3}}},
    Case{"numel('abc')", {}, {}, {{"ans", {3}}}},
    Case{"pi(2)", {}, {}, {{"ans", {3.141592653589793, 3.141592653589793, 3.141592653589793, 3.141592653589793}, 2, 2}}},
    Case{"norm(A, Inf)", {"A = [1 -2; 3 4];"}, {}, {{"ans", {7}}}},
    // scipy.interpolate.interp1d([1, 3, 2], [1, 2, 3])(2) -> 3: sample points in any order
    Case{"interp1([1 3 2], [1 2 3], 2)", {}, {}, {{"ans", {3}}}},
    // scipy CubicSpline(x, x**3)(2.5) -> 15.625: spline is computed here, not sent to Python.
    Case{"s = spline(x, x.^3, 2.5)", {"x = 0:3;"}, {}, {{"s", {15.625}}}, {}, {}, AllRoutes, 1e-12},
    // A handle held in a variable is the function argument.
    Case{"integral(f, 0, 3)", {"f = @(x) x.^2;"}, {}, {{"ans", {9}}}, {}, {}, AllRoutes, 1e-9},
    // scipy.optimize.brentq(lambda x: np.cos(x) - x, 0, 1) -> 0.7390851332151607
    Case{"fzero(g, 0.5)", {"g = @(x) cos(x) - x;"}, {}, {{"ans", {0.7390851332151607}}}, {}, {}, AllRoutes, 1e-9},
    Case{"x = norm(A, Inf) + 1", {"A = [1 -2; 3 4];"}, {}, {{"x", {8}}}, {}, {"ans"}});

// Blanks outside brackets never change a result.
NVR_SESSION_TABLE(BlanksKeepTheValue,
    Case{"sqrt(x + 2)", {"x = 2;"}, {}, {{"ans", {2}}}},
    Case{"det(A * 2)", {"A = [1 2; 3 4];"}, {}, {{"ans", {-8}}}, {}, {}, AllRoutes, 1e-12},
    Case{"eye(n + 1)", {"n = 1;"}, {}, {{"ans", {1, 0, 0, 1}, 2, 2}}},
    Case{"find(A > 2)", {"A = [1 2; 3 4];"}, {}, {{"ans", {2, 4}, 2, 1}}},
    Case{"w = hanning(2 + 1)", {}, {"w ="}, {{"w", {0.5, 1, 0.5}, 3, 1}}, {"ans ="}, {"ans"}},
    // numpy: np.kaiser(3, 2)
    Case{"k = kaiser(3, max(1, 2))", {}, {"k ="}, {{"k", {0.4386762798370488, 1.0, 0.4386762798370488}, 3, 1}},
         {"ans ="}, {"ans"}, AllRoutes, 1e-12});

// Commands that compute a value are functions inside any expression; the
// value comes back without printing and without writing ans.
NVR_SESSION_TABLE(CommandsInsideExpressions,
    Case{"1 + hanning(3)", {}, {}, {{"ans", {1.5, 2, 1.5}, 3, 1}}},
    Case{"y = 2 * hanning(3);", {}, {}, {{"y", {1, 2, 1}, 3, 1}}, {}, {"ans"}},
    Case{"s = sum(hanning(3))", {}, {"s = 2"}, {{"s", {2}}}, {}, {"ans"}});

// Rows of a matrix separated by blanks read the same on every path.
NVR_SESSION_TABLE(BlankSeparatedRows,
    Case{"sqrt([4 9]) + 1", {}, {}, {{"ans", {3, 4}, 1, 2}}},
    Case{"x = [1 2] + sqrt(4)", {}, {}, {{"x", {3, 4}, 1, 2}}, {}, {"ans"}},
    Case{"if abs([-1 2]) > 0, disp(1), end", {}, {"1"}, {}, {}, {"ans"}},
    Case{"y = exp([0 0]) * 2", {}, {}, {{"y", {2, 2}, 1, 2}}});

// fprintf prints exactly its format and stores nothing, on every route.
NVR_SESSION_TABLE(PrintingEverywhere,
    Case{"fprintf('%d;', 5)", {}, {"5;"}, {}, {}, {"ans"}},
    Case{"fprintf('abc\\n');", {}, {"abc"}, {}, {}, {"ans"}},
    Case{"for k = 1:3, fprintf('%d;', k); end", {}, {"1;2;3;"}, {}, {}, {"ans"}},
    Case{"for k = 1:2, disp(k); end", {}, {"1", "2"}, {}, {}, {"ans"}},
    Case{"if 1 > 0, fprintf('yes\\n'); end", {}, {"yes"}, {}, {}, {"ans"}});

// Nothing is written but the outputs.
NVR_SESSION_TABLE(OnlyTheOutputs,
    Case{"[P, Q] = meshgrid(1:2, 1:3);", {"X = 7;", "Y = 8;"}, {},
         {{"P", {1, 1, 1, 2, 2, 2}, 3, 2}, {"Q", {1, 2, 3, 1, 2, 3}, 3, 2}, {"X", {7}}, {"Y", {8}}}},
    Case{"y = pi(1)", {}, {"y = 3.1416"}, {{"y", {3.141592653589793}}}, {"ans = 3.1416"}, {"ans"}},
    Case{"w = hanning(3)", {}, {"w ="}, {{"w", {0.5, 1, 0.5}, 3, 1}}, {"ans ="}, {"ans"}},
    Case{"r = rref(A)", {"A = [1 2; 3 4];"}, {"r ="}, {{"r", {1, 0, 0, 1}, 2, 2}}, {"ans ="}, {"ans"}});

// Every built-in with several outputs gives them to the names the statement chose.
NVR_SESSION_TABLE(MultipleOutputs,
    Case{"[mx, ix] = max([3 9 2])", {}, {"mx = 9", "ix = 2"}, {{"mx", {9}}, {"ix", {2}}}, {}, {"ans"}},
    Case{"[r, c] = ind2sub([2 3], 4);", {}, {}, {{"r", {2}}, {"c", {2}}}, {}, {"ans"}},
    Case{"[s, k] = sort([3 1 2]);", {}, {}, {{"s", {1, 2, 3}, 1, 3}, {"k", {2, 3, 1}, 1, 3}}, {}, {"ans"}},
    Case{"[m, n] = size(ones(2, 3));", {}, {}, {{"m", {2}}, {"n", {3}}}, {}, {"ans"}},
    Case{"[rr, cc] = find([0 1; 1 0]);", {}, {}, {{"rr", {2, 1}, 2, 1}, {"cc", {1, 2}, 2, 1}}, {}, {"ans"}},
    Case{"[u, iu] = unique([3 1 3]);", {}, {}, {{"u", {1, 3}, 1, 2}, {"iu", {2, 1}, 2, 1}}, {}, {"ans"}},
    // Long enough to be ordered by digits: np.unique(np.arange(10000) % 7, return_index=True)
    Case{"[u, iu] = unique(mod(0:9999, 7));", {}, {}, {{"u", {0, 1, 2, 3, 4, 5, 6}, 1, 7}, {"iu", {1, 2, 3, 4, 5, 6, 7}, 7, 1}},
         {}, {"ans"}},
    // np.meshgrid(np.arange(1, 4), np.arange(1, 3)); one output asked, one made.
    Case{"X = meshgrid(1:3, 1:2)", {}, {"X =", "       1     2     3", "       1     2     3"},
         {{"X", {1, 1, 2, 2, 3, 3}, 2, 3}}, {"Y ="}, {"Y", "ans"}},
    Case{"meshgrid(1:3, 1:2)", {}, {"ans ="}, {{"ans", {1, 1, 2, 2, 3, 3}, 2, 3}}, {"Y ="}, {"X", "Y"}},
    Case{"[X, Y] = meshgrid(1:3, 1:2)", {}, {"X =", "Y =", "       1     1     1", "       2     2     2"},
         {{"X", {1, 1, 2, 2, 3, 3}, 2, 3}, {"Y", {1, 2, 1, 2, 1, 2}, 2, 3}}, {}, {"ans"}},
    // Tolerance 0.1 * max(abs([A S])) = 0.5 as numpy computes it; loc is the
    // first element of S within it, NaN matches nothing.
    Case{"[tf, loc] = ismembertol([1 2.05 5 NaN], [3 2 1 2], 0.1)", {}, {"tf = [1  1  0  0]", "loc = [3  2  0  0]"},
         {{"tf", {1, 1, 0, 0}, 1, 4}, {"loc", {3, 2, 0, 0}, 1, 4}}, {}, {"ans"}},
    Case{"[b, a] = butter(2, 0.3);", {}, {},
         {{"b", {0.13110643991662593, 0.26221287983325187, 0.13110643991662593}, 1, 3},
          {"a", {1.0, -0.7477891782585034, 0.27221493792500717}, 1, 3}}, {}, {"ans"}, AllRoutes, 1e-10});

// A user variable wins over a constant or function of its name.
NVR_SESSION_TABLE(VariablesWin,
    Case{"for k = 1:3, I(k) = k^2; end", {"I = [];"}, {}, {{"I", {1, 4, 9}, 1, 3}}},
    Case{"for k = 1:3, i(k) = k^2; end", {"i = [];"}, {}, {{"i", {1, 4, 9}, 1, 3}}},
    Case{"for k = 1:3, J(k) = k^2; end", {}, {}, {{"J", {1, 4, 9}, 1, 3}}},
    Case{"range(2)", {"range = [5 6 7];"}, {}, {{"ans", {6}}}},
    Case{"sum(2)", {"sum = [5 6 7];"}, {}, {{"ans", {6}}}});
