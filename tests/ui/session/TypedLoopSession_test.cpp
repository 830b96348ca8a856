// Loops typed in the command window whose bodies show nothing run their
// passes compiled; a pass the compiled way cannot take runs statement by
// statement, and the workspace ends the same either way.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(TypedLoops,
    // sum(range(1, 100001)) in CPython: 5000050000.
    Case{"for i = 1:100000, s = s + i; end", {"s = 0;"}, {}, {{"s", {5000050000.0}}, {"i", {100000}}}},
    // 1/0 is an error here: the passes before it run compiled, the pass with
    // i = 0 runs the general way and stops the loop with that error.
    Case{"for i = -2:2, s = s + 1/i; end", {"s = 0;"}, {}, {{"s", {-1.5}}, {"i", {0}}}},
    // numpy: x[i-1] = x[i-2] + i**2 for i in 2..5 gives [0 4 13 29 54].
    Case{"for i = 2:5, x(i) = x(i - 1) + i ^ 2; end", {"x = zeros(1, 5);"}, {},
         {{"x", {0, 4, 13, 29, 54}, 1, 5}}},
    // A range given as a row, not start:stop.
    Case{"for i = [3 1 2], s = s * 10 + i; end", {"s = 0;"}, {}, {{"s", {312}}, {"i", {2}}}},
    // A subscript past the end grows the row the general way, after the
    // passes before it ran compiled.
    Case{"for i = 1:4, x(i) = i; end", {"x = zeros(1, 3);"}, {}, {{"x", {1, 2, 3, 4}, 1, 4}}},
    // A statement that shows its value keeps the loop statement by statement.
    Case{"for i = 1:2, s = s + i, end", {"s = 0;"}, {"s = 1", "s = 3"}, {{"s", {3}}}});
