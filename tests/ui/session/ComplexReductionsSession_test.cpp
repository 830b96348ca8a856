// Built-ins given complex values, typed into the command window on every
// route; the stored values are checked, both parts. Values from numpy under
// /usr/bin/python3 (np.sum, np.prod, np.mean, np.cumsum, np.vdot,
// np.linalg.norm, np.real, np.imag, np.conj, np.angle, np.any, np.all);
// max, min and sort order by magnitude, then by phase angle.
#include "SessionRoutes.h"

using sessiontest::Case;

NVR_SESSION_TABLE(ComplexReductionsTyped,
    Case{"a = sum([1+2i, 3-1i])", {}, {}, {{"a", {4}, 1, 1, {1}}}},
    Case{"a = sum([1+2i 3-1i]);", {}, {}, {{"a", {4}, 1, 1, {1}}}},
    Case{"sum([1+2i 3-1i])", {}, {}, {{"ans", {4}, 1, 1, {1}}}},
    Case{"b = 2*sum([1+2i 3-1i]) + 1;", {}, {}, {{"b", {9}, 1, 1, {2}}}},
    Case{"sum(z) + 0", {"z = [1+2i, 3-1i];"}, {}, {{"ans", {4}, 1, 1, {1}}}},
    Case{"s = sum(z);", {"z = [1+2i, 3-1i, -2+0.5i]"}, {}, {{"s", {2}, 1, 1, {1.5}}}},
    Case{"p = prod([1+2i, 3-1i])", {}, {}, {{"p", {5}, 1, 1, {5}}}},
    Case{"m = mean([1+2i, 3-1i])", {}, {}, {{"m", {2}, 1, 1, {0.5}}}},
    Case{"c = cumsum([1+2i, 3-1i, 2]);", {}, {}, {{"c", {1, 4, 6}, 1, 3, {2, 1, 1}}}},
    Case{"S = sum(M);", {"M = [1+1i, 2; 3, 4-2i]"}, {}, {{"S", {4, 6}, 1, 2, {1, -2}}}},
    Case{"r = sum([1+2i, 1-2i])", {}, {}, {{"r", {2}}}},
    Case{"[v, k] = max([3, -4, 2+2i])", {}, {}, {{"v", {-4}}, {"k", {2}}}},
    Case{"[v, k] = min([3, -4, 2+2i]);", {}, {}, {{"v", {2}, 1, 1, {2}}, {"k", {3}}}},
    Case{"w = max([1i, -1])", {}, {}, {{"w", {-1}}}},
    Case{"d = dot([1+2i, 3], [2, 1-1i])", {}, {}, {{"d", {5}, 1, 1, {-7}}}},
    Case{"n = norm([3+4i, 0])", {}, {}, {{"n", {5}}}},
    // np.linalg.norm([[1+1j, 2], [3, 4-2j]], 2)
    Case{"n = norm(M);", {"M = [1+1i, 2; 3, 4-2i]"}, {}, {{"n", {5.90638118061421}}}, {}, {}, sessiontest::AllRoutes, 1e-12},
    // sorted(z, key=lambda c: (abs(c), np.angle(c)))
    Case{"[s, k] = sort([1+2i, 3-1i, -2+0.5i]);", {}, {}, {{"s", {-2, 1, 3}, 1, 3, {0.5, 2, -1}}, {"k", {3, 1, 2}}}},
    Case{"t = any([0, 1i]);", {}, {}, {{"t", {1}}}},
    Case{"t = all([0, 1i]);", {}, {}, {{"t", {0}}}},
    Case{"n = numel(z);", {"z = [1+2i, 3-1i, 2];"}, {}, {{"n", {3}}}},
    Case{"n = length(z);", {"z = [1+2i; 3-1i];"}, {}, {{"n", {2}}}},
    Case{"e = z == [1+2i, 3];", {"z = [1+2i, 3-1i];"}, {}, {{"e", {1, 0}}}});

