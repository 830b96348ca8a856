// Standard forms of the built-ins typed into the command window, on every
// route: sizes limited by memory only, forms the language accepts, and
// refusals where an argument makes no sense. Values from numpy/scipy under
// /usr/bin/python3, or exact.
#include "SessionRoutes.h"

using sessiontest::AllRoutes;
using sessiontest::Case;

NVR_SESSION_TABLE(StandardFormsTyped,
    // numpy.zeros((1, 20000)).size; magic(30)'s rows sum to n(n^2+1)/2
    Case{"n = numel(zeros(1, 20000));", {}, {}, {{"n", {20000}}}},
    Case{"k = numel(r);", {"r = rand(1, 65537);"}, {}, {{"k", {65537}}}},
    Case{"s = sum(M(1, :));", {"M = magic(30);"}, {}, {{"s", {13515}}}},
    Case{"h = size(hilb(60), 1);", {}, {}, {{"h", {60}}}},
    // (A*B).sum(axis=0); np.unravel_index(12, (3, 8), order='F')
    Case{"d = dot([1 2; 3 4], [5 6; 7 8]);", {}, {}, {{"d", {26, 44}, 1, 2}}},
    Case{"[r, c] = ind2sub([3 4 2], 13);", {}, {}, {{"r", {1}}, {"c", {5}}}},
    Case{"n = numel(x);", {"x = colon(1e16, 1e16+10);"}, {}, {{"n", {11}}}},
    Case{"t = strcmp(class(@sin), 'function_handle');", {}, {}, {{"t", {1}}}},
    Case{"e = [exist('q', 'var'), exist('sin', 'var')];", {"q = 1;"}, {}, {{"e", {1, 0}, 1, 2}}},
    // numpy.round(3.14159, 2); np.reshape(np.arange(1, 7), (-1, 3), order='F')
    Case{"y = round(3.14159, 2);", {}, {}, {{"y", {3.14}}}},
    // exact where the answer is a number a double holds
    Case{"e = [tand(45) == 1, sind(30) == 0.5, cosd(60) == 0.5, tand(-45) == -1, sind(-150) == -0.5, tand(405) == 1];",
         {}, {}, {{"e", {1, 1, 1, 1, 1, 1}, 1, 6}}},
    Case{"B = reshape(1:6, [], 3);", {}, {}, {{"B", {1, 2, 3, 4, 5, 6}, 2, 3}}},
    Case{"u = unique([3 1 2 1 3], 'stable');", {}, {}, {{"u", {3, 1, 2}, 1, 3}}},
    Case{"ok = toc(t) >= 0;", {"t = tic;"}, {}, {{"ok", {1}}}},
    Case{"t = [strcmp(strcat('a'), 'a'), strcmp(horzcat('ab', 'cd'), 'abcd'), strcmp(repmat('ab', 1, 2), 'abab')];",
         {}, {}, {{"t", {1, 1, 1}, 1, 3}}},
    // scipy.signal.residue([1, 0, 1], [1, -3, 3, -1]): r = [1, 2, 2] at the triple pole 1
    Case{"[r, p] = residue([1 0 1], [1 -3 3 -1]);", {}, {}, {{"r", {1, 2, 2}, 3, 1}, {"p", {1, 1, 1}, 3, 1}},
         {}, {}, AllRoutes, 1e-6});

NVR_SESSION_TABLE(StandardFormsRefused,
    Case{"x = spchol([4 100; 1 3], [1; 2])", {}, {"Cholesky分解失败（矩阵可能不是对称正定）"}, {}, {}, {"x"}},
    Case{"a = accumarray([1.5; 2], [1; 1])", {}, {"subs必须是整数"}, {}, {}, {"a"}},
    Case{"d = datestr(NaN)", {}, {"datestr的日期必须是有限的日期序号"}, {}, {}, {"d"}},
    Case{"s = sub2ind([3 4], [], 2)", {}, {"所有下标参数必须具有相同的长度或为标量"}, {}, {}, {"s"}},
    Case{"r = rot90([1 2], 1, 2)", {}, {"rot90函数需要1或2个参数"}, {}, {}, {"r"}},
    Case{"t = toeplitz([1 2], [1 3], 5)", {}, {"toeplitz函数需要1或2个参数"}, {}, {}, {"t"}});
