// The trigonometric and n-dimensional Fourier transforms typed into the command window on every
// route: alone, in a list, assigned and inside an expression. Values from
// scipy.fft under /usr/bin/python3: dct/idct(norm='ortho'), dst(type=1) / 2
// and its inverse scaled by 2 / (N + 1), dctn/idctn(s, norm='ortho'), and
// np.fft.fftn/ifftn.
// The norm of rows transformed orthonormally is the norm of the matrix:
// np.linalg.norm([[1, 2], [3, 4]], 2).
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(TrigTransformsTyped,
    Case{"dct([1 2 3 4])", {}, {}, {{"ans", {5.000000000000001, -2.2304424973876635, 0.0, -0.15851266778110706}, 1, 4}}},
    Case{"d = dct(x);", {"x = [1 2 3 4];"}, {}, {{"d", {5.000000000000001, -2.2304424973876635, 0.0, -0.15851266778110706}, 1, 4}}},
    Case{"e = 2 * idct([1 2 3]) + 1", {}, {}, {{"e", {7.432617405908619, -2.744278947187104, 1.775763156416239}, 1, 3}}},
    Case{"s = dst(v) + idst(v);", {"v = [1 2 3];"}, {}, {{"s", {7.242640687119285, -3.0, 1.2426406871192848}, 1, 3}}},
    Case{"D = dct2(A, 3, 3);", {"A = [1 2; 3 5];"}, {},
         {{"D", {3.666666666666667, 1.2247448713915892, -3.0641293851417055, 1.6329931618554518, 0.4999999999999999,
                 -1.443375672974064, -2.3570226039551585, -0.8660254037844385, 1.8333333333333326}, 3, 3}}},
    Case{"C = idct2([4; -1; 2], [2 3]);", {}, {},
         {{"C", {1.2247448713915892, 2.041241452319315, 1.2247448713915892, 2.041241452319315, 1.2247448713915892,
                 2.041241452319315}, 2, 3}}},
    Case{"B = idct2(dct2(A));", {"A = [1 2; 3 5];"}, {}, {{"B", {1, 3, 2, 5}, 2, 2}}},
    Case{"z = dct([1+2i, 3-1i, -2+0.5i]);", {}, {},
         {{"z", {1.1547005383792517, 2.1213203435596424, -2.8577380332470406}, 1, 3,
           {0.8660254037844386, 1.0606601717798214, 1.8371173070873836}}}},
    Case{"r = norm(dct([1 2; 3 4], [], 2))", {}, {}, {{"r", {5.464985704219043}}}},
    // np.fft.fftn / ifftn of the whole matrix.
    Case{"F = fftn([1 2; 3 4]);", {}, {}, {{"F", {10, -4, -2, 0}, 2, 2}}},
    Case{"G = 2 * ifftn(fftw(A))", {"A = [1 2; 3 5];"}, {}, {{"G", {2, 6, 4, 10}, 2, 2}}},
    Case{"q = dct([1 2 3], 0)", {}, {"dct执行失败: 第2个参数必须是正整数"}, {}, {}, {"q"}},
    Case{"q = dct2([1 2; 3 4], [2 3 4])", {}, {"dct2执行失败: 第2个参数必须是 [m n]"}, {}, {}, {"q"}});
