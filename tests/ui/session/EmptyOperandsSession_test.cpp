// Empty operands typed into the command window, on every route: the
// language's answers (numpy: det 1.0, trace 0, inv and eigvals empty,
// lstsq of zeros((0,3)) three zeros), by function and by command syntax.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(EmptyOperandsTyped,
    Case{"d = det([]);", {}, {}, {{"d", {1}}}},
    Case{"t = trace([]);", {}, {}, {{"t", {0}}}},
    Case{"X = inv([]);", {}, {}, {{"X", {}}}},
    Case{"v = eig(zeros(0,0));", {}, {}, {{"v", {}}}},
    Case{"r = rank(zeros(3,0));", {}, {}, {{"r", {0}}}},
    Case{"R = chol([]);", {}, {}, {{"R", {}}}},
    Case{"[Q, R] = qr(zeros(2,0));", {}, {}, {{"Q", {1, 0, 0, 1}, 2, 2}}},
    Case{"x = zeros(0,3) \\ zeros(0,1);", {}, {}, {{"x", {0, 0, 0}, 3, 1}}},
    Case{"p = prod([]) + sum([]);", {}, {}, {{"p", {1}}}},
    // Command syntax of the same built-ins.
    Case{"det []", {}, {}, {{"ans", {1}}}},
    Case{"trace []", {}, {}, {{"ans", {0}}}},
    Case{"inv []", {}, {}, {{"ans", {}}}},
    Case{"eig []", {}, {}, {{"ans", {}}}});
