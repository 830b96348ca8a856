// Complex values typed into the command window on every route: transforms,
// arithmetic, element-wise functions and their display. Values from numpy
// and scipy under /usr/bin/python3 (np.fft, np.sqrt / np.arccosh on complex
// input, np.linalg.eigvals, np.mod with broadcasting) or exact.
#include "SessionRoutes.h"

#include <limits>

using sessiontest::AllRoutes;
using sessiontest::Case;

NVR_SESSION_TABLE(ComplexValuesTyped,
    // np.fft.fft([1, 2, 3, 4]) = [10, -2+2j, -2, -2-2j]
    Case{"fft([1 2 3 4])", {}, {"ans =", "    10.0000 + 0.0000i   -2.0000 + 2.0000i   -2.0000 + 0.0000i", "    -2.0000 - 2.0000i"},
         {{"ans", {10, -2, -2, -2}, 1, 4, {0, 2, 0, -2}}}},
    Case{"X = fft(x);", {"x = [1 2 3 4]"}, {}, {{"X", {10, -2, -2, -2}, 1, 4, {0, 2, 0, -2}}}},
    Case{"abs(fft([1 2 3 4]))", {}, {}, {{"ans", {10, 2.8284271247461903, 2, 2.8284271247461903}, 1, 4}}},
    Case{"ifft(fft([1 2 3 4]))", {}, {"ans = [1  2  3  4]"}, {{"ans", {1, 2, 3, 4}, 1, 4}}},
    Case{"y = 2*fft(x)", {"x = [1 2 3 4]"}, {"y ="}, {{"y", {20, -4, -4, -4}, 1, 4, {0, 4, 0, -4}}}},
    Case{"fft(3)", {}, {"ans = 3"}, {{"ans", {3}}}},
    Case{"ifft(5)", {}, {"ans = 5"}, {{"ans", {5}}}},
    Case{"fft([1 2 3], 1)", {}, {"ans = 1"}, {{"ans", {1}}}},
    Case{"fft([2; 3], [], 2)", {}, {}, {{"ans", {2, 3}, 2, 1}}},
    // np.fft.fft(a, n=3, axis=1) and np.fft.fft2(a, s=(3, 2)) of a = [[1, 2], [3, 4]]
    Case{"F = fft(a, 3, 2);", {"a = [1 2; 3 4];"}, {},
         {{"F", {3, 7, 0, 1, 0, 1}, 2, 3,
           {0, 0, -1.7320508075688772, -3.4641016151377544, 1.7320508075688772, 3.4641016151377544}}}},
    Case{"G = fft2(a, 3, 2);", {"a = [1 2; 3 4];"}, {},
         {{"G", {10, -0.5, -0.5, -2, -0.5, -0.5}, 3, 2,
           {0, -6.06217782649107, 6.06217782649107, 0, 0.8660254037844386, -0.8660254037844386}}}},
    // A prime length over 1000 (the Bluestein route): np.fft.fft(np.sin(np.arange(1, 1010)))[[1, 504]]
    Case{"X = fft(sin(1:1009)); s = [X(2) X(505)];", {}, {},
         {{"s", {1.4353127840412585, 0.7670100915388784}, 1, 2, {0.012471236042023137, -0.0018609342004729523}}}},
    Case{"e = max(abs(ifft(fft(x)) - x)) < 1e-13", {"x = cos(1:4099);"}, {"e = 1"}, {}},
    // Many short rows at once: each row [1 1 1] transforms to [3 0 0].
    Case{"s = sum(real(fft(ones(100000, 3), [], 2)));", {}, {}, {{"s", {300000, 0, 0}, 1, 3}}},
    // scipy.signal.hilbert([1, 2, 3, 4]) = [1+1j, 2-1j, 3-1j, 4+1j]
    Case{"hilbert([1 2 3 4])", {}, {"ans =", "    1.0000 + 1.0000i   2.0000 - 1.0000i   3.0000 - 1.0000i   4.0000 + 1.0000i"},
         {{"ans", {1, 2, 3, 4}, 1, 4, {1, -1, -1, 1}}}},
    Case{"z = [1+2i, 3-1i]", {}, {"z =", "    1.0000 + 2.0000i   3.0000 - 1.0000i"}, {{"z", {1, 3}, 1, 2, {2, -1}}}},
    Case{"w = z(2)", {"z = [1+2i, 3-1i]"}, {"w = 3.0000 - 1.0000i"}, {{"w", {3}, 1, 1, {-1}}}},
    Case{"z(2) = 5i;", {"z = [1 2 3]"}, {}, {{"z", {1, 0, 3}, 1, 3, {0, 5, 0}}}},
    Case{"v = z'", {"z = [1+2i, 3-1i]"}, {"v =", "    1.0000 - 2.0000i", "    3.0000 + 1.0000i"}, {{"v", {1, 3}, 2, 1, {-2, 1}}}},
    Case{"s = [1 2] + 1i", {}, {"s =", "    1.0000 + 1.0000i   2.0000 + 1.0000i"}, {{"s", {1, 2}, 1, 2, {1, 1}}}},
    // A real factor scales each part: an infinite real part stays alone.
    Case{"w = v * 2;", {"v = [Inf+1i, 2-3i];"}, {},
         {{"w", {std::numeric_limits<double>::infinity(), 4}, 1, 2, {2, -6}}}},
    Case{"q = v ./ [2 4];", {"v = [Inf+1i, 2-3i];"}, {},
         {{"q", {std::numeric_limits<double>::infinity(), 0.5}, 1, 2, {0.5, -0.75}}}},
    Case{"sqrt(-4)", {}, {"ans = 0.0000 + 2.0000i"}, {{"ans", {0}, 1, 1, {2}}}},
    Case{"abs(sqrt(-4))", {}, {"ans = 2"}, {{"ans", {2}}}},
    // np.sqrt([-4+0j, 4, -1]) = [2j, 2, 1j]
    Case{"r = sqrt([-4 4 -1])", {}, {"r =", "    0.0000 + 2.0000i   2.0000 + 0.0000i   0.0000 + 1.0000i"}, {{"r", {0, 2, 0}, 1, 3, {2, 0, 1}}}},
    // np.arccosh(0.5+0j) = 1.0471975511965976j
    Case{"a = acosh(0.5)", {}, {"a = 0.0000 + 1.0472i"}, {{"a", {0}, 1, 1, {1.0471975511965976}}}},
    Case{"b = log(-1)", {}, {"b = 0.0000 + 3.1416i"}, {{"b", {0}, 1, 1, {3.141592653589793}}}},
    // np.linalg.eigvals([[1, 2], [-2, 1]]) = [1+2j, 1-2j]
    Case{"e = eig([1 2; -2 1])", {}, {"e =", "    1.0000 + 2.0000i", "    1.0000 - 2.0000i"}, {{"e", {1, 1}, 2, 1, {2, -2}}}},
    // np.mod([1, 2, 3], [[2], [3]]) and broadcasting addition
    Case{"m = mod([1 2 3], [2; 3]);", {}, {}, {{"m", {1, 1, 0, 2, 1, 0}, 2, 3}}},
    Case{"p = [1 2 3] + [10; 20];", {}, {}, {{"p", {11, 21, 12, 22, 13, 23}, 2, 3}}},
    // np.power([-1+0j, 4], 0.5) and (-8+0j)**(1/3): negative bases with
    // fractional powers are complex on every form of power.
    Case{"q = x.^0.5", {"x = [-1 4];"}, {"q ="}, {{"q", {0, 2}, 1, 2, {1, 0}}}},
    Case{"c = [-8 8].^(1/3);", {}, {}, {{"c", {1.0000000000000002, 2}, 1, 2, {1.7320508075688772, 0}}}},
    Case{"w = power([-1 4], 0.5);", {}, {}, {{"w", {0, 2}, 1, 2, {1, 0}}}},
    // np.arcsinh(1j), np.arccosh(1j), np.arctanh(1j); np.arcsinh(np.inf)
    Case{"h = asinh(1i)", {}, {"h = 0.0000 + 1.5708i"}, {{"h", {0}, 1, 1, {1.5707963267948966}}}},
    Case{"h = acosh(1i);", {}, {}, {{"h", {0.8813735870195429}, 1, 1, {1.5707963267948966}}}},
    Case{"h = atanh(1i);", {}, {}, {{"h", {0}, 1, 1, {0.7853981633974483}}}},
    Case{"h = acsch(0)", {}, {"h = Inf"}, {{"h", {std::numeric_limits<double>::infinity()}}}},
    // np.isnan / np.isinf / np.isfinite look at both parts
    Case{"t = [isnan(3+4i), isinf(Inf+1i), isfinite(2i)];", {}, {}, {{"t", {0, 1, 1}, 1, 3}}},
    Case{"t = isnan([1+2i, NaN+1i]);", {}, {}, {{"t", {0, 1}, 1, 2}}},
    // np.hypot with broadcasting; a complex element counts by its abs
    Case{"d = hypot([3 4], [4; 3]);", {}, {}, {{"d", {5, 4.242640687119285, 5.656854249492381, 5}, 2, 2}}},
    Case{"d = hypot(3+4i, 0)", {}, {"d = 5"}, {{"d", {5}}}},
    // a + 1j * b in numpy: a single value spreads over the other part, and
    // the answer stays complex where the imaginary parts are 0.
    Case{"z = complex(r, 1)", {"r = [0.25; 0.5; 0.75];"}, {"z =", "    0.2500 + 1.0000i", "    0.5000 + 1.0000i", "    0.7500 + 1.0000i"},
         {{"z", {0.25, 0.5, 0.75}, 3, 1, {1, 1, 1}}}},
    Case{"complex(1, [1 2 3])", {}, {"ans =", "    1.0000 + 1.0000i   1.0000 + 2.0000i   1.0000 + 3.0000i"}, {{"ans", {1, 1, 1}, 1, 3, {1, 2, 3}}}},
    Case{"w = complex([1 2; 3 4], [5 6; 7 8]);", {}, {}, {{"w", {1, 3, 2, 4}, 2, 2, {5, 7, 6, 8}}}},
    Case{"z = complex([1 2], 0);", {}, {}, {{"z", {1, 2}, 1, 2, {0, 0}}}},
    Case{"s = size(complex(rand(1e7,1), 1))", {}, {"s = [10000000  1]"}, {{"s", {1e7, 1}, 1, 2}}});

