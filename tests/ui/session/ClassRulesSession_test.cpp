// Values keep their class and shape on every route (alone, in a list, in a
// block, in a script; bare, assigned, inside an expression): int32 through
// mod, rem, round, cumsum, the colon operator and for; logical through
// indexed assignment and for; empty results of the standard shape; the
// colon operator's second half counted back from its end; logical
// operators refusing NaN; A / B of a non-square B as least squares
// (numpy.linalg.lstsq of B', A', transposed).
#include "SessionRoutes.h"

using sessiontest::Case;

namespace {
const char* const kNaN = "NaN's cannot be converted to logicals.";
const char* const kInt32 = "c = \"int32\"";
const char* const kLogical = "c = \"logical\"";
const char* const kMagic = "A = magic(3);";
const char* const kT = "t = 0:0.1:20;";
} // namespace

class ClassRules : public ::testing::TestWithParam<Case> {};

TEST_P(ClassRules, TypedOnEachRouteAndInAScript)
{
    sessiontest::runAllRoutes(GetParam());
    sessiontest::runAsScript(GetParam());
}

INSTANTIATE_TEST_SUITE_P(
    Rows, ClassRules,
    ::testing::ValuesIn(std::vector<Case>{
        // int32 through the built-ins that keep it.
        Case{"c = class(mod(int32(-7), int32(3)))", {}, {kInt32}},
        Case{"class(mod(int32(-7), int32(3)))", {}, {"ans = \"int32\""}},
        Case{"m = mod(int32(-7), int32(3))", {}, {"m = 2"}, {{"m", {2}}}},
        Case{"c = class(rem(int32(-7), int32(3)) + 1)", {}, {kInt32}},
        Case{"r = rem(int32(-7), 3)", {}, {"r = -1"}, {{"r", {-1}}}},
        Case{"c = class(round(int32(5)))", {}, {kInt32}},
        Case{"c = class(cumsum(int32([1 2 3])))", {}, {kInt32}},
        Case{"s = cumsum(int32([1 2 3]))", {}, {}, {{"s", {1, 3, 6}, 1, 3}}},
        Case{"c = class(fix(int32(7)) * 2)", {}, {kInt32}},
        Case{"c = class(diff(int32([1 5 2])))", {}, {kInt32}},
        // Each order of differences saturates in int32.
        Case{"d = diff(int32([-2147483648 2147483647 0]), 2)", {}, {}, {{"d", {-2147483648.0}, 1, 1}}},
        // int32 through the colon operator and for.
        Case{"k = int32(1):int32(3)", {}, {}, {{"k", {1, 2, 3}, 1, 3}}},
        Case{"c = class(int32(1):int32(3))", {}, {kInt32}},
        Case{"c = class(int32(1):3)", {}, {kInt32}},
        Case{"c = class(1:int32(3))", {}, {kInt32}},
        Case{"for k = int32(1):int32(3), end, c = class(k)", {}, {kInt32}, {{"k", {3}}}},
        Case{"s = 0; for k = int32(1):3, s = s + k; end, c = class(s)", {}, {kInt32}, {{"s", {6}}}},
        // logical through indexed assignment and for.
        Case{"m(1) = 5; c = class(m)", {"m = [1 2] > 0;"}, {kLogical}, {{"m", {1, 1}, 1, 2}}},
        Case{"m(3) = 0; c = class(m)", {"m = [1 2] > 0;"}, {kLogical}, {{"m", {1, 1, 0}, 1, 3}}},
        Case{"m(2) = NaN", {"m = [1 2] > 0;"}, {kNaN}, {{"m", {1, 1}, 1, 2}}},
        Case{"for i = 1:3, m(i) = i - 2; end, c = class(m)", {"m = false(1, 3);"}, {kLogical}, {{"m", {1, 0, 1}, 1, 3}}},
        Case{"for b = [true false true], end, c = class(b)", {}, {kLogical}, {{"b", {1}}}},
        Case{"n = 0; for b = [true false true], n = n + b; end, c = class(b)", {}, {kLogical}, {{"n", {2}}}},
        // Empty results keep the standard shape.
        Case{"s = size('')", {}, {}, {{"s", {0, 0}, 1, 2}}},
        Case{"size('')", {}, {}, {{"ans", {0, 0}, 1, 2}}},
        Case{"n = numel(size('')) + size('', 1)", {}, {"n = 2"}, {{"n", {2}}}},
        Case{"A([]) = []; s = size(A)", {kMagic}, {}, {{"s", {3, 3}, 1, 2}, {"A", {8, 3, 4, 1, 5, 9, 6, 7, 2}, 3, 3}}},
        Case{"A(A > 100) = []; s = size(A)", {kMagic}, {}, {{"s", {3, 3}, 1, 2}}},
        Case{"A(A > 8) = []; s = size(A)", {kMagic}, {}, {{"s", {1, 8}, 1, 2}}},
        Case{"x = linspace(0, 1, 0); s = size(x)", {}, {}, {{"s", {1, 0}, 1, 2}}},
        Case{"s = size(linspace(0, 1, 0)) + 1", {}, {}, {{"s", {2, 1}, 1, 2}}},
        Case{"A(end+1, :) = [1 1]", {"A = [];"}, {}, {{"A", {1, 1}, 1, 2}}},
        Case{"A = []; for i = 1:3, A(end+1, :) = [i, i^2]; end", {}, {}, {{"A", {1, 2, 3, 1, 4, 9}, 3, 2}}},
        Case{"A(:, end+1) = [1; 2]", {"A = [];"}, {}, {{"A", {1, 2}, 2, 1}}},
        // The colon operator: the second half counted back from the end.
        Case{"u = fix(10*t(104) + 1)", {kT}, {"u = 103"}, {{"u", {103}}}},
        Case{"v = t(104)", {kT}, {}, {{"v", {10.299999999999999}}}, {}, {}, sessiontest::AllRoutes, 0.0},
        Case{"fix(10*t(104) + 1) - 100", {kT}, {"ans = 3"}, {{"ans", {3}}}},
        Case{"k = 0; for s = 0:0.1:20, k = k + 1; if k == 104, v = s; end, end", {}, {},
             {{"v", {10.299999999999999}}}, {}, {}, sessiontest::AllRoutes, 0.0},
        Case{"e = t(end)", {kT}, {"e = 20"}, {{"e", {20}}}, {}, {}, sessiontest::AllRoutes, 0.0},
        // Logical operators refuse NaN.
        Case{"[1 -2 3] & NaN", {}, {kNaN}, {}, {}, {"ans"}},
        Case{"x = 0 | NaN", {}, {kNaN}, {}, {}, {"x"}},
        Case{"x = ~NaN", {}, {kNaN}, {}, {}, {"x"}},
        Case{"x = 1 + (NaN && 1)", {}, {kNaN}, {}, {}, {"x"}},
        Case{"x = 1 || NaN", {}, {"x = 1"}, {{"x", {1}}}},
        // A / B of a non-square B: least squares, as (B' \ A')'.
        Case{"X = [1 2 4] / [1 0 1; 0 1 1]", {}, {}, {{"X", {4.0 / 3, 7.0 / 3}, 1, 2}}, {}, {}, sessiontest::AllRoutes, 1e-12},
        Case{"X = [1 2 4; 3 1 0] / [1 0 1; 0 1 1]", {}, {},
             {{"X", {4.0 / 3, 5.0 / 3, 7.0 / 3, -1.0 / 3}, 2, 2}}, {}, {}, sessiontest::AllRoutes, 1e-12},
        Case{"n = norm([1 2 4] / [1 0 1; 0 1 1] - [4/3 7/3]) < 1e-12", {}, {"n = 1"}, {{"n", {1}}}},
    }),
    nvrtest::namedBy(&Case::line));