// The parts of a complex value: the same answer bare, assigned and in a list.
NVR_SESSION_TABLE(ComplexPartsTyped,
    Case{"real(z)", {"z = [1+2i, 3-1i];"}, {}, {{"ans", {1, 3}, 1, 2}}},
    Case{"imag(z)", {"z = [1+2i, 3-1i];"}, {}, {{"ans", {2, -1}, 1, 2}}},
    Case{"conj(z)", {"z = [1+2i, 3-1i];"}, {}, {{"ans", {1, 3}, 1, 2, {-2, 1}}}},
    // np.angle([1+2j, 3-1j])
    Case{"angle(z)", {"z = [1+2i, 3-1i];"}, {}, {{"ans", {1.1071487177940904, -0.3217505543966422}, 1, 2}}},
    Case{"a = abs(z);", {"z = [3+4i, -1i];"}, {}, {{"a", {5, 1}, 1, 2}}},
    // np.sqrt, np.exp, np.log of 1+2j, 3-1j
    Case{"q = sqrt(z);", {"z = [1+2i, 3-1i];"}, {},
         {{"q", {1.272019649514069, 1.755317301824428}, 1, 2, {0.7861513777574233, -0.28484878459314106}}}},
    Case{"x = exp(z);", {"z = [1+2i, 3-1i];"}, {},
         {{"x", {-1.1312043837568135, 10.852261914197959}, 1, 2, {2.4717266720048188, -16.901396535150095}}}},
    Case{"g = log(z);", {"z = [1+2i, 3-1i];"}, {},
         {{"g", {0.8047189562170503, 1.151292546497023}, 1, 2, {1.1071487177940904, -0.3217505543966422}}}},
    Case{"r = round(z);", {"z = [1.4+2.6i, -3.5-1.2i];"}, {}, {{"r", {1, -4}, 1, 2, {3, -1}}}});

// Command syntax of a built-in's name with complex value words is that call.
NVR_SESSION_TABLE(ComplexCommandWords,
    Case{"sum [1+2i 3-1i]", {}, {}, {{"ans", {4}, 1, 1, {1}}}},
    Case{"mean [1+2i 3-1i]", {}, {}, {{"ans", {2}, 1, 1, {0.5}}}},
    Case{"max [1+2i 3-1i]", {}, {}, {{"ans", {3}, 1, 1, {-1}}}},
    Case{"abs 3+4i", {}, {}, {{"ans", {5}}}},
    Case{"cumsum [1i 2]", {}, {}, {{"ans", {0, 2}, 1, 2, {1, 1}}}});

// .' transposes, ' conjugates as it transposes.
NVR_SESSION_TABLE(ComplexTransposeTyped,
    Case{"t = z.'", {"z = [1+2i, 3-1i]"}, {}, {{"t", {1, 3}, 2, 1, {2, -1}}}},
    Case{"c = z'", {"z = [1+2i, 3-1i]"}, {}, {{"c", {1, 3}, 2, 1, {-2, 1}}}},
    Case{"r = (z.')';", {"z = [1+2i, 3-1i]"}, {}, {{"r", {1, 3}, 1, 2, {-2, 1}}}},
    Case{"v = z.';", {"z = [1+2i, 3-1i]"}, {}, {{"v", {1, 3}, 2, 1, {2, -1}}}},
    Case{"B = [1 2; 3 4].';", {}, {}, {{"B", {1, 2, 3, 4}, 2, 2}}});

// double and full keep both parts; a complex size is refused by name, one
// whose imaginary part is zero is its real number.
NVR_SESSION_TABLE(ComplexConversionsTyped,
    Case{"d = double(z);", {"z = [1+2i, 3-1i];"}, {}, {{"d", {1, 3}, 1, 2, {2, -1}}}},
    Case{"d = double(3+4i)", {}, {}, {{"d", {3}, 1, 1, {4}}}},
    Case{"f = full(z);", {"z = [1+2i, 3-1i];"}, {}, {{"f", {1, 3}, 1, 2, {2, -1}}}},
    Case{"a = zeros(2i);", {}, {"矩阵维度必须是实数，不能是复数"}, {}, {}, {"a"}},
    Case{"ones(2, 1+1i)", {}, {"矩阵维度必须是实数，不能是复数"}},
    Case{"p = pi(1i);", {}, {"矩阵维度必须是实数，不能是复数"}, {}, {}, {"p"}},
    Case{"Z = zeros(2+0i);", {}, {}, {{"Z", {0, 0, 0, 0}, 2, 2}}});

// np.linspace(1+2j, 3-1j, 4)
NVR_SESSION_TABLE(ComplexSpacingTyped,
    Case{"v = linspace(1+2i, 3-1i, 4);", {}, {}, {{"v", {1, 1.6666666666666667, 2.3333333333333335, 3}, 1, 4, {2, 1, 0, -1}}}},
    Case{"w = linspace(0, 1i, 3)", {}, {}, {{"w", {0, 0, 0}, 1, 3, {0, 0.5, 1}}}});

// scipy.fft.dct(norm='ortho') of complex data: both parts transformed.
NVR_SESSION_TABLE(ComplexTransformsTyped,
    Case{"d = dct(z);", {"z = [1+2i, 3-1i, -2+0.5i];"}, {},
         {{"d", {1.1547005383792517, 2.1213203435596424, -2.8577380332470406}, 1, 3,
           {0.8660254037844386, 1.0606601717798214, 1.8371173070873836}}}});
