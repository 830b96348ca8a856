// The built-ins' class rules on every route (alone, in a list, in a block,
// in a script; bare, assigned, inside an expression), one row or more per
// mechanism: rearranging built-ins keep int32, logical and text; joining
// built-ins keep int32 and logical; built-ins of numbers read a text as its
// character codes; the functions of floating-point values refuse int32;
// min and max keep logical; matrix functions and sparse storage refuse
// int32; polynomials and interpolation answer double in the points' shape;
// empty operands keep the standard shape; filters, transforms and spectra
// answer double, the median filter int32; zeros, ones and eye make the
// class named after their sizes.
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {
const char* const kInt32 = "c = \"int32\"";
const char* const kLogical = "c = \"logical\"";
const char* const kChar = "c = \"char\"";
} // namespace

class BuiltinClasses : public ::testing::TestWithParam<Case> {};

TEST_P(BuiltinClasses, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, BuiltinClasses,
    ::testing::ValuesIn(std::vector<Case>{
        // Rearranging keeps the class.
        Case{"c = class(fliplr(int32([1 2 3])))", {}, {kInt32}},
        Case{"class(sort(int32([3 1 2])))", {}, {"ans = \"int32\""}},
        Case{"s = sort(int32([3 1 2]))", {}, {}, {{"s", {1, 2, 3}, 1, 3}}},
        Case{"c = class(reshape(int32([1 2 3]), 3, 1) + 1)", {}, {kInt32}},
        Case{"c = class(circshift(m, 1))", {"m = [true false true];"}, {kLogical}},
        Case{"r = repmat(m, 2, 1); c = class(r)", {"m = [1 2] > 1;"}, {kLogical}, {{"r", {0, 0, 1, 1}, 2, 2}}},
        Case{"c = class(unique([true false true]))", {}, {kLogical}},
        Case{"s = circshift('abc', 1)", {}, {"s = \"cab\""}},
        Case{"circshift('abc', 1)", {}, {"ans = \"cab\""}},
        Case{"c = class(reshape('abc', 1, []))", {}, {kChar}},
        Case{"n = numel(circshift('abc', 1)) + 1", {}, {"n = 4"}, {{"n", {4}}}},
        // Joining keeps int32 and logical.
        Case{"c = class(horzcat(int32(1), 2))", {}, {kInt32}},
        Case{"c = class(cat(1, true, false))", {}, {kLogical}},
        Case{"v = vertcat(int32([1 2]), [3 4]); c = class(v)", {}, {kInt32}, {{"v", {1, 3, 2, 4}, 2, 2}}},
        // Built-ins of numbers read a text as its character codes.
        Case{"d = diff('abd')", {}, {"d = [1  2]"}, {{"d", {1, 2}, 1, 2}}},
        Case{"h = hypot('a', 0)", {}, {"h = 97"}, {{"h", {97}}}},
        Case{"x = mldivide(2, 'b') + 1", {}, {"x = 50"}, {{"x", {50}}}},
        Case{"c = class(sec('a'))", {}, {"c = \"double\""}},
        // int32 kept or refused as the table says.
        Case{"c = class(power(int32(3), 2))", {}, {kInt32}},
        Case{"p = power(int32(3), 2) + 1", {}, {"p = 10"}, {{"p", {10}}}},
        Case{"c = class(mode(int32([2 2 1])))", {}, {kInt32}},
        Case{"c = class(colon(int32(1), int32(3)))", {}, {kInt32}},
        Case{"y = asinh(int32(1))", {}, {"asinh is not defined for int32 values"}, {}, {}, {"y"}},
        Case{"c = class(median(int32([1 2 4])))", {}, {kInt32}},
        Case{"m = median(int32([1 2])) + 1", {}, {"m = 3"}, {{"m", {3}}}},
        Case{"c = class(kron(int32([1 2]), 2))", {}, {kInt32}},
        Case{"y = std(int32([1 2]))", {}, {"std is not defined for int32 values"}, {}, {}, {"y"}},
        Case{"y = inv(int32(2))", {}, {"inv is not defined for int32 values"}, {}, {}, {"y"}},
        // The extrema of logical data are logical; with a double, double.
        Case{"c = class(max([true false true]))", {}, {kLogical}},
        Case{"c = class(min(m, [], 2))", {"m = [true false; true true];"}, {kLogical}},
        Case{"c = class(max([true false], 2))", {}, {"c = \"double\""}},
        // The nonzero elements, halves swapped and set combinations keep the class.
        Case{"c = class(nonzeros(int32([0 2])))", {}, {kInt32}},
        Case{"s = fftshift('abc')", {}, {"s = \"cab\""}},
        Case{"c = class(union([true false], true))", {}, {kLogical}},
        // Empty operands keep the standard shape.
        Case{"r = reshape([], 1, [])", {}, {}, {{"r", {}, 1, 0}}},
        Case{"s = size(reshape(zeros(0, 3), 0, 3))", {}, {}, {{"s", {0, 3}, 1, 2}}},
        Case{"s = size(diag([]))", {}, {}, {{"s", {0, 0}, 1, 2}}},
        Case{"s = size(horzcat(zeros(0, 3), zeros(0, 3)))", {}, {}, {{"s", {0, 6}, 1, 2}}},
        Case{"s = size(cat(1, zeros(1, 0), zeros(1, 0)))", {}, {}, {{"s", {2, 0}, 1, 2}}},
        // A literal joins empty blocks as the joining built-ins do.
        Case{"s = size([zeros(0, 3), zeros(0, 3)])", {}, {}, {{"s", {0, 6}, 1, 2}}},
        Case{"s = size([zeros(1, 0); zeros(1, 0)])", {}, {}, {{"s", {2, 0}, 1, 2}}},
        Case{"s = size([[], zeros(0, 3)])", {}, {}, {{"s", {0, 3}, 1, 2}}},
        Case{"s = size([e; []])", {"e = zeros(0, 3);"}, {}, {{"s", {0, 3}, 1, 2}}},
        // Matrix functions, equations and sparse storage refuse int32 and
        // take logical as double; sparse storage keeps logical.
        Case{"y = subspace(int32([1; 2]), [1; 0])", {}, {"subspace is not defined for int32 values"}, {}, {}, {"y"}},
        Case{"y = lyap(-eye(2), int32(eye(2)))", {}, {"lyap is not defined for int32 values"}, {}, {}, {"y"}},
        Case{"y = sparse(int32([1 2]))", {}, {"sparse is not defined for int32 values"}, {}, {}, {"y"}},
        Case{"c = class(funm(m, @exp))", {"m = [true false; false true];"}, {"c = \"double\""}},
        Case{"class(ldl(eye(2) > 0))", {}, {"ans = \"double\""}},
        // np.linalg.norm([1, 0, 1], 2) + 1
        Case{"n = normest([true false true]) + 1", {}, {"n = 2.4142"}, {{"n", {2.414213562373095}}}, {}, {},
             sessiontest::AllRoutes, 1e-6},
        Case{"c = class(isposdef(eye(2) > 0))", {}, {kLogical}},
        Case{"c = class(sparse([true false]))", {}, {kLogical}},
        Case{"s = size(speye([2 3]))", {}, {}, {{"s", {2, 3}, 1, 2}}},
        // Polynomials and interpolation answer double in the points' shape;
        // no coefficient is the zero polynomial; a text is its codes.
        Case{"s = size(polyval([1 2], zeros(1, 0)))", {}, {}, {{"s", {1, 0}, 1, 2}}},
        Case{"y = polyval([], [1 2]) + 1", {}, {"y = [1  1]"}, {{"y", {1, 1}, 1, 2}}},
        Case{"polyval('ab', 2)", {}, {"ans = 292"}},
        Case{"c = class(polyval([1 2], [true false]))", {}, {"c = \"double\""}},
        Case{"s = size(interp1([1 2 3], [4 5 6], zeros(0, 3)))", {}, {}, {{"s", {0, 3}, 1, 2}}},
        Case{"y = poly(zeros(0, 3))", {}, {"The argument of poly must be a vector or a square matrix"}, {}, {}, {"y"}},
        // Filters, transforms and spectra of int32 and logical data: the
        // median filter keeps int32 (an even window's middle pair rounded),
        // the others answer double; hist counts a text's codes; no data
        // smoothed is an empty column; a value's text writes logical words.
        Case{"m = medfilt1(int32([1 5 2 8]), 2); c = class(m)", {}, {kInt32}, {{"m", {1, 3, 4, 5}, 1, 4}}},
        Case{"class(medfilt1(int32([1 5 2]), 3, 'truncate'))", {}, {"ans = \"int32\""}},
        Case{"p = findpeaks([0 int32(5) 0]) + 0.5", {}, {"p = 5.5000"}, {{"p", {5.5}}}},
        Case{"r = rooteig(int32([1 2 3 1 2 3]), 2)", {}, {}, {{"r", {0, 0.5}, 2, 1}}},
        Case{"c = class(laplacian(int32([1 4 9])))", {}, {"c = \"double\""}},
        Case{"s = size(fftw(zeros(0, 3)))", {}, {}, {{"s", {0, 3}, 1, 2}}},
        Case{"c = class(fftw(int32([1 2])))", {}, {"c = \"double\""}},
        Case{"h = hist('abc', 2)", {}, {"h = [1  2]"}, {{"h", {1, 2}, 1, 2}}},
        Case{"s = size(smooth([]))", {}, {}, {{"s", {0, 1}, 1, 2}}},
        Case{"t = string([true false])", {}, {"t = \"[true, false]\""}},
        // A class name after the sizes.
        Case{"z = zeros(2, 'int32'); c = class(z)", {}, {kInt32}, {{"z", {0, 0, 0, 0}, 2, 2}}},
        Case{"c = class(eye(2, 'int32') + 1)", {}, {kInt32}},
        Case{"class(ones(1, 2, 'double'))", {}, {"ans = \"double\""}},
    }),
    nvrtest::namedBy(&Case::line));
