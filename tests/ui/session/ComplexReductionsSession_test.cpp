// Reductions of complex values typed into the command window on every
// route. Values from numpy under /usr/bin/python3 (np.sum, np.prod, np.mean,
// np.cumsum, np.vdot, np.linalg.norm); max and min order by magnitude, then
// by phase angle.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(ComplexReductionsTyped,
    Case{"a = sum([1+2i, 3-1i])", {}, {"a = 4+1i"}, {{"a", {4}, 1, 1, {1}}}},
    Case{"s = sum(z);", {"z = [1+2i, 3-1i, -2+0.5i]"}, {}, {{"s", {2}, 1, 1, {1.5}}}},
    Case{"p = prod([1+2i, 3-1i])", {}, {"p = 5+5i"}, {{"p", {5}, 1, 1, {5}}}},
    Case{"m = mean([1+2i, 3-1i])", {}, {"m = 2+0.5i"}, {{"m", {2}, 1, 1, {0.5}}}},
    Case{"c = cumsum([1+2i, 3-1i, 2]);", {}, {}, {{"c", {1, 4, 6}, 1, 3, {2, 1, 1}}}},
    Case{"S = sum(M);", {"M = [1+1i, 2; 3, 4-2i]"}, {}, {{"S", {4, 6}, 1, 2, {1, -2}}}},
    Case{"r = sum([1+2i, 1-2i])", {}, {"r = 2"}, {{"r", {2}}}},
    Case{"[v, k] = max([3, -4, 2+2i])", {}, {"v = -4", "k = 2"}, {{"v", {-4}}, {"k", {2}}}},
    Case{"[v, k] = min([3, -4, 2+2i]);", {}, {}, {{"v", {2}, 1, 1, {2}}, {"k", {3}}}},
    Case{"w = max([1i, -1])", {}, {"w = -1"}, {{"w", {-1}}}},
    Case{"d = dot([1+2i, 3], [2, 1-1i])", {}, {"d = 5-7i"}, {{"d", {5}, 1, 1, {-7}}}},
    Case{"n = norm([3+4i, 0])", {}, {"n = 5"}, {{"n", {5}}}},
    // np.linalg.norm([[1+1j, 2], [3, 4-2j]], 2)
    Case{"n = norm(M);", {"M = [1+1i, 2; 3, 4-2i]"}, {}, {{"n", {5.90638118061421}}}, {}, {}, sessiontest::AllRoutes, 1e-12});

// .' transposes, ' conjugates as it transposes.
NVR_SESSION_TABLE(ComplexTransposeTyped,
    Case{"t = z.'", {"z = [1+2i, 3-1i]"}, {"t =", "    1 + 2i", "    3 - 1i"}, {{"t", {1, 3}, 2, 1, {2, -1}}}},
    Case{"c = z'", {"z = [1+2i, 3-1i]"}, {"c =", "    1 - 2i", "    3 + 1i"}, {{"c", {1, 3}, 2, 1, {-2, 1}}}},
    Case{"r = (z.')';", {"z = [1+2i, 3-1i]"}, {}, {{"r", {1, 3}, 1, 2, {-2, 1}}}},
    Case{"v = z.';", {"z = [1+2i, 3-1i]"}, {}, {{"v", {1, 3}, 2, 1, {2, -1}}}},
    Case{"B = [1 2; 3 4].';", {}, {}, {{"B", {1, 2, 3, 4}, 2, 2}}});