NVR_SESSION_TABLE(ComplexValuesRefused,
    // numpy refuses the eigenvalues of a matrix holding NaN or Inf.
    Case{"e = eig([Inf 0; 0 1])", {}, {"特征值计算失败: matrix has NaN or Inf elements"}, {}, {}, {"e"}},
    // complex pairs one size, or a single value with a matrix; numpy would
    // broadcast a row with a column, complex does not.
    Case{"c = complex([1 2], [1 2 3])", {}, {"complex: 实部和虚部的大小必须相同，或其中一个是标量（1x2 与 1x3）"}, {}, {}, {"c"}},
    Case{"c = complex([1 2], [1; 2])", {}, {"complex: 实部和虚部的大小必须相同，或其中一个是标量（1x2 与 2x1）"}, {}, {}, {"c"}},
    Case{"complex(1+2i, 3)", {"ans = 42;"}, {"complex函数的实部和虚部必须是实数"}, {{"ans", {42}}}});

// fftn and ifftn of arrays of three and four dimensions: every side is
// transformed and the result keeps the sides. np.fft.fftn of
// np.arange(1, 25).reshape((2, 3, 4), order='F'): elements 1, 2, 3, 7 in
// column order are 300, -12, -24+13.856406460551018j, -72+72j.
NVR_SESSION_TABLE(ArrayTransformsTyped,
    Case{"fftn(a)", {"a = reshape(1:24, 2, 3, 4);"}, {"ans =", "    <2x3x4 array>"}, {}},
    Case{"F = fftn(a); r = [F(1) F(2) F(3) F(7)];", {"a = reshape(1:24, 2, 3, 4);"}, {},
         {{"r", {300, -12, -24, -72}, 1, 4, {0, 0, 13.856406460551018, 72}}}},
    Case{"s = size(fftn(a))", {"a = reshape(1:24, 2, 3, 4);"}, {"s = [2  3  4]"}, {{"s", {2, 3, 4}, 1, 3}}},
    Case{"n = ndims(ifftn(a)) + numel(fftn(a));", {"a = reshape(1:24, 2, 3, 4);"}, {}, {{"n", {27}}}},
    // The inverse of a real array's transform is that array, real again.
    Case{"e = isequal(ifftn(fftn(a)), a)", {"a = reshape(1:24, 2, 3, 4);"}, {"e = 1"}, {{"e", {1}}}},
    // np.fft.fftn(np.arange(1, 6).reshape((1, 1, 5))): [15, -2.5+3.440954801177933j, ...]
    Case{"G = fftn(reshape(1:5, 1, 1, 5)); g = [G(1) G(2)];", {}, {},
         {{"g", {15, -2.5}, 1, 2, {0, 3.440954801177933}}}},
    Case{"s = size(fftn(reshape(1:54, 3, 3, 3, 2)))", {}, {"s = [3  3  3  2]"}, {{"s", {3, 3, 3, 2}, 1, 4}}},
    Case{"s = size(ifftn(reshape(1:12, 4, 1, 3)));", {}, {}, {{"s", {4, 1, 3}, 1, 3}}});
